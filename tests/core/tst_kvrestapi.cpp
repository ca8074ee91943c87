/*
 * Runs the REST client, and the e-mail and update services built on it, against a local HTTP
 * server object, then checks both what the server received and what the caller got back. The
 * service functions take their address from an environment variable, so a test points that
 * variable at its own server before calling them, and cleanup removes it again. A transport
 * failure leaves the client as an EKVRestAPI exception, while the service functions turn the same
 * failure into a false return. The last group of tests checks that a password sent by e-mail does
 * not come back into the log or the failure text through the server's reply.
 */
#include "core/uEmailServico.h"
#include "core/uErros.h"
#include "core/uKVRestAPI.h"
#include "core/uRecuperarSenha.h"
#include "platform/VersionInfo.h"
#include "tests/support/LimitesTeste.h"
#include "tests/support/LogTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/ServidorHttpTeste.h"

#include <QRegularExpression>
#include <QTimer>

// The valid update reply shared by atualizacao_data and atualizacaoPedido. Both tests compare
// against the values written here (5 February 2023, code 19, version 1.0.19 and the setup
// address), so a change here must be repeated in their checks.
static const QByteArray RespostaAtualizacao
    = R"({"software":{"date":"2023-02-05","url_update":"https://www.corvane.com.br/setup/tavolite_setup.exe",)"
      R"("code":19,"version":"1.0.19"}})";

// Qt Test runs init and cleanup around each test function, and once per row where a slot ending in
// _data supplies rows. A row therefore starts with the default time limit and without the service
// variable, whatever the row before it did.
class TestKVRestAPI : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Sets a limit for clients created later, so a call that gets no answer ends as a failed test
    // instead of stalling the run. servidorMudoEsgotaTempo lowers it in its own body, and this
    // line restores it for the next test.
    void init() { TKVRestAPI::DefinirTempoLimitePadrao(5000); }
    void cleanup()
    {
        // The environment belongs to the whole process. A value left behind would send later
        // service calls to a server object that no longer exists, and credenciaisSoComCriptografia
        // relies on the variable being absent. Cleanup also runs when a check fails halfway
        // through a test.
        qunsetenv("TAVOLITE_API_URL");
        TKVRestAPI::DefinirTempoLimitePadrao(0);
    }

    void getComAutenticacaoUtf8();
    void semAutenticacaoNaoHaCabecalho();
    void postFormularioCodificado();
    void codificacaoReservados();
    void statusEBody_data();
    void statusEBody();
    void email_data();
    void email();
    void emailPedido();
    void respostaRegistradaSemEnviados_data();
    void respostaRegistradaSemEnviados();
    void emailEcoadoNaoLevaSenhaAoLog();
    void atualizacao_data();
    void atualizacao();
    void atualizacaoPedido();
    void datasServico_data();
    void datasServico();
    void servidorMudoEsgotaTempo();
    void conexaoRecusada();
    void respostaCortada();
    void credenciaisSoComCriptografia();
    void enderecoServico_data();
    void enderecoServico();
};

void TestKVRestAPI::getComAutenticacaoUtf8()
{
    ServidorHttpTeste srv;
    // The accented letters take two bytes each in UTF-8, so decoding the reply as Latin-1 would
    // break the DataString comparison below.
    srv.corpo = QStringLiteral(R"({"texto":"ação"})").toUtf8();
    TKVRestAPI api;
    // The colon inside the password is deliberate: Basic authentication separates user from
    // password at the first colon, so later ones belong to the password and must be sent
    // unchanged.
    api.AuthorizationBasic = {true, QStringLiteral("usuário"), QStringLiteral("sênha:1")};
    api.SetHeaderContentType(QStringLiteral("application/json"));
    const TKVRestAPIResponse r = api.Get(srv.endereco() + "/v1/teste?x=1");

    // No status was set on the server here, so 201 is what it answers unless a test chooses
    // another.
    QCOMPARE(r.StatusCode, 201);
    QCOMPARE(r.DataString, QStringLiteral(R"({"texto":"ação"})"));
    QCOMPARE(srv.pedidos.size(), 1);
    const PedidoRecebido &p = srv.pedidos[0];
    QCOMPARE(p.metodo, QByteArray("GET"));
    QCOMPARE(p.caminho, QByteArray("/v1/teste?x=1"));
    QCOMPARE(p.cabecalhos.value("authorization"), "Basic " + QStringLiteral("usuário:sênha:1").toUtf8().toBase64());
    QVERIFY(p.cabecalhos.value("content-type").startsWith("application/json"));
    QVERIFY(p.corpo.isEmpty());
}

