/*
 * Shows the budget's lines in a grid with their totals and turns the buttons into operations on
 * those lines. The document behind Doc() is the shared state: the spin boxes write into it,
 * CalcularTotais computes from it and stores the results back, and grid row r stands for
 * Doc().Linhas[r]. Adding and editing go through a dialog opened by AbrirLinha, while import,
 * removal, duplication and the general factor go through OperarLinhas. Moving a line changes the
 * document in memory and marks it as altered. Code that runs after a save reads the lines again
 * from Doc(), because their number and positions may have changed.
 */
#include "budgets/forms/uPainelItensOrcamento.h"

#include "budgets/forms/frmAddProdutoAvulso.h"
#include "budgets/forms/frmAddQuadro.h"
#include "budgets/forms/frmAddServico.h"
#include "budgets/forms/frmAddTipo.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/forms/uPainelCustoAdicional.h"
#include "budgets/uLinhaProdutoServico.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "platform/ImageList.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Orçamento");

// Columns of NxGridItensOrcamento.
enum { ColID, ColItem, ColQtde, ColDescricao, ColValorUnitario, ColValorCusto, ColFator, ColValorTotal, ColTipo };

// The button is a child of pai, so Qt deletes it together with its parent. The image number is a
// position in the shared 24-pixel list, so reordering that list changes the icons here.
QPushButton *Botao(QWidget *pai, const char *nome, const QString &texto, int imagem)
{
    auto *b = Nomeado(new QPushButton(texto, pai), nome);
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    return b;
}

// A read-only figure that stands at 0,00 until CalcularTotais first fills it. The minimum width
// keeps the column from jumping as the amounts grow.
QLabel *ValorTotal(QWidget *pai, const char *nome)
{
    auto *l = Nomeado(new QLabel(QStringLiteral("0,00"), pai), nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(120);
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: #1F4E79;"));
    return l;
}

} // namespace

