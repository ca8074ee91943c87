/*
 * Lists the boards of a budget that have circuits and prints or previews circuit labels for the
 * ticked ones, using a chosen label sheet model. FormShow loads the models into the combo and the
 * budget into FDocumento, from which the grid rows are made, so OrcamentoID must be set before the
 * form is shown. The grid holds the ticks and identifiers, while the labels are built from
 * FDocumento; a change to a board therefore has to refresh both. Models can be added, edited and
 * deleted from here, each success reloading the combo. Output goes through the report object
 * shared with other forms.
 */
#include "budgets/forms/frmImpressaoEtiquetas.h"

#include "budgets/forms/frmAddQuadro.h"
#include "budgets/forms/frmEtiqueta.h"
#include "budgets/forms/uListaImpressao.h"
#include "budgets/uEtiqueta.h"
#include "budgets/uEtiquetasCircuitos.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "platform/ImageList.h"
#include "platform/Report.h"
#include "registries/forms/uCombosAuxiliares.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column numbers for the cell helpers. They must follow the order of the list given to
// DefinirColunas: NxColSel is its fourth entry, so ColSel is 3.
enum { ColID, ColImagem, ColNomeItem, ColSel, ColCircuitos };
// Index into ImgLista24, the image list given to the picture column; each row shows the same icon.
constexpr int ImgQuadro = 59;

// Makes one of the small icon buttons beside the model combo. The icon comes from ImgLista24 by
// index, and as the button has no text the tooltip is what explains it.
QPushButton *BotaoModelo(QWidget *pai, const char *nome, int imagem, const QString &dica)
{
    auto *b = new QPushButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(34, 32);
    b->setToolTip(dica);
    return b;
}

const QString Titulo = QStringLiteral("Etiquetas de Circuitos");

} // namespace