void TestKVRestAPI::semAutenticacaoNaoHaCabecalho()
{
    ServidorHttpTeste srv;
    TKVRestAPI api;
    // User and password are filled in but Enable keeps its default of false. The flag alone
    // decides whether the header goes out, so leftover credentials must not reach the server with
    // either GET or POST.
    api.AuthorizationBasic.UserName = QStringLiteral("alguem");
    api.AuthorizationBasic.Password = QStringLiteral("segredo");
    QVERIFY(!api.AuthorizationBasic.Enable);
    api.Get(srv.endereco() + "/a");
    api.Post(srv.endereco() + "/b");
    QCOMPARE(srv.pedidos.size(), 2);
    for (const auto &p : srv.pedidos)
        QVERIFY(!p.cabecalhos.contains("authorization"));
}

void TestKVRestAPI::postFormularioCodificado()
{
    ServidorHttpTeste srv;
    TKVRestAPI api;
    api.AuthorizationBasic = {true, QStringLiteral("u"), QStringLiteral("p")};
    // Holds the characters that would break a form if sent raw: a plus, an ampersand, an equals
    // sign, a space and a non-ASCII letter.
    const QString valor = QStringLiteral("a+b&c=d ç");
    api.AddField(QStringLiteral("campo"), valor);
    api.AddField(QStringLiteral("nome com espaço"), QStringLiteral("<b>Olá</b>\r\nlinha 2"));
    api.AddField(QStringLiteral("vazio"), QString());
    const TKVRestAPIResponse r = api.Post(srv.endereco() + "/v1/form");

    QCOMPARE(r.StatusCode, 201);
    QCOMPARE(srv.pedidos.size(), 1);
    const PedidoRecebido &p = srv.pedidos[0];
    QCOMPARE(p.metodo, QByteArray("POST"));
    QCOMPARE(p.caminho, QByteArray("/v1/form"));
    QVERIFY(p.cabecalhos.value("content-type").startsWith("application/x-www-form-urlencoded"));
    QCOMPARE(p.cabecalhos.value("authorization"), "Basic " + QByteArray("u:p").toBase64());
    // Traces the whole value: + becomes %2B, & becomes %26, = becomes %3D, the space becomes %20
    // and ç becomes its two UTF-8 bytes, %C3%A7. The closing ampersand shows that the next field
    // follows, so fields leave in the order they were added.
    QVERIFY(p.corpo.startsWith("campo=a%2Bb%26c%3Dd%20%C3%A7&"));
    // Form decoders read a raw plus as a space. Spaces must therefore travel as %20 and real
    // pluses as %2B, which leaves neither character in the body.
    QVERIFY(!p.corpo.contains('+'));
    QVERIFY(!p.corpo.contains(' '));

    // Decoding the body again must give back the three pairs, including the line break and markup
    // in the second. The empty field is still sent as a name with no value rather than dropped.
    const auto campos = ServidorHttpTeste::LerFormulario(p.corpo);
    QCOMPARE(campos.size(), 3);
    QCOMPARE(campos[0], qMakePair(QStringLiteral("campo"), valor));
    QCOMPARE(campos[1], qMakePair(QStringLiteral("nome com espaço"), QStringLiteral("<b>Olá</b>\r\nlinha 2")));
    QCOMPARE(campos[2], qMakePair(QStringLiteral("vazio"), QString()));
}

void TestKVRestAPI::codificacaoReservados()
{
    // Letters, digits and the four marks ~ - . _ pass through unchanged. Everything else in the
    // sample is escaped, including the percent sign itself, which would otherwise be taken as the
    // start of an escape.
    const QByteArray corpo
        = TKVRestAPI::CodificarFormulario({{QStringLiteral("k"), QStringLiteral("!*'();:@&=+$,/?#[] %~-._Zz09")}});
    QCOMPARE(corpo, QByteArray("k=%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%23%5B%5D%20%25~-._Zz09"));
    // The expected bytes are spelled out as UTF-8, C3 A3 for ã and C3 A7 for ç. A hex escape in
    // C++ takes in all the hex digits that follow it, so this works because the next letter is an
    // o; a letter from a to f there would need a split literal.
    QCOMPARE(TKVRestAPI::CabecalhoBasic(QStringLiteral("joão"), QStringLiteral("ç")),
             "Basic " + QByteArray("jo\xc3\xa3o:\xc3\xa7").toBase64());
}

