/*
 * Lists the budget's products with their quantities and values, and lets the user change, swap or
 * remove a product throughout the budget. CarregarListaGeral reads the list into FListaGeral and
 * fills the grid in the same order; from then on a grid row is used as an index into FListaGeral,
 * so the grid must not be sorted or filtered by itself. The context menu actions share one check,
 * LinhaEscolhida, and run their changes through OperarLinhas. The stock check and the quotation
 * export work on the list as it was last read, not on a fresh one.
 */
#include "budgets/forms/uPainelListaGeralOrcamento.h"

#include "budgets/forms/frmAlterarProduto.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/uEstoqueOrcamento.h"
#include "budgets/uExportarCotacao.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/ImageList.h"
#include "registries/forms/frmAlterarValor.h"
#include "registries/forms/frmCadProduto.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Orçamento");

// Columns of NxGridListaGeral.
enum {
    // The order must be that of the DefinirColunas call in the constructor, since the cells are
    // written by these indexes.
    ColProdutoID,
    ColImg,
    ColQtdeTotal,
    ColSigla,
    ColProduto,
    ColFabFornc,
    ColVUnitario,
    ColVTotal,
    ColFabID,
    ColFornID,
    ColNomeProduto,
    ColCodigo,
    ColFabricante,
    ColSel,
    ColCustoTotal
};

// The product's picture in the shared list, read once per file; 0 (the default picture) when
// the product has none.
int IndiceImagem(const QString &img)
{
    // For a picture called "mesa" the key is LibImg_mesa and the file mesa.png in the product
    // picture folder. The key is looked up first, so the file is read the first time and reused by
    // later rows and reloads.
    if (img.isEmpty())
        return 0;
    ImageList &lista = dtmPrincipal().ImgListaProdutos;
    const QString nome = QStringLiteral("LibImg_") + img;
    const int existente = lista.indexOf(nome);
    if (existente >= 0)
        return existente;
    const QString arquivo = DiretorioSistema(dsImgProdutos) + img + QStringLiteral(".png");
    // A missing file isn't remembered in the list. It is looked for again at the next load, so a
    // picture added to the folder later shows up without a restart.
    if (!QFileInfo::exists(arquivo))
        return 0;
    return lista.add(nome, QPixmap(arquivo));
}

// With code A10 and description Cabo the cell has two lines, "CÓDIGO: A10" and " Cabo"; without a
// code it is the description alone.
QString TextoProduto(const TItemListaGeral &i)
{
    if (i.Codigo.isEmpty())
        return i.Descricao;
    return QStringLiteral("CÓDIGO: ") + i.Codigo + QStringLiteral("\n ") + i.Descricao;
}

// The supplier gets a line of its own only when a manufacturer stands above it. With neither, the
// text is empty.
QString TextoFabricanteFornecedor(const TItemListaGeral &i)
{
    QString t;
    if (!i.Fabricante.isEmpty())
        t = QStringLiteral("FABRICANTE: ") + i.Fabricante;
    if (!i.Fornecedor.isEmpty())
        t += (t.isEmpty() ? QStringLiteral("FORNECEDOR: ") : QStringLiteral("\n FORNECEDOR: ")) + i.Fornecedor;
    return t;
}

} // namespace

