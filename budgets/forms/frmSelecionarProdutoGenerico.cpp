/*
 * Wraps the shared product search in a dialog that closes with the chosen product.
 * TPesquisaProdutos owns the search logic and signals a choice, the handler accepts the dialog,
 * and ProdutoSelecionado reads the product from the search.
 */
#include "budgets/forms/frmSelecionarProdutoGenerico.h"

#include "budgets/forms/uPesquisaProdutos.h"
#include "core/uKVHelpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

TFormSelecionarProdutoGenerico::TFormSelecionarProdutoGenerico(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSelecionarProdutoGenerico"));
    setWindowTitle(QStringLiteral("Selecionar Produto"));
    Pesquisa = new TPesquisaProdutos(this);
    // These fields are shortcuts to the search's own widgets, not second copies; the layouts below
    // only place them.
    EdtBusca = Pesquisa->EdtBusca;
    RdBusca = Pesquisa->RdBusca;
    NxGridProdutos = Pesquisa->NxGridProdutos;
    PnSemProduto = Pesquisa->PnSemProduto;
    LblPaginacao = Pesquisa->LblPaginacao;
    RzSpnPagina = Pesquisa->RzSpnPagina;

    auto *busca = new QHBoxLayout;
    busca->addWidget(EdtBusca, 1);
    busca->addWidget(RdBusca);
    auto *paginas = new QHBoxLayout;
    paginas->addStretch();
    paginas->addWidget(LblPaginacao);
    paginas->addWidget(RzSpnPagina);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(busca);
    layout->addWidget(Pesquisa->Resultado, 1);
    layout->addLayout(paginas);
    resize(820, 520);
    PadronizarFormulario(this);

    // The slot is virtual, so a derived picker's override runs here and can refuse the product
    // before the dialog closes.
    connect(Pesquisa, &TPesquisaProdutos::ProdutoEscolhido, this,
            &TFormSelecionarProdutoGenerico::NxGridProdutosCellDblClick);
}

bool TFormSelecionarProdutoGenerico::ProdutoSelecionado(TInfoProduto &info) const
{
    return Pesquisa->ProdutoSelecionado(info);
}

void TFormSelecionarProdutoGenerico::NxGridProdutosCellDblClick()
{
    accept();
}

void TFormSelecionarProdutoGenerico::keyPressEvent(QKeyEvent *event)
{
    // Enter belongs to the search; only Esc closes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Marked as handled so that QDialog does not press a default button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
