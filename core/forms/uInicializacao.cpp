#include "core/forms/uInicializacao.h"

#include "core/dtmPrincipal.h"
#include "core/forms/frmSplash.h"
#include "core/forms/frmTavoliteApp.h"
#include "core/forms/uFormulariosNucleo.h"
#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uReiniciar.h"
#include "core/uRestauracaoBackup.h"
#include "core/uTemplates.h"
#include "platform/DeferredPlugins.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

// A restore cut off in an earlier run is finished or undone before the database is opened, and
// the user is told which.
void ResolverRestauracaoInterrompida()
{
    const TRestauracaoPendente pendente = ResolverRestauracaoPendente();
    if (!pendente.Havia)
        return;
    if (pendente.Concluida
        && QDir::cleanPath(pendente.PastaDados)
            != QDir::cleanPath(QFileInfo(ConfigSys().DirDocGeral).canonicalFilePath())
        && QDir::cleanPath(pendente.PastaDados) != QDir::cleanPath(ConfigSys().DirDocGeral)) {
        ConfigSys().DirDocGeral = ComSeparador(pendente.PastaDados);
        if (ConfigSys().SalvarConfig(false))
            ConfigSys().CarregarConfig(false);
    }
    TKVMsgBox::Msg(QStringLiteral("Restaurar Backup"), pendente.Mensagem, pendente.Falhou ? msgErro : msgAtencao);
}

} // namespace

int ExecutarPrograma()
{
    // No plugin folder is looked through before the first dialog is on the screen; the main
    // window resumes the scan once it has been (TTavoliteApp::CarregarImagensFundo). The style,
    // which may come from a plugin, is made first.
    QApplication::style();
    const DeferredPluginScan pluginsAdiados;
    QApplication::setApplicationName(QStringLiteral("Tavolite"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavolite"));
    dtmPrincipal();
    InstalarJanelasNucleo();
    // Forms of this layer the main window opens by name; later layers register theirs in main().
    RegistrarFormulariosNucleo();

    auto splash = std::make_unique<TFormSplash>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    ConfigSys().CarregarConfig(false);
    ResolverRestauracaoInterrompida();
    RemoverSobrasBackup(ConfigSys().DiretorioBackup, DiretorioSistema(dsTemp));
    InstalarTemplates();
    TConexaoBD &conexao = ConexaoBD();
    conexao.Banco = QStringLiteral("BD");
    conexao.Senha = QString::fromLatin1(SenhaBancoDados);
    conexao.ArquivoDados = ConfigSys().DiretorioBD + QString::fromLatin1(NomeArquivoBD);

    if (QFileInfo::exists(conexao.ArquivoDados)) {
        if (conexao.ConectarBD()) {
            auto principal = std::make_unique<TTavoliteApp>();
            splash.reset();
            principal->setWindowTitle(QStringLiteral("Tavolite"));
            principal->Iniciar();
            const int codigo = QApplication::exec();
            conexao.DesconectarBD();
            return codigo;
        }
        splash.reset();
        resumePluginScan();
        // The precise reason is in the log already (ConectarBD wrote it).
        MsgFalha(lcCore(), QStringLiteral("Banco de Dados"), QStringLiteral("Ocorreu um erro na conexão com o banco."),
                 conexao.UltimoErro());
        return 1;
    }

    resumePluginScan();
    TKVMsgBox::Msg(
        QStringLiteral("Banco de Dados"),
        QStringLiteral("O arquivo de banco de dados não foi encontrado. Selecione o novamente a pasta doc_geral."),
        msgErro);
    QString pasta = ConfigSys().DirDocGeral;
    if (!dtmPrincipal().RzSelDirDocGeral.Execute(splash.get(), pasta))
        return 0;
    ConfigSys().DirDocGeral = pasta;
    ConfigSys().SalvarConfig(false);
    ReiniciarSistema();
    return 0;
}
