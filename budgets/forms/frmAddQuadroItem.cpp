/*
 * Shows a small form that takes the quantity of one product and refuses to close with OK until
 * that quantity is above zero. The form keeps no result of its own: the labels and the spin box
 * are public, so the product text goes straight into them and the accepted quantity stays in
 * EdtQtde. The picture goes through DefinirImagem, which fits it to its label.
 */
#include "budgets/forms/frmAddQuadroItem.h"

#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "registries/uImagemProduto.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TFormAddQuadroItem::TFormAddQuadroItem(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAddQuadroItem"));
    setWindowTitle(QStringLiteral("Adicionar Item"));
    ImgProduto = new QLabel(this);
    ImgProduto->setObjectName(QStringLiteral("ImgProduto"));
    ImgProduto->setFixedSize(64, 64);
    ImgProduto->setAlignment(Qt::AlignCenter);
    PnProduto = new QLabel(this);
    PnProduto->setObjectName(QStringLiteral("PnProduto"));
    PnProduto->setWordWrap(true);
    PnProduto->setStyleSheet(QStringLiteral("font-weight: bold;"));
    PnValor = new QLabel(this);
    PnValor->setObjectName(QStringLiteral("PnValor"));
    EdtQtde = new QDoubleSpinBox(this);
    EdtQtde->setObjectName(QStringLiteral("EdtQtde"));
    EdtQtde->setDecimals(2);
    // The range starts at 0, so the field itself lets 0 through and BtnOKClick has to refuse it.
    // With two decimals the smallest accepted amount is 0.01.
    EdtQtde->setRange(0, 9999);
    EdtQtde->setValue(1);
    // Brazilian number format whatever the system locale: one and a half shows as 1,50.
    EdtQtde->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));

    auto *grade = new QGridLayout;
    grade->addWidget(ImgProduto, 0, 0, 3, 1);
    grade->addWidget(PnProduto, 0, 1, 1, 2);
    grade->addWidget(PnValor, 1, 1, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Qtde:"), this), 2, 1);
    grade->addWidget(EdtQtde, 2, 2);
    grade->setColumnStretch(2, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOK);
    botoes->addWidget(BtnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(botoes);
    resize(380, 160);
    PadronizarFormulario(this);

    connect(BtnOK, &QPushButton::clicked, this, &TFormAddQuadroItem::BtnOKClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormAddQuadroItem::DefinirImagem(const QString &Img)
{
    // The default picture when the product has none, also without a default.png in the folder.
    ImgProduto->setPixmap(PixmapProduto(Img).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFormAddQuadroItem::BtnOKClick()
{
    // A product is in a board at least in some amount: 0 would be a row that counts nothing.
    if (EdtQtde->value() <= 0) {
        TKVMsgBox::Msg(QStringLiteral("Informação em branco"), QStringLiteral("Por favor, defina #1."), msgAtencao,
                       {QStringLiteral("uma quantidade maior que zero")});
        // Returning without accept() keeps the form open, with the cursor back on the field to
        // correct.
        EdtQtde->setFocus();
        return;
    }
    accept();
}
