/*
 * Edits the list Doc().CustosAdicionais in a grid with a total below it. A typed figure is
 * checked, written to its row and announced with CustosAlterados; adding and removing rows end in
 * the same signal. These handlers do not redraw the grid, except after a refused figure: whoever
 * answers the signal must bring the totals up to date and call MostrarCustos. The grid row serves
 * as the index into the list.
 */
#include "budgets/forms/uPainelCustoAdicional.h"

#include "budgets/forms/uClientesOrcamento.h"
#include "budgets/forms/uGradeEditavel.h"
#include "budgets/uLimitesOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Indexes in the order of the columns given to DefinirColunas.
enum { ColItem, ColDescricao, ColPorcValor, ColValor };

} // namespace

TPainelCustoAdicional::TPainelCustoAdicional(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "PainelCustoAdicional", parent)
{
    auto *grupo = new QGroupBox(QStringLiteral("Custo Adicional"), this);
    grupo->setObjectName(QStringLiteral("GpCustoAdicional"));
    NxGridCustoAdicional = new QTableWidget(grupo);
    NxGridCustoAdicional->setObjectName(QStringLiteral("NxGridCustoAdicional"));
    DefinirColunas(
        NxGridCustoAdicional,
        {{QStringLiteral("NxColItem"), QStringLiteral("Item"), tcInteiro, 40},
         {QStringLiteral("NxColDescricao"), QStringLiteral("Descrição"), tcTexto, 0},
         {QStringLiteral("NxColPorcValor"), QStringLiteral("%"), tcFloat, 60, true, nullptr, QStringLiteral(",0.00")},
         {QStringLiteral("NxColValor"), QStringLiteral("Valor "), tcFloat, 100, true, nullptr,
          QStringLiteral(",0.00")}});
    TornarEditavel(NxGridCustoAdicional, {ColDescricao, ColPorcValor, ColValor}, {ColDescricao});
    NxGridCustoAdicional->setMinimumHeight(110);
    LblRodapeCustoAdicional = new QLabel(grupo);
    LblRodapeCustoAdicional->setObjectName(QStringLiteral("LblRodapeCustoAdicional"));
    LblRodapeCustoAdicional->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblRodapeCustoAdicional->setStyleSheet(QStringLiteral("font-weight: bold; padding-right: 4px;"));
    BtnAdicionarAdicional
        = BotaoCombo(grupo, QStringLiteral("BtnAdicionarAdicional"), QStringLiteral("Adcionar Adicional"), 0);
    BtnRemoverAdicional
        = BotaoCombo(grupo, QStringLiteral("BtnRemoverAdicional"), QStringLiteral("Remover Adicional"), 1);
    auto *botoes = new QVBoxLayout;
    botoes->addWidget(BtnAdicionarAdicional);
    botoes->addWidget(BtnRemoverAdicional);
    botoes->addStretch();
    auto *grade = new QVBoxLayout;
    grade->setSpacing(0);
    grade->addWidget(NxGridCustoAdicional, 1);
    grade->addWidget(LblRodapeCustoAdicional);
    auto *l = new QHBoxLayout(grupo);
    l->addLayout(grade, 1);
    l->addLayout(botoes);
    auto *externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(grupo);
    // The grid is filled during construction, so Doc() must already be usable when the panel is
    // created. The change handler is not connected yet at this point.
    MostrarCustos();

    connect(BtnAdicionarAdicional, &QToolButton::clicked, this, &TPainelCustoAdicional::BtnAdicionarAdicionalClick);
    connect(BtnRemoverAdicional, &QToolButton::clicked, this, &TPainelCustoAdicional::BtnRemoverAdicionalClick);
    connect(NxGridCustoAdicional, &QTableWidget::cellChanged, this, &TPainelCustoAdicional::NxGridCustoAdicionalChange);
}

void TPainelCustoAdicional::MostrarControles()
{
    MostrarCustos();
}

void TPainelCustoAdicional::MostrarCustos()
{
    QTableWidget *g = NxGridCustoAdicional;
    // Without the blocker, filling the cells would enter NxGridCustoAdicionalChange, which emits
    // CustosAlterados; a receiver that calls this method again would then never come to rest.
    const QSignalBlocker bloqueio(g);
    const QList<TCustoAdicional> &custos = Doc().CustosAdicionais;
    // Rows are rebuilt only when their number differs from the list. Otherwise the cells are
    // rewritten in place, so the selection survives the redraw that follows each edit.
    if (g->rowCount() != custos.size()) {
        g->setRowCount(0);
        for (int i = 0; i < custos.size(); ++i)
            AdicionarLinha(g);
    }
    // The footer adds the values, not the percents: rows worth 100 and 50.5 give 150.5, whichever
    // of them came from a percent.
    double total = 0;
    for (int r = 0; r < custos.size(); ++r) {
        const TCustoAdicional &c = custos[r];
        DefinirCelulaInteiro(g, ColItem, c.Item, r);
        DefinirCelulaTexto(g, ColDescricao, c.Descricao, r);
        DefinirCelulaFloat(g, ColPorcValor, c.Porcentagem, r);
        DefinirCelulaFloat(g, ColValor, c.Valor, r);
        total += c.Valor;
    }
    LblRodapeCustoAdicional->setText(QStringLiteral("Total: ") + FormatarValor(total));
}

