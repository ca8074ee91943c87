/*
 * Finds out whether an update should be offered and words the question for the user. This
 * program's build comes from its version block and the newest release from the web service, and
 * LoadInfoTodos reads them in that order. The comparison and the question are free functions over
 * plain values, so they need no loaded object.
 */
#include "core/uAtualizacaoSistema.h"

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVMsgBox.h"
#include "core/uKVRestAPI.h"
#include "core/uLog.h"
#include "platform/VersionInfo.h"

bool TAtualizacaoSistema::LoadInfoAtual()
{
    bool ok = false;
    const int codigo = VersionInfoValue(QStringLiteral("CodeVersion")).trimmed().toInt(&ok);
    if (!ok) {
        RegistrarFalha(lcCore(), QStringLiteral("Versão deste programa"),
                       QStringLiteral("o código de versão \"%1\" não é um número")
                           .arg(VersionInfoValue(QStringLiteral("CodeVersion"))));
        return false;
    }
    // Reached only with a valid number, so a failed read leaves the earlier values in place.
    FCodigoVersaoAtual = codigo;
    FDataVersaoAtual = VersionInfoValue(QStringLiteral("DateVersion"));
    return true;
}

bool TAtualizacaoSistema::LoadInfoServer()
{
    TInfoAtualizacaoServico info;
    if (!ConsultarAtualizacaoServico(info))
        return false;
    FCodigoVersaoServer = info.Codigo;
    FDataVersaoServer = LocaleBR().toString(info.Data, QLocale::ShortFormat);
    FVersaoServer = info.Versao;
    FURLDownloadServer = info.URLUpdate;
    return true;
}

bool TAtualizacaoSistema::LoadInfoTodos()
{
    return LoadInfoAtual() && LoadInfoServer();
}

bool AtualizacaoDisponivel(int codigoServer, int codigoAtual, int estruturaEsperada, int estruturaInstalada)
{
    // The structure test is an inequality, not an order: equal builds with structures 7 expected
    // and 8 installed still give true.
    return codigoServer > codigoAtual || estruturaEsperada != estruturaInstalada;
}

QString PerguntaAtualizacao(bool mesmaEstrutura, const QString &versao, const QString &data)
{
    const QString texto = mesmaEstrutura
        ? QStringLiteral("Já está disponível a versão #1, lançada em #2. Deseja atualizar?")
        : QStringLiteral("Existe uma atualização para a estrutura da sua base de dados, presente na versão #1, "
                         "lançada no dia #2. \r\n\r\nDeseja atualizar?");
    // The list's order matters: versao fills #1 and data fills #2 in both texts.
    return TKVMsgBox::PreencherArgumentos(texto, {versao, data});
}

QString ArquivoSetupAtualizacao()
{
    return DiretorioSistema(dsTemp) + QStringLiteral("tavolite_setup.exe");
}