TPainelItensOrcamento::TPainelItensOrcamento(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "TabItens", parent)
{
    BtnAdicionarItem = Botao(this, "BtnAdicionarItem", QStringLiteral("Adicionar Item"), 38);
    BtnEditarItem = Botao(this, "BtnEditarItem", QStringLiteral("Editar Item"), 42);
    BtnRemoverItem = Botao(this, "BtnRemoverItem", QStringLiteral("Remover Item"), 43);
    BtnDuplicarItem = Botao(this, "BtnDuplicarItem", QStringLiteral("Duplicar Item"), 41);
    BtnSubirItem = Botao(this, "BtnSubirItem", QStringLiteral("Subir Item"), 40);
    BtnDescerItem = Botao(this, "BtnDescerItem", QStringLiteral("Descer Item"), 39);
    EdtNFatorGeral = EditNumero(this, "EdtNFatorGeral", 99999.99);
    EdtNFatorGeral->setFixedWidth(100);
    BtnAlterarFatorGeral = Botao(this, "BtnAlterarFatorGeral", QStringLiteral("Alterar Fator Geral"), 37);

    NxGridItensOrcamento = Nomeado(new QTableWidget(this), "NxGridItensOrcamento");
    const QString dinheiro = QStringLiteral(",0.00");
    // The order here must be that of the enum above, because MostrarLinhas writes the cells by
    // those indexes. A column inserted in one place alone would shift the values after it.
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

    FCustoAdicional = new TPainelCustoAdicional(Janela, this);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b :
         {BtnAdicionarItem, BtnEditarItem, BtnRemoverItem, BtnDuplicarItem, BtnSubirItem, BtnDescerItem})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(new QLabel(QStringLiteral("Fator Geral %"), this));
    botoes->addWidget(EdtNFatorGeral);
    botoes->addWidget(BtnAlterarFatorGeral);
    auto *calculos = new QHBoxLayout;
    calculos->addWidget(FCustoAdicional, 1);
    // MontarCalculos creates EdtNImposto, EdtNDesconto and the total labels, so it has to run
    // before the Ligar and connect calls below. Until then those fields are null.
    calculos->addWidget(MontarCalculos(), 0, Qt::AlignRight);
    auto *l = new QVBoxLayout(this);
    l->addLayout(botoes);
    l->addWidget(NxGridItensOrcamento, 1);
    l->addLayout(calculos);

    // The percents write the document first; their handlers then show the totals.
    Ligar(EdtNFatorGeral, [this](TOrcamento &o) { o.FatorGeral = EdtNFatorGeral->value(); });
    Ligar(
        EdtNImposto, [this](TOrcamento &o) { o.Imposto = EdtNImposto->value(); }, false);
    Ligar(
        EdtNDesconto, [this](TOrcamento &o) { o.Desconto = EdtNDesconto->value(); }, false);
    // Qt runs slots in the order they were connected, so these two lines stay below the Ligar
    // calls. Connected first, the handlers would compute the totals from the previous percent.
    connect(EdtNDesconto, &QDoubleSpinBox::valueChanged, this, &TPainelItensOrcamento::EdtNDescontoChange);
    connect(EdtNImposto, &QDoubleSpinBox::valueChanged, this, &TPainelItensOrcamento::EdtNImpostoChange);
    // CalcularTotais itself ends by calling MostrarCustos on that panel. A MostrarCustos that
    // emitted CustosAlterados would therefore make the two call each other without end.
    connect(FCustoAdicional, &TPainelCustoAdicional::CustosAlterados, this, &TPainelItensOrcamento::CalcularTotais);
    connect(BtnAdicionarItem, &QPushButton::clicked, this, &TPainelItensOrcamento::BtnAdicionarItemClick);
    connect(BtnEditarItem, &QPushButton::clicked, this, &TPainelItensOrcamento::BtnEditarItemClick);
    // The cell's row and column are dropped here; BtnEditarItemClick works on the selected line,
    // just as it does for the button.
    connect(NxGridItensOrcamento, &QTableWidget::cellDoubleClicked, this, &TPainelItensOrcamento::BtnEditarItemClick);
    connect(BtnRemoverItem, &QPushButton::clicked, this, &TPainelItensOrcamento::BtnRemoverItemClick);
    connect(BtnDuplicarItem, &QPushButton::clicked, this, &TPainelItensOrcamento::BtnDuplicarItemClick);
    connect(BtnSubirItem, &QPushButton::clicked, this, &TPainelItensOrcamento::BtnSubirItemClick);
    connect(BtnDescerItem, &QPushButton::clicked, this, &TPainelItensOrcamento::BtnDescerItemClick);
    connect(BtnAlterarFatorGeral, &QPushButton::clicked, this, &TPainelItensOrcamento::BtnAlterarFatorGeralClick);
}

