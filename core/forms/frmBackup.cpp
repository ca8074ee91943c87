/*
 * Runs the system backup from a dialog and logs its progress. It starts by the button or, when
 * BackupAutomatico is 1, by itself once the window is up; both ways lead to RealizarBackup. That
 * method disconnects the database, runs the backup, and reconnects whether it worked or not before
 * telling the user the result. The ZpFg methods turn file events into log lines and share
 * UltimoArquivo to avoid repeating a file.
 */
#include "core/forms/frmBackup.h"

#include "core/dtmPrincipal.h"
#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSystemLog.h"
#include "core/uLoginAcesso.h"
#include "core/uRelogio.h"
#include "platform/ImageList.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
const QString Titulo = QStringLiteral("Backup");
} // namespace

TFormBackup::TFormBackup(QWidget *parent)
    : TFormBaseBackup(parent, "PbBackup", QStringLiteral("Iniciar Backup"))
{
    setObjectName(QStringLiteral("FormBackup"));
    LblTitulo->setText(QStringLiteral("Backup"));
    LblDescricao->setText(QStringLiteral("Realiza o backup dos arquivos importantes do sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("img64_backup")));
    HelpContext = 112;
    PbBackup = Barra;
    connect(BtnIniciar, &QPushButton::clicked, this, &TFormBackup::BtnIniciarClick);
}

void TFormBackup::FormShow()
{
    TFormBaseBackup::FormShow();
    // Started once the window is up, so the user sees the log from its first line.
    if (!FAtivado) {
        FAtivado = true;
        // A zero timer fires only when control is back in the event loop, after the show has
        // finished.
        QTimer::singleShot(0, this, &TFormBackup::FormActivate);
    }
}

void TFormBackup::FormActivate()
{
    // Checked again here because the window may have been closed, or a run started, between the
    // timer being set and firing.
    if (BackupAutomatico != 1 || !isVisible() || Executando())
        return;
    if (!ConexoesLivres())
        return;
    RealizarBackup();
}

void TFormBackup::BtnIniciarClick()
{
    if (Executando() || !ConexoesLivres())
        return;
    // Tested before RealizarBackup, so a missing folder is reported while the database is still
    // connected.
    if (!QFileInfo(ConfigSys().DiretorioBackup).isDir()) {
        TKVMsgBox::Msg(Titulo,
                       QStringLiteral("O diretório #1 não existe. Por favor, corrija em Configurações na aba Sistema."),
                       msgAtencao, {QStringLiteral("de backup")});
        return;
    }
    RealizarBackup();
}

void TFormBackup::RealizarBackup()
{
    // Cleared first, so a failed second run does not keep the success of an earlier one.
    Concluido = false;
    CriarLog();
    Iniciando();
    // Must come before the files are read, so that this program's own connection is not using the
    // database during the backup.
    ConexaoBD().DesconectarBD();
    LogProgresso->StartJob();
    LogProgresso->Job(QStringLiteral("Desconectando banco de dados"));
    LogProgresso->EndJob();

    const TConfigSys &c = ConfigSys();
    TBackupSistema backup;
    backup.Configurar(c, ConexaoBD().ArquivoDados, Agora());
    LogProgresso->StartJob();
    LogProgresso->Job(QStringLiteral("Iniciando Backup - ") + backup.TextoDataHora);
    LogProgresso->EndJob();
    LogProgresso->StartJob();
    // The lambda holds backup by reference and Erros is read right after this call, so the work
    // has to be finished when ExecutarArquivo returns.
    ExecutarArquivo([&backup](const TEventosArquivo &eventos) {
        backup.Eventos = eventos;
        backup.Executar();
    });
    LogProgresso->EndJob();

    // One error is enough to count the whole backup as failed; ArquivoBackup then keeps its former
    // value.
    const bool sucesso = backup.Erros == 0;
    if (sucesso) {
        ArquivoBackup = backup.Arquivo;
        LogProgresso->StartJob();
        LogProgresso->Job(QStringLiteral("Backup realizado com sucesso"));
        LogProgresso->AddSubJob(QStringLiteral("Arquivo: ") + QFileInfo(backup.Arquivo).fileName(), mSuccess,
                                stChecked);
        LogProgresso->AddSubJob(QStringLiteral("Diretório: ") + c.DiretorioBackup, mSuccess, stChecked);
        LogProgresso->EndJob();
        UsuarioLogado().GravarUltimoBk();
    }

    LogProgresso->StartJob();
    LogProgresso->Job(QStringLiteral("Conectar banco de dados"));
    LogProgresso->AddSubJob(QStringLiteral("Conectando ao banco de dados"), mWarning, stProcess);
    // Outside the success test on purpose: the program needs its database back after a failure
    // too.
    ReconectarBD();
    LogProgresso->EndJob();
    Terminado();

    if (sucesso) {
        Concluido = true;
        TKVMsgBox::Msg(Titulo, QStringLiteral("O backup foi realizado com sucesso."), msgAtencao);
        // Queued, so the dialog is accepted only after this method has returned to the event loop.
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
    } else {
        MsgFalha(Titulo, QStringLiteral("O backup não foi concluído e nenhum arquivo foi gravado. Veja no quadro o que falhou."),
                 backup.Causa);
    }
}

void TFormBackup::ZpFgZipFileProgress(const QString &nome)
{
    // Consecutive reports of one file give a single line: a.txt, a.txt, b.txt logs two. A name
    // ending in "/" has no file name and logs nothing, but is still remembered.
    if (nome != UltimoArquivo && !QFileInfo(nome).fileName().isEmpty())
        LogProgresso->AddSubJob(QStringLiteral("Adicionando o arquivo ") + nome, mSuccess, stChecked);
    UltimoArquivo = nome;
}

void TFormBackup::ZpFgZipProcessFileFailure(const QString &nome)
{
    // Also for the file just reported as being added: its failure must show.
    LogProgresso->AddSubJob(QStringLiteral("O processo falhou com o arquivo ") + nome, mError, stFailed);
    // Remembered so that a further progress report for this file does not log it as added after
    // the failure.
    UltimoArquivo = nome;
}
