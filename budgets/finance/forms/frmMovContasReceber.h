#pragma once

#include "budgets/finance/forms/frmExtratoMovGenerico.h"

// The statement of the receivables: the generic statement under its Name.
class TFormMovContasReceber : public TFormExtratoMovGenerico
{
    Q_OBJECT
public:
    explicit TFormMovContasReceber(QWidget *parent = nullptr)
        : TFormExtratoMovGenerico(QStringLiteral("FormMovContasReceber"), parent)
    {
    }
};
