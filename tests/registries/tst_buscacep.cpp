/*
 * Tests the postal code lookup against a local HTTP server that plays recorded or fixed replies.
 * Each network test creates the server object first, then a TBuscaCEP, and checks the fields, the
 * error text and the requests that arrived. A failed code lookup keeps the address of the last
 * good one, whereas a failed street search empties its list. The service address comes from an
 * environment variable, which the last tests change directly.
 */
#include "core/uFuncoes.h"
#include "core/uKVRestAPI.h"
#include "registries/uBuscaCEP.h"
#include "tests/support/LimitesTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/ServicoCEPTeste.h"

class TestBuscaCEP : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The default is static and shared by all instances, so a lookup that gets no reply cannot
    // hang the run. falhaNaoTocaCampos() sets a shorter limit on its own object.
    void init() { TKVRestAPI::DefinirTempoLimitePadrao(5000); }
    // Runs once after the last test, since the static value outlives the test functions.
    void cleanupTestCase() { TKVRestAPI::DefinirTempoLimitePadrao(0); }

    void respostasGravadas_data();
    void respostasGravadas();
    void falhaNaoTocaCampos_data();
    void falhaNaoTocaCampos();
    void respostasPatologicas_data();
    void respostasPatologicas();
    void semOitoDigitosNaoConsulta_data();
    void semOitoDigitosNaoConsulta();
    void divideLogradouro_data();
    void divideLogradouro();
    void tipoCEP_data();
    void tipoCEP();
    void buscaLogradouro_data();
    void buscaLogradouro();
    void buscaLogradouroFalha();
    void enderecoServico_data();
    void enderecoServico();
};

void TestBuscaCEP::respostasGravadas_data()
{
    QTest::addColumn<QString>("cep");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("campos"); // CEP, tipo, logradouro, complemento, bairro, cidade, UF
    QTest::newRow("completo") << "01001-000" << true << int(cepCompleto)
                              << QStringList {"01001-000", "Praça", "da Sé", "lado ímpar", "Sé", "São Paulo", "SP"};
    // Accepted without the dash and reported back with it.
    QTest::newRow("digitos sem traco") << "01310100" << true << int(cepCompleto)
                                       << QStringList {
                                              "01310-100",  "Avenida",   "Paulista", "de 612 a 1510 - lado par",
                                              "Bela Vista", "São Paulo", "SP"};
    // Only city and state are filled, which is what makes the type cepUnico.
    QTest::newRow("cidade inteira") << "13165-000" << true << int(cepUnico)
                                    << QStringList {"13165-000", "", "", "", "", "Engenheiro Coelho", "SP"};
    // The result still carries the code that was asked for, next to empty address fields. The two
    // rows below give the same picture for a broken reply and an HTTP error on a fresh object.
    QTest::newRow("nao existe") << "99999-999" << false << int(cepInexiste)
                                << QStringList {"99999-999", "", "", "", "", "", ""};
    QTest::newRow("xml cortado") << "11111-111" << false << int(cepInexiste)
                                 << QStringList {"11111-111", "", "", "", "", "", ""};
    QTest::newRow("sem gravacao (400)") << "22222-222" << false << int(cepInexiste)
                                        << QStringList {"22222-222", "", "", "", "", "", ""};
}

// Looks up each code on a new object and compares all seven fields in one list. Exactly one
// request may go out: "01001-000" must arrive as "/ws/01001000/xml/".
void TestBuscaCEP::respostasGravadas()
{
    QFETCH(QString, cep);
    QFETCH(bool, ok);
    QFETCH(int, tipo);
    QFETCH(QStringList, campos);
    ServicoCEPTeste servico;
    TBuscaCEP b;
    QCOMPARE(b.BuscaCEP(cep), ok);
    QCOMPARE(int(b.TipoCEP()), tipo);
    QCOMPARE(QStringList({b.CEP, b.TipoLogradouro, b.Logradouro, b.Complemento, b.Bairro, b.Cidade, b.Estado}), campos);
    // The error text is empty exactly when the lookup succeeds.
    QCOMPARE(b.Erro.isEmpty(), ok);
    // Sent as its eight digits.
    QCOMPARE(servico.Caminhos(), QStringList {QStringLiteral("/ws/%1/xml/").arg(SomenteNumeros(cep))});
    QCOMPARE(servico.srv.pedidos.at(0).metodo, QByteArray("GET"));
}