void TestKVRestAPI::statusEBody_data()
{
    // An error status is still a reply: 404 and 500 must hand their code and body to the caller
    // instead of raising an exception. The 404 body is not JSON and one body is empty, so the
    // client must pass text on without interpreting it.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("corpo");
    QTest::newRow("201") << 201 << QByteArray(R"({"ok":true})");
    QTest::newRow("200") << 200 << QByteArray(R"({"ok":true})");
    QTest::newRow("404") << 404 << QByteArray("não achei");
    QTest::newRow("500") << 500 << QByteArray(R"({"error":"falhou"})");
    QTest::newRow("201 vazio") << 201 << QByteArray();
}

void TestKVRestAPI::statusEBody()
{
    QFETCH(int, status);
    QFETCH(QByteArray, corpo);
    ServidorHttpTeste srv;
    srv.status = status;
    srv.corpo = corpo;
    TKVRestAPI get;
    const TKVRestAPIResponse g = get.Get(srv.endereco() + "/x");
    QCOMPARE(g.StatusCode, status);
    QCOMPARE(g.DataString, QString::fromUtf8(corpo));
    TKVRestAPI post;
    post.AddField(QStringLiteral("a"), QStringLiteral("b"));
    const TKVRestAPIResponse p = post.Post(srv.endereco() + "/y");
    QCOMPARE(p.StatusCode, status);
    QCOMPARE(p.DataString, QString::fromUtf8(corpo));
}

// Success needs all of these at once: status exactly 201, a JSON object at the root, no error
// member, and a send_email object whose success is the boolean true. Each failing row breaks one
// of these conditions.
void TestKVRestAPI::email_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("esperado");
    const QByteArray ok = R"({"send_email":{"success":true}})";
    QTest::newRow("201 sucesso") << 201 << ok << true;
    QTest::newRow("201 sucesso e mais membros")
        << 201 << QByteArray(R"({"id":7,"send_email":{"success":true,"n":1}})") << true;
    QTest::newRow("200 sucesso") << 200 << ok << false;
    QTest::newRow("500") << 500 << ok << false;
    QTest::newRow("success false") << 201 << QByteArray(R"({"send_email":{"success":false}})") << false;
    QTest::newRow("error e success") << 201 << QByteArray(R"({"error":"x","send_email":{"success":true}})") << false;
    // The presence of the error member is what counts, not its value, so even null refuses the
    // reply.
    QTest::newRow("error nulo") << 201 << QByteArray(R"({"error":null,"send_email":{"success":true}})") << false;
    QTest::newRow("sem send_email") << 201 << QByteArray(R"({"success":true})") << false;
    QTest::newRow("send_email nao objeto") << 201 << QByteArray(R"({"send_email":true})") << false;
    QTest::newRow("sem success") << 201 << QByteArray(R"({"send_email":{}})") << false;
    // The type is strict: the text "true" and the number 1 do not count as confirmation.
    QTest::newRow("success texto") << 201 << QByteArray(R"({"send_email":{"success":"true"}})") << false;
    QTest::newRow("success numero") << 201 << QByteArray(R"({"send_email":{"success":1}})") << false;
    QTest::newRow("nao JSON") << 201 << QByteArray("<html>ok</html>") << false;
    QTest::newRow("vazio") << 201 << QByteArray() << false;
    QTest::newRow("lista") << 201 << QByteArray(R"([{"send_email":{"success":true}}])") << false;
}

void TestKVRestAPI::email()
{
    QFETCH(int, status);
    QFETCH(QByteArray, corpo);
    QFETCH(bool, esperado);
    ServidorHttpTeste srv;
    srv.status = status;
    srv.corpo = corpo;
    qputenv("TAVOLITE_API_URL", srv.endereco().toUtf8());
    QCOMPARE(EnviarEmailServico(QStringLiteral("a@b.com"), QStringLiteral("Assunto"), QStringLiteral("<p>oi</p>")),
             esperado);
    // A refused reply must not trigger a second attempt, which could deliver the same message
    // twice.
    QCOMPARE(srv.pedidos.size(), 1);
    // The same row goes straight to the function that judges a reply, so its verdict and that of
    // the full HTTP path have to agree.
    QCOMPARE(RespostaEmailConfirmada(status, QString::fromUtf8(corpo)), esperado);
}

