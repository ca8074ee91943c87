#pragma once

#include "budgets/finance/forms/frmListagemContas.h"

// The payables, searched by beneficiary; opens TFormCadCP.
class TFormListagemCP : public TFormListagemContas
{
    Q_OBJECT
public:
    explicit TFormListagemCP(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TFormCadContasGenerico> CriarCadastro() override;
};