void TestBuscaCEP::falhaNaoTocaCampos_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("responde");
    QTest::newRow("erro do servico") << 500 << QByteArray("<html>erro</html>") << true;
    QTest::newRow("nao e xml") << 200 << QByteArray("{\"cep\": \"01001-000\"}") << true;
    QTest::newRow("vazio") << 200 << QByteArray() << true;
    // The first element is complete and readable, but the stray tag after it makes the whole reply
    // invalid; the part before it must not be used.
    QTest::newRow("lixo depois") << 200 << QByteArray("<xmlcep><cep>1</cep></xmlcep><x>") << true;
    // The server takes the request and does not answer, so the time limit ends the call.
    QTest::newRow("tempo esgotado") << 200 << QByteArray() << false;
}

// Fills the object with one good lookup and then makes a second one fail. The old address must
// still be there whole, with nothing mixed in from the second.
void TestBuscaCEP::falhaNaoTocaCampos()
{
    QFETCH(int, status);
    QFETCH(QByteArray, corpo);
    QFETCH(bool, responde);
    ServicoCEPTeste servico;
    TBuscaCEP b;
    // Has to come before the fixed reply is set, as it relies on the recorded one.
    QVERIFY(b.BuscaCEP(QStringLiteral("01001-000")));
    servico.statusFixo = status;
    servico.corpoFixo = corpo;
    servico.srv.responder = responde;
    // Keeps the row with the silent server short.
    b.TempoLimite = 300;
    QVERIFY(!b.BuscaCEP(QStringLiteral("01310-100")));
    QVERIFY(!b.Erro.isEmpty());
    QCOMPARE(b.Logradouro, QStringLiteral("da Sé"));
    QCOMPARE(b.Bairro, QStringLiteral("Sé"));
    // The type follows from the address fields, so it stays complete along with them.
    QCOMPARE(b.TipoCEP(), cepCompleto);
}

void TestBuscaCEP::respostasPatologicas_data()
{
    QTest::addColumn<QByteArray>("corpo");
    // Builds n nested elements, closed or left open: aninhar(2, true) gives <a><a></a></a>.
    const auto aninhar = [](int n, bool fechar) {
        QByteArray r = QByteArray("<a>").repeated(n);
        if (fechar)
            r += QByteArray("</a>").repeated(n);
        return r;
    };
    QTest::newRow("70 000 níveis no cep")
        << "<xmlcep><cep>" + aninhar(70000, true) + "</cep><logradouro>x</logradouro></xmlcep>";
    QTest::newRow("70 000 níveis na raiz") << aninhar(70000, true);
    QTest::newRow("níveis sem fechar") << "<xmlcep>" + aninhar(200000, false);
    // xmlcep and cep add two levels to the 15, giving 17. This reply is tiny and well formed, and
    // it must be refused all the same.
    QTest::newRow("17 níveis no endereço") << "<xmlcep><cep>" + aninhar(15, true) + "</cep></xmlcep>";
    // 2 << 20 is 2,097,152 digits in a flat document, so size is tested apart from depth.
    QTest::newRow("resposta de 2 MB") << "<xmlcep><cep>" + QByteArray(2 << 20, '1') + "</cep></xmlcep>";
    // Each entity repeats the one before ten times: a is 10 characters, b 100, and so on up to g
    // with 10 million. Ten of g in the cep element would expand to 100 million characters from a
    // reply of well under a kilobyte.
    QTest::newRow("entidades em cascata")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
                      "<xmlcep><cep>&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;</cep></xmlcep>");
}

