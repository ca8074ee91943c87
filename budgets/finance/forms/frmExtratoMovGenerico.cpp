/*
 * Shows a statement of entries for a chosen period and lets the user open, preview or export it.
 * The definition found by the form's name decides titles, visible columns and report template. A
 * preset sets the two dates, Periodo() reads them back, and BtnBuscarClick queries that period
 * into FExtrato, whose rows go to the grid's model. PrepararRelatorio turns those rows into the
 * shared report of dtmPrincipal(), which BtnOKClick previews and BtnExportarPDFClick writes to
 * disk. FormCreate must run before a search or a report, since both find the variant through
 * FormNome, which it sets.
 */
#include "budgets/finance/forms/frmExtratoMovGenerico.h"

#include "budgets/finance/forms/uModeloExtrato.h"
#include "budgets/finance/forms/uPainelNotificacao.h"
#include "budgets/finance/uAbrirConta.h"
#include "core/dtmPrincipal.h"
#include "core/forms/frmTavoliteApp.h"
#include "core/uConfigSys.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "core/uRelogio.h"
#include "platform/ImageList.h"
#include "platform/PdfExport.h"
#include "platform/Report.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace {

// Positions in the image lists of dtmPrincipal(). Reordering a list changes the pictures here
// without any compile error.
constexpr int ImgBuscar = 12; // ImgLista16
constexpr int ImgVisualizar = 48; // ImgLista24
constexpr int ImgExportar = 56;
constexpr int ImgFechar = 19;
constexpr int LogoMovFinanceira = 26; // ImgLista64

QLabel *Rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// The edit belongs to pai. The day-first format affects display and typing only; the handlers
// compare and pass on QDate values.
QDateEdit *EditData(QWidget *pai, const char *nome)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumWidth(120);
    return d;
}

} // namespace