TPainelListaGeralOrcamento::TPainelListaGeralOrcamento(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "TabListaGeral", parent)
{
    QWidget *aba = this;
    CombOrdenar = Nomeado(new QComboBox(aba), "CombOrdenar");
    // The position of an entry is what counts: CarregarListaGeral passes the index as the sort
    // order, from 0 for quantity to 5 for total value. Reordering or inserting entries here
    // changes the meaning of that number for ItensListaGeral too.
    CombOrdenar->addItems({QStringLiteral("Qtde"), QStringLiteral("Produto"), QStringLiteral("Fabricante"),
                           QStringLiteral("Fornecedor"), QStringLiteral("Valor Unitário"),
                           QStringLiteral("Valor Total")});
    // Starts sorted by product, the same index that OrdenarPorProduto returns to. The list isn't
    // read yet.
    CombOrdenar->setCurrentIndex(1);
    CombOrdenar->setMinimumWidth(150);
    BtnAnalisaEstoque = Nomeado(new QPushButton(QStringLiteral("Analisar Estoque da Lista"), aba), "BtnAnalisaEstoque");
    BtnAnalisaEstoque->setIcon(dtmPrincipal().ImgLista24.icon(52));
    BtnExportarLista = Nomeado(new QPushButton(QStringLiteral("Exportar Lista Cotação"), aba), "BtnExportarLista");
    BtnExportarLista->setIcon(dtmPrincipal().ImgLista24.icon(56));
    ChkExportarSemPreco
        = Nomeado(new QCheckBox(QStringLiteral("Exportar apenas itens sem valores"), aba), "ChkExportarSemPreco");
    ChkItemPrecos = Nomeado(new QCheckBox(QStringLiteral("Incluir Coluna de Valores"), aba), "ChkItemPrecos");
    // Both buttons work on the list, which is still empty; TabListaGeralShow enables them once
    // there are rows.
    BtnAnalisaEstoque->setEnabled(false);
    BtnExportarLista->setEnabled(false);

    NxGridListaGeral = Nomeado(new QTableWidget(aba), "NxGridListaGeral");
    const QString dinheiro = QStringLiteral(",0.00");
    DefinirColunas(
        NxGridListaGeral,
        {{QStringLiteral("NxColProdutoID"), QStringLiteral("ID"), tcInteiro, 0, false},
         {QStringLiteral("NxColImg"), QString(), tcImagem, 48, true, &dtmPrincipal().ImgListaProdutos},
         {QStringLiteral("NxColQtdeTotal"), QStringLiteral("Qtde"), tcFloat, 60},
         {QStringLiteral("NxColSigla"), QString(), tcTexto, 40},
         {QStringLiteral("NxColProduto"), QStringLiteral(" Produto"), tcTexto, 0},
         {QStringLiteral("NxColFabFornc"), QStringLiteral(" Fabricante / Fornecedor"), tcTexto, 240},
         {QStringLiteral("NxColVUnitario"), QStringLiteral("V. Unitário "), tcFloat, 110, true, nullptr, dinheiro},
         {QStringLiteral("NxColVTotal"), QStringLiteral("V. Total "), tcFloat, 110, true, nullptr, dinheiro},
         {QStringLiteral("NxColFabID"), QString(), tcInteiro, 0, false},
         {QStringLiteral("NxColFornID"), QString(), tcInteiro, 0, false},
         {QStringLiteral("NxColNomeProduto"), QString(), tcTexto, 0, false},
         {QStringLiteral("NxColCodigo"), QString(), tcTexto, 0, false},
         {QStringLiteral("NxColFabricante"), QString(), tcTexto, 0, false},
         {QStringLiteral("NxColSel"), QString(), tcBoolean, 30},
         {QStringLiteral("NxColCustoTotal"), QString(), tcFloat, 0, false}});
    NxGridListaGeral->setWordWrap(true);
    // Leaves room for the 40-pixel pictures and for the two lines of text that the product and
    // manufacturer cells can hold.
    NxGridListaGeral->verticalHeader()->setDefaultSectionSize(44);
    NxGridListaGeral->setIconSize(QSize(40, 40));
    // Without this policy Qt doesn't emit customContextMenuRequested, and the menu connected below
    // would not open.
    NxGridListaGeral->setContextMenuPolicy(Qt::CustomContextMenu);

    PMOpcaoLista = Nomeado(new QMenu(this), "PMOpcaoLista");
    ActLGAlterarValores = PMOpcaoLista->addAction(QStringLiteral("Alterar Valor"));
    ActLGAlterarValores->setObjectName(QStringLiteral("ActLGAlterarValores"));
    ActLGAlterarItem = PMOpcaoLista->addAction(QStringLiteral("Alterar Produto"));
    ActLGAlterarItem->setObjectName(QStringLiteral("ActLGAlterarItem"));
    ActLGRemoverItem = PMOpcaoLista->addAction(QStringLiteral("Remover Produto"));
    ActLGRemoverItem->setObjectName(QStringLiteral("ActLGRemoverItem"));

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Ordenar Por:"), aba));
    topo->addWidget(CombOrdenar);
    topo->addStretch();
    topo->addWidget(BtnAnalisaEstoque);
    topo->addWidget(ChkExportarSemPreco);
    topo->addWidget(ChkItemPrecos);
    topo->addWidget(BtnExportarLista);
    auto *l = new QVBoxLayout(aba);
    l->addLayout(topo);
    l->addWidget(NxGridListaGeral, 1);

    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // OrdenarPorProduto can set the box without loading the list twice.
    connect(CombOrdenar, &QComboBox::activated, this, &TPainelListaGeralOrcamento::CombOrdenarChange);
    connect(NxGridListaGeral, &QTableWidget::cellDoubleClicked, this,
            &TPainelListaGeralOrcamento::NxGridListaGeralCellDblClick);
    connect(NxGridListaGeral, &QTableWidget::itemSelectionChanged, this,
            &TPainelListaGeralOrcamento::AtualizarAcoesLista);
    // The actions are refreshed right before the menu opens, because the budget may have been
    // locked or unlocked since the last change of selection. The point is relative to the
    // viewport, hence the conversion through it and not through the grid.
    connect(NxGridListaGeral, &QTableWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        AtualizarAcoesLista();
        PMOpcaoLista->popup(NxGridListaGeral->viewport()->mapToGlobal(p));
    });
    connect(BtnAnalisaEstoque, &QPushButton::clicked, this, &TPainelListaGeralOrcamento::BtnAnalisaEstoqueClick);
    connect(ActLGAlterarValores, &QAction::triggered, this, &TPainelListaGeralOrcamento::ActLGAlterarValoresExecute);
    connect(ActLGAlterarItem, &QAction::triggered, this, &TPainelListaGeralOrcamento::ActLGAlterarItemExecute);
    connect(ActLGRemoverItem, &QAction::triggered, this, &TPainelListaGeralOrcamento::ActLGRemoverItemExecute);
    MontarExportacaoCotacao();
    // Nothing is selected yet, so this starts the three actions disabled.
    AtualizarAcoesLista();
}