void TestBuscaCEP::respostasPatologicas()
{
    QFETCH(QByteArray, corpo);
    // Lives until the function returns, so it spans both the lookup and the list parser below.
    LimiteTempo limite(QString::fromUtf8(QTest::currentDataTag()));
    ServicoCEPTeste servico;
    TBuscaCEP b;
    QVERIFY(b.BuscaCEP(QStringLiteral("01001-000")));
    servico.statusFixo = 200;
    servico.corpoFixo = corpo;
    // A reply beyond the bounds reads as no answer: the fields stay as they were.
    QVERIFY(!b.BuscaCEP(QStringLiteral("01310-100")));
    QVERIFY(!b.Erro.isEmpty());
    QCOMPARE(b.Bairro, QStringLiteral("Sé"));
    TKVListItem lista;
    QString erro;
    // The same body goes straight to the parser for street lists. The three elements put in front
    // are not closed, so it sits three levels deeper and the document is incomplete as well.
    QVERIFY(!TBuscaCEP::LerRespostaLogradouros("<xmlcep><enderecos><endereco>" + corpo, lista, erro));
    QVERIFY(!erro.isEmpty());
    // Comes last so that the memory used by both parsers counts.
    QVERIFY(PicoMemoriaMiB() < LimiteMemoriaMiB);
}

void TestBuscaCEP::semOitoDigitosNaoConsulta_data()
{
    QTest::addColumn<QString>("cep");
    QTest::newRow("vazio") << "";
    QTest::newRow("mascara vazia") << "-";
    QTest::newRow("sete") << "0100100";
    // Nine digits are refused, not cut down to eight.
    QTest::newRow("nove") << "010010001";
    // Holds no digits at all, so characters with a meaning in a path do not get into a request.
    QTest::newRow("barra") << "../../x";
}

// The code is checked before any network use: the call fails and the server sees no request.
void TestBuscaCEP::semOitoDigitosNaoConsulta()
{
    QFETCH(QString, cep);
    ServicoCEPTeste servico;
    TBuscaCEP b;
    QVERIFY(!b.BuscaCEP(cep));
    QCOMPARE(b.TipoCEP(), cepInexiste);
    QCOMPARE(servico.srv.pedidos.size(), 0);
}

// The street text is split at its first space: "Rua Doutor Luiz Migliano" gives the type "Rua" and
// the name "Doutor Luiz Migliano". A single word becomes the type and leaves the name empty.
void TestBuscaCEP::divideLogradouro_data()
{
    QTest::addColumn<QString>("logradouro");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::newRow("duas palavras") << "Rua Augusta"
                                   << "Rua"
                                   << "Augusta";
    QTest::newRow("varias palavras") << "Rua Doutor Luiz Migliano"
                                     << "Rua"
                                     << "Doutor Luiz Migliano";
    QTest::newRow("uma palavra") << "Travessa"
                                 << "Travessa"
                                 << "";
    QTest::newRow("acentos") << "Praça da Sé"
                             << "Praça"
                             << "da Sé";
}

void TestBuscaCEP::divideLogradouro()
{
    QFETCH(QString, logradouro);
    QFETCH(QString, tipo);
    QFETCH(QString, nome);
    ServicoCEPTeste servico;
    servico.statusFixo = 200;
    // Leaves out the complement element on purpose, for the last check below.
    servico.corpoFixo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>01001-000</cep><logradouro>"
        + logradouro.toUtf8() + "</logradouro><bairro>Centro</bairro><localidade>X</localidade><uf>SP</uf></xmlcep>";
    TBuscaCEP b;
    QVERIFY(b.BuscaCEP(QStringLiteral("01001-000")));
    // The unsplit text is kept beside its two parts.
    QCOMPARE(b.EnderecoCompleto, logradouro);
    QCOMPARE(b.TipoLogradouro, tipo);
    QCOMPARE(b.Logradouro, nome);
    QCOMPARE(b.Complemento, QString()); // a missing element reads as empty
}

