#include "core/uDialogos.h"

#include "core/forms/frmSelecaoPasta.h"
#include "core/uFormularioModal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace {

class DialogosReais : public IDialogos
{
public:
    bool SelecionarPasta(QWidget *pai, const QString &titulo, const QString &inicial, QString &escolhida) override
    {
        TFormSelecaoPasta form(pai);
        if (!titulo.isEmpty())
            form.LblDescricao->setText(titulo);
        // Opened at the folder asked for or, when it is gone, at the nearest folder above it.
        QString pasta = inicial.isEmpty() ? QDir::homePath() : QDir::cleanPath(inicial);
        while (!form.DefinirPastaInicial(pasta)) {
            const QString acima = QFileInfo(pasta).path();
            if (acima == pasta || acima.isEmpty())
                break;
            pasta = acima;
        }
        if (ExecutarModal(form) != QDialog::Accepted || form.PastaSelecionada.isEmpty())
            return false;
        escolhida = form.PastaSelecionada;
        return true;
    }
    bool AbrirArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) override
    {
        QFileDialog dlg(pai, titulo, arquivo, filtro);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
        return Executar(dlg, arquivo);
    }
    bool SalvarArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) override
    {
        QFileDialog dlg(pai, titulo, arquivo, filtro);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        return Executar(dlg, arquivo);
    }

private:
    static bool Executar(QFileDialog &dlg, QString &arquivo)
    {
        dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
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
    g_dialogos = dialogos;
}
