#pragma once

#include "registries/forms/frmCadTextoSimples.h"

// Professions and job titles of employees and contacts.
class TFormCadProfissao : public TFormCadTextoSimples
{
    Q_OBJECT
public:
    explicit TFormCadProfissao(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    TClausulaSQL ConsultaRegistros() const override;
};