TFormImpressaoEtiquetas::TFormImpressaoEtiquetas(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormImpressaoEtiquetas"));
    LblTitulo->setText(Titulo);
    setWindowTitle(Titulo);
    LblDescricao->setText(
        QStringLiteral("Imprime as etiquetas de circuitos de quadros e painéis elétricos em folhas A4."));
    DefinirLogo(dtmPrincipal().ImgLista32, dtmPrincipal().ImgLista32.indexOf(QStringLiteral("img32_print")));
    HelpContext = 148;

    CombModeloEtiqueta = new QComboBox(Conteudo);
    CombModeloEtiqueta->setObjectName(QStringLiteral("CombModeloEtiqueta"));
    // Room for a model's whole name, "... - (3 colunas)" included.
    CombModeloEtiqueta->setMinimumContentsLength(52);
    CombModeloEtiqueta->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    BtnAddEtiqueta = BotaoModelo(Conteudo, "BtnAddEtiqueta", 0, QStringLiteral("Adicionar Modelo Etiqueta"));
    BtnEditEtiqueta = BotaoModelo(Conteudo, "BtnEditEtiqueta", 2, QStringLiteral("Editar Modelo Etiqueta"));
    BtnRemoveEtiqueta = BotaoModelo(Conteudo, "BtnRemoveEtiqueta", 1, QStringLiteral("Deletar Modelo Etiqueta"));

    NxGridPaineisQuadros = new QTableWidget(Conteudo);
    NxGridPaineisQuadros->setObjectName(QStringLiteral("NxGridPaineisQuadros"));
    // Keep this list in step with the Col enum above. The names matter too: ChkSelecionarTudoClick
    // finds the tick column by "NxColSel".
    DefinirColunas(NxGridPaineisQuadros,
                   {{QStringLiteral("NxColID"), QString(), tcInteiro, 0, false},
                    {QStringLiteral("NxColImagem"), QString(), tcImagem, 40, true, &dtmPrincipal().ImgLista24},
                    {QStringLiteral("NxColNomeItem"), QStringLiteral(" Nome do Item"), tcTexto, 0},
                    {QStringLiteral("NxColSel"), QString(), tcBoolean, 44},
                    {QStringLiteral("NxColCircuitos"), QString(), tcTexto, 0, false}});
    NxGridPaineisQuadros->verticalHeader()->setDefaultSectionSize(32);
    PnSemEtiqueta = CriarPainelListaVazia(
        Conteudo,
        QStringLiteral(" Não foram encontrados quadros ou painéis com referência a impressão de etiquetas."
                       "\n\nAs etiquetas devem ser desenvolvidas no orçamento de cada quadro, na aba "
                       "\"Identificação de Circuitos\""));
    PnSemEtiqueta->hide();

    ChkSelecionarTudo = new QCheckBox(QStringLiteral("Selecionar tudo"), Conteudo);
    ChkSelecionarTudo->setObjectName(QStringLiteral("ChkSelecionarTudo"));
    ChkSelecionarTudo->setChecked(true);
    // PMEtiquetas is null until this call, and the two menu items below are added to it, so the
    // button has to be created before them.
    BtnImprimir = CriarBotaoImprimir(Conteudo, QStringLiteral("Etiquetas"), PMEtiquetas);
    P1 = ItemMenu(PMEtiquetas, "P1", QStringLiteral("Pré - Visualizar Etiquetas"), 48);
    I1 = ItemMenu(PMEtiquetas, "I1", QStringLiteral("Imprimir Etiquetas"), 58);
    BtnAjuda = CriarBotaoAjuda(Conteudo);

    auto *modelo = new QHBoxLayout;
    modelo->setSpacing(4);
    modelo->addWidget(CriarRotulo(QStringLiteral("Modelo da Etiqueta:"), Conteudo));
    modelo->addWidget(CombModeloEtiqueta, 1);
    modelo->addWidget(BtnAddEtiqueta);
    modelo->addWidget(BtnEditEtiqueta);
    modelo->addWidget(BtnRemoveEtiqueta);
    auto *legenda = new QLabel(QStringLiteral("Quadros / Painéis disponivéis para impressão"), Conteudo);
    legenda->setObjectName(QStringLiteral("LblQuadrosPaineis"));
    legenda->setStyleSheet(QStringLiteral("font-weight: bold; color: #1F4E79;"));
    auto *lista = new QGridLayout;
    // Grid and empty-list panel share cell 0,0, so that one takes the other's place without moving
    // the rest of the layout.
    lista->addWidget(NxGridPaineisQuadros, 0, 0);
    lista->addWidget(PnSemEtiqueta, 0, 0);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(ChkSelecionarTudo);
    rodape->addStretch();
    rodape->addWidget(BtnAjuda);
    rodape->addWidget(BtnImprimir);
    auto *layout = new QVBoxLayout(Conteudo);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(modelo);
    layout->addSpacing(4);
    layout->addWidget(legenda);
    layout->addLayout(lista, 1);
    layout->addLayout(rodape);
    resize(620, 520);

    connect(BtnAddEtiqueta, &QPushButton::clicked, this, &TFormImpressaoEtiquetas::BtnAddEtiquetaClick);
    connect(BtnEditEtiqueta, &QPushButton::clicked, this, &TFormImpressaoEtiquetas::BtnEditEtiquetaClick);
    connect(BtnRemoveEtiqueta, &QPushButton::clicked, this, &TFormImpressaoEtiquetas::BtnRemoveEtiquetaClick);
    // The clicked signal fires when the user acts on the box, but not on setChecked, so changing
    // the box from code does not retick the rows.
    connect(ChkSelecionarTudo, &QCheckBox::clicked, this, &TFormImpressaoEtiquetas::ChkSelecionarTudoClick);
    connect(NxGridPaineisQuadros, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { NxGridPaineisQuadrosCellDblClick(linha); });
    // Preview and print share one path and differ only in this flag: true previews, false prints.
    connect(P1, &QAction::triggered, this, [this] { Imprimir(true); });
    connect(I1, &QAction::triggered, this, [this] { Imprimir(false); });
    connect(BtnAjuda, &QPushButton::clicked, this, &TFormImpressaoEtiquetas::MostrarAjuda);
}

// Loads everything afresh at each showing. An identifier of 0 asks for no particular model.
void TFormImpressaoEtiquetas::FormShow()
{
    TFormDialogoGenericoComum::FormShow();
    CarregarModelos(0);
    CarregarQuadros();
}

