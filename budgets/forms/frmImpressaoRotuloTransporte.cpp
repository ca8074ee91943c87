/*
 * Prints or previews transport labels for the boards of a budget, each with an invoice number that
 * can be typed per row or applied to all. FormShow reads the budget into a local document and
 * turns it into grid rows; from then on the grid is the only holder of names, invoice numbers and
 * ticks. ImprimirRotulos reads the rows back through Linhas, adds the customer, order, footer,
 * logo and options, and hands them to the shared report. OrcID must be set before showing, Cliente
 * and NumeroPedido before printing.
 */
#include "budgets/forms/frmImpressaoRotuloTransporte.h"

#include "budgets/forms/uGradeEditavel.h"
#include "budgets/forms/uListaImpressao.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uMontadoraQD.h"
#include "platform/ImageList.h"
#include "platform/Report.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the DefinirColunas list in the constructor, as cells are reached by these
// numbers: ColNotaFiscal is 3, the fourth entry there.
enum { ColID, ColImagem, ColNomeItem, ColNotaFiscal, ColSel };
// Index into ImgLista24, the list attached to the picture column.
constexpr int ImgRotulo = 69;

const QString Titulo = QStringLiteral("Etiquetas de Rótulos de Transporte");

// Makes a named check box that starts ticked, so all the options are on until the user turns one
// off.
QCheckBox *Opcao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(true);
    return c;
}

} // namespace