TFormExtratoMovGenerico::TFormExtratoMovGenerico(const QString &Nome, QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(Nome);
    // Looked up from the parameter because FormNome stays empty until FormCreate copies the object
    // name into it.
    const TDefinicaoExtrato &def = DefinicaoExtrato(VarianteExtratoPorNome(Nome));
    LblTitulo->setText(def.Titulo);
    LblDescricao->setText(def.Descricao);
    HelpContext = def.HelpContext;
    DefinirLogo(LogoMovFinanceira);
    resize(1000, 640);

    GpFiltro = new QGroupBox(QStringLiteral("Opções de Filtragem"), Conteudo);
    GpFiltro->setObjectName(QStringLiteral("GpFiltro"));
    CombTipoBusca = new QComboBox(GpFiltro);
    CombTipoBusca->setObjectName(QStringLiteral("CombTipoBusca"));
    DefinirTag(CombTipoBusca, 1); // a fixed list: no search popup
    QStringList itens, valores;
    // The two lists are filled in step, so entry n of one belongs to entry n of the other.
    // Periodo() and CombTipoBuscaChange() compare the combo's index with the Preset constants, so
    // the order of PresetsExtrato() has to match those constants.
    for (const TPresetExtrato &p : PresetsExtrato()) {
        itens << p.Item;
        valores << p.Valor;
    }
    CopiarItensValores(CombTipoBusca, valores, itens);
    CombTipoBusca->setMinimumWidth(170);
    DtInicio = EditData(GpFiltro, "DtInicio");
    DtFim = EditData(GpFiltro, "DtFim");
    BtnBuscar = new QToolButton(GpFiltro);
    BtnBuscar->setObjectName(QStringLiteral("BtnBuscar"));
    BtnBuscar->setToolTip(QStringLiteral("Buscar"));
    BtnBuscar->setIcon(dtmPrincipal().ImgLista16.icon(ImgBuscar));
    BtnBuscar->setText(QStringLiteral("Buscar"));
    BtnBuscar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtnBuscar->setMinimumHeight(28);
    auto *filtro = new QHBoxLayout(GpFiltro);
    filtro->addWidget(Rotulo(GpFiltro, "LblTipoBusca", QStringLiteral("Filtrar Por:")));
    filtro->addWidget(CombTipoBusca);
    filtro->addSpacing(12);
    filtro->addWidget(Rotulo(GpFiltro, "LblDtInicio", QStringLiteral("Data Início:")));
    filtro->addWidget(DtInicio);
    filtro->addSpacing(12);
    filtro->addWidget(Rotulo(GpFiltro, "LblDtFim", QStringLiteral("Data Fim:")));
    filtro->addWidget(DtFim);
    filtro->addSpacing(12);
    filtro->addWidget(BtnBuscar);
    filtro->addStretch();

    NxGridExtrato = new QTableView(Conteudo);
    NxGridExtrato->setObjectName(QStringLiteral("NxGridExtrato"));
    // Owned by the grid, so it is destroyed together with it.
    Modelo = new TModeloExtrato(NxGridExtrato);
    NxGridExtrato->setModel(Modelo);
    NxGridExtrato->setSelectionBehavior(QAbstractItemView::SelectRows);
    NxGridExtrato->setSelectionMode(QAbstractItemView::SingleSelection);
    NxGridExtrato->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NxGridExtrato->verticalHeader()->hide();
    // Two lines per row, fixed: a statement of years shows without measuring every row.
    NxGridExtrato->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    NxGridExtrato->verticalHeader()->setDefaultSectionSize(38);
    NxGridExtrato->setWordWrap(true);
    NxGridExtrato->setTextElideMode(Qt::ElideNone);
    NxGridExtrato->setIconSize(QSize(16, 16));
    QHeaderView *cab = NxGridExtrato->horizontalHeader();
    cab->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The array is sized by QtdeColunas but lists eight widths. Further entries would be zero, and
    // the c < 8 test below leaves such columns at their default width instead. The stretched
    // column ignores its entry and takes the space left over.
    const int larguras[TModeloExtrato::QtdeColunas] = {40, 30, 130, 230, 0, 120, 120, 34};
    for (int c = 0; c < TModeloExtrato::QtdeColunas; ++c) {
        NxGridExtrato->setColumnHidden(c, !TModeloExtrato::ColunaVisivel(c, def.MostraSaldo));
        if (c == TModeloExtrato::NxColReferente)
            cab->setSectionResizeMode(c, QHeaderView::Stretch);
        else if (c < 8)
            NxGridExtrato->setColumnWidth(c, larguras[c]);
    }
    connect(NxGridExtrato, &QTableView::doubleClicked, this, [this] { NxGridExtratoCellDblClick(); });

    LblInfoSaldo = Rotulo(Conteudo, "LblInfoSaldo", def.LegendaSaldo);
    LblTotal = Rotulo(Conteudo, "LblTotal", QStringLiteral("R$ 0,00"));
    QFont fonte = LblTotal->font();
    fonte.setBold(true);
    // Scaled from the current font, so it follows the user's settings: 10 points become 13.
    // Caption and total share the result because they read as one line.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
    LblTotal->setFont(fonte);
    LblInfoSaldo->setFont(fonte);
    auto *saldo = new QHBoxLayout;
    saldo->setSpacing(0);
    saldo->addStretch();
    saldo->addWidget(LblInfoSaldo);
    saldo->addSpacing(13); // the caption's right edge 13 pixels left of the total
    saldo->addWidget(LblTotal);

    auto *lay = new QVBoxLayout(Conteudo);
    lay->setContentsMargins(12, 10, 12, 6);
    lay->addWidget(GpFiltro);
    lay->addWidget(NxGridExtrato, 1);
    lay->addLayout(saldo);

    // The two buttons come from the base dialog and are only relabelled here; BtnOK's click
    // arrives in the BtnOKClick override.
    BtnCancelar->setText(QStringLiteral("Fechar"));
    BtnCancelar->setIcon(dtmPrincipal().ImgLista24.icon(ImgFechar));
    BtnOK->setText(QStringLiteral("Visualizar"));
    BtnOK->setIcon(dtmPrincipal().ImgLista24.icon(ImgVisualizar));
    BtnExportarPDF = new QPushButton(QStringLiteral("Exportar PDF"), BtnOK->parentWidget());
    BtnExportarPDF->setObjectName(QStringLiteral("BtnExportarPDF"));
    BtnExportarPDF->setIcon(dtmPrincipal().ImgLista24.icon(ImgExportar));
    BtnExportarPDF->setIconSize(QSize(24, 24));
    BtnExportarPDF->setFixedHeight(34);
    BtnExportarPDF->setMinimumWidth(130);
    // Inserting at BtnOK's own index puts the new button just before it: if BtnOK is at 2, the PDF
    // button takes 2 and BtnOK moves to 3. With another kind of footer layout the cast gives null
    // and nothing is inserted.
    if (auto *rodape = qobject_cast<QHBoxLayout *>(BtnOK->parentWidget()->layout()))
        rodape->insertWidget(rodape->indexOf(BtnOK), BtnExportarPDF);
    connect(BtnExportarPDF, &QPushButton::clicked, this, &TFormExtratoMovGenerico::BtnExportarPDFClick);

    // Connected last, so filling the combo and creating the date edits above runs none of these
    // handlers.
    connect(CombTipoBusca, &QComboBox::currentIndexChanged, this, [this] { CombTipoBuscaChange(); });
    connect(DtInicio, &QDateEdit::dateChanged, this, [this] { DtInicioChange(); });
    connect(DtFim, &QDateEdit::dateChanged, this, [this] { DtInicioChange(); });
    connect(BtnBuscar, &QToolButton::clicked, this, &TFormExtratoMovGenerico::BtnBuscarClick);
}

