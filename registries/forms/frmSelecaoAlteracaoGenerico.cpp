/*
 * Asks for one item out of a combo whose contents depend on Selecao. The base class builds the
 * dialog, loads the combo when it is shown and checks the choice on OK. The three derived classes
 * differ only in object name, Selecao and texts, all set in their constructors, which run after
 * the base constructor and before the dialog is shown.
 */
#include "registries/forms/frmSelecaoAlteracaoGenerico.h"

#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "registries/forms/uCombosProduto.h"
#include "registries/forms/uControlesCadastro.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFormSelecaoAlteracaoGenerico::TFormSelecaoAlteracaoGenerico(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSelecaoAlteracaoGenerico"));
    LblTitulo = new QLabel(this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    CombGenerico = new QComboBox(this);
    CombGenerico->setObjectName(QStringLiteral("CombGenerico"));
    CombGenerico->setMinimumWidth(300);
    QHBoxLayout *botoes = CriarBotoesOKCancelar(this, BtnOK, BtnCancelar);

    auto *campo = new QHBoxLayout;
    campo->addWidget(LblTitulo);
    campo->addWidget(CombGenerico, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 16, 14, 12);
    layout->setSpacing(16);
    layout->addLayout(campo);
    layout->addLayout(botoes);

    // CriarBotoesOKCancelar wires the cancel button only, so OK is connected here, to the check
    // rather than straight to accept().
    connect(BtnOK, &QPushButton::clicked, this, &TFormSelecaoAlteracaoGenerico::BtnOKClick);
    PadronizarFormulario(this);
}

void TFormSelecaoAlteracaoGenerico::DefinirTextos(const QString &titulo, const QString &rotulo)
{
    setWindowTitle(titulo);
    LblTitulo->setText(rotulo);
}

// Loads the combo here and not in the constructor: while the base constructor runs, Selecao still
// holds its default slCategoria, and a manufacturer chooser would list categories.
void TFormSelecaoAlteracaoGenerico::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Loading again then would throw away what the user had already picked.
    if (event->spontaneous())
        return;
    switch (Selecao) {
    case slCategoria:
        CarregarComboCategorias(CombGenerico);
        break;
    case slFabricante:
        CarregarComboFabricantes(CombGenerico);
        break;
    case slFornecedor:
        CarregarComboFornecedores(CombGenerico);
        break;
    }
}

void TFormSelecaoAlteracaoGenerico::BtnOKClick()
{
    // Index 0 is the blank item and -1 means nothing is selected, so both are refused and the
    // dialog stays open; the first real item is index 1.
    if (CombGenerico->currentIndex() < 1) {
        MsgInformacaoEmBranco(QStringLiteral("um item para iniciar a alteração"));
        return;
    }
    accept();
}

TFormSelecaoAlteracaoCategoria::TFormSelecaoAlteracaoCategoria(QWidget *parent)
    : TFormSelecaoAlteracaoGenerico(parent)
{
    setObjectName(QStringLiteral("FormSelecaoAlteracaoCategoria"));
    Selecao = slCategoria;
    DefinirTextos(QStringLiteral("Selecione uma categoria"), QStringLiteral("Categoria:"));
}

TFormSelecaoAlteracaoFabricante::TFormSelecaoAlteracaoFabricante(QWidget *parent)
    : TFormSelecaoAlteracaoGenerico(parent)
{
    setObjectName(QStringLiteral("FormSelecaoAlteracaoFabricante"));
    Selecao = slFabricante;
    DefinirTextos(QStringLiteral("Selecione um fabricante"), QStringLiteral("Fabricante:"));
}

TFormSelecaoAlteracaoFornecedor::TFormSelecaoAlteracaoFornecedor(QWidget *parent)
    : TFormSelecaoAlteracaoGenerico(parent)
{
    setObjectName(QStringLiteral("FormSelecaoAlteracaoFornecedor"));
    Selecao = slFornecedor;
    DefinirTextos(QStringLiteral("Selecione um fornecedor"), QStringLiteral("Fornecedor:"));
}
