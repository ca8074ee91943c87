#pragma once

#include "budgets/finance/forms/frmExtratoMovGenerico.h"

// The statement of payables and receivables with the running balance: the generic statement under its Name.
class TFormMovFinanceira : public TFormExtratoMovGenerico
{
    Q_OBJECT
public:
    explicit TFormMovFinanceira(QWidget *parent = nullptr)
        : TFormExtratoMovGenerico(QStringLiteral("FormMovFinanceira"), parent)
    {
    }
};