void TFormExtratoMovGenerico::FormCreate()
{
    TFormDialogoGenerico::FormCreate();
    CombTipoBusca->setCurrentIndex(PresetHoje);
    // Called directly because the combo emits no change when its index already is PresetHoje; the
    // dates would then not be set.
    CombTipoBuscaChange();
    FormNome = objectName();
    SimboloMoeda = LocaleBR().currencySymbol();
    // With variant, period and symbol filled in, FExtrato can already be passed to the report
    // before any search has replaced it.
    FExtrato.Variante = VarianteExtratoPorNome(FormNome);
    FExtrato.Periodo = Periodo();
    FExtrato.Simbolo = SimboloMoeda;
}

TPeriodoExtrato TFormExtratoMovGenerico::Periodo() const
{
    TPeriodoExtrato p;
    p.TodoPeriodo = CombTipoBusca->currentIndex() == PresetTodoPeriodo;
    if (!p.TodoPeriodo) {
        p.Inicio = DtInicio->date();
        p.Fim = DtFim->date();
    }
    return p;
}

void TFormExtratoMovGenerico::CombTipoBuscaChange()
{
    DtInicio->setEnabled(false);
    DtFim->setEnabled(false);
    const int indice = CombTipoBusca->currentIndex();
    // The custom choice only unlocks the edits and keeps the dates they hold: coming from "Hoje",
    // both still show that day as a starting point.
    if (indice == PresetPersonalizado) {
        DtInicio->setEnabled(true);
        DtFim->setEnabled(true);
        return;
    }
    const TPeriodoExtrato p = PeriodoPreset(indice, Agora());
    // Keeps DtInicioChange from running between the two setDate calls, when the new start would be
    // compared with the old end.
    const QSignalBlocker b1(DtInicio), b2(DtFim);
    if (p.TodoPeriodo) {
        // These dates are placeholders for the display; Periodo() does not read the edits under
        // this preset.
        DtInicio->setDate(DataZero());
        DtFim->setDate(DataZero());
        LimparDataVazia(DtInicio);
        LimparDataVazia(DtFim);
        return;
    }
    DtInicio->setDate(p.Inicio);
    DtFim->setDate(p.Fim);
}

// Serves both date edits and keeps start <= end by moving only the end. With start 10/03, an end
// set to 05/03 goes back to 10/03; a start moved to 20/03 takes an end of 15/03 along to 20/03.
// Equal dates are left as a one-day period.
void TFormExtratoMovGenerico::DtInicioChange()
{
    if (DtInicio->date() > DtFim->date()) {
        // Without the blocker, setting the end would emit dateChanged and enter this handler
        // again.
        const QSignalBlocker b(DtFim);
        DtFim->setDate(DtInicio->date());
    }
}

void TFormExtratoMovGenerico::BtnBuscarClick()
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    const TVarianteExtrato variante = VarianteExtratoPorNome(FormNome);
    try {
        // The assignment happens only once the query has returned. If it throws, FExtrato, the
        // grid and the total still hold the previous result together.
        FExtrato = ConsultarExtrato(variante, Periodo(), SimboloMoeda);
    } catch (const std::exception &e) {
        // Closed before the message, so the wait window does not stay up while the user reads it.
        espera.Close();
        MsgFalha(lcFinance(), LblTitulo->text(), QStringLiteral("Não foi possível consultar o extrato."),
                 CausaErro(e), msgErro);
        return;
    }
    Modelo->Definir(FExtrato.Linhas);
    LblTotal->setText(FExtrato.TextoTotal());
    espera.Close();
}

// Must return true before the caller runs prepare() on FrxGeral. The rows are taken from the
// grid's model rather than queried again, so the report lists what the last search showed. A false
// result means the template did not load or the variables could not be calculated; the second case
// is reported here.
bool TFormExtratoMovGenerico::PrepararRelatorio()
{
    TdtmPrincipal &dtm = dtmPrincipal();
    PreencherDatasetExtrato(dtm.VTExtratoFinanceiro, Modelo->Linhas());
    const QString modelo = DefinicaoExtrato(VarianteExtratoPorNome(FormNome)).Template;
    if (!dtm.CarregarTemplate(QDir(ConfigSys().DiretorioTemplate).filePath(modelo)))
        return false;
    // The period is set on a copy, so printing does not alter the FExtrato that Extrato() hands
    // out.
    TExtratoFinanceiro e = FExtrato;
    e.Periodo = Periodo();
    try {
        DefinirVariaveisExtrato(dtm.FrxGeral, e, ConfigSys());
    } catch (const std::exception &ex) {
        MsgFalha(lcFinance(), LblTitulo->text(), QStringLiteral("Não foi possível calcular os totais do extrato."),
                 CausaErro(ex), msgErro);
        return false;
    }
    return true;
}

