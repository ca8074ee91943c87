/*
 * Produces the budget's outputs: the report preview and PDF, the DOCX, and the label forms. The
 * type combo decides which menu the generate button opens and whether the cover options show. Both
 * report paths first check the cover letter file, then fill and prepare the shared report in
 * dtmPrincipal, and only then show or export it. The two check boxes are linked to the document,
 * while the output type is kept only in the combo.
 */
#include "budgets/forms/uPainelSaidasOrcamento.h"

#include "budgets/forms/frmTemplateOrcamento.h"
#include "budgets/forms/uAcoesDocx.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/uDadosOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "platform/ImageList.h"
#include "platform/PdfExport.h"
#include "platform/Report.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

namespace {

const QString Titulo = QStringLiteral("Orçamento");

} // namespace

TPainelSaidasOrcamento::TPainelSaidasOrcamento(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "PnlSaidas", parent)
{
    CombTipoOrcamento = Nomeado(new QComboBox(this), "CombTipoOrcamento");
    CombTipoOrcamento->addItems({QStringLiteral("Via Sistema"), QStringLiteral("Via DOCX (MS Word)")});
    // As wide as its longest choice, in the bold the form gives it.
    CombTipoOrcamento->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CombTipoOrcamento->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ChkIncluirCarta = Nomeado(new QCheckBox(QStringLiteral("Incluir Carta Apresentação"), this), "ChkIncluirCarta");
    ChkIncluirCapa = Nomeado(new QCheckBox(QStringLiteral("Incluir Capa"), this), "ChkIncluirCapa");
    // Has no text, icon or menu until DefinirTipoOrcamento runs, and this constructor does not
    // call it.
    BtnGerarPDF = Nomeado(new QPushButton(this), "BtnGerarPDF");
    BtnGerarPDF->setMinimumWidth(200);
    BtnImpressor = Nomeado(new QPushButton(QStringLiteral("Impressão"), this), "BtnImpressor");
    BtnImpressor->setIcon(dtmPrincipal().ImgLista24.icon(58));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CombTipoOrcamento);
    l->addWidget(BtnGerarPDF);
    l->addWidget(ChkIncluirCarta);
    l->addWidget(ChkIncluirCapa);
    l->addWidget(BtnImpressor);
    // The menus must exist before DefinirTipoOrcamento hands one of them to the button.
    MontarMenus();

    Ligar(ChkIncluirCarta, [this](TOrcamento &o) { o.IncluirCarta = ChkIncluirCarta->isChecked(); });
    Ligar(ChkIncluirCapa, [this](TOrcamento &o) { o.IncluirCapa = ChkIncluirCapa->isChecked(); });
    // The activated signal comes only from a choice by the user, so the setCurrentIndex inside
    // DefinirTipoOrcamento does not call it again. The combo is not linked with Ligar, so changing
    // the type does not mark the budget as changed.
    connect(CombTipoOrcamento, &QComboBox::activated, this, &TPainelSaidasOrcamento::DefinirTipoOrcamento);
}