// Builds the box with the totals and sets the fields that CalcularTotais fills later. The caller
// places the returned box in its layout; until then it already belongs to this panel.
QWidget *TPainelItensOrcamento::MontarCalculos()
{
    auto *calculo = Nomeado(new QGroupBox(QStringLiteral("Cálculos Gerais"), this), "GpCalculo");
    LblValorCusto = ValorTotal(calculo, "LblValorCusto");
    LblValorSubtotal = ValorTotal(calculo, "LblValorSubtotal");
    LblValorImposto = ValorTotal(calculo, "LblValorImposto");
    LblValorSaldoTotal = ValorTotal(calculo, "LblValorSaldoTotal");
    LblValorMargemLucro = ValorTotal(calculo, "LblValorMargemLucro");
    EdtNImposto = EditNumero(calculo, "EdtNImposto", 999.99);
    EdtNImposto->setSuffix(QStringLiteral(" %"));
    auto *total = Nomeado(new QGroupBox(QStringLiteral("Valor Total"), calculo), "GpValorTotal");
    LblValorDesconto = ValorTotal(total, "LblValorDesconto");
    LblValorVenda = ValorTotal(total, "LblValorVenda");
    LblValorVenda->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #1F4E79;"));
    // Two decimals, as stored (2,5 % stays 2,5 %); above 100 becomes 100 (EdtNDescontoChange).
    EdtNDesconto = EditNumero(total, "EdtNDesconto", 999.99);
    EdtNDesconto->setSuffix(QStringLiteral(" %"));
    for (QDoubleSpinBox *e : {EdtNImposto, EdtNDesconto})
        e->setFixedWidth(90);

    auto *gv = new QGridLayout(total);
    gv->addWidget(new QLabel(QStringLiteral("Desconto:"), total), 0, 0);
    gv->addWidget(EdtNDesconto, 0, 1);
    gv->addWidget(LblValorDesconto, 0, 2);
    gv->addWidget(new QLabel(QStringLiteral("Total Venda:"), total), 1, 0);
    gv->addWidget(LblValorVenda, 1, 2);
    gv->setColumnStretch(2, 1);
    auto *gc = new QGridLayout(calculo);
    gc->addWidget(new QLabel(QStringLiteral("Valor Custo:"), calculo), 0, 0);
    gc->addWidget(LblValorCusto, 0, 2);
    gc->addWidget(new QLabel(QStringLiteral("Subtotal:"), calculo), 1, 0);
    gc->addWidget(LblValorSubtotal, 1, 2);
    // The inner box takes row 2 across the three columns. It has a grid of its own, so its column
    // widths don't follow those of the rows around it.
    gc->addWidget(total, 2, 0, 1, 3);
    gc->addWidget(new QLabel(QStringLiteral("Imposto:"), calculo), 3, 0);
    gc->addWidget(EdtNImposto, 3, 1);
    gc->addWidget(LblValorImposto, 3, 2);
    gc->addWidget(new QLabel(QStringLiteral("Saldo Total:"), calculo), 4, 0);
    gc->addWidget(LblValorSaldoTotal, 4, 2);
    gc->addWidget(new QLabel(QStringLiteral("Margem Lucro:"), calculo), 5, 0);
    gc->addWidget(LblValorMargemLucro, 5, 2);
    gc->setColumnStretch(2, 1);
    calculo->setMinimumWidth(360);
    return calculo;
}

// Setting a spin box to a different value fires its handler, which recalculates the totals. A
// value equal to the present one fires nothing, so MostrarLinhas at the end is what makes sure
// that the totals are shown even when the percents stay the same.
void TPainelItensOrcamento::MostrarControles()
{
    const TOrcamento &o = Doc().Orcamento;
    EdtNImposto->setValue(o.Imposto);
    EdtNDesconto->setValue(o.Desconto);
    EdtNFatorGeral->setValue(o.FatorGeral);
    MostrarLinhas();
}

// A locked budget changes just the icon of the edit button, which stays enabled. The lock reaches
// the service and loose product dialogs through AbrirLinha, which hands them Bloqueado().
void TPainelItensOrcamento::AplicarStatus(const TRegrasStatus &Regras)
{
    // The lines can still be opened, to be read.
    if (Regras.Bloqueado)
        BtnEditarItem->setIcon(dtmPrincipal().ImgLista24.icon(48));
}

