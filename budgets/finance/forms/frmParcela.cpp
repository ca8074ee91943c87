/*
 * Builds a small dialog around one currency editor, on top of a base dialog that supplies the
 * title, description, logo and content area. It lays out the field and neither checks nor stores
 * what is typed.
 */
#include "budgets/finance/forms/frmParcela.h"

#include "core/dtmPrincipal.h"
#include "platform/ImageList.h"
#include "registries/forms/uEditorMoeda.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>

TFormParcela::TFormParcela(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormParcela"));
    LblTitulo->setText(QStringLiteral("Parcela"));
    LblDescricao->setText(QStringLiteral("Informe o valor unitário de cada parcela"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_dinheiro_pagar")));

    EdtValorParcela = CriarEditorMoeda(Conteudo, QStringLiteral("EdtValorParcela"));
    EdtValorParcela->setMinimumWidth(140);
    auto *rotulo = new QLabel(QStringLiteral("Valor Parcela:"), Conteudo);
    rotulo->setBuddy(EdtValorParcela);
    auto *layout = new QHBoxLayout(Conteudo);
    layout->setContentsMargins(16, 16, 16, 16);
    // The stretch on each side keeps the label and editor centred together at any dialog width.
    layout->addStretch();
    layout->addWidget(rotulo);
    layout->addWidget(EdtValorParcela);
    layout->addStretch();
    resize(420, 230);
}
