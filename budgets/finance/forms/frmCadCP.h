#pragma once

#include "budgets/finance/forms/frmCadContasGenerico.h"

// A payable: its beneficiary, a description of debit.
class TFormCadCP : public TFormCadContasGenerico
{
    Q_OBJECT
public:
    explicit TFormCadCP(QWidget *parent = nullptr);
};