// Rebuilds the grid from the document, one row for each line in the same order. The other methods
// use a row number directly as an index into Doc().Linhas, so this must run after a change to the
// order or the number of lines.
void TPainelItensOrcamento::MostrarLinhas()
{
    const TOrcamentoDocumento &d = Doc();
    QTableWidget *g = NxGridItensOrcamento;
    // Painting is held back while the cells are filled. A return added between here and the
    // matching call below would leave the grid frozen.
    g->setUpdatesEnabled(false);
    // Going through zero rows discards the old cells and the selection with them. Callers that
    // want a line selected do so after this method, as MoverLinha does.
    g->setRowCount(0);
    g->setRowCount(int(d.Linhas.size()));
    for (int i = 0; i < d.Linhas.size(); ++i) {
        const TOrcamentoItem &l = d.Linhas[i].Item;
        DefinirCelulaInteiro(g, ColID, l.ID, i);
        // The number shown is the line's position, not a stored one, so the column runs 1, 2, 3
        // without gaps after a removal or a move.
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
    CalcularTotais();
}

// Computes the totals, stores them in the document and shows them. It doesn't mark the budget as
// altered, since it also runs when a budget is merely displayed; the handlers of user edits do
// that themselves.
void TPainelItensOrcamento::CalcularTotais()
{
    TOrcamentoDocumento &d = Doc();
    const TTotaisOrcamento totais = d.Totais();
    // The document takes the new totals before anything is shown, so the additional costs panel,
    // refreshed at the end, meets a document that is already up to date.
    d.AplicarTotais(totais);
    DefinirValorLabel(LblValorImposto, totais.ValorImposto);
    DefinirValorLabel(LblValorCusto, totais.ValorCusto);
    DefinirValorLabel(LblValorSubtotal, totais.ValorTotal);
    DefinirValorLabel(LblValorSaldoTotal, totais.ValorSaldoTotal);
    DefinirValorLabel(LblValorVenda, totais.ValorTotalVenda);
    DefinirValorLabel(LblValorDesconto, totais.ValorDesconto);
    LblValorMargemLucro->setText(TextoMargemLucro(totais.MargemLucro));
    // A budget sold at a loss stands out.
    LblValorMargemLucro->setStyleSheet(totais.MargemLucro < 0 ? QStringLiteral("font-weight: bold; color: #C00000;")
                                                              : QStringLiteral("font-weight: bold; color: #1F4E79;"));
    FCustoAdicional->MostrarCustos();
}

// Limits the discount to 100 while the window is active. Typing 150 sets the box to 100, which
// fires this handler again; the second call finds 100, calculates and marks the budget. In an
// inactive window a larger value is left as it is.
void TPainelItensOrcamento::EdtNDescontoChange()
{
    if (isActiveWindow() && EdtNDesconto->value() > 100) {
        EdtNDesconto->setValue(100); // comes back here once
        // The nested call has already calculated and marked the budget, so going on would repeat
        // both.
        return;
    }
    CalcularTotais();
    // While FMostrando is set the value comes from the document and not from the user, so it
    // doesn't count as a change.
    if (!FMostrando)
        FJanela.MarcarAlterado();
}

// Unlike the discount, the tax isn't cut at 100 here. The percent is already in the document when
// this runs, so recalculating is enough.
void TPainelItensOrcamento::EdtNImpostoChange()
{
    CalcularTotais();
    if (!FMostrando)
        FJanela.MarcarAlterado();
}

// The grid takes the focus even when there is no such line, so the keyboard stays on the list. An
// index of -1, as AbrirLinha passes for a line it can't find, selects nothing.
void TPainelItensOrcamento::SelecionarLinha(int Linha)
{
    QTableWidget *g = NxGridItensOrcamento;
    g->setFocus();
    if (Linha < 0 || Linha >= g->rowCount())
        return;
    g->selectRow(Linha);
    // The scroll needs an existing cell; MostrarLinhas creates the description cell in each row it
    // adds.
    g->scrollToItem(g->item(Linha, ColDescricao));
}

void TPainelItensOrcamento::BtnAdicionarItemClick()
{
    TFormAddTipo tipo(window());
    tipo.IDOrcamentoGeral = Doc().Orcamento.ID;
    if (ExecutarModal(tipo) != QDialog::Accepted)
        return;
    // New lines go to the end, and order numbers start at 1: with four lines the next one gets 5.
    const int proxima = int(Doc().Linhas.size()) + 1;
    // The kind chosen becomes the letter that AbrirLinha tells the dialogs apart by. The id 0
    // stands for a line that doesn't exist yet. Choosing another budget opens no line dialog and
    // copies its lines instead.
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
        ImportarItensOrcamento(tipo.IDOrcamento);
        break;
    }
}

// The selected line; without one the user is asked for it.
int TPainelItensOrcamento::LinhaParaOperar(const QString &Acao) const
{
    // The row is checked against the document as well, because the callers index Doc().Linhas with
    // the result without a further test. They must still test for -1.
    const int r = LinhaSelecionada(NxGridItensOrcamento);
    if (r >= 0 && r < Doc().Linhas.size())
        return r;
    // The action completes the sentence, so callers pass a bare infinitive such as "editar".
    FaltaDefinir(QStringLiteral("pelo menos um item na lista para ") + Acao);
    return -1;
}

void TPainelItensOrcamento::BtnEditarItemClick()
{
    const int r = LinhaParaOperar(QStringLiteral("editar"));
    if (r < 0)
        return;
    // This is a reference into the document, whose lines a save in the dialog may replace.
    // AbrirLinha compares the type before a dialog opens and receives the id by value, so neither
    // is read from here afterwards. Keep it that way, or take a copy.
    const TOrcamentoItem &linha = Doc().Linhas[r].Item;
    AbrirLinha(linha.Tipo, linha.ID, r + 1, false);
}

