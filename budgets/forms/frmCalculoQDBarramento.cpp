/*
 * Lists the products that match a suggested search and closes with OK on a double-click. BuscaSQL
 * must be set before the form is shown, because the search runs once, on the first show. After OK
 * the chosen row is still in the grid, where ProdutoSelecionado reads it.
 */
#include "budgets/forms/frmCalculoQDBarramento.h"

#include "budgets/forms/uPesquisaProdutos.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

TFormCalculoQDBarramento::TFormCalculoQDBarramento(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCalculoQDBarramento"));
    LblResultado = new QLabel(this);
    LblResultado->setObjectName(QStringLiteral("LblResultado"));
    LblResultado->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 11pt; padding: 4px;"));
    LblResultado->setWordWrap(true);
    // Also creates the grid and the empty-result label and hands them back through the two
    // pointers, so it must come before the connect on NxGridProdutos.
    FResultado = MontarResultadoProdutos(this, NxGridProdutos, PnSemProduto);
    BtnAjuda = new QPushButton(QStringLiteral("Ajuda"), this);
    BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Clique 2x no produto para adicioná-lo ao quadro/painel."), this));
    rodape->addStretch();
    rodape->addWidget(BtnAjuda);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LblResultado);
    layout->addWidget(FResultado, 1);
    layout->addLayout(rodape);
    resize(760, 440);
    PadronizarFormulario(this);

    connect(NxGridProdutos, &QTableWidget::cellDoubleClicked, this, [this] {
        // Without a selected row there would be nothing for ProdutoSelecionado to read after OK.
        if (TemSelecao(NxGridProdutos))
            accept();
    });
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { ExibirAjuda(HelpContext); });
}

bool TFormCalculoQDBarramento::ProdutoSelecionado(TInfoProduto &info) const
{
    return InfoProdutoGrade(NxGridProdutos, -1, info);
}

void TFormCalculoQDBarramento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event comes again whenever the window is hidden and shown, and the search should not
    // repeat and reset the selection.
    if (!FMostrado) {
        FMostrado = true;
        FormShow();
    }
}

void TFormCalculoQDBarramento::FormShow()
{
    QVector<TProdutoEncontrado> produtos;
    // When the search fails, the list stays empty: after the message the form goes on and shows
    // the same view as for no matches.
    try {
        produtos = ConsultarProdutos(BuscaSQL.Condicao, BuscaSQL.Ordem);
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), QStringLiteral("Orçamento"), QStringLiteral("Ocorreu um erro ao buscar os produtos."),
                 CausaErro(e));
    }
    PreencherGradeProdutos(NxGridProdutos, produtos);
    MostrarResultadoProdutos(FResultado, produtos.isEmpty());
}

void TFormCalculoQDBarramento::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ExibirAjuda(HelpContext);
        return;
    }
    // The other keys keep the dialog's own behaviour, such as Esc to close.
    QDialog::keyPressEvent(event);
}
