/*
 * Writes quotation lists to PDF through the data module's single report, dataset and exporter.
 * ArquivosCotacao first splits the lines into files; each file then goes through
 * PrepararRelatorio, CriarPasta and Exportar, in an order where preparation must succeed before
 * the export. The ticked rows give one file at a path the user picks, while the other kinds run a
 * loop that collects export failures and tells them together at the end.
 */
#include "budgets/uExportarCotacao.h"

#include "core/dtmPrincipal.h"
#include "core/uAbrirArquivo.h"
#include "core/uConfigSys.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "platform/PdfExport.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Titulo = QStringLiteral("Orçamento");

void SemItens()
{
    TKVMsgBox::Msg(Titulo, QStringLiteral("Não há itens para exportação."), msgAtencao);
}

// The template loaded and its variables set; false, the user told, when it could not be.
bool PrepararRelatorio(const TArquivoCotacao &Arquivo, const TOpcoesCotacao &Opcoes, const TRemetenteCotacao &Remetente)
{
    TdtmPrincipal &dtm = dtmPrincipal();
    // The dataset is shared, so it is filled again for each file; otherwise the report would carry
    // the items of the previous one.
    PreencherDatasetCotacao(dtm.VTCotacao, Arquivo.Itens);
    if (!dtm.CarregarTemplate(TemplateCotacao(Opcoes)))
        return false;
    // Only the sender's variables are guarded here: an exception from filling the dataset or
    // loading the template goes on to the caller.
    try {
        DefinirVariaveisCotacao(dtm.FrxGeral, Remetente);
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Ocorreu um erro ao ler os dados do responsável pelo orçamento."),
                 CausaErro(e));
        return false;
    }
    return true;
}

bool CriarPasta(const QString &Pasta)
{
    // mkpath also answers true when the folder already exists, so calling this once per file in
    // the loop costs nothing and changes nothing.
    if (QDir().mkpath(Pasta))
        return true;
    MsgFalha(lcBudgets(), Titulo, QStringLiteral("A pasta #1 não pôde ser criada."),
             QStringLiteral("o sistema de arquivos recusou a criação"), msgErro, {QDir::toNativeSeparators(Pasta)});
    return false;
}

// Writes the report prepared to the file; the cause of a failure in *Erro.
bool Exportar(const QString &Arquivo, QString *Erro)
{
    // The exporter is shared, so every option is set again on each call instead of relying on what
    // an earlier export left. With the dialog, progress and overwrite prompt off, a batch runs
    // without stopping for the user.
    PdfExport &pdf = dtmPrincipal().FrxExportarPDF;
    const QFileInfo info(Arquivo);
    pdf.fileName = info.fileName();
    // absolutePath() gives the folder without its closing slash, so one is added.
    pdf.defaultPath = info.absolutePath() + QLatin1Char('/');
    pdf.showDialog = false;
    pdf.showProgress = false;
    pdf.overwritePrompt = false;
    // Exports whatever FrxGeral holds at this moment, which is why PrepararRelatorio has to run
    // just before for the same file.
    if (pdf.exportReport(dtmPrincipal().FrxGeral))
        return true;
    *Erro = pdf.errorString();
    return false;
}

// The folder shown to the user; when the desktop cannot open it, where the files are.
void AbrirPastaCotacao(const QString &Pasta)
{
    if (!AbridorArquivos().Abrir(Pasta))
        TKVMsgBox::Msg(Titulo,
                       QStringLiteral("A lista de cotação foi gerada, mas não foi possível abrir a pasta #1. Os "
                                      "arquivos estão nessa pasta."),
                       msgAtencao, {QDir::toNativeSeparators(Pasta)});
}

// Arquivos must not be empty, since first() is taken unchecked; ExportarCotacao tests that before
// calling. Only the first file is exported.
bool ExportarSelecionados(QWidget *Pai, const QVector<TArquivoCotacao> &Arquivos, const TOpcoesCotacao &Opcoes,
                          const TRemetenteCotacao &Remetente)
{
    if (!PrepararRelatorio(Arquivos.first(), Opcoes, Remetente))
        return false;
    const QString pasta = PastaCotacao(Remetente.OrcamentoN);
    if (!CriarPasta(pasta))
        return false;
    // Goes in as the budget's folder and is read back as the path chosen. When the dialog answers
    // false, the export ends without a message.
    QString arquivo = pasta;
    if (!Dialogos().SalvarArquivo(Pai, QString(), QStringLiteral("Arquivo PDF (*.pdf)"), arquivo))
        return false;
    // The test ignores case: "lista" becomes "lista.pdf", while "lista.PDF" stays as typed.
    if (!arquivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".pdf");
    QString erro;
    if (!Exportar(arquivo, &erro)) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Ocorreu um erro ao gerar o arquivo #1."), erro, msgErro,
                 {QDir::toNativeSeparators(arquivo)});
        return false;
    }
    // Taken from the final path, because the user may have left the suggested folder.
    AbrirPastaCotacao(QFileInfo(arquivo).absolutePath() + QLatin1Char('/'));
    return true;
}

} // namespace

bool ExportarCotacao(QWidget *Pai, const QVector<TLinhaCotacao> &Linhas, TExportacaoCotacao Exportacao,
                     const TOpcoesCotacao &Opcoes, const TRemetenteCotacao &Remetente)
{
    const QVector<TArquivoCotacao> arquivos
        = ArquivosCotacao(Linhas, Exportacao, Opcoes, Remetente.OrcamentoN, Remetente.Revisao);
    if (Exportacao == TExportacaoCotacao::Selecionados) {
        if (arquivos.isEmpty()) {
            SemItens();
            return false;
        }
        return ExportarSelecionados(Pai, arquivos, Opcoes, Remetente);
    }
    // Checked before the empty list, so a wrong setting is told even when there is nothing to
    // export.
    if (!QDir(ConfigSys().DiretorioOrcPDF).exists()) {
        TKVMsgBox::Msg(Titulo,
                       QStringLiteral("O diretório #1 não existe. Por favor, corrija em Configurações na aba Sistema."),
                       msgAtencao, {QStringLiteral("de orçamento")});
        return false;
    }
    if (arquivos.isEmpty()) {
        SemItens();
        return false;
    }
    const QString pasta = PastaCotacao(Remetente.OrcamentoN);
    QStringList falhas;
    for (const TArquivoCotacao &a : arquivos) {
        // A template, variable or folder failure ends the whole batch at once, since it has
        // already been told. Files written by earlier turns stay on disk. A failed export, by
        // contrast, is only noted, and the loop goes on to the next file.
        if (!PrepararRelatorio(a, Opcoes, Remetente) || !CriarPasta(pasta))
            return false;
        QString erro;
        if (!Exportar(pasta + a.NomeArquivo, &erro)) {
            falhas << a.NomeArquivo + QStringLiteral(": ") + erro;
            qCWarning(lcBudgets).noquote() << QStringLiteral("Cotação não gerada:") << pasta + a.NomeArquivo << erro;
        }
    }
    // The list is known not to be empty here, so equal sizes mean that each file failed. The
    // folder is not opened then.
    if (falhas.size() == arquivos.size()) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Ocorreu um erro ao gerar a lista de cotação."),
                 falhas.join(QLatin1Char('\n')));
        return false;
    }
    AbrirPastaCotacao(pasta);
    // With 3 files and 1 failure, the folder opens for the 2 that exist, the failed name is told
    // with its cause, and the answer is still false.
    if (!falhas.isEmpty()) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("Alguns arquivos da lista de cotação não foram gerados."),
                 falhas.join(QLatin1Char('\n')));
        return false;
    }
    return true;
}