// The line dialog of that kind, whose saves go through the window's checked save; once one went
// through, the line is selected (the last one after adding) and the receivable offered when that
// save approved the budget.
void TPainelItensOrcamento::AbrirLinha(const QString &Tipo, int LinhaID, int Ordem, bool Novo)
{
    const int orcamento = Doc().Orcamento.ID;
    // The dialogs write through this function, so their saves pass through the window. It keeps a
    // pointer to this panel, which is fine because the dialogs are locals that end before this
    // method returns.
    const TGravadorLinhas gravador
        = [this](const TEscritaLinhas &Escrita) { return FJanela.GravarLinhas(Escrita, false); };
    bool gravado = false;
    // A type other than P, S or A opens no dialog; gravado then stays false and the method leaves
    // without touching the selection.
    if (Tipo == QLatin1String("P")) {
        TFormAddQuadro form(window());
        form.Orcamento = OrcamentoDoQuadro(Doc());
        form.QDID = LinhaID;
        form.OrdemItem = Ordem;
        form.Status = Novo ? mNovo : mEditar;
        form.Gravador = gravador;
        ExecutarModal(form);
        // A board is saved inside its editor, possibly more than once: what counts is whether it was.
        gravado = form.RegistroAlterado;
    } else if (Tipo == QLatin1String("S")) {
        TFormAddServico form(window());
        form.Status = Novo ? mNovo : mEditar;
        form.OrcamentoID = orcamento;
        form.ServID = LinhaID;
        form.ServOrdemItem = Ordem;
        form.Bloqueado = Bloqueado();
        form.Gravador = gravador;
        // Here an accepted dialog means a saved line, unlike the board editor, whose result is
        // ignored in favour of its own flag.
        gravado = ExecutarModal(form) == QDialog::Accepted;
    } else if (Tipo == QLatin1String("A")) {
        TFormAddProdutoAvulso form(window());
        form.Status = Novo ? mNovo : mEditar;
        form.OrcamentoID = orcamento;
        form.OrcItemID = LinhaID;
        form.ProdOrdemItem = Ordem;
        form.Bloqueado = Bloqueado();
        form.Gravador = gravador;
        gravado = ExecutarModal(form) == QDialog::Accepted;
    }
    if (!gravado)
        return;
    // Read after the dialog has closed, since a save may have changed the lines.
    const QVector<TLinhaOrcamento> &linhas = Doc().Linhas;
    int linha = int(linhas.size()) - 1;
    if (!Novo)
        while (linha >= 0 && linhas[linha].Item.ID != LinhaID)
            --linha;
    SelecionarLinha(linha);
    FJanela.OferecerContaReceber();
}

void TPainelItensOrcamento::ImportarItensOrcamento(int OrigemID)
{
    // An empty source is reported before anything is written, so the user doesn't get a success
    // message for an import that copied nothing.
    if (QtdeLinhasOrcamento(OrigemID) == 0) {
        TKVMsgBox::Msg(Titulo, QStringLiteral("Não há itens para adicionar neste orçamento"), msgAtencao);
        return;
    }
    int importados = 0;
    const int destino = Doc().Orcamento.ID;
    // The lambda captures locals by reference, so it is valid only during this call and mustn't be
    // kept for later.
    if (!OperarLinhas([&] { return ImportarLinhasOrcamento(destino, OrigemID, importados); }, false,
                      QStringLiteral("Ocorreu um erro ao importar os itens. Tente novamente")))
        return; // nothing was copied
    TKVMsgBox::Msg(Titulo, QStringLiteral("Os itens foram importados com sucesso"), msgInformacao);
    FJanela.OferecerContaReceber();
}

