#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QDoubleSpinBox;

// Asks the value of each installment when the generator has no total to split: the opener
// reads EdtValorParcela after OK.
class TFormParcela : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormParcela(QWidget *parent = nullptr);

    QDoubleSpinBox *EdtValorParcela = nullptr;
};
