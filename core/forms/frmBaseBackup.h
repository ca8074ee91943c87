#pragma once

#include "core/forms/frmBaseTarefa.h"
#include "core/uBackupSistema.h"

#include <functional>
#include <memory>

class HtmlPanel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class TSytemLog;

// What the backup and the restore windows share: the start button, the progress bar, the live
// log and help; the connection guard; the archive work on a thread of its own while the window
// paints and its log scrolls (the start button stays disabled and the window cannot be closed
// until it ends); reopening the connection with its log line.
class TFormBaseBackup : public TFormBaseTarefa
{
    Q_OBJECT
public:
    QPushButton *BtnIniciar = nullptr;
    HtmlPanel *HTMLPanelLog = nullptr;
    QPushButton *BtnAjuda = nullptr;

    std::unique_ptr<TSytemLog> LogProgresso;
    QString UltimoArquivo; // last file named in the log

    // The archiver's overall progress: the bar shows the percentage.
    void ZpFgZipOverallProgress(int percentual);

protected:
    TFormBaseBackup(QWidget *parent, const char *nomeBarra, const QString &textoIniciar);
    ~TFormBaseBackup() override;

    QProgressBar *Barra = nullptr; // the subclass's named progress bar
    QVBoxLayout *LayoutCampos = nullptr; // the subclass's fields, above the progress bar

    bool ConexoesLivres();
    // A new log on HTMLPanelLog, scrolling to each new line.
    void CriarLog();
    // Runs trabalho off the user-interface thread; the events it is given reach the window in
    // order (file lines through ArquivoProcessado and FalhaArquivo).
    void ExecutarArquivo(const std::function<void(const TEventosArquivo &)> &trabalho);
    // Opens the connection again; writes "Conectando com sucesso ... OK" or "Erro na conexão".
    bool ReconectarBD();
    void Iniciando();
    void Terminado();

    virtual void ArquivoProcessado(const QString &nome) = 0;
    virtual void FalhaArquivo(const QString &nome) = 0;
};
