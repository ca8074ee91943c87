/*
 * Connects the DOCX commands to the job builder, the settings and the desktop. Generating runs in
 * a fixed order: install the templates, build the job, write it as JSON, then hand the three paths
 * to the conversion window. The helpers that open a folder or a file turn a failure into a
 * message, so callers get no result to check.
 */
#include "budgets/forms/uAcoesDocx.h"

#include "budgets/forms/frmConversao.h"
#include "budgets/forms/frmOpcaoDocx.h"
#include "budgets/uDadosOrcamento.h"
#include "budgets/uJobDocx.h"
#include "budgets/uRelatorioOrcamento.h"
#include "budgets/uTemplatesDocx.h"
#include "core/uAbrirArquivo.h"
#include "core/uConfigSys.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

namespace {
const QString Titulo = QStringLiteral("Template DOCX");
} // namespace

void GerarDocxOrcamento(QWidget *Pai, const TOrcamentoDocumento &Documento)
{
    // Done before the job is built, so the template folder is also in place on first use.
    InstalarTemplatesDocx(PastaTemplatesDocx());
    TConfigJSON job = MontarJobDocx(Documento, TextosRelatorioOrcamento(Documento), ConfigSys());
    TFormConversao form(Pai);
    form.ArquivoTemplate = job.Template.ArquivoDOCX;
    // The parts are joined as they are, so the directory has to end in a separator: "docs/" and
    // "orc12" give "docs/orc12.docx".
    form.ArquivoDOCX = job.Template.DiretorioOrcamento + job.Template.NomeArquivo + QStringLiteral(".docx");
    form.ArquivoJSON = job.ExportarJSON();
    // An empty path means that the job was not written; the conversion window would have nothing
    // to work on.
    if (form.ArquivoJSON.isEmpty()) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("O arquivo de trabalho do documento DOCX não pôde ser gravado."),
                 job.Erro());
        return;
    }
    ExecutarModal(form);
}

void OpcoesDocx(QWidget *Pai)
{
    TFormOpcaoDocx form(Pai);
    if (ExecutarModal(form) != QDialog::Accepted)
        return;
    // Other settings may have changed in the file meanwhile: only these two are ours.
    ConfigSys().CarregarConfig(false);
    ConfigSys().ConverterPDFDocx = form.ChkConverterPDF->isChecked();
    ConfigSys().TemplateDocx = form.TemplateSelecionado();
    ConfigSys().SalvarConfig(false);
}

void AbrirPastaTemplatesDocx()
{
    InstalarTemplatesDocx(PastaTemplatesDocx());
    AbrirPastaDocx(PastaTemplatesDocx());
}

void AbrirPastaDocx(const QString &Pasta)
{
    if (!AbridorArquivos().Abrir(Pasta))
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("A pasta #1 não pôde ser aberta."), QString(), msgErro,
                 {QDir::toNativeSeparators(Pasta)});
}

void AbrirArquivoDocx(const QString &Arquivo)
{
    // Unlike Abrir above, which answers false, this call reports failure by throwing.
    try {
        ExecutarArquivo(Arquivo);
    } catch (const std::exception &e) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("O arquivo #1 não pôde ser aberto."), CausaErro(e), msgErro,
                 {QFileInfo(Arquivo).fileName()});
    }
}