void TestBuscaCEP::tipoCEP_data()
{
    QTest::addColumn<QStringList>("campos"); // street text, neighbourhood, city, state
    QTest::addColumn<int>("tipo");
    // The rows fix the type by which of the four fields are empty: none gives a complete code, one
    // or two a city-wide code, three or four a code that does not exist.
    QTest::newRow("nenhum vazio") << QStringList {"Rua A", "Centro", "Campinas", "SP"} << int(cepCompleto);
    QTest::newRow("rua e bairro vazios") << QStringList {"", "", "Campinas", "SP"} << int(cepUnico);
    QTest::newRow("so bairro vazio") << QStringList {"Rua A", "", "Campinas", "SP"} << int(cepUnico);
    QTest::newRow("tres vazios") << QStringList {"", "", "", "SP"} << int(cepInexiste);
    QTest::newRow("todos vazios") << QStringList {"", "", "", ""} << int(cepInexiste);
}

void TestBuscaCEP::tipoCEP()
{
    QFETCH(QStringList, campos);
    QFETCH(int, tipo);
    // No server is needed: TipoCEP() works from the public fields, so setting them by hand is
    // enough.
    TBuscaCEP b;
    b.EnderecoCompleto = campos[0];
    b.Bairro = campos[1];
    b.Cidade = campos[2];
    b.Estado = campos[3];
    QCOMPARE(int(b.TipoCEP()), tipo);
}

void TestBuscaCEP::buscaLogradouro_data()
{
    QTest::addColumn<QString>("uf");
    QTest::addColumn<QString>("cidade");
    QTest::addColumn<QString>("termo");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QStringList>("ceps");
    // Accents are removed before the request, so "são paulo" is sent as "sao paulo".
    QTest::newRow("com resultados") << "SP"
                                    << "são paulo"
                                    << "paulista"
                                    << "/ws/SP/sao paulo/paulista/xml/"
                                    << QStringList {"01310-100", "01310-200", "01311-000"};
    // Finding nothing is a success with an empty list, not a failure.
    QTest::newRow("sem resultados") << "SP"
                                    << "sao paulo"
                                    << "xyzzyx"
                                    << "/ws/SP/sao paulo/xyzzyx/xml/" << QStringList {};
    // The city is cut at the apostrophe: "santa barbara d'oeste" is sent as "santa barbara d".
    QTest::newRow("apostrofo corta a cidade") << "SP"
                                              << "santa barbara d'oeste"
                                              << "rua"
                                              << "/ws/SP/santa barbara d/rua/xml/" << QStringList {};
}

void TestBuscaCEP::buscaLogradouro()
{
    QFETCH(QString, uf);
    QFETCH(QString, cidade);
    QFETCH(QString, termo);
    QFETCH(QString, caminho);
    QFETCH(QStringList, ceps);
    ServicoCEPTeste servico;
    // This row gets a fixed reply with an empty root, which must also read as a success without
    // results.
    if (caminho.contains(QLatin1String("santa barbara"))) {
        servico.statusFixo = 200;
        servico.corpoFixo = "<xmlcep/>"; // no "enderecos" at all
    }
    TBuscaCEP b;
    QVERIFY(b.BuscaCEPLogradouro(uf, cidade, termo));
    // Caminhos() gives the paths decoded, with plain spaces; the raw form is checked in
    // buscaLogradouroFalha().
    QCOMPARE(servico.Caminhos(), QStringList {caminho});
    QCOMPARE(b.ListaLogradouros().CountItem(), ceps.size());
    for (int i = 0; i < ceps.size(); ++i) {
        // List items are numbered from 1, hence i + 1.
        QCOMPARE(b.ListaLogradouros().GetItemList(i + 1, QStringLiteral("CEP")), ceps[i]);
        QCOMPARE(b.ListaLogradouros().GetItemList(i + 1, QStringLiteral("ENDERECO")),
                 QStringLiteral("Avenida Paulista"));
        QCOMPARE(b.ListaLogradouros().GetItemList(i + 1, QStringLiteral("BAIRRO")), QStringLiteral("Bela Vista"));
    }
}