// The changed cell into its row; a percent typed gives the row its value at once, also when it
// is 0. The totals then give every row with a percent its value.
void TPainelCustoAdicional::NxGridCustoAdicionalChange(int Linha, int Coluna)
{
    QTableWidget *g = NxGridCustoAdicional;
    TOrcamentoDocumento &d = Doc();
    if (Linha < 0 || Linha >= d.CustosAdicionais.size())
        return;
    TCustoAdicional &c = d.CustosAdicionais[Linha];
    if (Coluna == ColValor || Coluna == ColPorcValor) {
        // A figure the budget cannot hold is refused here, not written into the list as 0.
        const bool valor = Coluna == ColValor;
        // The figure is taken straight from the item so that it can be checked before CelulaFloat
        // delivers it to the list. A cell without an item, or with text that is no number, counts
        // as 0.
        const double numero = g->item(Linha, Coluna) ? g->item(Linha, Coluna)->data(Qt::DisplayRole).toDouble() : 0;
        // Both limits are symmetric around 0, so negative costs and negative percents are accepted
        // as well.
        QString erro = valor ? ValidarNumero(numero, -ValorMaximoOrcamento, ValorMaximoOrcamento,
                                             QStringLiteral("o valor do custo adicional"))
                             : ValidarNumero(numero, -PercentualMaximoOrcamento, PercentualMaximoOrcamento,
                                             QStringLiteral("o percentual do custo adicional"));
        if (!erro.isEmpty()) {
            // The field names passed above begin in lower case, and the message is shown as a
            // sentence. Index 0 exists because the text is not empty here.
            erro[0] = erro.at(0).toUpper();
            TKVMsgBox::Msg(QStringLiteral("Orçamento"), erro + QLatin1Char('.'), msgAtencao);
            // Puts the list's figure back into the cell. The return comes before any write or
            // signal, so a refused entry neither changes the totals nor marks the budget as
            // altered.
            MostrarCustos();
            return;
        }
    }
    if (Coluna == ColDescricao)
        c.Descricao = CelulaTexto(g, ColDescricao, Linha);
    else if (Coluna == ColValor)
        c.Valor = CelulaFloat(g, ColValor, Linha);
    else if (Coluna == ColPorcValor) {
        // With a sale total of 2000, typing 5 stores the percent 5 and the value 2000 * 5 / 100 =
        // 100. Emptying the cell afterwards skips the calculation, and the row keeps 100 as its
        // value.
        c.Porcentagem = CelulaFloat(g, ColPorcValor, Linha);
        if (!CelulaTexto(g, ColPorcValor, Linha).isEmpty())
            c.Valor = d.Totais().ValorTotalVenda * c.Porcentagem / 100.0;
    }
    d.CustoAdicionalGuardado.clear(); // the user's list replaces the stored one
    // Emitted after the row and the stored text are up to date, since receivers read the document.
    Q_EMIT CustosAlterados();
    FJanela.MarcarAlterado();
}

void TPainelCustoAdicional::BtnAdicionarAdicionalClick()
{
    TOrcamentoDocumento &d = Doc();
    d.CustoAdicionalGuardado.clear();
    // The new row's number and, less one, its index: with two rows n is 3 and the row selected
    // below is 2.
    const int n = int(d.CustosAdicionais.size()) + 1;
    d.CustosAdicionais.append({n, QStringLiteral("INSIRA SUA DESCRIÇÃO DO ITEM ") + QString::number(n), 0, 0});
    // Must come before selectRow: the grid has no row for the new cost until a receiver has called
    // MostrarCustos.
    Q_EMIT CustosAlterados();
    NxGridCustoAdicional->setFocus();
    NxGridCustoAdicional->selectRow(n - 1);
    FJanela.MarcarAlterado();
}

void TPainelCustoAdicional::BtnRemoverAdicionalClick()
{
    TOrcamentoDocumento &d = Doc();
    const int r = LinhaSelecionada(NxGridCustoAdicional);
    // Covers both a missing selection and a grid row that has no entry in the list.
    if (r < 0 || r >= d.CustosAdicionais.size()) {
        FaltaDefinir(QStringLiteral("pelo menos um item na lista de custo adicional"));
        return;
    }
    // The description is read before the removal; a refusal returns with nothing changed and no
    // signal sent.
    if (!ConfirmarExclusao(d.CustosAdicionais[r].Descricao))
        return;
    d.CustosAdicionais.removeAt(r);
    d.CustoAdicionalGuardado.clear();
    Q_EMIT CustosAlterados();
    FJanela.MarcarAlterado();
}
