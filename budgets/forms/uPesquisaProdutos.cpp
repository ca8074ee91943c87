/*
 * Runs the paged product search: it builds the search box, the kind radios, the result grid and
 * the page spinner, and ties them together. Editing the text resets PaginaAtual and
 * NavegadorPaginas without searching, so the next Enter counts the pages and reads page 1; the
 * spinner sets both and searches at once, keeping the count. Either way BuscarProdutos reads
 * through TBuscaProdutos, fills the grid, chooses between grid and "nothing found" panel, and
 * emits Buscou on success. Hidden grid columns carry the data from which InfoProdutoGrade rebuilds
 * the product, so filling and reading must agree on the column order.
 */
#include "budgets/forms/uPesquisaProdutos.h"

#include "core/uErros.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// The values are the positions of the columns in the list given to DefinirColunas below. Insert or
// move a column in both places together, or cells are written and read under the wrong heading.
enum ColunaProduto {
    ColCodigo,
    ColUnidade,
    ColDescricao,
    ColValor,
    ColProdutoID,
    ColCategoriaID,
    ColImg,
    ColProdutoN,
};

// The radio items in their order, and the search kind of each.
const TTipoBuscaProd TiposRadio[] = {bpNome, bpCodigo, bpFabricante, bpFornecedor};

} // namespace

void DefinirColunasProdutos(QTableWidget *grid)
{
    DefinirColunas(grid,
                   {{QStringLiteral("NxColCodigo"), QStringLiteral("  Código"), tcTexto, 110},
                    {QStringLiteral("NxColUnidade"), QString(), tcTexto, 45},
                    {QStringLiteral("NxColDescricao"), QStringLiteral(" Produto"), tcTexto, 0},
                    {QStringLiteral("NxColValorItem"), QStringLiteral("Valor  "), tcFloat, 95, true, nullptr,
                     QStringLiteral(",0.00")},
                    {QStringLiteral("NxColProdutoID"), QString(), tcInteiro, 0, false},
                    {QStringLiteral("NxColCategoriaID"), QString(), tcInteiro, 0, false},
                    {QStringLiteral("NxColImg"), QString(), tcTexto, 0, false},
                    {QStringLiteral("NxColProdutoN"), QString(), tcTexto, 0, false}});
    // A product text can hold extra lines for manufacturer and supplier, so rows must wrap and
    // grow to the height of their content.
    grid->setWordWrap(true);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FormatarFonteGrid(grid);
}

void PreencherGradeProdutos(QTableWidget *grid, const QVector<TProdutoEncontrado> &produtos)
{
    // Painting stays off while the rows are rebuilt, so a full page is drawn once and not row by
    // row. It must be switched on again at the end.
    grid->setUpdatesEnabled(false);
    grid->setRowCount(0);
    for (const TProdutoEncontrado &p : produtos) {
        // The cell calls below take no row number: they depend on this row having just been added.
        AdicionarLinha(grid);
        DefinirUltimaCelulaTexto(grid, ColCodigo, p.Codigo);
        DefinirUltimaCelulaTexto(grid, ColUnidade, p.Sigla);
        DefinirUltimaCelulaTexto(grid, ColDescricao, p.TextoProduto());
        DefinirUltimaCelulaFloat(grid, ColValor, p.Valor);
        DefinirUltimaCelulaInteiro(grid, ColProdutoID, p.ID);
        DefinirUltimaCelulaInteiro(grid, ColCategoriaID, p.CategoriaID);
        DefinirUltimaCelulaTexto(grid, ColImg, p.Img);
        // The visible column holds the name joined with its maker lines; the bare name is kept
        // apart here because it could not be told from that text later.
        DefinirUltimaCelulaTexto(grid, ColProdutoN, p.Nome);
    }
    grid->setUpdatesEnabled(true);
}

bool InfoProdutoGrade(const QTableWidget *grid, int linha, TInfoProduto &info)
{
    // With nothing selected the row fails the range check like one past the end, and info is left
    // untouched.
    const int row = linha == -1 ? LinhaSelecionada(grid) : linha;
    if (row < 0 || row >= grid->rowCount())
        return false;
    info = TInfoProduto();
    info.Codigo = CelulaTexto(grid, ColCodigo, row);
    info.Sigla = CelulaTexto(grid, ColUnidade, row);
    // The grid's text column has no code in it, so the code is put in front here. The result has
    // the same form as the one TInfoProduto::De builds straight from a search result.
    info.Descricao = TInfoProduto::DescricaoComCodigo(info.Codigo, CelulaTexto(grid, ColDescricao, row));
    info.Valor = CelulaFloat(grid, ColValor, row);
    info.ProdutoID = CelulaInteiro(grid, ColProdutoID, row);
    info.CategoriaID = CelulaInteiro(grid, ColCategoriaID, row);
    info.Img = CelulaTexto(grid, ColImg, row);
    info.Nome = CelulaTexto(grid, ColProdutoN, row);
    return true;
}