void TPainelListaGeralOrcamento::MostrarControles()
{
    // The list is read when its tab is shown (TabListaGeralShow).
}

// Setting the box emits no activated signal, so the list has to be loaded explicitly here.
void TPainelListaGeralOrcamento::OrdenarPorProduto()
{
    CombOrdenar->setCurrentIndex(1);
    CarregarListaGeral();
}

// Reads the list in the chosen order and rebuilds the grid from it. The rebuild drops the
// selection, the ticks and the colours of an earlier stock check.
void TPainelListaGeralOrcamento::CarregarListaGeral()
{
    // The member is replaced before the grid is filled, so row r and FListaGeral[r] describe the
    // same product once this method is done.
    FListaGeral = TOrcamento::ItensListaGeral(Doc().Orcamento.ID, CombOrdenar->currentIndex());
    const QVector<TItemListaGeral> &itens = FListaGeral;
    QTableWidget *g = NxGridListaGeral;
    g->setUpdatesEnabled(false);
    g->setRowCount(0);
    g->setRowCount(int(itens.size()));
    // The bold font is made once, from the grid's own font, and shared by the rows that need it.
    const QFont negrito = [g] {
        QFont f = g->font();
        f.setBold(true);
        return f;
    }();
    for (int r = 0; r < itens.size(); ++r) {
        const TItemListaGeral &i = itens[r];
        DefinirCelulaInteiro(g, ColProdutoID, i.ProdutoID, r);
        DefinirCelulaInteiro(g, ColImg, IndiceImagem(i.Img), r);
        DefinirCelulaFloat(g, ColQtdeTotal, i.QtdeTotal, r);
        DefinirCelulaTexto(g, ColSigla, i.Sigla, r);
        DefinirCelulaTexto(g, ColProduto, TextoProduto(i), r);
        DefinirCelulaTexto(g, ColFabFornc, TextoFabricanteFornecedor(i), r);
        DefinirCelulaFloat(g, ColVUnitario, i.ValorUnitario, r);
        DefinirCelulaFloat(g, ColVTotal, i.ValorTotal, r);
        DefinirCelulaInteiro(g, ColFabID, i.FabricanteID, r);
        DefinirCelulaInteiro(g, ColFornID, i.FornecedorID, r);
        // The visible product and manufacturer cells hold composed text; this cell and the next
        // two keep the plain parts.
        DefinirCelulaTexto(g, ColNomeProduto, i.Descricao, r);
        DefinirCelulaTexto(g, ColCodigo, i.Codigo, r);
        DefinirCelulaTexto(g, ColFabricante, i.Fabricante, r);
        // The ticks live in the grid and not in FListaGeral, so a reload, even one for another
        // sort order, starts with none set.
        DefinirCelulaBoolean(g, ColSel, false, r);
        DefinirCelulaFloat(g, ColCustoTotal, i.CustoTotal, r);
        // A product without a price stands out: it still has to be quoted.
        if (i.ValorUnitario <= 0)
            for (int c = 0; c < g->columnCount(); ++c) {
                // The item must exist in each column, otherwise item() returns null. The calls
                // above fill all of them, so a new column needs its own cell there before this
                // loop runs over it.
                g->item(r, c)->setForeground(QColor(Qt::red));
                g->item(r, c)->setFont(negrito);
            }
    }
    g->setUpdatesEnabled(true);
    // The row the actions were enabled for may be gone, so they are brought in line with the new
    // grid.
    AtualizarAcoesLista();
}

