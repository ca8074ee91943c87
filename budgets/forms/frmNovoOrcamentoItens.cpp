// The items tab: the budget's lines, their operations and the totals.
#include "budgets/forms/frmAddProdutoAvulso.h"
#include "budgets/forms/frmAddQuadro.h"
#include "budgets/forms/frmAddServico.h"
#include "budgets/forms/frmAddTipo.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/uLinhaProdutoServico.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "platform/ImageList.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Orçamento");
// Starts with a space because AvisarConcluido appends it to a finished sentence.
const QString Salvas = QStringLiteral(" Todas as informações do orçamento já foram salvas.");

// Columns of NxGridItensOrcamento.
enum { ColID, ColItem, ColQtde, ColDescricao, ColValorUnitario, ColValorCusto, ColFator, ColValorTotal, ColTipo };

// The argument completes the sentence in place of #1, so it must read well after "defina", as in
// "pelo menos um item na lista para editar".
void FaltaDefinir(const QString &oQue)
{
    TKVMsgBox::Msg(Titulo, QStringLiteral("Por favor, defina #1."), msgAtencao, {oQue});
}

QPushButton *Botao(QWidget *pai, const char *nome, const QString &texto, int imagem)
{
    auto *b = Nomeado(new QPushButton(texto, pai), nome);
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    return b;
}

// The text "0,00" stands only until CalcularTotais writes the first real value.
QLabel *ValorTotal(QWidget *pai, const char *nome)
{
    auto *l = Nomeado(new QLabel(QStringLiteral("0,00"), pai), nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(120);
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: #1F4E79;"));
    return l;
}

} // namespace

