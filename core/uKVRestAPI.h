#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <stdexcept>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

struct TKVRestAPIAuthorizationBasic
{
    bool Enable = false;
    QString UserName;
    QString Password;
};

struct TKVRestAPIResponse
{
    int StatusCode = 0; // HTTP status of the reply
    QString DataString; // body decoded as UTF-8
};

// No reply at all: name resolution, refused connection, TLS failure, time-out, bad address.
class EKVRestAPI : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One synchronous request (one object per request). An HTTP error status comes back as a
// status code; a call that gets no reply throws EKVRestAPI. While waiting, the window keeps
// painting but user input waits, so a click cannot start a second call underneath this one.
class TKVRestAPI
{
public:
    TKVRestAPI();
    ~TKVRestAPI();
    TKVRestAPI(const TKVRestAPI &) = delete;
    TKVRestAPI &operator=(const TKVRestAPI &) = delete;

    void AddField(const QString &Field, const QString &Value);

    // Empty means "application/x-www-form-urlencoded".
    QString HeaderContentType() const { return FHeaderContentType; }
    void SetHeaderContentType(const QString &valor) { FHeaderContentType = valor; }

    TKVRestAPIResponse Get(const QString &UrlApi);
    TKVRestAPIResponse Post(const QString &UrlApi); // sends the fields as a URL-encoded form

    TKVRestAPIAuthorizationBasic AuthorizationBasic;

    // Longest wait for a whole call, in milliseconds (starts at the default below).
    int TempoLimite;
    // Largest reply body accepted, in bytes: a larger one is cut off and the call throws.
    qint64 TamanhoMaximo = 4 * 1024 * 1024;

    static int TempoLimitePadrao();
    static void DefinirTempoLimitePadrao(int ms); // 0 or less restores 15 s

    // The form body exactly as sent: every reserved byte of the UTF-8 text percent-encoded
    // ("+" as %2B, space as %20).
    static QByteArray CodificarFormulario(const QList<QPair<QString, QString>> &campos);
    static QByteArray CabecalhoBasic(const QString &usuario, const QString &senha);

private:
    TKVRestAPIResponse Executar(bool post, const QString &UrlApi);

    QString FHeaderContentType;
    QList<QPair<QString, QString>> FCampos;
    std::unique_ptr<QNetworkAccessManager> FHTTPServer;
};

// The maker's web service, shared by all of the maker's products (SoftwareID tells them apart).

// HTTPS address built in; the variable TAVOLITE_API_URL replaces it with another HTTPS address
// or a plain-HTTP address on this machine (tests). Anything else is ignored.
QString EnderecoServico();
// The address in the environment variable (trailing "/" dropped) when it is an HTTPS address or
// a plain-HTTP address on this machine; otherwise the built-in address.
QString EnderecoAmbiente(const char *variavel, const QString &fixo);
TKVRestAPIAuthorizationBasic AutenticacaoServico();
// The maker's site (the update history page); TAVOLITE_SITE_URL replaces it as above.
QString EnderecoSiteFabricante();
QString EmailContatoFabricante();

// "localhost" or a loopback address.
bool HostLocal(const QUrl &url);
// Credentials, e-mails and programs only travel encrypted; plain HTTP is only for this machine.
bool EnderecoSeguro(const QUrl &url);
// Same scheme, host and port.
bool MesmaOrigem(const QUrl &a, const QUrl &b);

// Reply of the update-information call.
struct TInfoAtualizacaoServico
{
    QDate Data;
    QString URLUpdate;
    int Codigo = 0;
    QString Versao;
};

// Update information of this program. True only for status 201 with a complete "software"
// object (and a setup address we can trust); false on any failure, never throws.
bool ConsultarAtualizacaoServico(TInfoAtualizacaoServico &info);

// Accepted forms of the reply's "date": yyyy-MM-dd, ISO date-time, dd/MM/yyyy.
QDate LerDataServico(const QString &texto);