// The items that open forms of other units stay greyed until their form is registered.
void TPainelSaidasOrcamento::MontarMenus()
{
    const auto item = [](QMenu *menu, const char *nome, const QString &texto, const QString &formulario) {
        QAction *a = menu->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        // Tested once, while the panel is being built, so a form registered later leaves its item
        // greyed. An empty form name means the item needs no other form and is always enabled.
        a->setEnabled(formulario.isEmpty() || FormularioRegistrado(formulario));
        return a;
    };
    PMGerarPDF = Nomeado(new QMenu(this), "PMGerarPDF");
    connect(item(PMGerarPDF, "MIp1", QStringLiteral("Pré - Visualizar Orçamento"), QString()), &QAction::triggered,
            this, &TPainelSaidasOrcamento::MIp1Click);
    connect(item(PMGerarPDF, "MIG1", QStringLiteral("Gerar Orçamento Arquivo PDF"), QString()), &QAction::triggered,
            this, &TPainelSaidasOrcamento::MIG1Click);
    connect(item(PMGerarPDF, "O1", QStringLiteral("Opções Template Exportação"), QString()), &QAction::triggered, this,
            &TPainelSaidasOrcamento::O1Click);
    PMDocx = Nomeado(new QMenu(this), "PMDocx");
    connect(item(PMDocx, "G1", QStringLiteral("Gerar Orcamento DOCX (MS Word)"), QString()), &QAction::triggered, this,
            [this] { GerarDocxOrcamento(window(), Doc()); });
    connect(item(PMDocx, "o2", QStringLiteral("Opções"), QString()), &QAction::triggered, this,
            [this] { OpcoesDocx(window()); });
    connect(item(PMDocx, "AbrirTemplatePasta", QStringLiteral("Abrir Pasta Templates"), QString()), &QAction::triggered,
            this, [] { AbrirPastaTemplatesDocx(); });
    // A local pointer is enough: the panel is the parent and owns the menu, since setMenu does not
    // take ownership.
    auto *impressao = Nomeado(new QMenu(this), "PMImpressao");
    connect(
        item(impressao, "MII5", QStringLiteral("Etiquetas de Circuitos"), QStringLiteral("TFormImpressaoEtiquetas")),
        &QAction::triggered, this, &TPainelSaidasOrcamento::MII5Click);
    connect(item(impressao, "MIR2", QStringLiteral("Rótulos de Transportes"),
                 QStringLiteral("TFormImpressaoRotuloTransporte")),
            &QAction::triggered, this, &TPainelSaidasOrcamento::MIR2Click);
    BtnImpressor->setMenu(impressao);
}

void TPainelSaidasOrcamento::MII5Click()
{
    TParamImpressaoEtiquetas p;
    p.OrcamentoID = Doc().Orcamento.ID;
    AbrirFormulario(QStringLiteral("TFormImpressaoEtiquetas"), window(), p);
}

void TPainelSaidasOrcamento::MIR2Click()
{
    // Taken from the document in memory, so the label shows the client and number as they stand in
    // the window, saved or not.
    const TOrcamento &o = Doc().Orcamento;
    TParamRotuloTransporte p;
    p.OrcID = o.ID;
    p.Cliente = NomePessoa(o.ClienteID);
    p.NumeroPedido = NumeroOrcamentoExibicao(o.OrcamentoN, o.Revisao);
    AbrirFormulario(QStringLiteral("TFormImpressaoRotuloTransporte"), window(), p);
}

void TPainelSaidasOrcamento::MostrarControles()
{
    ChkIncluirCarta->setChecked(Doc().Orcamento.IncluirCarta);
    ChkIncluirCapa->setChecked(Doc().Orcamento.IncluirCapa);
}

void TPainelSaidasOrcamento::DefinirTipoOrcamento(int Indice)
{
    // Changes nothing when the user made the choice, but keeps the combo right when the index
    // comes from code.
    CombTipoOrcamento->setCurrentIndex(Indice);
    // Index 0 is "Via Sistema" and anything else is treated as DOCX. With 1 the two check boxes
    // hide, the button reads "Gerar Orçamento DOCX" with icon 71 and opens PMDocx. Hiding a box
    // does not uncheck it, so IncluirCarta and IncluirCapa keep their values.
    const bool sistema = Indice == 0;
    ChkIncluirCarta->setVisible(sistema);
    ChkIncluirCapa->setVisible(sistema);
    BtnGerarPDF->setText(sistema ? QStringLiteral("Gerar Orçamento PDF") : QStringLiteral("Gerar Orçamento DOCX"));
    BtnGerarPDF->setIcon(dtmPrincipal().ImgLista24.icon(sistema ? 56 : 71));
    BtnGerarPDF->setMenu(sistema ? PMGerarPDF : PMDocx);
}

// With the cover letter asked for, its file must be there.
bool TPainelSaidasOrcamento::CartaApresentacaoDisponivel() const
{
    // The file is looked at only when the letter is asked for. A path that is empty or names a
    // folder fails isFile and brings up the message.
    if (!Doc().Orcamento.IncluirCarta || QFileInfo(ConfigSys().CartaApresentacaoRTF).isFile())
        return true;
    TKVMsgBox::Msg(Titulo, QStringLiteral("Por favor, defina #1."), msgAtencao,
                   {QStringLiteral("o arquivo RTF da carta de apresentação, pois o mesmo não existe ou não foi "
                                   "selecionado, na aba Configurações do sistema")});
    return false;
}