void TFormNovoOrcamento::MontarItens()
{
    QWidget *aba = TabItens;
    BtnAdicionarItem = Botao(aba, "BtnAdicionarItem", QStringLiteral("Adicionar Item"), 38);
    BtnEditarItem = Botao(aba, "BtnEditarItem", QStringLiteral("Editar Item"), 42);
    BtnRemoverItem = Botao(aba, "BtnRemoverItem", QStringLiteral("Remover Item"), 43);
    BtnDuplicarItem = Botao(aba, "BtnDuplicarItem", QStringLiteral("Duplicar Item"), 41);
    BtnSubirItem = Botao(aba, "BtnSubirItem", QStringLiteral("Subir Item"), 40);
    BtnDescerItem = Botao(aba, "BtnDescerItem", QStringLiteral("Descer Item"), 39);
    EdtNFatorGeral = EditNumero(aba, "EdtNFatorGeral", 99999.99);
    EdtNFatorGeral->setFixedWidth(100);
    BtnAlterarFatorGeral = Botao(aba, "BtnAlterarFatorGeral", QStringLiteral("Alterar Fator Geral"), 37);

    NxGridItensOrcamento = Nomeado(new QTableWidget(aba), "NxGridItensOrcamento");
    // The format is shared by the money columns and by the factor column, which holds a
    // percentage; changing it affects them all.
    const QString dinheiro = QStringLiteral(",0.00");
    // The order must be that of the column enum above, because MostrarLinhas writes cells by those
    // positions.
    DefinirColunas(
        NxGridItensOrcamento,
        {{QStringLiteral("NxColOrcID"), QStringLiteral("ID"), tcInteiro, 0, false},
         {QStringLiteral("NxColOrcItem"), QStringLiteral("Item"), tcInteiro, 50},
         {QStringLiteral("NxColOrcQtde"), QStringLiteral("Qtde"), tcInteiro, 60},
         {QStringLiteral("NxColOrcDescricao"), QStringLiteral(" Descrição"), tcTexto, 0},
         {QStringLiteral("NxColOrcValorUnitario"), QStringLiteral("Valor Unitário "), tcFloat, 120, true, nullptr,
          dinheiro},
         {QStringLiteral("NxColOrcValorCusto"), QStringLiteral("Valor Custo "), tcFloat, 120, true, nullptr, dinheiro},
         {QStringLiteral("NxColOrcFator"), QStringLiteral("% Fator"), tcFloat, 80, true, nullptr, dinheiro},
         {QStringLiteral("NxColOrcValorTotal"), QStringLiteral("Valor Total "), tcFloat, 120, true, nullptr, dinheiro},
         {QStringLiteral("NxColTipo"), QString(), tcTexto, 0, false}});

    GpCalculo = Nomeado(new QGroupBox(QStringLiteral("Cálculos Gerais"), aba), "GpCalculo");
    LblValorCusto = ValorTotal(GpCalculo, "LblValorCusto");
    LblValorSubtotal = ValorTotal(GpCalculo, "LblValorSubtotal");
    LblValorImposto = ValorTotal(GpCalculo, "LblValorImposto");
    LblValorSaldoTotal = ValorTotal(GpCalculo, "LblValorSaldoTotal");
    LblValorMargemLucro = ValorTotal(GpCalculo, "LblValorMargemLucro");
    EdtNImposto = EditNumero(GpCalculo, "EdtNImposto", 999.99);
    EdtNImposto->setSuffix(QStringLiteral(" %"));
    GpValorTotal = Nomeado(new QGroupBox(QStringLiteral("Valor Total"), GpCalculo), "GpValorTotal");
    LblValorDesconto = ValorTotal(GpValorTotal, "LblValorDesconto");
    LblValorVenda = ValorTotal(GpValorTotal, "LblValorVenda");
    // setStyleSheet replaces the whole style given by ValorTotal, so the bold weight and the
    // colour are repeated here along with the larger size.
    LblValorVenda->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #1F4E79;"));
    // Two decimals, as stored (2,5 % stays 2,5 %); above 100 becomes 100 (EdtNDescontoChange).
    EdtNDesconto = EditNumero(GpValorTotal, "EdtNDesconto", 999.99);
    EdtNDesconto->setSuffix(QStringLiteral(" %"));
    for (QDoubleSpinBox *e : {EdtNImposto, EdtNDesconto})
        e->setFixedWidth(90);

    auto *gv = new QGridLayout(GpValorTotal);
    gv->addWidget(new QLabel(QStringLiteral("Desconto:"), GpValorTotal), 0, 0);
    gv->addWidget(EdtNDesconto, 0, 1);
    gv->addWidget(LblValorDesconto, 0, 2);
    gv->addWidget(new QLabel(QStringLiteral("Total Venda:"), GpValorTotal), 1, 0);
    gv->addWidget(LblValorVenda, 1, 2);
    gv->setColumnStretch(2, 1);
    auto *gc = new QGridLayout(GpCalculo);
    gc->addWidget(new QLabel(QStringLiteral("Valor Custo:"), GpCalculo), 0, 0);
    gc->addWidget(LblValorCusto, 0, 2);
    gc->addWidget(new QLabel(QStringLiteral("Subtotal:"), GpCalculo), 1, 0);
    gc->addWidget(LblValorSubtotal, 1, 2);
    // The group of discount and sale total takes row 2 across the three columns, between the
    // subtotal and the tax. In both grids column 1 holds the input and column 2 the value, which
    // takes the spare width.
    gc->addWidget(GpValorTotal, 2, 0, 1, 3);
    gc->addWidget(new QLabel(QStringLiteral("Imposto:"), GpCalculo), 3, 0);
    gc->addWidget(EdtNImposto, 3, 1);
    gc->addWidget(LblValorImposto, 3, 2);
    gc->addWidget(new QLabel(QStringLiteral("Saldo Total:"), GpCalculo), 4, 0);
    gc->addWidget(LblValorSaldoTotal, 4, 2);
    gc->addWidget(new QLabel(QStringLiteral("Margem Lucro:"), GpCalculo), 5, 0);
    gc->addWidget(LblValorMargemLucro, 5, 2);
    gc->setColumnStretch(2, 1);
    GpCalculo->setMinimumWidth(360);

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b :
         {BtnAdicionarItem, BtnEditarItem, BtnRemoverItem, BtnDuplicarItem, BtnSubirItem, BtnDescerItem})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(new QLabel(QStringLiteral("Fator Geral %"), aba));
    botoes->addWidget(EdtNFatorGeral);
    botoes->addWidget(BtnAlterarFatorGeral);
    LayoutCalculos = new QHBoxLayout;
    LayoutCalculos->addWidget(GpCalculo, 0, Qt::AlignRight);
    auto *l = new QVBoxLayout(aba);
    l->addLayout(botoes);
    l->addWidget(NxGridItensOrcamento, 1);
    l->addLayout(LayoutCalculos);

    connect(BtnAdicionarItem, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnAdicionarItemClick);
    connect(BtnEditarItem, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnEditarItemClick);
    // The row and column of the double click are dropped; BtnEditarItemClick reads the selected
    // row from the grid, the same as when its button is pressed.
    connect(NxGridItensOrcamento, &QTableWidget::cellDoubleClicked, this, &TFormNovoOrcamento::BtnEditarItemClick);
    connect(BtnRemoverItem, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnRemoverItemClick);
    connect(BtnDuplicarItem, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnDuplicarItemClick);
    connect(BtnSubirItem, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnSubirItemClick);
    connect(BtnDescerItem, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnDescerItemClick);
    connect(BtnAlterarFatorGeral, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnAlterarFatorGeralClick);
    // valueChanged is emitted for a value set by code as well as for one typed, so both slots must
    // cope with being called by setValue.
    connect(EdtNDesconto, &QDoubleSpinBox::valueChanged, this, &TFormNovoOrcamento::EdtNDescontoChange);
    connect(EdtNImposto, &QDoubleSpinBox::valueChanged, this, &TFormNovoOrcamento::EdtNImpostoChange);
}