QStackedWidget *MontarResultadoProdutos(QWidget *pai, QTableWidget *&grid, QLabel *&semProduto)
{
    auto *resultado = new QStackedWidget(pai);
    grid = new QTableWidget(resultado);
    grid->setObjectName(QStringLiteral("NxGridProdutos"));
    DefinirColunasProdutos(grid);
    semProduto = new QLabel(resultado);
    semProduto->setObjectName(QStringLiteral("PnSemProduto"));
    semProduto->setText(
        QStringLiteral(":(\n Não foram encontrados referências no\nproduto que deseja.\nTente novamente."));
    semProduto->setAlignment(Qt::AlignCenter);
    semProduto->setStyleSheet(QStringLiteral("QLabel { background: white; color: #7a7a7a; font-size: 13pt; }"));
    // MostrarResultadoProdutos picks the pages by index, so the grid must be added first (0) and
    // the message second (1).
    resultado->addWidget(grid);
    resultado->addWidget(semProduto);
    return resultado;
}

void MostrarResultadoProdutos(QStackedWidget *resultado, bool vazio)
{
    resultado->setCurrentIndex(vazio ? 1 : 0);
}

// The widgets are children of pai, not of this object, and the grid, message and spinner pointers
// stay valid only as long as pai keeps them alive.
TPesquisaProdutos::TPesquisaProdutos(QWidget *pai)
    : QObject(pai)
{
    EdtBusca = new QLineEdit(pai);
    EdtBusca->setObjectName(QStringLiteral("EdtBusca"));
    EdtBusca->setToolTip(QStringLiteral("TECLE ENTER PARA BUSCAR. SELECIONE CLICANDO 2X"));
    EdtBusca->setPlaceholderText(EdtBusca->toolTip());
    DefinirCaixaTexto(EdtBusca, ecUpperCase);
    // The filter sees the keys of the box before the box does, which lets eventFilter take Enter
    // away from it.
    EdtBusca->installEventFilter(this);

    RdBusca = new QGroupBox(pai);
    RdBusca->setObjectName(QStringLiteral("RdBusca"));
    GrupoBusca = new QButtonGroup(RdBusca);
    auto *radios = new QHBoxLayout(RdBusca);
    radios->setContentsMargins(6, 2, 6, 2);
    const QStringList legendas {QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Fabricante"),
                                QStringLiteral("Fornecedor")};
    // The button id is the index into TiposRadio, so these captions must follow the order of that
    // table.
    for (int i = 0; i < legendas.size(); ++i) {
        auto *radio = new QRadioButton(legendas.at(i), RdBusca);
        GrupoBusca->addButton(radio, i);
        radios->addWidget(radio);
    }
    GrupoBusca->button(0)->setChecked(true);

    Resultado = MontarResultadoProdutos(pai, NxGridProdutos, PnSemProduto);

    LblPaginacao = new QLabel(QStringLiteral("Total de Páginas:"), pai);
    LblPaginacao->setObjectName(QStringLiteral("LblPaginacao"));
    // Room for a four-digit page count is reserved from the start, so the label does not change
    // width as the counts change.
    LblPaginacao->setMinimumWidth(
        LblPaginacao->fontMetrics().horizontalAdvance(QStringLiteral("Total de Página(s): 9999")) + 6);
    LblPaginacao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RzSpnPagina = new QSpinBox(pai);
    RzSpnPagina->setObjectName(QStringLiteral("RzSpnPagina"));
    RzSpnPagina->setRange(1, 1);
    RzSpnPagina->setValue(1);
    // Without keyboard tracking the value changes only once typing is finished: typing 12 reads
    // page 12 without first reading page 1.
    RzSpnPagina->setKeyboardTracking(false);
    DefinirTag(RzSpnPagina, 1); // keeps its range when the form is standardised

    // Connected only after the spinner has its range and value: setRange moves it from Qt's
    // initial 0 to 1, which would otherwise start a search during construction.
    connect(EdtBusca, &QLineEdit::textChanged, this, &TPesquisaProdutos::EdtBuscaChange);
    connect(RzSpnPagina, &QSpinBox::valueChanged, this, &TPesquisaProdutos::RzSpnPaginaIncrement);
    connect(NxGridProdutos, &QTableWidget::cellDoubleClicked, this, [this] {
        if (TemSelecao(NxGridProdutos))
            Q_EMIT ProdutoEscolhido();
    });
}

