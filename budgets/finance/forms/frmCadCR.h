#pragma once

#include "budgets/finance/forms/frmCadContasGenerico.h"

// A receivable: its payer, a description of credit, and the approved budget it may come from.
class TFormCadCR : public TFormCadContasGenerico
{
    Q_OBJECT
public:
    explicit TFormCadCR(QWidget *parent = nullptr);

    QPushButton *BtnCarregarOrcamentos = nullptr;

    // Takes the value, the client and the number of the budget picked.
    void BtnCarregarOrcamentosClick();
};