// Refills the combo from the database. If the query fails the cause is told and the selection step
// is skipped.
void TFormImpressaoEtiquetas::CarregarModelos(int ID)
{
    try {
        CarregarComboSQL(CombModeloEtiqueta, TEtiqueta::SQLModelos());
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Não foi possível ler os modelos de etiqueta."), CausaErro(e));
        return;
    }
    // With 0 or less the combo keeps whatever selection the refill gave it, which lets callers
    // pass on the result of IDSelecionado even when nothing was selected.
    if (ID > 0)
        SelecionarID(CombModeloEtiqueta, ID);
}

void TFormImpressaoEtiquetas::CarregarQuadros()
{
    QTableWidget *g = NxGridPaineisQuadros;
    // Cleared before loading, so a reload does not double the rows and a failed one does not leave
    // boards from an earlier load.
    g->setRowCount(0);
    if (!FDocumento.Carregar(OrcamentoID)) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Não foi possível ler os quadros do orçamento."),
                 FDocumento.Erro());
    } else {
        for (const TLinhaOrcamento &l : FDocumento.Linhas) {
            // A board without circuits has no labels to print and gets no row.
            if (l.Item.Circuitos.isEmpty())
                continue;
            AdicionarLinha(g);
            // These helpers write to the last row, so AdicionarLinha must come first. The
            // identifier is what later leads from a row back to its line in FDocumento.
            DefinirUltimaCelulaInteiro(g, ColID, l.Item.ID);
            DefinirUltimaCelulaInteiro(g, ColImagem, ImgQuadro);
            DefinirUltimaCelulaBoolean(g, ColSel, true);
            DefinirUltimaCelulaTexto(g, ColNomeItem, l.Item.Descricao);
            DefinirUltimaCelulaTexto(g, ColCircuitos, l.Item.Circuitos);
        }
    }
    // Also reached after a failed load, when the grid has no rows and the empty-list panel
    // applies.
    MostrarListaOuVazio(g, PnSemEtiqueta, {ChkSelecionarTudo});
}

void TFormImpressaoEtiquetas::BtnAddEtiquetaClick()
{
    // Remembered because the reload rebuilds the combo. The model chosen before stays chosen; the
    // one just added is not selected automatically.
    const int atual = IDSelecionado(CombModeloEtiqueta);
    TFormEtiqueta form(this);
    form.Status = mNovo;
    if (ExecutarModal(form) == QDialog::Accepted)
        CarregarModelos(atual);
}

void TFormImpressaoEtiquetas::BtnEditEtiquetaClick()
{
    const int id = IDSelecionado(CombModeloEtiqueta);
    if (id <= 0) {
        TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
        return;
    }
    TFormEtiqueta form(this);
    form.Status = mEditar;
    form.IDEtiqueta = id;
    // Reloaded even though the selection is the same, since the text shown for the model may have
    // changed.
    if (ExecutarModal(form) == QDialog::Accepted)
        CarregarModelos(id);
}

void TFormImpressaoEtiquetas::BtnRemoveEtiquetaClick()
{
    const int id = IDSelecionado(CombModeloEtiqueta);
    if (id <= 0) {
        TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
        return;
    }
    // The model's text takes the place of #1 in the question. Any answer other than yes leaves the
    // record alone.
    if (TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                       QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao,
                       {TextoSelecionado(CombModeloEtiqueta)})
        != msgRSim)
        return;
    TEtiqueta e;
    e.ID = id;
    // A model that could not be deleted is told with its cause and stays selected.
    if (!e.Deletar()) {
        MsgFalha(lcBudgets(), QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao deletar o registro."),
                 e.UltimoErro());
        return;
    }
    CarregarModelos(0);
}

void TFormImpressaoEtiquetas::ChkSelecionarTudoClick()
{
    MarcarTodas(NxGridPaineisQuadros, QStringLiteral("NxColSel"), ChkSelecionarTudo);
}

