/*
 * Asks for a single price and hands it back to the opener, changing no product itself. BtnOKClick
 * lets the dialog close as accepted only when the editor holds something, and first turns the
 * typed text into the editor's value. NovoValor then reads that value, so its result is meant for
 * use after acceptance.
 */
#include "registries/forms/frmAlterarValor.h"

#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "registries/forms/uControlesCadastro.h"
#include "registries/forms/uEditorMoeda.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAlterarValor::TFormAlterarValor(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAlterarValor"));
    setWindowTitle(QStringLiteral("Alterar Valor"));

    PnProduto = new QLabel(this);
    PnProduto->setObjectName(QStringLiteral("PnProduto"));
    PnProduto->setAlignment(Qt::AlignCenter);
    PnProduto->setWordWrap(true);
    PnProduto->setMinimumHeight(48);
    PnProduto->setFrameShape(QFrame::StyledPanel);
    PnProduto->setStyleSheet(
        QStringLiteral("QLabel { background: #F2F6FA; color: #1F3F66; font-weight: bold; padding: 6px; }"));

    LblNovoValor = new QLabel(QStringLiteral("Novo Valor:"), this);
    LblNovoValor->setObjectName(QStringLiteral("LblNovoValor"));
    EdtNValor = CriarEditorMoeda(this, QStringLiteral("EdtNValor"));
    LblNovoValor->setBuddy(EdtNValor);

    // BtnOK and BtnCancelar are null until this call, so the connection of BtnOK further down has
    // to come after it.
    QHBoxLayout *botoes = CriarBotoesOKCancelar(this, BtnOK, BtnCancelar);

    auto *valor = new QHBoxLayout;
    valor->addStretch();
    valor->addWidget(LblNovoValor);
    valor->addWidget(EdtNValor);
    valor->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(PnProduto);
    layout->addLayout(valor);
    layout->addLayout(botoes);

    connect(BtnOK, &QPushButton::clicked, this, &TFormAlterarValor::BtnOKClick);

    PadronizarFormulario(this);
    // The height is taken from the finished layout, so this follows every change to the widgets.
    setFixedSize(360, sizeHint().height());
}

double TFormAlterarValor::NovoValor() const
{
    return EdtNValor->value();
}

void TFormAlterarValor::BtnOKClick()
{
    // An empty editor would otherwise keep its previous value and change every price chosen.
    if (EditorMoedaVazio(EdtNValor)) {
        MsgInformacaoEmBranco(QStringLiteral("o novo valor"));
        // The dialog stays open, with the cursor back in the editor.
        EdtNValor->setFocus();
        return;
    }
    // Text still being edited may not have reached value() yet. If 12,50 is typed over 10,00, this
    // makes NovoValor return 12.5 and not the earlier 10.
    EdtNValor->interpretText();
    accept();
}