void TFormNovoOrcamento::CarregarItensOrcamento()
{
    // Only the lines come again: the header, the lists and the drawings keep their edits.
    if (!FDocumento.CarregarLinhas())
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Os itens do orçamento não foram carregados."), FDocumento.Erro());
    // Runs after a failure too, so the grid and the totals show whatever lines the document holds
    // at that point.
    MostrarLinhas();
}

// Draws one row for each line of FDocumento.Linhas in the same order, so the selected row is the
// index of the line; editing, removing, duplicating and moving depend on that. Updates are
// switched off during the fill to avoid repainting cell by cell. The selection is lost with the
// old rows, so callers select again with SelecionarLinha.
void TFormNovoOrcamento::MostrarLinhas()
{
    QTableWidget *g = NxGridItensOrcamento;
    g->setUpdatesEnabled(false);
    g->setRowCount(0);
    g->setRowCount(int(FDocumento.Linhas.size()));
    for (int i = 0; i < FDocumento.Linhas.size(); ++i) {
        const TOrcamentoItem &l = FDocumento.Linhas[i].Item;
        DefinirCelulaInteiro(g, ColID, l.ID, i);
        // The item number shown is the position in the list, not a stored value: the first line
        // shows 1, and after a move all the lines are numbered again.
        DefinirCelulaInteiro(g, ColItem, i + 1, i);
        DefinirCelulaInteiro(g, ColQtde, l.Qtde, i);
        DefinirCelulaTexto(g, ColDescricao, l.Descricao, i);
        DefinirCelulaFloat(g, ColValorUnitario, ValorUnitarioLinha(l), i);
        // The cost the total counts: a service's or loose product's unit cost times its quantity.
        DefinirCelulaFloat(g, ColValorCusto, CustoLinha(l), i);
        DefinirCelulaFloat(g, ColFator, l.Fator, i);
        DefinirCelulaFloat(g, ColValorTotal, l.ValorVenda, i);
        DefinirCelulaTexto(g, ColTipo, l.Tipo, i);
    }
    g->setUpdatesEnabled(true);
    // The totals depend on the lines, so each redraw of the grid ends by recalculating them.
    CalcularTotais();
}

// Takes the totals from the document, writes them back into it and then shows them, so the figures
// kept with the budget are the ones on screen. It reads no edit field: a changed discount or tax
// must be in the document before the call.
void TFormNovoOrcamento::CalcularTotais()
{
    const TTotaisOrcamento totais = FDocumento.Totais();
    FDocumento.AplicarTotais(totais);
    DefinirValorLabel(LblValorImposto, totais.ValorImposto);
    DefinirValorLabel(LblValorCusto, totais.ValorCusto);
    // The names differ between label and total: the subtotal label shows ValorTotal, while the
    // sale total label shows ValorTotalVenda.
    DefinirValorLabel(LblValorSubtotal, totais.ValorTotal);
    DefinirValorLabel(LblValorSaldoTotal, totais.ValorSaldoTotal);
    DefinirValorLabel(LblValorVenda, totais.ValorTotalVenda);
    DefinirValorLabel(LblValorDesconto, totais.ValorDesconto);
    // Only a margin below zero turns the label red: -0.5 is red, 0 keeps the normal blue. The
    // style is set at every call, so the label returns to blue once the margin recovers.
    LblValorMargemLucro->setText(TextoMargemLucro(totais.MargemLucro));
    // A budget sold at a loss stands out.
    LblValorMargemLucro->setStyleSheet(totais.MargemLucro < 0 ? QStringLiteral("font-weight: bold; color: #C00000;")
                                                              : QStringLiteral("font-weight: bold; color: #1F4E79;"));
    // The grid of additional costs may not exist yet when the totals are calculated; the pointer
    // is tested so that it is redrawn only once it has been created.
    if (NxGridCustoAdicional)
        MostrarCustoAdicional();
}

