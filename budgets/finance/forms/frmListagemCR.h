#pragma once

#include "budgets/finance/forms/frmListagemContas.h"

// The receivables, searched by payer; opens TFormCadCR.
class TFormListagemCR : public TFormListagemContas
{
    Q_OBJECT
public:
    explicit TFormListagemCR(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TFormCadContasGenerico> CriarCadastro() override;
};