// Counts in the list as last read: unit values of 0, 12.5 and 0 give 2. Before the tab is first
// shown the list is empty and the answer is 0.
int TPainelListaGeralOrcamento::QtdeItensSemValor() const
{
    int n = 0;
    for (const TItemListaGeral &i : FListaGeral)
        if (i.ValorUnitario == 0)
            ++n;
    return n;
}

// The list is read again each time this runs, which picks up changes made to the lines elsewhere
// in the budget.
void TPainelListaGeralOrcamento::TabListaGeralShow()
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    CarregarListaGeral();
    espera.Close();
    // Decided after the load, from the rows now in the grid: a budget without products offers
    // neither the stock check nor the export.
    const bool temLinhas = NxGridListaGeral->rowCount() > 0;
    BtnExportarLista->setEnabled(temLinhas);
    BtnAnalisaEstoque->setEnabled(temLinhas);
}

// Sorting is done by the reading and not by the grid, so another order means another load. The two
// buttons are left alone, since a different order doesn't decide whether there are rows.
void TPainelListaGeralOrcamento::CombOrdenarChange()
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    CarregarListaGeral();
    espera.Close();
}

// The product's record; the list is not reloaded afterwards.
void TPainelListaGeralOrcamento::NxGridListaGeralCellDblClick()
{
    // This opens the product's own record and not the budget's line, so a locked budget doesn't
    // prevent it; what counts is the permission to edit products. The permission is asked last, so
    // a double click without a valid row doesn't get that far.
    const int r = LinhaSelecionada(NxGridListaGeral);
    if (r < 0 || r >= FListaGeral.size() || !PermissaoConcedida(paProdutoEditar))
        return;
    TFormCadProduto form(window());
    form.Status = mEditar;
    form.IDProduto = FListaGeral[r].ProdutoID;
    ExecutarModal(form);
}

// The row the menu actions may work on, or -1 when nothing is selected or the budget is locked.
// AtualizarAcoesLista enables the actions by it and their handlers ask it again, so the two can't
// follow different rules.
int TPainelListaGeralOrcamento::LinhaEscolhida() const
{
    const int r = LinhaSelecionada(NxGridListaGeral);
    return r >= 0 && r < FListaGeral.size() && !Bloqueado() ? r : -1;
}

void TPainelListaGeralOrcamento::AtualizarAcoesLista()
{
    const bool pode = LinhaEscolhida() >= 0;
    ActLGAlterarValores->setEnabled(pode);
    ActLGAlterarItem->setEnabled(pode);
    ActLGRemoverItem->setEnabled(pode);
}