void TFormNovoOrcamento::EdtNDescontoChange()
{
    // The limit applies only while this window is active, so a value put in the field while it is
    // not active is taken as it is. Typing 150 sets the field to 100; that change calls the slot
    // again, and this second pass reads 100, recalculates and marks the budget, while the first
    // one just returns.
    if (isActiveWindow() && EdtNDesconto->value() > 100) {
        EdtNDesconto->setValue(100); // comes back here once
        return;
    }
    // The field goes into the document before CalcularTotais, which works from the document alone;
    // in the opposite order the totals would still use the previous discount.
    LerControle(EdtNDesconto);
    CalcularTotais();
    MarcarAlterado();
}

void TFormNovoOrcamento::EdtNImpostoChange()
{
    LerControle(EdtNImposto);
    CalcularTotais();
    MarcarAlterado();
}

// The grid gets the focus even when the row does not exist; an index such as -1, from an empty
// list, or one past the end then selects nothing. Callers can therefore pass the result of a
// search without testing it.
void TFormNovoOrcamento::SelecionarLinha(int Linha)
{
    QTableWidget *g = NxGridItensOrcamento;
    g->setFocus();
    if (Linha < 0 || Linha >= g->rowCount())
        return;
    g->selectRow(Linha);
    g->scrollToItem(g->item(Linha, ColDescricao));
}

// The lines as stored, then the whole budget saved; tells whether the save went through (its
// failure was already told).
bool TFormNovoOrcamento::RecarregarESalvar(bool ListaGeral)
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    // The callers have just changed the stored lines directly, so the list in memory is out of
    // date. Reloading must come before SalvarOrcamento, or the save would work from the old list.
    CarregarItensOrcamento();
    if (ListaGeral)
        CarregarListaGeral(CombOrdenar->currentIndex());
    const bool salvo = SalvarOrcamento();
    // The wait window closes before the caller shows its own message; the result of the save is
    // kept for it until then.
    espera.Close();
    return salvo;
}

// The operation itself has already succeeded when this is called. Salvo only decides whether the
// sentence about everything being saved is added, so after a failed save the user still learns
// that the item was deleted, but is not told that the budget was saved.
void TFormNovoOrcamento::AvisarConcluido(const QString &Sucesso, const QStringList &Args, bool Salvo)
{
    TKVMsgBox::Msg(Titulo, Salvo ? Sucesso + Salvas : Sucesso, msgInformacao, Args);
}

void TFormNovoOrcamento::BtnAdicionarItemClick()
{
    TFormAddTipo tipo(this);
    tipo.IDOrcamentoGeral = OrcamentoID;
    if (ExecutarModal(tipo) != QDialog::Accepted)
        return;
    // Position for a line added at the end: with three lines the new one gets 4. The three line
    // kinds also pass 0 as ID, since the line does not exist yet.
    const int proxima = int(FDocumento.Linhas.size()) + 1;
    switch (tipo.TipoAdd) {
    case addQD:
        AbrirLinha(QStringLiteral("P"), 0, proxima, true);
        break;
    case addServico:
        AbrirLinha(QStringLiteral("S"), 0, proxima, true);
        break;
    case addProdutoAvulso:
        AbrirLinha(QStringLiteral("A"), 0, proxima, true);
        break;
    case addOrcamento:
        // This choice opens no line dialog: it brings in the lines of the budget chosen in the
        // type dialog.
        ImportarItensOrcamento(tipo.IDOrcamento);
        break;
    }
}