// Runs several failures on one object after a good search, so that results left over from an
// earlier call would show up.
void TestBuscaCEP::buscaLogradouroFalha()
{
    ServicoCEPTeste servico;
    TBuscaCEP b;
    QVERIFY(b.BuscaCEPLogradouro(QStringLiteral("SP"), QStringLiteral("sao paulo"), QStringLiteral("paulista")));
    QCOMPARE(b.ListaLogradouros().CountItem(), 3);

    // A term with a slash stays in its own path segment; the service answers 400.
    QVERIFY(!b.BuscaCEPLogradouro(QStringLiteral("SP"), QStringLiteral("sao paulo"), QStringLiteral("a/b")));
    QCOMPARE(servico.srv.pedidos.last().caminho, QByteArray("/ws/SP/sao%20paulo/a%2Fb/xml/"));
    // The three streets from the first search are gone, so a caller cannot take them for results
    // of the failed one.
    QCOMPARE(b.ListaLogradouros().CountItem(), 0);

    servico.statusFixo = 200;
    // One code can be read before the text breaks off; that partial entry must not stay in the
    // list.
    servico.corpoFixo = "<xmlcep><enderecos><endereco><cep>1</cep>";
    QVERIFY(!b.BuscaCEPLogradouro(QStringLiteral("SP"), QStringLiteral("sao paulo"), QStringLiteral("paulista")));
    QVERIFY(!b.Erro.isEmpty());
    QCOMPARE(b.ListaLogradouros().CountItem(), 0);

    // The object already exists, yet the new address applies: the variable is read on each search.
    // Nothing listens there, so the connection itself fails.
    qputenv("TAVOLITE_CEP_URL", ServidorHttpTeste::EnderecoSemServidor().toUtf8());
    QVERIFY(!b.BuscaCEPLogradouro(QStringLiteral("SP"), QStringLiteral("sao paulo"), QStringLiteral("paulista")));
}

void TestBuscaCEP::enderecoServico_data()
{
    QTest::addColumn<QString>("variavel");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("sem variavel") << ""
                                  << "https://viacep.com.br";
    // The trailing slash is dropped, because the request paths start with one.
    QTest::newRow("https") << "https://cep.exemplo.com.br/"
                           << "https://cep.exemplo.com.br";
    // Plain http is accepted for the local machine. The next row shows it refused for another
    // host, where the default address is used instead.
    QTest::newRow("http local") << "http://127.0.0.1:8080"
                                << "http://127.0.0.1:8080";
    QTest::newRow("http externo recusado") << "http://cep.exemplo.com.br"
                                           << "https://viacep.com.br";
    QTest::newRow("lixo") << "nada"
                          << "https://viacep.com.br";
}

void TestBuscaCEP::enderecoServico()
{
    QFETCH(QString, variavel);
    QFETCH(QString, esperado);
    // An empty row stands for a variable that is not set, which differs from one set to an empty
    // text.
    if (variavel.isEmpty())
        qunsetenv("TAVOLITE_CEP_URL");
    else
        qputenv("TAVOLITE_CEP_URL", variavel.toUtf8());
    QCOMPARE(TBuscaCEP::EnderecoServicoCEP(), esperado);
    // The environment belongs to the whole process, so the value must not stay behind for later
    // code.
    qunsetenv("TAVOLITE_CEP_URL");
}

TAVOLITE_TEST_MAIN(TestBuscaCEP)
#include "tst_buscacep.moc"