TTipoBuscaProd TPesquisaProdutos::TipoBusca() const
{
    // checkedId is -1 when no radio is checked; the search then falls back to the name kind.
    const int i = GrupoBusca->checkedId();
    return i >= 0 && i < 4 ? TiposRadio[i] : bpNome;
}

void TPesquisaProdutos::DefinirTipoBusca(TTipoBuscaProd tipo)
{
    // A kind that has no radio leaves the present choice as it is.
    for (int i = 0; i < 4; ++i)
        if (TiposRadio[i] == tipo)
            GrupoBusca->button(i)->setChecked(true);
}

bool TPesquisaProdutos::BuscarProdutos(bool Espera)
{
    // An unset PodeBuscar lets every search through. A refusal returns before any widget changes,
    // so the earlier results stay in place.
    if (PodeBuscar && !PodeBuscar())
        return false;
    // The spinner takes no input while a search runs, so the user cannot ask for another page
    // halfway through. It is enabled again before a failure is reported.
    RzSpnPagina->setEnabled(false);
    TLoading espera;
    if (Espera)
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    const TBuscaProdutos busca(EdtBusca->text(), TipoBusca());
    QString causa;
    QVector<TProdutoEncontrado> produtos;
    try {
        // Counting comes first because it also sets the spinner's range. A search started by the
        // spinner skips it: the text has not changed since the count, and counting would send the
        // spinner back to 1.
        if (!NavegadorPaginas)
            CarregarNPaginas(busca.QtdePaginas());
        produtos = busca.Pagina(PaginaAtual);
    } catch (const std::exception &e) {
        causa = CausaErro(e);
    }
    // After an error the list is empty, so the old rows are cleared and the empty panel shows
    // before the message appears.
    PreencherGradeProdutos(NxGridProdutos, produtos);
    MostrarResultadoProdutos(Resultado, produtos.isEmpty());
    if (Espera)
        espera.Close();
    RzSpnPagina->setEnabled(true);
    if (!causa.isEmpty()) {
        MsgFalha(lcBudgets(), QStringLiteral("Produto"), QStringLiteral("Ocorreu um erro ao buscar os produtos."),
                 causa);
        return false;
    }
    Q_EMIT Buscou();
    return true;
}

void TPesquisaProdutos::CarregarNPaginas(int Qtde)
{
    // Changing the range or value can emit valueChanged. Going from page 5 back to 1 would call
    // RzSpnPaginaIncrement and start a second search inside the running one; the flag stops that.
    FCarregandoPaginas = true;
    RzSpnPagina->setRange(1, qMax(1, Qtde));
    RzSpnPagina->setValue(1);
    FCarregandoPaginas = false;
    LblPaginacao->setText(QStringLiteral("Total de Página(s): %1").arg(RzSpnPagina->maximum()));
}

void TPesquisaProdutos::EdtBuscaChange()
{
    PaginaAtual = 1;
    NavegadorPaginas = false;
}

void TPesquisaProdutos::RzSpnPaginaIncrement(int valor)
{
    if (FCarregandoPaginas)
        return;
    // Both fields must be set before BuscarProdutos, which reads them to pick the page and to
    // leave out the count.
    PaginaAtual = valor;
    NavegadorPaginas = true;
    BuscarProdutos(false);
}

bool TPesquisaProdutos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EdtBusca && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // Escape and an Enter that really searches are not reported as other keys. Enter in an
        // empty box is: it emits OutraTecla, starts no search and is still consumed below.
        if (tecla->key() != Qt::Key_Escape && !(enter && !EdtBusca->text().isEmpty()))
            Q_EMIT OutraTecla();
        // Enter belongs to the search, never to the dialog's default button.
        if (enter) {
            if (!EdtBusca->text().isEmpty())
                BuscarProdutos(EsperaNaBusca);
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}
