#pragma once

#include "registries/forms/frmCadTextoSimples.h"

// Nationalities of natural persons. The window has no help page of its own.
class TFormCadNacionalidade : public TFormCadTextoSimples
{
    Q_OBJECT
public:
    explicit TFormCadNacionalidade(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    TClausulaSQL ConsultaRegistros() const override;
};
