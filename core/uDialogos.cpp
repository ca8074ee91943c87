/*
 * Supplies the file and folder dialogs behind IDialogos. Callers go through Dialogos(), which
 * answers the replacement set by DefinirDialogos or else the real Qt dialogs. The real folder
 * picker is delegated to a function installed with DefinirJanelaSelecaoPasta, so that must happen
 * before a folder is asked for.
 */
#include "core/uDialogos.h"

#include "core/uFormularioModal.h"

#include <QFileDialog>

namespace {

TJanelaSelecaoPasta g_janelaSelecaoPasta;

// The system writes its filters as "description|patterns|description|patterns", patterns joined
// by ";"; the Qt dialog wants "description (patterns)" entries joined by ";;".
QString FiltroDialogo(const QString &filtro)
{
    // Text without a bar is taken to be in Qt's form already.
    if (!filtro.contains(QLatin1Char('|')))
        return filtro;
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList entradas;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descricao = partes[i];
        const qsizetype parentese = descricao.indexOf(QLatin1Char('('));
        // Qt reads the patterns from the parentheses, so any already in the description are cut
        // before the real ones are added.
        if (parentese >= 0)
            descricao.truncate(parentese);
        QString padroes = partes[i + 1];
        padroes.replace(QLatin1Char(';'), QLatin1Char(' '));
        entradas << descricao.trimmed() + QStringLiteral(" (") + padroes.trimmed() + QLatin1Char(')');
    }
    return entradas.join(QStringLiteral(";;"));
}

class DialogosReais : public IDialogos
{
public:
    bool SelecionarPasta(QWidget *pai, const QString &titulo, const QString &inicial, QString &escolhida) override
    {
        if (!g_janelaSelecaoPasta) {
            qWarning("Seleção de pasta sem janela instalada");
            return false;
        }
        return g_janelaSelecaoPasta(pai, titulo, inicial, escolhida);
    }
    bool AbrirArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) override
    {
        // arquivo goes in as the starting place and comes out as the choice.
        QFileDialog dlg(pai, titulo, arquivo, FiltroDialogo(filtro));
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
        return Executar(dlg, arquivo);
    }
    bool SalvarArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) override
    {
        QFileDialog dlg(pai, titulo, arquivo, FiltroDialogo(filtro));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        return Executar(dlg, arquivo);
    }

private:
    static bool Executar(QFileDialog &dlg, QString &arquivo)
    {
        dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
        // On cancel arquivo keeps the value it came with, so callers must test the result and not
        // the text.
        if (ExecutarModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return false;
        arquivo = dlg.selectedFiles().constFirst();
        return true;
    }
};

IDialogos *g_dialogos = nullptr;

} // namespace

IDialogos &Dialogos()
{
    static DialogosReais reais;
    return g_dialogos ? *g_dialogos : reais;
}

void DefinirDialogos(IDialogos *dialogos)
{
    // Only the pointer is kept: the caller still owns the object and must reset this with nullptr
    // before destroying it.
    g_dialogos = dialogos;
}

void DefinirJanelaSelecaoPasta(TJanelaSelecaoPasta janela)
{
    g_janelaSelecaoPasta = std::move(janela);
}