void TPainelListaGeralOrcamento::ActLGAlterarValoresExecute()
{
    const int r = LinhaEscolhida();
    if (r < 0)
        return;
    // A copy, because the operation below may reload FListaGeral while the product's id is still
    // in use.
    const TItemListaGeral item = FListaGeral[r];
    TFormAlterarValor valor(window());
    valor.PnProduto->setText(item.Descricao);
    // The dialog starts from the present value, so accepting it untouched leads to the question
    // with the same price.
    valor.EdtNValor->setValue(item.ValorUnitario);
    if (ExecutarModal(valor) != QDialog::Accepted)
        return;
    if (TKVMsgBox::Msg(Titulo,
                       QStringLiteral("A alteração desse valor irá ocorrer em todo o orcamento, salvando todo o "
                                      "orçamento após a alteração. Tem certeza que deseja continuar?"),
                       msgInterrogacao)
        != msgRSim)
        return;
    const int orcamento = Doc().Orcamento.ID;
    const double novoValor = valor.NovoValor();
    // The change is keyed by product and not by line, so it reaches the product wherever the
    // budget uses it.
    if (!OperarLinhas([&] { return TOrcamento::AlterarValorLista(orcamento, item.ProdutoID, novoValor); }, true,
                      QStringLiteral("Ocorreu um erro na alteração do item. Tente novamente.")))
        return;
    // The selection goes back to the same position, and the test covers a list that came back
    // shorter.
    if (r < NxGridListaGeral->rowCount())
        NxGridListaGeral->selectRow(r);
    AvisarConcluido(QStringLiteral("O valor do item foi alterado com sucesso."));
}

void TPainelListaGeralOrcamento::ActLGAlterarItemExecute()
{
    const int r = LinhaEscolhida();
    if (r < 0)
        return;
    const TItemListaGeral item = FListaGeral[r];
    TFormAlterarProduto picker(window());
    TInfoProduto novo;
    // The dialog must be accepted and must also deliver a product; novo is filled by
    // ProdutoSelecionado and isn't used when that returns false.
    if (ExecutarModal(picker) != QDialog::Accepted || !picker.ProdutoSelecionado(novo))
        return;
    if (TKVMsgBox::Msg(Titulo,
                       QStringLiteral("Tem certeza que deseja alterar o item #1 pelo #2? Essa ação é irreversível."),
                       msgInterrogacao, {item.Descricao, novo.Nome})
        != msgRSim)
        return;
    const int orcamento = Doc().Orcamento.ID;
    // The new product comes in with its own price, novo.Valor, and not with that of the product it
    // replaces.
    if (!OperarLinhas(
            [&] { return TOrcamento::AlterarItemLista(orcamento, item.ProdutoID, novo.ProdutoID, novo.Valor); }, true,
            QStringLiteral("Ocorreu um erro ao alterar o item.")))
        return;
    // The new product may stand elsewhere in the sort order, so it is searched by id instead of
    // reusing r. If product 12 gives way to product 30 and 30 is now at row 4, row 4 is selected.
    // When it isn't found, nothing is selected.
    for (int linha = 0; linha < FListaGeral.size(); ++linha)
        if (FListaGeral[linha].ProdutoID == novo.ProdutoID) {
            NxGridListaGeral->selectRow(linha);
            break;
        }
    AvisarConcluido(QStringLiteral("O item foi alterado com sucesso."));
}

void TPainelListaGeralOrcamento::ActLGRemoverItemExecute()
{
    const int r = LinhaEscolhida();
    if (r < 0)
        return;
    // The id and the name are taken out before the question and the operation, so neither depends
    // on the row still being there.
    const int produto = FListaGeral[r].ProdutoID;
    const QString nome = FListaGeral[r].Descricao;
    if (TKVMsgBox::Msg(Titulo,
                       QStringLiteral("Tem certeza que deseja remover o item #1 de todo este orçamento? Essa ação é "
                                      "irreversível."),
                       msgInterrogacao, {nome})
        != msgRSim)
        return;
    const int orcamento = Doc().Orcamento.ID;
    if (OperarLinhas([&] { return TOrcamento::DeletarItemLista(orcamento, produto); }, true,
                     QStringLiteral("Ocorreu um erro ao deletar o item.")))
        AvisarConcluido(QStringLiteral("O item foi deletado com sucesso."));
}

