#pragma once

#include "budgets/finance/forms/frmExtratoMovGenerico.h"

// The statement of the payables: the generic statement under its Name.
class TFormMovContasPagar : public TFormExtratoMovGenerico
{
    Q_OBJECT
public:
    explicit TFormMovContasPagar(QWidget *parent = nullptr)
        : TFormExtratoMovGenerico(QStringLiteral("FormMovContasPagar"), parent)
    {
    }
};