void TestKVRestAPI::emailPedido()
{
    ServidorHttpTeste srv;
    srv.corpo = R"({"send_email":{"success":true}})";
    // The base address ends in a slash on purpose. The path check below then proves that joining
    // it to the service path does not produce a double slash.
    qputenv("TAVOLITE_API_URL", (srv.endereco() + "/").toUtf8());
    const QString mensagem = QStringLiteral("<p>Sua senha: a+b&c=d ç</p>");
    QVERIFY(
        EnviarEmailServico(QStringLiteral("joão+teste@empresa.com.br"), QStringLiteral("Lembrete de Senha"), mensagem));

    QCOMPARE(srv.pedidos.size(), 1);
    const PedidoRecebido &p = srv.pedidos[0];
    QCOMPARE(p.metodo, QByteArray("POST"));
    QCOMPARE(p.caminho, QByteArray("/v1/services/send-email"));
    const auto campos = ServidorHttpTeste::LerFormulario(p.corpo);
    QCOMPARE(campos.size(), 3);
    QCOMPARE(campos[0], qMakePair(QStringLiteral("subject"), QStringLiteral("Lembrete de Senha")));
    QCOMPARE(campos[1], qMakePair(QStringLiteral("email"), QStringLiteral("joão+teste@empresa.com.br")));
    QCOMPARE(campos[2], qMakePair(QStringLiteral("message"), mensagem));

    // The maker's user and its 36-character upper-case identifier password.
    const QByteArray credenciais = QByteArray::fromBase64(p.cabecalhos.value("authorization").mid(6));
    // The decoding above drops six characters, the length of "Basic " with its space. This check
    // confirms that those six really were the scheme name.
    QVERIFY(p.cabecalhos.value("authorization").startsWith("Basic "));
    QVERIFY2(
        QRegularExpression(QStringLiteral("^corvane:[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
            .match(QString::fromUtf8(credenciais))
            .hasMatch(),
        credenciais.constData());
}

// An update reply is accepted with status 201, a software object, a readable date, a whole-number
// code and an https setup address. The later failing rows keep the other members valid, so the
// refusal can come only from the member under test.
void TestKVRestAPI::atualizacao_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("esperado");
    QTest::newRow("201") << 201 << RespostaAtualizacao << true;
    QTest::newRow("200") << 200 << RespostaAtualizacao << false;
    QTest::newRow("500") << 500 << RespostaAtualizacao << false;
    QTest::newRow("nao JSON") << 201 << QByteArray("ok") << false;
    QTest::newRow("sem software") << 201 << QByteArray(R"({"date":"2023-02-05"})") << false;
    QTest::newRow("sem code")
        << 201 << QByteArray(R"({"software":{"date":"2023-02-05","url_update":"https://x.com/s.exe","version":"1"}})")
        << false;
    QTest::newRow("data invalida")
        << 201
        << QByteArray(R"({"software":{"date":"ontem","url_update":"https://x.com/s.exe","code":3,"version":"1"}})")
        << false;
    // A code sent as text is accepted when it holds a whole number. The row repeats the date, code
    // and version of the shared reply because atualizacao compares accepted rows with those fixed
    // values.
    QTest::newRow("code texto")
        << 201
        << QByteArray(
               R"({"software":{"date":"2023-02-05","url_update":"https://x.com/s.exe","code":"19","version":"1.0.19"}})")
        << true;
    // A code of 1.5 is refused instead of being rounded to 1 or 2.
    QTest::newRow("code fracionario")
        << 201
        << QByteArray(
               R"({"software":{"date":"2023-02-05","url_update":"https://x.com/s.exe","code":1.5,"version":"1"}})")
        << false;
    QTest::newRow("setup sem criptografia")
        << 201
        << QByteArray(R"({"software":{"date":"2023-02-05","url_update":"http://x.com/s.exe","code":3,"version":"1"}})")
        << false;
}

void TestKVRestAPI::atualizacao()
{
    QFETCH(int, status);
    QFETCH(QByteArray, corpo);
    QFETCH(bool, esperado);
    ServidorHttpTeste srv;
    srv.status = status;
    srv.corpo = corpo;
    qputenv("TAVOLITE_API_URL", srv.endereco().toUtf8());
    TInfoAtualizacaoServico info;
    QCOMPARE(ConsultarAtualizacaoServico(info), esperado);
    // The fields are compared on success only; for a refused reply this test makes no promise
    // about what info contains.
    if (esperado) {
        QCOMPARE(info.Data, QDate(2023, 2, 5));
        QCOMPARE(info.Codigo, 19);
        QCOMPARE(info.Versao, QStringLiteral("1.0.19"));
    }
}

void TestKVRestAPI::atualizacaoPedido()
{
    ServidorHttpTeste srv;
    srv.corpo = RespostaAtualizacao;
    qputenv("TAVOLITE_API_URL", srv.endereco().toUtf8());
    TInfoAtualizacaoServico info;
    QVERIFY(ConsultarAtualizacaoServico(info));
    QCOMPARE(info.URLUpdate, QStringLiteral("https://www.corvane.com.br/setup/tavolite_setup.exe"));

    QCOMPARE(srv.pedidos.size(), 1);
    const PedidoRecebido &p = srv.pedidos[0];
    QCOMPARE(p.metodo, QByteArray("GET"));
    QCOMPARE(QString::fromUtf8(p.caminho),
             "/v1/software/info/update/" + VersionInfoValue(QStringLiteral("SoftwareID")));
    QVERIFY(p.cabecalhos.value("content-type").startsWith("application/json"));
    QVERIFY(QByteArray::fromBase64(p.cabecalhos.value("authorization").mid(6)).startsWith("corvane:"));
    QVERIFY(p.corpo.isEmpty());
}

// The time of day is dropped and slashes mean day first, so 05/02/2023 is 5 February, not 2 May.
// Text that names no real date, such as 31/02/2023, gives a null QDate, which compares equal to
// the QDate() in the row.
void TestKVRestAPI::datasServico_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDate>("data");
    QTest::newRow("ISO") << "2023-02-05" << QDate(2023, 2, 5);
    QTest::newRow("ISO hora") << "2023-02-05T10:20:30" << QDate(2023, 2, 5);
    QTest::newRow("ISO Z ms") << "2023-02-05T10:20:30.123Z" << QDate(2023, 2, 5);
    QTest::newRow("espaco hora") << "2023-02-05 10:20:30" << QDate(2023, 2, 5);
    QTest::newRow("brasileira") << "05/02/2023" << QDate(2023, 2, 5);
    QTest::newRow("invalida") << "31/02/2023" << QDate();
    QTest::newRow("vazia") << "" << QDate();
}

void TestKVRestAPI::datasServico()
{
    QFETCH(QString, texto);
    QFETCH(QDate, data);
    QCOMPARE(LerDataServico(texto), data);
}

void TestKVRestAPI::servidorMudoEsgotaTempo()
{
    ServidorHttpTeste srv;
    srv.responder = false;
    // Must come before the client is created, because a new client starts with the current
    // default, as the TempoLimite check shows. The three calls below each wait for their full
    // limit, so a small value keeps the test short.
    TKVRestAPI::DefinirTempoLimitePadrao(300);

    // The window keeps being served while the call waits.
    int tiques = 0;
    QTimer pintura;
    connect(&pintura, &QTimer::timeout, this, [&] { ++tiques; });
    pintura.start(20);

    TKVRestAPI api;
    QCOMPARE(api.TempoLimite, 300);
    QVERIFY_THROWS_EXCEPTION(EKVRestAPI, api.Get(srv.endereco() + "/mudo"));
    // The timer can fire only while events are being processed, so a count above zero proves that
    // Get keeps the event loop running during its wait.
    QVERIFY(tiques > 0);
    // The request did arrive, so the exception came from the missing answer and not from a failed
    // connection.
    QCOMPARE(srv.pedidos.size(), 1);

    qputenv("TAVOLITE_API_URL", srv.endereco().toUtf8());
    QVERIFY(!EnviarEmailServico(QStringLiteral("a@b.com"), QStringLiteral("s"), QStringLiteral("m")));
    TInfoAtualizacaoServico info;
    QVERIFY(!ConsultarAtualizacaoServico(info));
    // One request from the direct Get, one from the e-mail call and one from the update call make
    // three, so a call that timed out is not repeated.
    QCOMPARE(srv.pedidos.size(), 3);
}

void TestKVRestAPI::conexaoRecusada()
{
    const QString endereco = ServidorHttpTeste::EnderecoSemServidor();
    TKVRestAPI api;
    QVERIFY_THROWS_EXCEPTION(EKVRestAPI, api.Get(endereco + "/x"));
    TKVRestAPI post;
    QVERIFY_THROWS_EXCEPTION(EKVRestAPI, post.Post(endereco + "/x"));
    qputenv("TAVOLITE_API_URL", endereco.toUtf8());
    QVERIFY(!EnviarEmailServico(QStringLiteral("a@b.com"), QStringLiteral("s"), QStringLiteral("m")));
    TInfoAtualizacaoServico info;
    QVERIFY(!ConsultarAtualizacaoServico(info));

    // Text that is not a usable address fails with the same exception as a refused connection, so
    // callers have one type to catch.
    TKVRestAPI invalido;
    QVERIFY_THROWS_EXCEPTION(EKVRestAPI, invalido.Get(QStringLiteral("nada")));
}

void TestKVRestAPI::respostaCortada()
{
    // The connection closes before the announced body arrived: no reply, even after a 201.
    ServidorHttpTeste srv;
    srv.truncar = true;
    // email_data accepts this very body with a 201, so the cut connection is the one reason for
    // the service call below to fail.
    srv.corpo = R"({"send_email":{"success":true}})";
    TKVRestAPI api;
    QVERIFY_THROWS_EXCEPTION(EKVRestAPI, api.Get(srv.endereco() + "/x"));
    srv.UsarComoServico();
    QVERIFY(!EnviarEmailServico(QStringLiteral("a@b.com"), QStringLiteral("s"), QStringLiteral("m")));
}

void TestKVRestAPI::credenciaisSoComCriptografia()
{
    // Refused before any connection is tried (this address would otherwise hang).
    TKVRestAPI api;
    api.AuthorizationBasic = AutenticacaoServico();
    // The service credentials may not travel over plain http to a remote host. The other tests do
    // send them over http, but to the local server, so the client must tell the two apart.
    QVERIFY_THROWS_EXCEPTION(EKVRestAPI, api.Post(QStringLiteral("http://192.0.2.1/v1/services/send-email")));
    QVERIFY(EnderecoServico().startsWith(QLatin1String("https://")));
}

// An empty expected value means that the variable is ignored and the built-in address is used.
// Plain http is accepted for the local machine alone, https for another host too, and a trailing
// slash is removed, as the first local row shows.
void TestKVRestAPI::enderecoServico_data()
{
    QTest::addColumn<QString>("variavel");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("sem variavel") << QString() << QString();
    QTest::newRow("local") << "http://127.0.0.1:8080/"
                           << "http://127.0.0.1:8080";
    QTest::newRow("localhost") << "http://localhost:81"
                               << "http://localhost:81";
    QTest::newRow("outro https") << "https://homolog.corvane.com.br"
                                 << "https://homolog.corvane.com.br";
    QTest::newRow("http remoto") << "http://api.corvane.com.br" << QString();
    QTest::newRow("ftp") << "ftp://127.0.0.1" << QString();
    QTest::newRow("lixo") << "não é endereço" << QString();
}

void TestKVRestAPI::enderecoServico()
{
    QFETCH(QString, variavel);
    QFETCH(QString, esperado);
    qunsetenv("TAVOLITE_API_URL");
    // The built-in address is read while the variable is unset, so the fallback rows can compare
    // with it without repeating it here.
    const QString fixo = EnderecoServico();
    QVERIFY(fixo.startsWith(QLatin1String("https://")));
    if (!variavel.isEmpty())
        qputenv("TAVOLITE_API_URL", variavel.toUtf8());
    QCOMPARE(EnderecoServico(), esperado.isEmpty() ? fixo : esperado);
}

// Unlikely to turn up by chance in the filler or the message text, so finding even its first four
// characters in a log means that it leaked.
static const QString SenhaEco = QStringLiteral("Xq7mPz2KwA");

void TestKVRestAPI::respostaRegistradaSemEnviados_data()
{
    QTest::addColumn<QString>("resposta");
    const QString mensagem = MensagemReenvioSenha(SenhaEco);
    // The encoded form is pure ASCII, so reading it as Latin-1 loses nothing.
    const QString form = QString::fromLatin1(TKVRestAPI::CodificarFormulario({{"message", mensagem}}));
    QString json = mensagem;
    // Copies JSON writers that escape slashes and non-ASCII letters. The echo then differs from
    // the text that was sent, and searching for the exact message would miss it.
    json.replace(QLatin1String("/"), QLatin1String("\\/")).replace(QStringLiteral("ç"), QLatin1String("\\u00e7"));
    QTest::newRow("mensagem ecoada") << QStringLiteral(R"({"error":"inválido","echo":")") + mensagem + "\"}";
    QTest::newRow("formulário ecoado") << QStringLiteral("erro: ") + form;
    QTest::newRow("JSON escapado") << QStringLiteral(R"({"message":")") + json + "\"}";
    QTest::newRow("HTML escapado") << QStringLiteral("<pre>") + mensagem.toHtmlEscaped() + "</pre>";
    QTest::newRow("só a senha") << QStringLiteral("senha=") + SenhaEco;
    // With 295 filler characters the password covers positions 295 to 304. Cutting to 300 before
    // removing it would leave its first five characters in the log, which no longer match the
    // whole password.
    QTest::newRow("senha no corte de 300") << QString(295, QLatin1Char('-')) + SenhaEco;
    // The password starts at 65530 and the 64 KiB mark is 65536, so a block boundary there would
    // split it after six characters.
    QTest::newRow("senha depois de 64 KiB") << QString(65530, QLatin1Char('-')) + SenhaEco;
    // Eleven characters repeated 10 000 times give 110 000 characters with 10 000 matches, a heavy
    // load for the removal step.
    QTest::newRow("senha 10 000 vezes") << QString(SenhaEco + QLatin1Char(' ')).repeated(10000);
    QTest::newRow("mensagem 500 vezes") << mensagem.repeated(500) + SenhaEco;
}

void TestKVRestAPI::respostaRegistradaSemEnviados()
{
    QFETCH(QString, resposta);
    LimiteTempo limite(QString::fromUtf8(QTest::currentDataTag()));
    // The list holds the values that were sent: subject, address and message. The password is not
    // passed separately, yet the row with the bare password requires it to be removed even when
    // the message around it is absent.
    const QString log = RespostaEmailParaLog(
        resposta,
        {QStringLiteral("Reenvio de senha Tavolite"), QStringLiteral("a@b.com"), MensagemReenvioSenha(SenhaEco)});
    QVERIFY(log.size() <= 300);
    // Looking for the first four characters also catches a password that was cut short rather than
    // removed.
    QVERIFY2(!log.contains(SenhaEco.left(4)), qPrintable(log));
}

void TestKVRestAPI::emailEcoadoNaoLevaSenhaAoLog()
{
    // Declared before the log object so that it is destroyed after it; the directory must outlive
    // the log file inside it.
    QTemporaryDir dir;
    LogTeste registro(dir.filePath(QStringLiteral("tavolite.log")));
    ServidorHttpTeste srv;
    srv.status = 400;
    // The service echoes the submitted form.
    srv.aoReceber = [&srv](const PedidoRecebido &p) { srv.corpo = p.corpo; };
    qputenv("TAVOLITE_API_URL", srv.endereco().toUtf8());
    QVERIFY(!EnviarEmailServico(QStringLiteral("a@b.com"), QStringLiteral("Reenvio de senha Tavolite"),
                                MensagemReenvioSenha(SenhaEco)));
    // The status must survive in the failure text, so hiding the password does not hide the cause.
    QVERIFY(UltimaFalha().contains(QLatin1String("400")));
    QVERIFY(!UltimaFalha().contains(SenhaEco));
    // The password has only letters and digits, which form encoding leaves as they are, so a plain
    // search would find it in the echoed body.
    QVERIFY(!registro.Texto().contains(SenhaEco));
}

// A class with Q_OBJECT in a source file needs its generated .moc included after the class
// definition, hence the include that follows.
TAVOLITE_TEST_MAIN(TestKVRestAPI)
#include "tst_kvrestapi.moc"
