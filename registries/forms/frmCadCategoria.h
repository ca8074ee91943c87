#pragma once

#include "registries/forms/frmCadTextoSimples.h"

// Product categories; those that came with the system are shown but kept.
class TFormCadCategoria : public TFormCadTextoSimples
{
    Q_OBJECT
public:
    explicit TFormCadCategoria(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    TClausulaSQL ConsultaRegistros() const override;
};