TFormImpressaoRotuloTransporte::TFormImpressaoRotuloTransporte(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormImpressaoRotuloTransporte"));
    LblTitulo->setText(Titulo);
    setWindowTitle(Titulo);
    LblDescricao->setText(
        QStringLiteral("Faz a impressão de rótulo de etiquetas para o transporte de quadros e painéis elétricos"));
    DefinirLogo(dtmPrincipal().ImgLista32, dtmPrincipal().ImgLista32.indexOf(QStringLiteral("img32_print")));
    HelpContext = 224;

    NxGridPaineisQuadros = new QTableWidget(Conteudo);
    NxGridPaineisQuadros->setObjectName(QStringLiteral("NxGridPaineisQuadros"));
    DefinirColunas(NxGridPaineisQuadros,
                   {{QStringLiteral("NxColID"), QString(), tcInteiro, 0, false},
                    {QStringLiteral("NxColImagem"), QString(), tcImagem, 40, true, &dtmPrincipal().ImgLista24},
                    {QStringLiteral("NxColNomeItem"), QStringLiteral(" Rótulo do Quadro"), tcTexto, 0},
                    {QStringLiteral("NxColNotaFiscal"), QStringLiteral(" Nota Fiscal Nº"), tcTexto, 150},
                    {QStringLiteral("NxColSel"), QString(), tcBoolean, 44}});
    NxGridPaineisQuadros->verticalHeader()->setDefaultSectionSize(32);
    // Invoice numbers are the one column opened for typing; Linhas later picks up what was entered
    // there.
    TornarEditavel(NxGridPaineisQuadros, {ColNotaFiscal});
    PnSemEtiqueta = CriarPainelListaVazia(
        Conteudo,
        QStringLiteral(" Não foram encontrados quadros ou painéis para referência a impressão de rótulos de "
                       "etiquetas de transporte"));
    PnSemEtiqueta->hide();

    LblNotaFiscal = new QLabel(QStringLiteral("Aplicar Número Nota Fiscal"), Conteudo);
    LblNotaFiscal->setObjectName(QStringLiteral("LblNotaFiscal"));
    EdtNotaFiscal = new QLineEdit(Conteudo);
    EdtNotaFiscal->setObjectName(QStringLiteral("EdtNotaFiscal"));
    EdtNotaFiscal->setMaxLength(100);
    BtnAplicarNotaFiscal = new QPushButton(dtmPrincipal().ImgLista24.icon(30), QStringLiteral("Aplicar"), Conteudo);
    BtnAplicarNotaFiscal->setObjectName(QStringLiteral("BtnAplicarNotaFiscal"));
    BtnAplicarNotaFiscal->setToolTip(QStringLiteral("Adicionar Modelo Etiqueta"));
    BtnAplicarNotaFiscal->setMinimumHeight(30);

    ChkSelecionarTudo = Opcao(Conteudo, "ChkSelecionarTudo", QStringLiteral("Selecionar tudo"));
    ChkGuiaCorte = Opcao(Conteudo, "ChkGuiaCorte", QStringLiteral("Guia de Corte"));
    ChkMostrarItem = Opcao(Conteudo, "ChkMostrarItem", QStringLiteral("Identificador de Qtde de Item"));
    // Has to precede the two items below: PMEtiquetas is handed over here and then receives them.
    BtnImprimir = CriarBotaoImprimir(Conteudo, QStringLiteral("Rótulos"), PMEtiquetas);
    MIP1 = ItemMenu(PMEtiquetas, "MIP1", QStringLiteral("Pré - Visualizar Rótulos de Transportes"), 48);
    MII1 = ItemMenu(PMEtiquetas, "MII1", QStringLiteral("Imprimir Rótulos de Transportes"), 58);
    BtnAjuda = CriarBotaoAjuda(Conteudo);

    auto *nota = new QHBoxLayout;
    nota->addWidget(LblNotaFiscal);
    nota->addWidget(EdtNotaFiscal, 1);
    nota->addWidget(BtnAplicarNotaFiscal);
    auto *lista = new QGridLayout;
    lista->addWidget(NxGridPaineisQuadros, 0, 0);
    lista->addWidget(PnSemEtiqueta, 0, 0);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(ChkSelecionarTudo);
    opcoes->addSpacing(12);
    opcoes->addWidget(ChkGuiaCorte);
    opcoes->addSpacing(12);
    opcoes->addWidget(ChkMostrarItem);
    opcoes->addStretch();
    opcoes->addWidget(BtnAjuda);
    opcoes->addWidget(BtnImprimir);
    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(nota);
    layout->addLayout(lista, 1);
    layout->addLayout(opcoes);
    resize(680, 520);

    connect(BtnAplicarNotaFiscal, &QPushButton::clicked, this,
            &TFormImpressaoRotuloTransporte::BtnAplicarNotaFiscalClick);
    connect(ChkSelecionarTudo, &QCheckBox::clicked, this, &TFormImpressaoRotuloTransporte::ChkSelecionarTudoClick);
    // Mind the sense of the flag: here true prints and false previews, the reverse of the
    // parameter in the circuit label form.
    connect(MIP1, &QAction::triggered, this, [this] { ImprimirRotulos(false); });
    connect(MII1, &QAction::triggered, this, [this] { ImprimirRotulos(true); });
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormImpressaoRotuloTransporte::MostrarAjuda);
}

// Fills the grid from the stored budget. Rows are cleared first, so showing the form again starts
// from the budget and drops invoice numbers and ticks set earlier.
void TFormImpressaoRotuloTransporte::FormShow()
{
    TFormDialogoGenericoComum::FormShow();
    QTableWidget *g = NxGridPaineisQuadros;
    g->setRowCount(0);
    TOrcamentoDocumento documento;
    if (!documento.Carregar(OrcID)) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Não foi possível ler os quadros do orçamento."),
                 documento.Erro());
    } else {
        // Repainting is held back while rows are added and must be switched on again afterwards,
        // or the grid would stay frozen on screen.
        g->setUpdatesEnabled(false);
        for (const TLinhaRotulo &l : LinhasRotulosTransporte(documento)) {
            AdicionarLinha(g);
            DefinirUltimaCelulaInteiro(g, ColImagem, ImgRotulo);
            DefinirUltimaCelulaTexto(g, ColNomeItem, l.Nome);
            DefinirUltimaCelulaTexto(g, ColNotaFiscal, l.NotaFiscal);
            // The initial tick comes with the line and is not always on, so the list may open with
            // some rows unticked.
            DefinirUltimaCelulaBoolean(g, ColSel, l.Selecionado);
        }
        g->setUpdatesEnabled(true);
    }
    // Runs after a failed load as well. The controls passed along act on rows and have no use when
    // there are none.
    MostrarListaOuVazio(g, PnSemEtiqueta, {ChkSelecionarTudo, BtnAplicarNotaFiscal});
}