void TFormNovoOrcamento::BtnEditarItemClick()
{
    const int r = LinhaSelecionada(NxGridItensOrcamento);
    if (r < 0) {
        FaltaDefinir(QStringLiteral("pelo menos um item na lista para editar"));
        return;
    }
    const TOrcamentoItem &linha = FDocumento.Linhas[r].Item;
    // The order passed on starts at 1, so the line of grid row 0 opens as number 1.
    AbrirLinha(linha.Tipo, linha.ID, r + 1, false);
}

// The line dialog of that kind; on OK the lines are reloaded, the budget saved and the line
// selected (the last one after adding).
void TFormNovoOrcamento::AbrirLinha(const QString &Tipo, int LinhaID, int Ordem, bool Novo)
{
    // Starts as rejected, so a line whose type is none of the three letters tested below opens
    // nothing and changes nothing.
    int resultado = QDialog::Rejected;
    if (Tipo == QLatin1String("P")) {
        TFormAddQuadro form(this);
        form.Orcamento = OrcamentoDoQuadro(FDocumento);
        form.QDID = LinhaID;
        form.OrdemItem = Ordem;
        form.Status = Novo ? mNovo : mEditar;
        ExecutarModal(form);
        // A board is saved inside its editor, possibly more than once: what counts is whether it was.
        resultado = form.RegistroAlterado ? QDialog::Accepted : QDialog::Rejected;
    } else if (Tipo == QLatin1String("S")) {
        TFormAddServico form(this);
        form.Status = Novo ? mNovo : mEditar;
        form.OrcamentoID = OrcamentoID;
        form.ServID = LinhaID;
        form.ServOrdemItem = Ordem;
        // The service and loose product dialogs receive the locked state directly, while the board
        // editor above gets an object built from the whole document.
        form.Bloqueado = Bloqueado();
        resultado = ExecutarModal(form);
    } else if (Tipo == QLatin1String("A")) {
        TFormAddProdutoAvulso form(this);
        form.Status = Novo ? mNovo : mEditar;
        form.OrcamentoID = OrcamentoID;
        form.OrcItemID = LinhaID;
        form.ProdOrdemItem = Ordem;
        form.Bloqueado = Bloqueado();
        resultado = ExecutarModal(form);
    }
    if (resultado != QDialog::Accepted)
        return;
    // The reload refills the list of lines. Tipo may be a reference into it, as BtnEditarItemClick
    // passes linha.Tipo, so it must not be read from here on; LinhaID is a copy and stays valid
    // for the search below.
    CarregarItensOrcamento();
    SalvarOrcamento();
    // A new line is looked for at the end. An edited one is searched by its ID, because its index
    // may have changed with the reload. If the ID is gone, the loop stops at the size of the list,
    // and SelecionarLinha selects nothing.
    int linha = int(FDocumento.Linhas.size()) - 1;
    if (!Novo)
        for (linha = 0; linha < FDocumento.Linhas.size() && FDocumento.Linhas[linha].Item.ID != LinhaID; ++linha) {
        }
    SelecionarLinha(linha);
}

// Tells three outcomes apart: a failure shows its cause, zero imported lines shows a notice, and
// neither of them reloads or saves. Only when lines did come in are they read back from the store,
// since they were not added to the list in memory.
void TFormNovoOrcamento::ImportarItensOrcamento(int OrigemID)
{
    int importados = 0;
    if (!ImportarLinhasOrcamento(OrcamentoID, OrigemID, importados)) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Ocorreu um erro ao importar os itens. Tente novamente"),
                 UltimaFalha());
        return; // nothing was copied
    }
    if (importados == 0) {
        TKVMsgBox::Msg(Titulo, QStringLiteral("Não há itens para adicionar neste orçamento"), msgAtencao);
        return;
    }
    RecarregarESalvar(false); // a failed save tells its own cause
    TKVMsgBox::Msg(Titulo, QStringLiteral("Os itens foram importados com sucesso"), msgInformacao);
}

