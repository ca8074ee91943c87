/*
 * Sends HTTP requests and blocks the calling thread in a local event loop until the reply is
 * complete, too late or too large. Get and Post both end in Executar, which uses the credentials,
 * content type, limits and fields set on the object beforehand. Transport failures are thrown as
 * EKVRestAPI, while an HTTP error status comes back in StatusCode for the caller to judge. The
 * free functions choose the service addresses, and ConsultarAtualizacaoServico combines them with
 * the client to read update information, turning exceptions into a logged false. The default time
 * limit is shared by the whole process.
 */
#include "core/uKVRestAPI.h"

#include "core/uErros.h"
#include "core/uLog.h"
#include "platform/VersionInfo.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <cmath>

namespace {

constexpr int TempoLimiteInicial = 15000;
int g_tempoLimitePadrao = TempoLimiteInicial;

// Used when the environment variable read by EnderecoServico is absent or refused.
const char *const EnderecoServicoFixo = "https://api.corvane.com.br";
const char *const UsuarioServico = "corvane";
const char *const SenhaServico = "4E7B2C19-A8D3-4F60-9B15-C2E8D7A3F041";

const char *const SiteFabricanteFixo = "https://www.corvane.com.br";

} // namespace

bool HostLocal(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress endereco(host);
    return !endereco.isNull() && endereco.isLoopback();
}

// Plain http is accepted only for this machine, where the traffic does not leave it. Executar
// relies on this before sending credentials, and the address checks further down use the same
// rule.
bool EnderecoSeguro(const QUrl &url)
{
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("https"))
        return true;
    return esquema == QLatin1String("http") && HostLocal(url);
}

bool MesmaOrigem(const QUrl &a, const QUrl &b)
{
    const auto porta = [](const QUrl &u) { return u.port(u.scheme().toLower() == QLatin1String("https") ? 443 : 80); };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && porta(a) == porta(b);
}

