#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// Asks one new price for the products chosen: the opener names them in PnProduto (a product's
// name, or "ITENS SELECIONADOS"), may set EdtNValor first, and reads EdtNValor (or NovoValor)
// after OK. OK refuses an empty value.
class TFormAlterarValor : public QDialog
{
    Q_OBJECT
public:
    explicit TFormAlterarValor(QWidget *parent = nullptr);

    QLabel *PnProduto = nullptr;
    QLabel *LblNovoValor = nullptr;
    QDoubleSpinBox *EdtNValor = nullptr; // absolute new price
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCancelar = nullptr;

    double NovoValor() const;

    void BtnOKClick();
};