// Opens the board of the double-clicked row for editing and then brings the document and that row
// up to date. A row without a positive identifier is ignored.
void TFormImpressaoEtiquetas::NxGridPaineisQuadrosCellDblClick(int Linha)
{
    const int id = CelulaInteiro(NxGridPaineisQuadros, ColID, Linha);
    if (id <= 0)
        return;
    TFormAddQuadro form(this);
    // The budget's statuses decide whether the board may still change.
    form.Orcamento = OrcamentoDoQuadro(FDocumento);
    form.Orcamento.OrcamentoID = OrcamentoID;
    form.QDID = id;
    form.Status = mEditar;
    form.Preparar();
    // Page indexes start at 0, so the editor opens on its second page.
    form.PgQuadros->setCurrentIndex(1);
    ExecutarModal(form);
    // The editor's own change flag decides, not the result of the modal call: a board saved before
    // the dialog was cancelled still needs the refresh.
    if (!form.RegistroAlterado)
        return;
    // Loaded into a separate document first. If reading fails, FDocumento and the grid keep their
    // earlier contents and still agree with each other.
    TOrcamentoDocumento novo;
    if (!novo.Carregar(OrcamentoID)) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Não foi possível ler os quadros do orçamento."), novo.Erro());
        return;
    }
    FDocumento = novo;
    // Updates just the two cells taken from the board, so the user's ticks and the row order
    // survive. If the board is no longer found in the document, its row stays unchanged.
    if (const TLinhaOrcamento *l = FDocumento.Linha(id)) {
        DefinirCelulaTexto(NxGridPaineisQuadros, ColNomeItem, l->Item.Descricao, Linha);
        DefinirCelulaTexto(NxGridPaineisQuadros, ColCircuitos, l->Item.Circuitos, Linha);
    }
}

// Entry point of both menu items. It asks for a model and at least one ticked board before going
// on; ImprimirEtiquetas does not repeat these checks for those who call it directly.
void TFormImpressaoEtiquetas::Imprimir(bool Visualizar)
{
    if (IDSelecionado(CombModeloEtiqueta) <= 0) {
        MsgInformacaoEmBranco(QStringLiteral("um modelo de etiqueta"));
        return;
    }
    if (QtdeMarcados(NxGridPaineisQuadros, ColSel) == 0) {
        MsgInformacaoEmBranco(QStringLiteral("um quadro ou painel na lista para impressão"));
        return;
    }
    ImprimirEtiquetas(Visualizar);
}

// Gathers the records of the ticked boards in grid order, reads the model, prepares the report and
// then shows or prints it. With three rows and the second unticked, the labels of the first board
// are followed by those of the third.
bool TFormImpressaoEtiquetas::ImprimirEtiquetas(bool Visualizar)
{
    QList<TRegistroEtiqueta> registros;
    for (int r = 0; r < NxGridPaineisQuadros->rowCount(); ++r) {
        if (!CelulaBoolean(NxGridPaineisQuadros, ColSel, r))
            continue;
        // The identifier leads to the line in FDocumento, whose circuit list is needed in full;
        // the grid has only its text. An identifier not found there adds nothing.
        if (const TLinhaOrcamento *l = FDocumento.Linha(CelulaInteiro(NxGridPaineisQuadros, ColID, r)))
            registros += RegistrosEtiquetasQuadro(l->Item.Descricao, l->Circuitos, true);
    }
    TEtiqueta modelo;
    try {
        // Read again at the moment of printing, so that the measures are those stored now and not
        // those from when the combo was filled.
        modelo.ObterDados(IDSelecionado(CombModeloEtiqueta));
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Não foi possível ler o modelo de etiqueta."), CausaErro(e));
        return false;
    }
    // A missing record raises no exception; it shows as an ID that is not positive. The combo is
    // then refilled to drop the stale entry.
    if (modelo.ID <= 0) {
        // Deleted at another station meanwhile.
        TKVMsgBox::Msg(Titulo, QStringLiteral("O modelo de etiqueta escolhido não existe mais."), msgAtencao);
        CarregarModelos(0);
        return false;
    }
    if (!PrepararRelatorioEtiquetas(registros, modelo))
        return false;
    // FrxGeral is one report object used by several forms, so it must be prepared just before it
    // is shown or printed.
    Report &r = dtmPrincipal().FrxGeral;
    if (Visualizar) {
        r.showPreview(this);
        return true;
    }
    // The preview counts as done once opened, whereas printing passes on the report's own result.
    return r.print(this);
}
