#include "core/uDialogos.h"

#include <QFileDialog>

namespace {

class DialogosReais : public IDialogos
{
public:
    bool SelecionarPasta(QWidget *pai, const QString &titulo, const QString &inicial, QString &escolhida) override
    {
        QFileDialog dlg(pai, titulo, inicial);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly, true);
        dlg.setFilter(dlg.filter() | QDir::Hidden);
        dlg.setLabelText(QFileDialog::Accept, QStringLiteral("OK"));
        dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return false;
        escolhida = dlg.selectedFiles().constFirst();
        return true;
    }
    bool AbrirArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) override
    {
        const QString f = QFileDialog::getOpenFileName(pai, titulo, arquivo, filtro);
        if (f.isEmpty())
            return false;
        arquivo = f;
        return true;
    }
    bool SalvarArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) override
    {
        const QString f = QFileDialog::getSaveFileName(pai, titulo, arquivo, filtro);
        if (f.isEmpty())
            return false;
        arquivo = f;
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
