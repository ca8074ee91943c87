#pragma once

#include "registries/forms/frmCadTextoSimples.h"

// Payment conditions of budgets, in the order they were made.
class TFormCadFormaPagamento : public TFormCadTextoSimples
{
    Q_OBJECT
public:
    explicit TFormCadFormaPagamento(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    TClausulaSQL ConsultaRegistros() const override;
};