void TPainelSaidasOrcamento::MIp1Click()
{
    if (!CartaApresentacaoDisponivel())
        return;
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    // The report is prepared only if its data was filled in, and the preview needs both steps to
    // succeed.
    const bool pronto = PrepararRelatorioOrcamento(Doc()) && dtmPrincipal().FrxGeral.prepare();
    // Closed before the preview opens, so the wait window does not stay over it.
    espera.Close();
    if (pronto)
        dtmPrincipal().FrxGeral.showPreview(window());
}

void TPainelSaidasOrcamento::MIG1Click()
{
    const QString raiz = ConfigSys().DiretorioOrcPDF;
    // The root folder must already exist; only the budget's subfolder below it is created here.
    if (raiz.isEmpty() || !QFileInfo(raiz).isDir()) {
        TKVMsgBox::Msg(Titulo,
                       QStringLiteral("O diretório #1 não existe. Por favor, corrija em Configurações na aba Sistema."),
                       msgAtencao, {QStringLiteral("de orçamento")});
        return;
    }
    if (!CartaApresentacaoDisponivel())
        return;

    // The folder comes from the number alone and the file name from number and revision, so the
    // revisions of one budget share a folder.
    const QString numero = Doc().Orcamento.OrcamentoN;
    const QString subpasta = PastaPDFOrcamento(numero);
    const QString pasta = QDir(raiz).filePath(subpasta);
    const QString arquivo = NomeArquivoPDFOrcamento(numero, Doc().Orcamento.Revisao);
    const QString falha = QStringLiteral("O arquivo #1 do orçamento #2 não foi gerado.");
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    if (!PrepararRelatorioOrcamento(Doc()))
        return;
    // mkdir makes a single level, so PastaPDFOrcamento has to give one folder name and not a
    // nested path. It runs after the report data is filled, so a failure there leaves no empty
    // folder behind.
    if (!QFileInfo(pasta).isDir() && !QDir(raiz).mkdir(subpasta)) {
        espera.Close();
        MsgFalha(lcBudgets(), Titulo, falha,
                 QStringLiteral("a pasta %1 não pôde ser criada.").arg(QDir::toNativeSeparators(pasta)), msgErro,
                 {arquivo, numero});
        return;
    }
    // A shared export object that keeps its settings between uses, so all those needed here are
    // set before each export. The dialogs are off because folder and name are already decided, and
    // no question is asked about an existing file of that name.
    PdfExport &pdf = dtmPrincipal().FrxExportarPDF;
    pdf.fileName = arquivo;
    pdf.defaultPath = pasta;
    pdf.showDialog = false;
    pdf.showProgress = false;
    pdf.overwritePrompt = false;
    const bool preparado = dtmPrincipal().FrxGeral.prepare();
    // Closed on success and failure alike, before the messages below need an answer.
    espera.Close();
    // The file is written under a temporary name and takes its own only when whole.
    if (!preparado || !pdf.exportReport(dtmPrincipal().FrxGeral)) {
        // The cause comes from the step that failed: the report when prepare failed, otherwise the
        // exporter.
        MsgFalha(lcBudgets(), Titulo, falha, preparado ? pdf.errorString() : dtmPrincipal().FrxGeral.errorString(),
                 msgErro, {arquivo, numero});
        return;
    }
    // The PDF is already written here; any answer but yes just ends without opening it.
    if (TKVMsgBox::Msg(Titulo,
                       QStringLiteral("O arquivo #1 do orcamento #2 foi gerado com sucesso. Deseja abri - lo agora?"),
                       msgInterrogacao, {arquivo, numero})
        != msgRSim)
        return;
    try {
        ExecutarArquivo(QDir(pasta).filePath(arquivo));
    } catch (const std::exception &e) {
        // A failure to open gets its own message, because the file itself was generated and
        // remains in the folder.
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("O arquivo #1 não pôde ser aberto."), CausaErro(e), msgErro,
                 {arquivo});
    }
}

void TPainelSaidasOrcamento::O1Click()
{
    // The window is the parent, and the form lives on the stack until the modal run ends.
    TFormTemplateOrcamento form(window());
    ExecutarModal(form);
}