void TPainelItensOrcamento::BtnRemoverItemClick()
{
    const int r = LinhaParaOperar(QStringLiteral("excluir"));
    if (r < 0)
        return;
    // A copy, not a reference: the description is still needed for the final message, when the
    // line itself is no longer in the budget.
    const TOrcamentoItem linha = Doc().Linhas[r].Item;
    // Only an explicit yes goes on; closing the question counts as a no. The #1 in the text is
    // replaced by the line's description.
    if (TKVMsgBox::Msg(Titulo,
                       QStringLiteral("Tem certeza que deseja deletar o item #1? Atenção: Esta ação é irreversível."),
                       msgInterrogacao, {linha.Descricao})
        != msgRSim)
        return;
    if (OperarLinhas([&] { return TOrcamento::DeletarItem(linha.ID); }, false,
                     QStringLiteral("Ocorreu um erro ao deletar o item #1."), {linha.Descricao}))
        AvisarConcluido(QStringLiteral("O item #1 foi deletado com sucesso."), {linha.Descricao});
}

void TPainelItensOrcamento::BtnDuplicarItemClick()
{
    const int r = LinhaParaOperar(QStringLiteral("duplicar"));
    if (r < 0)
        return;
    const TOrcamentoItem linha = Doc().Linhas[r].Item;
    if (TKVMsgBox::Msg(Titulo, QStringLiteral("Tem certeza que deseja duplicar o quadro #1?"), msgInterrogacao,
                       {linha.Descricao})
        == msgRNao)
        return;
    const int orcamento = Doc().Orcamento.ID;
    const int ordem = int(Doc().Linhas.size()) + 1;
    if (!OperarLinhas([&] { return TOrcamento::DuplicarItem(orcamento, linha.ID, ordem); }, false,
                      QStringLiteral("Ocorreu ao erro duplicar o item #1."), {linha.Descricao}))
        return;
    // Counted again after the operation, so the index is that of the copy. The message then names
    // the copy's own description as the document holds it, or an empty text should there be no
    // lines.
    const int ultima = int(Doc().Linhas.size()) - 1;
    SelecionarLinha(ultima);
    AvisarConcluido(QStringLiteral("O item #1 foi duplicado com sucesso."),
                    {ultima >= 0 ? Doc().Linhas[ultima].Item.Descricao : QString()});
}

// The new order is the document's; the next save writes it.
void TPainelItensOrcamento::MoverLinha(int Deslocamento)
{
    // Deslocamento is -1 to go up and 1 to go down. On the first row, going up asks the document
    // for position -1; when the document refuses a move, nothing is redrawn or marked.
    const int r = LinhaSelecionada(NxGridItensOrcamento);
    if (r < 0 || !Doc().MoverLinha(r, r + Deslocamento))
        return;
    // The redraw renumbers the rows and drops the selection, so selecting comes second. The
    // selection follows the moved line, which lets repeated clicks carry the same line further.
    MostrarLinhas();
    SelecionarLinha(r + Deslocamento);
    FJanela.MarcarAlterado();
}

void TPainelItensOrcamento::BtnSubirItemClick()
{
    MoverLinha(-1);
}

void TPainelItensOrcamento::BtnDescerItemClick()
{
    MoverLinha(1);
}

// Typing a general factor changes just the document's FatorGeral. The lines take it when this
// button is pressed and the question is answered with yes.
void TPainelItensOrcamento::BtnAlterarFatorGeralClick()
{
    // Read once, so the factor the user confirms is the one applied, even if the spin box is
    // refilled in the meantime.
    const double fator = EdtNFatorGeral->value();
    if (TKVMsgBox::Msg(
            Titulo,
            QStringLiteral("Tem certeza que deseja alterar o fator para todos os itens para #1%? Essa ação é "
                           "irreversível. O orcamento é salvo automaticamente após o final do processo."),
            msgInterrogacao, {LocaleBR().toString(fator)})
        != msgRSim)
        return;
    const int orcamento = Doc().Orcamento.ID;
    if (!OperarLinhas([&] { return TOrcamento::AlterarFatorGeral(orcamento, fator); }, false,
                      QStringLiteral("Ocorreu um erro ao alterar o fator. Tente novamente.")))
        return;
    // Emitted after a successful change and before the closing message, so whoever listens has
    // already been told when the user reads it. A refused or failed change emits nothing.
    Q_EMIT FatorGeralAlterado();
    AvisarConcluido(QStringLiteral("A alteração o fator ocorreu com sucesso."));
}
