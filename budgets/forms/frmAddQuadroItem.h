#pragma once

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// Asks the quantity of one product of a board.
class TFormAddQuadroItem : public QDialog
{
    Q_OBJECT
public:
    explicit TFormAddQuadroItem(QWidget *parent = nullptr);

    QLabel *ImgProduto = nullptr;
    QLabel *PnProduto = nullptr; // unit and product name
    QLabel *PnValor = nullptr; // unit price
    QDoubleSpinBox *EdtQtde = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCancelar = nullptr;

    // The product's picture file, or the default picture when it has none.
    void DefinirImagem(const QString &Img);
    // OK only with a quantity above 0.
    void BtnOKClick();
};
