/*
 * Runs the update check as one sequence in which each stage can end it with a result: the right,
 * the server query, the version comparison and the user's answer. Only after a yes do the history
 * and download dialogs open, and the download is fed from the same object that LoadInfoTodos
 * filled. The mode changes only how a refusal or a failed query is reported.
 */
#include "core/forms/uVerificarAtualizacao.h"

#include "core/forms/frmHistoricoAtualizacao.h"
#include "core/forms/frmUpdate.h"
#include "core/uAbrirArquivo.h"
#include "core/uAtualizacaoSistema.h"
#include "core/uConexaoBD.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/VersionInfo.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString Titulo = QStringLiteral("Atualização");
} // namespace

TResultadoAtualizacao VerificarAtualizacao(QWidget *pai, TModoVerificacao modo)
{
    // The right is tested here first at start-up so that a refusal goes to the log; at start-up,
    // PermissaoConcedida below is reached only by a user who passed this test.
    if (modo == mvInicio && !UsuarioLogado().VerificarPermissao(paSistemaAtualizacoes)) {
        RegistrarFalha(lcForms(), QStringLiteral("Verificação de atualizações ao iniciar"),
                       QStringLiteral("o usuário %1 não tem acesso às atualizações").arg(UsuarioLogado().Usuario));
        return raRecusada;
    }
    if (!PermissaoConcedida(paSistemaAtualizacoes))
        return raRecusada;

    TAtualizacaoSistema atualizacao;
    {
        TLoading espera;
        espera.Show(Titulo, QStringLiteral("Conectando ao servidor. Aguarde ..."));
        if (!atualizacao.LoadInfoTodos()) {
            // The wait window closes before the error box opens.
            espera.Close();
            // At login the cause is already in the log, kept by the service call.
            if (modo == mvComando)
                MsgFalha(Titulo, QStringLiteral("Aconteceu um erro ao conectar ao servidor. Tente novamente!"),
                         UltimaFalha());
            return raFalhou;
        }
        espera.Close();
    }

    // A value that is not a number becomes 0 here.
    const int esperada = VersionInfoValue(QStringLiteral("CodeVersionBD")).toInt();
    const int instalada = TConexaoBD::VersaoInstaladaBD();
    if (!AtualizacaoDisponivel(atualizacao.CodigoVersaoServer(), atualizacao.CodigoVersaoAtual(), esperada,
                               instalada))
        return raNadaNovo;

    // A refused offer gives the same result as a finished download, so the caller learns only that
    // the user was asked.
    if (TKVMsgBox::Msg(Titulo,
                       PerguntaAtualizacao(esperada == instalada, atualizacao.VersaoServer(),
                                           atualizacao.DataVersaoServer()),
                       msgInterrogacao)
        != msgRSim)
        return raOferecida;

    {
        TFormHistoricoAtualizao historico(pai);
        historico.TipoAtualizacao = atServer;
        ExecutarModal(historico);
    }
    TFormUpdate download(pai);
    download.DataVersao = atualizacao.DataVersaoServer();
    download.Versao = atualizacao.VersaoServer();
    download.UrlDownload = atualizacao.URLDownloadServer();
    ExecutarModal(download);
    const QString setup = ArquivoSetupAtualizacao();
    // The file must also exist, because the message names it and its folder is opened next.
    if (download.Completado && QFileInfo::exists(setup)) {
        // The setup is a Windows installer: here it is handed to the user instead of run.
        TKVMsgBox::Msg(Titulo,
                       QStringLiteral("A atualização da versão #1 foi baixada e salva em:\r\n\r\n#2\r\n\r\n"
                                      "Feche o Tavolite e instale a atualização a partir dessa pasta."),
                       msgInformacao, {atualizacao.VersaoServer(), QDir::toNativeSeparators(setup)});
        AbridorArquivos().Abrir(QFileInfo(setup).absolutePath());
    }
    return raOferecida;
}