// Turns the grid back into label lines, one per row in grid order, unticked rows included with
// their flag. The braces fill TLinhaRotulo by position: name, invoice number, tick.
QList<TLinhaRotulo> TFormImpressaoRotuloTransporte::Linhas() const
{
    QList<TLinhaRotulo> r;
    const QTableWidget *g = NxGridPaineisQuadros;
    for (int i = 0; i < g->rowCount(); ++i)
        r.append({CelulaTexto(g, ColNomeItem, i), CelulaTexto(g, ColNotaFiscal, i), CelulaBoolean(g, ColSel, i)});
    return r;
}

// Writes the text into every row, ticked or not, replacing numbers typed by hand. With three rows
// and "1234" in the edit, all three get "1234"; an empty edit clears the column.
void TFormImpressaoRotuloTransporte::BtnAplicarNotaFiscalClick()
{
    for (int r = 0; r < NxGridPaineisQuadros->rowCount(); ++r)
        DefinirCelulaTexto(NxGridPaineisQuadros, ColNotaFiscal, EdtNotaFiscal->text(), r);
}

void TFormImpressaoRotuloTransporte::ChkSelecionarTudoClick()
{
    MarcarTodas(NxGridPaineisQuadros, QStringLiteral("NxColSel"), ChkSelecionarTudo);
}

// Returns false when there is no label, when the report cannot be prepared or when printing
// reports failure. An opened preview counts as success.
bool TFormImpressaoRotuloTransporte::ImprimirRotulos(bool Imprimir)
{
    // Built from the grid as it stands now, so edits and ticks made since the form was shown are
    // included.
    const QList<TRotuloTransporte> rotulos = RotulosTransporte(Linhas());
    if (rotulos.isEmpty()) {
        MsgInformacaoEmBranco(QStringLiteral("pelo menos um rótulo"));
        return false;
    }
    TOpcoesRotulo opcoes;
    opcoes.Cliente = Cliente;
    opcoes.Pedido = NumeroPedido;
    // Only the footer is guarded here, because a failure to read the company data need not stop
    // the labels.
    try {
        opcoes.Rodape = RodapeRotuloEmpresa();
    } catch (const std::exception &e) {
        // The labels still print; the footer then only asks for the company data.
        MsgFalha(lcBudgets(), Titulo,
                 QStringLiteral("Não foi possível ler os dados da empresa para o rodapé dos rótulos."), CausaErro(e),
                 msgAtencao);
        opcoes.Rodape = RodapeRotulo(TMontadoraQD(), nullptr);
    }
    opcoes.GuiaCorte = ChkGuiaCorte->isChecked();
    opcoes.MostrarItem = ChkMostrarItem->isChecked();
    const TConfigSys &config = ConfigSys();
    // Folder and file name are simply joined, so the folder must end with its separator: "logos/"
    // and "a.png" give "logos/a.png". Without a file name the logo option keeps its default.
    if (!config.ImgLogo.isEmpty())
        opcoes.Logo = config.DiretorioImgLogotipo + config.ImgLogo;
    if (!PrepararRelatorioRotulos(rotulos, opcoes))
        return false;
    // The same report object serves the circuit labels, which is why the preparation above comes
    // directly before its use.
    Report &r = dtmPrincipal().FrxGeral;
    if (!Imprimir) {
        r.showPreview(this);
        return true;
    }
    return r.print(this);
}
