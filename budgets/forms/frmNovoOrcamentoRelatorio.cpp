// The editor's budget report, from its document: the preview and the budget PDF.
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/frmTemplateOrcamento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "platform/PdfExport.h"
#include "platform/Report.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString Titulo = QStringLiteral("Orçamento");

} // namespace

// Looks each action up by object name under PMGerarPDF and uses the result at once, so the three
// names must match actions that exist in that menu. Call it once per form: a second call connects
// the actions again and one click would run its handler twice.
void TFormNovoOrcamento::LigarMenuRelatorio()
{
    const auto ligar = [this](const char *nome, void (TFormNovoOrcamento::*acao)()) {
        auto *a = PMGerarPDF->findChild<QAction *>(QString::fromLatin1(nome));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, acao);
    };
    ligar("MIp1", &TFormNovoOrcamento::MIp1Click);
    ligar("MIG1", &TFormNovoOrcamento::MIG1Click);
    ligar("O1", &TFormNovoOrcamento::O1Click);
}

// With the cover letter asked for, its file must be there.
bool TFormNovoOrcamento::CartaApresentacaoDisponivel() const
{
    // The path matters only while the letter is asked for; a folder at that path does not count as
    // the file.
    if (!FDocumento.Orcamento.IncluirCarta || QFileInfo(ConfigSys().CartaApresentacaoRTF).isFile())
        return true;
    TKVMsgBox::Msg(Titulo, QStringLiteral("Por favor, defina #1."), msgAtencao,
                   {QStringLiteral("o arquivo RTF da carta de apresentação, pois o mesmo não existe ou não foi "
                                   "selecionado, na aba Configurações do sistema")});
    return false;
}

void TFormNovoOrcamento::MIp1Click()
{
    if (!CartaApresentacaoDisponivel())
        return;
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    // The && keeps the report from being prepared when the document could not be loaded into it.
    const bool pronto = PrepararRelatorioOrcamento(FDocumento) && dtmPrincipal().FrxGeral.prepare();
    // The wait window goes before the preview opens, so the two are not on screen together.
    espera.Close();
    if (pronto)
        dtmPrincipal().FrxGeral.showPreview(this);
}

// Checks the root folder and the letter first, then prepares the report, makes the budget's
// subfolder, exports and offers to open the result. A failure at one step ends the run, so the
// offer comes only after a written file.
void TFormNovoOrcamento::MIG1Click()
{
    const QString raiz = ConfigSys().DiretorioOrcPDF;
    // The root must exist already; only the subfolder below it is created here.
    if (raiz.isEmpty() || !QFileInfo(raiz).isDir()) {
        TKVMsgBox::Msg(Titulo,
                       QStringLiteral("O diretório #1 não existe. Por favor, corrija em Configurações na aba Sistema."),
                       msgAtencao, {QStringLiteral("de orçamento")});
        return;
    }
    if (!CartaApresentacaoDisponivel())
        return;

    // The number picks the subfolder, while number and revision together pick the file name.
    const QString numero = FDocumento.Orcamento.OrcamentoN;
    const QString subpasta = PastaPDFOrcamento(numero);
    const QString pasta = QDir(raiz).filePath(subpasta);
    const QString arquivo = NomeArquivoPDFOrcamento(numero, FDocumento.Orcamento.Revisao);
    const QString falha = QStringLiteral("O arquivo #1 do orçamento #2 não foi gerado.");
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    if (!PrepararRelatorioOrcamento(FDocumento))
        return;
    // QDir::mkdir returns false for a folder that is already there, so existence is tested first;
    // it also creates one level only, which is enough because the root was checked above.
    if (!QFileInfo(pasta).isDir() && !QDir(raiz).mkdir(subpasta)) {
        espera.Close();
        MsgFalha(lcBudgets(), Titulo, falha,
                 QStringLiteral("a pasta %1 não pôde ser criada.").arg(QDir::toNativeSeparators(pasta)), msgErro,
                 {arquivo, numero});
        return;
    }
    // The exporter is shared through dtmPrincipal, so the options this export depends on are set
    // again on each run.
    PdfExport &pdf = dtmPrincipal().FrxExportarPDF;
    pdf.fileName = arquivo;
    pdf.defaultPath = pasta;
    pdf.showDialog = false;
    pdf.showProgress = false;
    pdf.overwritePrompt = false;
    const bool preparado = dtmPrincipal().FrxGeral.prepare();
    espera.Close();
    // The file is written under a temporary name and takes its own only when whole.
    if (!preparado || !pdf.exportReport(dtmPrincipal().FrxGeral)) {
        // The cause is read from the step that failed: the exporter when the report was prepared,
        // the report itself otherwise.
        MsgFalha(lcBudgets(), Titulo, falha, preparado ? pdf.errorString() : dtmPrincipal().FrxGeral.errorString(),
                 msgErro, {arquivo, numero});
        return;
    }
    if (TKVMsgBox::Msg(Titulo,
                       QStringLiteral("O arquivo #1 do orcamento #2 foi gerado com sucesso. Deseja abri - lo agora?"),
                       msgInterrogacao, {arquivo, numero})
        != msgRSim)
        return;
    try {
        ExecutarArquivo(QDir(pasta).filePath(arquivo));
    } catch (const std::exception &e) {
        // By now the PDF exists, so a failure to open it gets its own message instead of the one
        // about generating it.
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("O arquivo #1 não pôde ser aberto."), CausaErro(e), msgErro,
                 {arquivo});
    }
}

// The template form lives on the stack and is gone when the modal call returns; its result is not
// used.
void TFormNovoOrcamento::O1Click()
{
    TFormTemplateOrcamento form(this);
    ExecutarModal(form);
}