// ---- stock check ----

// Rows whose product lacks stock for this budget turn red.
void TPainelListaGeralOrcamento::BtnAnalisaEstoqueClick()
{
    // These are positions in FListaGeral, which serve as grid rows because both have the same
    // order.
    QVector<int> faltam;
    try {
        faltam = ItensSemEstoque(Doc(), FListaGeral);
    } catch (const std::exception &e) {
        // A failed check ends here with its cause. No row is coloured, and neither closing message
        // appears, since the stock is unknown and not sufficient.
        MsgFalha(QStringLiteral("Produto"), QStringLiteral("Não foi possível analisar o estoque da lista."),
                 CausaErro(e));
        return;
    }
    // The constant view keeps the loop from detaching the Qt container. The colour is just a cell
    // property and lasts until the next load rebuilds the rows.
    for (const int r : std::as_const(faltam))
        ColorirLinha(NxGridListaGeral, r, QColor(255, 187, 187));
    if (!faltam.isEmpty())
        TKVMsgBox::Msg(QStringLiteral("Produto"),
                       QStringLiteral("Os itens em vermelho, indica falta na ánalise de estoque."), msgAtencao);
    else
        TKVMsgBox::Msg(QStringLiteral("Produto"), QStringLiteral("Todos os itens tem no estoque."), msgInformacao);
}

// ---- quotation lists ----

void TPainelListaGeralOrcamento::MontarExportacaoCotacao()
{
    PMExportarLista = Nomeado(new QMenu(this), "PMExportarLista");
    // Adds one menu entry tied to its way of exporting. The inner lambda copies exportacao,
    // because it runs on a later click, long after this helper has returned.
    const auto item = [this](const char *nome, const QString &texto, TExportacaoCotacao exportacao) {
        QAction *a = PMExportarLista->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [this, exportacao] { ExportarListaCotacao(exportacao); });
    };
    item("MIE1", QStringLiteral("Exportar tudo em um único arquivo"), TExportacaoCotacao::Tudo);
    item("MIE2", QStringLiteral("Exportar fabricante em cada arquivo"), TExportacaoCotacao::PorFabricante);
    item("MIE3", QStringLiteral("Exportar fornecedor em cada arquivo"), TExportacaoCotacao::PorFornecedor);
    item("MIe4", QStringLiteral("Exportar itens selecionados"), TExportacaoCotacao::Selecionados);
    // With a menu set, pressing the button opens it, so the button needs no clicked handler of its
    // own.
    BtnExportarLista->setMenu(PMExportarLista);
}

// Pairs the list with its ticks, one per grid row and in row order. With the second of three rows
// ticked, marcados is false, true, false. A skipped row would shift the later ticks onto other
// products.
QVector<TLinhaCotacao> TPainelListaGeralOrcamento::LinhasCotacaoMarcadas() const
{
    // The tick column is looked up by its name, so the name here must match the one given to
    // DefinirColunas.
    const int sel = ColunaPorNome(NxGridListaGeral, QStringLiteral("NxColSel"));
    QVector<bool> marcados;
    for (int r = 0; r < NxGridListaGeral->rowCount(); ++r)
        marcados << CelulaBoolean(NxGridListaGeral, sel, r);
    return LinhasCotacao(FListaGeral, marcados);
}

// The four menu entries end here and differ in Exportacao alone. The ticks go along with each of
// them, and the two check boxes are read at the moment of the export, so changing them needs no
// reload.
void TPainelListaGeralOrcamento::ExportarListaCotacao(TExportacaoCotacao Exportacao)
{
    TOpcoesCotacao opcoes;
    opcoes.SemValores = ChkExportarSemPreco->isChecked();
    opcoes.ColunaValores = ChkItemPrecos->isChecked();
    ExportarCotacao(window(), LinhasCotacaoMarcadas(), Exportacao, opcoes, RemetenteCotacao(Doc()));
}