void TFormExtratoMovGenerico::BtnOKClick()
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    // The && skips prepare() when the data, template or variables are not ready. The wait window
    // closes before either the message or the preview appears.
    const bool pronto = PrepararRelatorio() && dtmPrincipal().FrxGeral.prepare();
    espera.Close();
    if (!pronto) {
        if (!dtmPrincipal().FrxGeral.errorString().isEmpty())
            MsgFalha(lcFinance(), LblTitulo->text(), QStringLiteral("O extrato não pôde ser montado."),
                     dtmPrincipal().FrxGeral.errorString(), msgErro);
        return;
    }
    dtmPrincipal().FrxGeral.showPreview(this);
}

void TFormExtratoMovGenerico::BtnExportarPDFClick()
{
    // This variable goes into the save dialog as the suggested folder and comes out as the chosen
    // file. The slash marks it as a folder; an empty setting gets none, since a lone slash would
    // mean the root.
    QString arquivo = ConfigSys().DiretorioExtratoMovFinanceira;
    if (!arquivo.isEmpty() && !arquivo.endsWith(QLatin1Char('/')))
        arquivo += QLatin1Char('/');
    if (!Dialogos().SalvarArquivo(this, QString(), QStringLiteral("Arquivo PDF(*.pdf)"), arquivo) || arquivo.isEmpty())
        return;
    // A name typed as "extrato" becomes "extrato.pdf", while "extrato.PDF" is kept because the
    // test ignores case.
    if (!arquivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".pdf");
    const QFileInfo info(arquivo);
    PdfExport &pdf = dtmPrincipal().FrxExportarPDF;
    // The chosen path is split into name and folder for the exporter, whose own dialog is off
    // because the user has already answered one. The exporter is shared through dtmPrincipal(), so
    // these settings remain on it afterwards.
    pdf.fileName = info.fileName();
    pdf.defaultPath = info.absolutePath() + QLatin1Char('/');
    pdf.showDialog = false;
    pdf.showProgress = false;
    pdf.overwritePrompt = false;
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    if (!PrepararRelatorio())
        return;
    // Kept apart from exportado so the message below can quote the stage that failed: the report's
    // error if preparation failed, the exporter's if writing did.
    const bool preparado = dtmPrincipal().FrxGeral.prepare();
    // The file is written under a temporary name and takes its own only when whole.
    const bool exportado = preparado && pdf.exportReport(dtmPrincipal().FrxGeral);
    espera.Close();
    if (!exportado) {
        MsgFalha(lcFinance(), LblTitulo->text(), QStringLiteral("O arquivo #1 não foi gerado."),
                 preparado ? pdf.errorString() : dtmPrincipal().FrxGeral.errorString(), msgErro,
                 {QDir::toNativeSeparators(arquivo)});
        return;
    }
    // The PDF exists by now, so a failure to open it is shown as a warning and not as an error.
    try {
        ExecutarArquivo(info.absoluteFilePath());
    } catch (const std::exception &e) {
        MsgFalha(lcFinance(), LblTitulo->text(), QStringLiteral("O arquivo #1 foi gerado, mas não pôde ser aberto."),
                 CausaErro(e), msgAtencao, {QDir::toNativeSeparators(arquivo)});
    }
}

void TFormExtratoMovGenerico::NxGridExtratoCellDblClick()
{
    const QModelIndex atual = NxGridExtrato->currentIndex();
    // The grid shows the model directly, with no sorting proxy, so the view's row is also the
    // index into Linhas().
    if (!atual.isValid() || atual.row() >= Modelo->Linhas().size())
        return;
    // A copy, so the entry stays valid even if the model's rows are replaced while the account is
    // open. A ContaID of -1 marks a row with no account to open.
    const TLinhaExtrato linha = Modelo->Linhas().at(atual.row());
    if (linha.ContaID == -1)
        return;
    if (!AbrirConta(this, linha.Codigo, linha.ContaID))
        return;
    // The panel is refreshed only when it is open: a panel the user closed stays closed.
    AtualizarNotificacao(TavoliteApp());
    // Searches again with the current filter, so the grid and the total take in what was changed
    // in the account.
    BtnBuscarClick();
}