void TFormNovoOrcamento::BtnRemoverItemClick()
{
    const int r = LinhaSelecionada(NxGridItensOrcamento);
    if (r < 0) {
        FaltaDefinir(QStringLiteral("pelo menos um item na lista para excluir"));
        return;
    }
    // A copy, because the text is still needed for the final message, after the reload has
    // replaced the lines.
    const QString descricao = FDocumento.Linhas[r].Item.Descricao;
    if (TKVMsgBox::Msg(Titulo,
                       QStringLiteral("Tem certeza que deseja deletar o item #1? Atenção: Esta ação é irreversível."),
                       msgInterrogacao, {descricao})
        != msgRSim)
        return;
    // The line is deleted from the store by its ID and not from the list in memory; it leaves the
    // grid with the reload that follows. On failure the list is left as it was.
    if (!TOrcamento::DeletarItem(FDocumento.Linhas[r].Item.ID)) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Ocorreu um erro ao deletar o item #1."), UltimaFalha(), msgErro,
                 {descricao});
        return;
    }
    // The argument is evaluated first, so the lines are reloaded and the budget saved before the
    // message appears.
    AvisarConcluido(QStringLiteral("O item #1 foi deletado com sucesso."), {descricao}, RecarregarESalvar(false));
}

void TFormNovoOrcamento::BtnDuplicarItemClick()
{
    const int r = LinhaSelecionada(NxGridItensOrcamento);
    if (r < 0) {
        FaltaDefinir(QStringLiteral("pelo menos um item na lista para duplicar"));
        return;
    }
    const QString descricao = FDocumento.Linhas[r].Item.Descricao;
    if (TKVMsgBox::Msg(Titulo, QStringLiteral("Tem certeza que deseja duplicar o quadro #1?"), msgInterrogacao,
                       {descricao})
        == msgRNao)
        return;
    // The copy is asked for at the position after the last: with four lines it is number 5. That
    // is why the last line is taken as the copy after the reload.
    if (!TOrcamento::DuplicarItem(OrcamentoID, FDocumento.Linhas[r].Item.ID, int(FDocumento.Linhas.size()) + 1)) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Ocorreu ao erro duplicar o item #1."), UltimaFalha(), msgErro,
                 {descricao});
        return;
    }
    const bool salvo = RecarregarESalvar(false);
    // The index is -1 if the reload brought no lines; SelecionarLinha ignores it and the message
    // gets an empty text instead of reading outside the list. Otherwise the message names the
    // copy's description as it was reloaded, not the original's.
    const int ultima = int(FDocumento.Linhas.size()) - 1;
    SelecionarLinha(ultima);
    AvisarConcluido(QStringLiteral("O item #1 foi duplicado com sucesso."),
                    {ultima >= 0 ? FDocumento.Linhas[ultima].Item.Descricao : QString()}, salvo);
}

// The new order is the document's; the next save writes it.
void TFormNovoOrcamento::MoverLinha(int Deslocamento)
{
    const int r = LinhaSelecionada(NxGridItensOrcamento);
    // The document decides whether the move is possible. When it refuses, as the first line moved
    // up would ask for index -1, nothing is redrawn and the budget is not marked as altered.
    if (r < 0 || !FDocumento.MoverLinha(r, r + Deslocamento))
        return;
    // The redraw renumbers the items and drops the selection, so the moved line is selected at its
    // new index. Moving up index 2 puts it at index 1, shown as item 2, and repeated clicks keep
    // moving the same line.
    MostrarLinhas();
    SelecionarLinha(r + Deslocamento);
    MarcarAlterado();
}

void TFormNovoOrcamento::BtnSubirItemClick()
{
    MoverLinha(-1);
}

void TFormNovoOrcamento::BtnDescerItemClick()
{
    MoverLinha(1);
}

void TFormNovoOrcamento::BtnAlterarFatorGeralClick()
{
    // Read once before the question, so the percentage the user confirms is the one applied.
    const double fator = EdtNFatorGeral->value();
    if (TKVMsgBox::Msg(
            Titulo,
            QStringLiteral("Tem certeza que deseja alterar o fator para todos os itens para #1%? Essa ação é "
                           "irreversível. O orcamento é salvo automaticamente após o final do processo."),
            msgInterrogacao, {LocaleBR().toString(fator)})
        != msgRSim)
        return;
    // Changes the stored lines of the whole budget at once; the grid shows the new factor only
    // after the reload below.
    if (!TOrcamento::AlterarFatorGeral(OrcamentoID, fator)) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Ocorreu um erro ao alterar o fator. Tente novamente."),
                 UltimaFalha());
        return;
    }
    // Must come before RecarregarESalvar(true), which loads the general list in the order this
    // combo shows at that moment.
    CombOrdenar->setCurrentIndex(1);
    AvisarConcluido(QStringLiteral("A alteração o fator ocorreu com sucesso."), {}, RecarregarESalvar(true));
}