// TempoLimite is copied here, so a later DefinirTempoLimitePadrao does not change an existing
// object that keeps a positive limit. Qt requires the manager to be used in the thread that
// created it.
TKVRestAPI::TKVRestAPI()
    : TempoLimite(g_tempoLimitePadrao)
    , FHTTPServer(std::make_unique<QNetworkAccessManager>())
{
    // Redirects stay on the same origin, so the Authorization header never reaches another host.
    FHTTPServer->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

TKVRestAPI::~TKVRestAPI() = default;

// Order and repeated names are kept. Only Post sends the fields, and Executar does not clear them,
// so a second Post on the same object sends them again.
void TKVRestAPI::AddField(const QString &Field, const QString &Value)
{
    FCampos.append({Field, Value});
}

int TKVRestAPI::TempoLimitePadrao()
{
    return g_tempoLimitePadrao;
}

// Zero or a negative value restores the initial 15000 ms, so the default is never a limit that
// expires at once.
void TKVRestAPI::DefinirTempoLimitePadrao(int ms)
{
    g_tempoLimitePadrao = ms > 0 ? ms : TempoLimiteInicial;
}

QByteArray TKVRestAPI::CodificarFormulario(const QList<QPair<QString, QString>> &campos)
{
    // QUrlQuery leaves "+" as is, which servers read as a space; encode every reserved byte.
    QByteArray corpo;
    for (const auto &campo : campos) {
        // Each pair adds at least "=", so an empty body means the first pair even when its name is
        // empty. The pairs ("a b", "1+1") and ("c", "") give a%20b=1%2B1&c=.
        if (!corpo.isEmpty())
            corpo += '&';
        corpo += QUrl::toPercentEncoding(campo.first);
        corpo += '=';
        corpo += QUrl::toPercentEncoding(campo.second);
    }
    return corpo;
}

// User "a" with password "b" gives "Basic YTpi". The receiver splits at the first colon, so the
// password may contain one but the user name may not.
QByteArray TKVRestAPI::CabecalhoBasic(const QString &usuario, const QString &senha)
{
    // Qt's own authenticator sends Latin-1; the service expects UTF-8.
    return "Basic " + QString(usuario + QLatin1Char(':') + senha).toUtf8().toBase64();
}

TKVRestAPIResponse TKVRestAPI::Get(const QString &UrlApi)
{
    return Executar(false, UrlApi);
}

TKVRestAPIResponse TKVRestAPI::Post(const QString &UrlApi)
{
    return Executar(true, UrlApi);
}

TKVRestAPIResponse TKVRestAPI::Executar(bool post, const QString &UrlApi)
{
    // StrictMode rejects a malformed address instead of repairing it, so the request goes to the
    // address given or nowhere.
    const QUrl url(UrlApi, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        throw EKVRestAPI("Endereço inválido: " + UrlApi.toStdString());
    // Checked before the request is built, so a refused address receives nothing.
    if (AuthorizationBasic.Enable && !EnderecoSeguro(url))
        throw EKVRestAPI("Credenciais recusadas em conexão não criptografada: " + UrlApi.toStdString());

    // A proxy from the environment must not intercept calls to this machine.
    FHTTPServer->setProxy(HostLocal(url) ? QNetworkProxy(QNetworkProxy::NoProxy) : QNetworkProxy());

    QNetworkRequest request(url);
    const QString tipo
        = FHeaderContentType.isEmpty() ? QStringLiteral("application/x-www-form-urlencoded") : FHeaderContentType;
    QByteArray cabecalhoTipo = tipo.toUtf8();
    // "application/json" becomes "application/json; charset=UTF-8"; a type that already names a
    // charset is left alone.
    if (!cabecalhoTipo.contains("charset"))
        cabecalhoTipo += "; charset=UTF-8";
    request.setRawHeader("Content-Type", cabecalhoTipo);
    request.setRawHeader("Accept-Charset", "UTF-8");
    if (AuthorizationBasic.Enable)
        request.setRawHeader("Authorization", CabecalhoBasic(AuthorizationBasic.UserName, AuthorizationBasic.Password));

    QNetworkReply *reply = post ? FHTTPServer->post(request, CodificarFormulario(FCampos)) : FHTTPServer->get(request);
    // Deletes the reply on every exit, throws included. It is declared before the loop, so the
    // loop dies first and takes with it the connections whose lambdas refer to locals.
    std::unique_ptr<QNetworkReply> dono(reply);

    bool esgotado = false;
    bool grande = false;
    QEventLoop loop;
    QTimer relogio;
    relogio.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The flag is set before abort() because aborting also emits finished; afterwards the flag is
    // what tells a timeout from an ordinary end.
    QObject::connect(&relogio, &QTimer::timeout, &loop, [&] {
        esgotado = true;
        reply->abort();
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 recebidos, qint64) {
        // A TamanhoMaximo of zero or less means no limit. Testing grande keeps a progress signal
        // raised during the abort from aborting again.
        if (TamanhoMaximo > 0 && recebidos > TamanhoMaximo && !grande) {
            grande = true;
            reply->abort();
            loop.quit();
        }
    });
    // A reply already finished may have no signal left to end the loop. The timer starts once and
    // covers the whole exchange, not the silence between blocks. User input is held back
    // meanwhile, so a click cannot re-enter the caller.
    if (!reply->isFinished()) {
        relogio.start(TempoLimite > 0 ? TempoLimite : g_tempoLimitePadrao);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        relogio.stop();
    }

    // The flags come before the reply's own error, since an aborted reply would report only a
    // cancellation.
    if (esgotado)
        throw EKVRestAPI("Tempo esgotado aguardando " + UrlApi.toStdString());
    // The buffered size is measured too, for a body that no progress signal caught.
    if (grande || (TamanhoMaximo > 0 && reply->bytesAvailable() > TamanhoMaximo))
        throw EKVRestAPI("Resposta maior que " + std::to_string(TamanhoMaximo) + " bytes de " + UrlApi.toStdString());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!reply->isFinished() || !status.isValid())
        throw EKVRestAPI(reply->errorString().toStdString());
    // A reply cut off after its status line is no reply: its body is incomplete.
    const QNetworkReply::NetworkError erro = reply->error();
    // Codes below ContentAccessDenied are connection and proxy errors. Those from it upwards
    // reflect an HTTP status, so a 404 passes and is returned with its body.
    if ((erro != QNetworkReply::NoError && erro < QNetworkReply::ContentAccessDenied)
        || erro == QNetworkReply::ProtocolFailure)
        throw EKVRestAPI(reply->errorString().toStdString());

    const QByteArray corpo = reply->readAll();
    // Qt does not always flag a connection closed before the announced length arrived.
    const QVariant anunciado = reply->header(QNetworkRequest::ContentLengthHeader);
    // With 1000 bytes announced and 640 read, the reply is refused. Encoded bodies are exempt
    // because Qt may have decompressed them, and their size then no longer matches the header.
    if (anunciado.isValid() && !reply->hasRawHeader("Content-Encoding") && corpo.size() < anunciado.toLongLong())
        throw EKVRestAPI("Resposta incompleta de " + UrlApi.toStdString());

    TKVRestAPIResponse resposta;
    resposta.StatusCode = status.toInt();
    resposta.DataString = QString::fromUtf8(corpo);
    return resposta;
}

// Trailing slashes are removed because callers append paths that begin with one. An empty,
// malformed or hostless value, or plain http to another machine, silently gives way to fixo.
QString EnderecoAmbiente(const char *variavel, const QString &fixo)
{
    QString endereco = qEnvironmentVariable(variavel).trimmed();
    while (endereco.endsWith(QLatin1Char('/')))
        endereco.chop(1);
    const QUrl url(endereco, QUrl::StrictMode);
    if (!endereco.isEmpty() && url.isValid() && !url.host().isEmpty() && EnderecoSeguro(url))
        return endereco;
    return fixo;
}

QString EnderecoServico()
{
    return EnderecoAmbiente("TAVOLITE_API_URL", QString::fromLatin1(EnderecoServicoFixo));
}

QString EnderecoSiteFabricante()
{
    return EnderecoAmbiente("TAVOLITE_SITE_URL", QString::fromLatin1(SiteFabricanteFixo));
}

QString EmailContatoFabricante()
{
    return QStringLiteral("contato@corvane.com.br");
}

TKVRestAPIAuthorizationBasic AutenticacaoServico()
{
    return {true, QString::fromLatin1(UsuarioServico), QString::fromLatin1(SenhaServico)};
}

// The first form that yields a valid date wins, and the day-first one comes last: 03/05/2024 is 3
// May. A time is dropped without zone conversion. Text that fits no form gives an invalid QDate,
// which the caller must test.
QDate LerDataServico(const QString &texto)
{
    const QString t = texto.trimmed();
    QDate data = QDate::fromString(t, Qt::ISODate);
    if (!data.isValid()) {
        const QDateTime momento = QDateTime::fromString(t, Qt::ISODateWithMs);
        data = momento.isValid() ? momento.date() : QDate();
    }
    if (!data.isValid())
        data = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss")).date();
    if (!data.isValid())
        data = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return data;
}

// info is written only after every check has passed, so false leaves it as it was. Each failure is
// logged here, and the caller learns only that there is no answer.
bool ConsultarAtualizacaoServico(TInfoAtualizacaoServico &info)
{
    const QString oQue = QStringLiteral("Consulta de atualização");
    const auto invalida = [&] {
        RegistrarFalha(lcCore(), oQue, QStringLiteral("a resposta do servidor está incompleta ou inválida"));
        return false;
    };
    try {
        TKVRestAPI api;
        api.AuthorizationBasic = AutenticacaoServico();
        api.SetHeaderContentType(QStringLiteral("application/json"));
        const TKVRestAPIResponse resposta
            = api.Get(EnderecoServico() + "/v1/software/info/update/" + VersionInfoValue(QStringLiteral("SoftwareID")));
        // Only 201 is accepted; even a 200 is logged as a failure.
        if (resposta.StatusCode != 201) {
            RegistrarFalha(lcCore(), oQue,
                           QStringLiteral("o servidor respondeu com o código %1").arg(resposta.StatusCode));
            return false;
        }

        const QJsonDocument doc = QJsonDocument::fromJson(resposta.DataString.toUtf8());
        // Text that is not JSON gives an empty object, so it fails the isObject test below without
        // a separate parse check.
        const QJsonValue software = doc.object().value(QLatin1String("software"));
        if (!software.isObject())
            return invalida();
        const QJsonObject obj = software.toObject();

        const QJsonValue data = obj.value(QLatin1String("date"));
        const QJsonValue url = obj.value(QLatin1String("url_update"));
        const QJsonValue codigo = obj.value(QLatin1String("code"));
        const QJsonValue versao = obj.value(QLatin1String("version"));
        if (!data.isString() || !url.isString() || !versao.isString())
            return invalida();

        int valorCodigo = 0;
        // The code may arrive as a number or as text. 12 and " 12 " both give 12; 12.5 and
        // 3000000000 are refused, the latter because converting a double outside int's range is
        // undefined.
        if (codigo.isDouble()) {
            const double d = codigo.toDouble();
            if (d != std::floor(d) || std::abs(d) > 2147483647.0)
                return invalida();
            valorCodigo = static_cast<int>(d);
        } else if (codigo.isString()) {
            bool ok = false;
            valorCodigo = codigo.toString().trimmed().toInt(&ok);
            if (!ok)
                return invalida();
        } else {
            return invalida();
        }

        const QDate dataVersao = LerDataServico(data.toString());
        if (!dataVersao.isValid())
            return invalida();
        // The setup file is run as downloaded: only from an encrypted address.
        const QUrl urlSetup(url.toString(), QUrl::StrictMode);
        if (!urlSetup.isValid() || urlSetup.host().isEmpty() || !EnderecoSeguro(urlSetup))
            return invalida();

        info.Data = dataVersao;
        info.URLUpdate = url.toString();
        info.Codigo = valorCodigo;
        info.Versao = versao.toString();
        return true;
    } catch (const std::exception &e) {
        RegistrarFalha(lcCore(), oQue, CausaErro(e));
        return false;
    }
}
