/*
 * Tests how addresses are stored and shared: the same address must lead to the same row, and its
 * neighbourhood is created along with it when missing. Each test starts on a new fixture with one
 * country, state and city, and builds its input with Dados(). The tests call the lookup functions
 * first and then count rows or read the records back. They also cover special characters, a failed
 * insert and the display texts.
 */
#include "platform/Database.h"
#include "registries/uBairro.h"
#include "registries/uEndereco.h"
#include "registries/uTipoLogradouro.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LocaisTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

class TestEndereco : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The database must be ready before the rows below, and those go in from the top down, as
        // the state needs the country's id and the city needs the state's.
        m_pasta = std::make_unique<PastaTeste>();
        const int brasil = GravarPaisTeste(QStringLiteral("Brasil"), 1);
        m_sp = GravarEstadoTeste(brasil, QStringLiteral("SP"), QStringLiteral("São Paulo"));
        m_cidade = GravarCidadeTeste(m_sp, QStringLiteral("São Paulo"));
        // The street types come with the database, so they are looked up here and not created.
        m_rua = TTipoLogradouro::LocalizarID(QStringLiteral("RUA"));
        m_avenida = TTipoLogradouro::LocalizarID(QStringLiteral("AVENIDA"));
    }
    void cleanup() { m_pasta.reset(); }

    void tiposLogradouroVemComBanco_data();
    void tiposLogradouroVemComBanco();
    void localizarOuCriarDuasVezesUmaLinha();
    void localizarOuCriar_data();
    void localizarOuCriar();
    void textosComAspasEPorcento();
    void falhaNaoDeixaMeioEndereco();
    void visualizarEndereco();

private:
    // Uses AVENIDA and the fixture's city for each address; a test that wants another type changes
    // the result afterwards.
    TDadosEndereco Dados(const QString &logradouro, const QString &bairro, const QString &cep) const
    {
        TDadosEndereco d;
        d.TipoLogradouroID = m_avenida;
        d.Logradouro = logradouro;
        d.CidadeID = m_cidade;
        d.Bairro = bairro;
        d.CEP = cep;
        return d;
    }

    std::unique_ptr<PastaTeste> m_pasta;
    int m_sp = 0;
    int m_cidade = 0;
    int m_rua = 0;
    int m_avenida = 0;
};

void TestEndereco::tiposLogradouroVemComBanco_data()
{
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("rua") << "Rua"
                         << "RUA";
    // Written without the cedilla it still finds "PRAÇA"; accents and case do not count.
    QTest::newRow("praca sem acento") << "Praca"
                                      << "PRAÇA";
    QTest::newRow("praca com acento") << "Praça"
                                      << "PRAÇA";
    // Spaces around the word are ignored too.
    QTest::newRow("travessa minuscula") << " travessa "
                                        << "TRAVESSA";
    // An empty expected text means "not found": the lookup must return -1, for an empty word as
    // well as for an unknown one.
    QTest::newRow("desconhecido") << "Xyz"
                                  << "";
    QTest::newRow("vazio") << ""
                           << "";
}

void TestEndereco::tiposLogradouroVemComBanco()
{
    QFETCH(QString, escrito);
    QFETCH(QString, gravado);
    const int id = TTipoLogradouro::LocalizarID(escrito);
    if (gravado.isEmpty()) {
        QCOMPARE(id, -1);
        return;
    }
    QVERIFY(id > 0);
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT descricaoLogradouro FROM tb_TipoLogradouro WHERE ID = %1").arg(id)).toString(),
        gravado);
}

// Saves one address twice and then follows the stored ids from the address to its neighbourhood
// and city.
void TestEndereco::localizarOuCriarDuasVezesUmaLinha()
{
    const TDadosEndereco d
        = Dados(QStringLiteral("PAULISTA"), QStringLiteral("BELA VISTA"), QStringLiteral("01310-100"));
    QString erro;
    const int primeiro = LocalizarOuCriarEndereco(d, &erro);
    QVERIFY2(primeiro > 0, qPrintable(erro));
    // Must find the first row again, which the counts of one below confirm. The error text is
    // optional and left out here.
    QCOMPARE(LocalizarOuCriarEndereco(d), primeiro);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Endereco")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Bairro")), 1);

    TEndereco e;
    e.ObterDados(primeiro);
    QCOMPARE(e.TipoLogradouroID, m_avenida);
    QCOMPARE(e.Logradouro, QStringLiteral("PAULISTA"));
    QCOMPARE(e.CidadeID, m_cidade);
    QCOMPARE(e.CEP, QStringLiteral("01310-100"));
    TBairro b;
    b.ObterDados(e.BairroID);
    QCOMPARE(b.NomeBairro, QStringLiteral("BELA VISTA"));
    QCOMPARE(b.CidadeID, m_cidade);
    // A second column holds the street without accents; this name has none, so both are equal.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT logradouro_NAOACENTO FROM tb_Endereco")).toString(),
             QStringLiteral("PAULISTA"));
}

// Street type, street, neighbourhood and code all take part in the identity of an address, and
// each row changes one of them. The neighbourhood is shared between addresses, so its count rises
// to 2 just for "outro bairro".
void TestEndereco::localizarOuCriar_data()
{
    QTest::addColumn<QString>("logradouro");
    QTest::addColumn<QString>("bairro");
    QTest::addColumn<QString>("cep");
    QTest::addColumn<bool>("tipoRua");
    QTest::addColumn<bool>("mesmoEndereco");
    QTest::addColumn<int>("bairros");
    // Stored first: AVENIDA PAULISTA, BELA VISTA, 01310-100.
    QTest::newRow("identico") << "PAULISTA"
                              << "BELA VISTA"
                              << "01310-100" << false << true << 1;
    QTest::newRow("outro CEP da mesma rua") << "PAULISTA"
                                            << "BELA VISTA"
                                            << "01310-200" << false << false << 1;
    QTest::newRow("outro bairro") << "PAULISTA"
                                  << "CERQUEIRA CÉSAR"
                                  << "01310-100" << false << false << 2;
    QTest::newRow("outro tipo") << "PAULISTA"
                                << "BELA VISTA"
                                << "01310-100" << true << false << 1;
    QTest::newRow("outra rua") << "BRIGADEIRO"
                               << "BELA VISTA"
                               << "01310-100" << false << false << 1;
}

void TestEndereco::localizarOuCriar()
{
    QFETCH(QString, logradouro);
    QFETCH(QString, bairro);
    QFETCH(QString, cep);
    QFETCH(bool, tipoRua);
    QFETCH(bool, mesmoEndereco);
    QFETCH(int, bairros);
    const int primeiro = LocalizarOuCriarEndereco(
        Dados(QStringLiteral("PAULISTA"), QStringLiteral("BELA VISTA"), QStringLiteral("01310-100")));
    TDadosEndereco d = Dados(logradouro, bairro, cep);
    // Dados() fills in AVENIDA, so the type is swapped here for the one row that needs RUA.
    if (tipoRua)
        d.TipoLogradouroID = m_rua;
    const int segundo = LocalizarOuCriarEndereco(d);
    QVERIFY(segundo > 0);
    QCOMPARE(segundo == primeiro, mesmoEndereco);
    // Tells a reused row from an added one, which comparing the ids alone would not show.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Endereco")), mesmoEndereco ? 1 : 2);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Bairro")), bairros);
}

// Quotes, comment signs and wildcards in a name must be stored and found again as plain text; the
// second call returning the same id proves both.
void TestEndereco::textosComAspasEPorcento()
{
    const TDadosEndereco d = Dados(QStringLiteral("D'ÁVILA 100% ' OR 1=1 --"), QStringLiteral("JARDIM D'OESTE _%"),
                                   QStringLiteral("01310-100"));
    const int id = LocalizarOuCriarEndereco(d);
    QVERIFY(id > 0);
    QCOMPARE(LocalizarOuCriarEndereco(d), id);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Endereco")), 1);
    QCOMPARE(TBairro::LocalizarID(m_cidade, QStringLiteral("JARDIM D'OESTE _%")),
             ValorSQL("SELECT ID FROM tb_Bairro").toInt());
    // In an SQL LIKE pattern each underscore matches any one character, so "__" would match the
    // stored "_%". The -1 shows that the text is compared literally.
    QCOMPARE(TBairro::LocalizarID(m_cidade, QStringLiteral("JARDIM D'OESTE __")), -1);
}

// A trigger makes the address insert fail. In SQLite, RAISE(ABORT) undoes just the statement that
// failed, so the neighbourhood row written before it goes away only if the function rolls back the
// whole transaction.
void TestEndereco::falhaNaoDeixaMeioEndereco()
{
    // The address insert fails after the neighbourhood was written: neither stays.
    BDTeste().exec(QStringLiteral("CREATE TRIGGER tg_falha BEFORE INSERT ON tb_Endereco "
                                  "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    QString erro;
    QCOMPARE(LocalizarOuCriarEndereco(
                 Dados(QStringLiteral("PAULISTA"), QStringLiteral("BELA VISTA"), QStringLiteral("01310-100")), &erro),
             -1);
    QVERIFY(!erro.isEmpty());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Bairro")), 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Endereco")), 0);
}

void TestEndereco::visualizarEndereco()
{
    const int id = LocalizarOuCriarEndereco(
        Dados(QStringLiteral("PAULISTA"), QStringLiteral("BELA VISTA"), QStringLiteral("01310-100")));
    // Starting from "x" shows that all five outputs are really written.
    QString cep = QStringLiteral("x"), logradouro = QStringLiteral("x"), cidade = QStringLiteral("x"),
            estado = QStringLiteral("x"), bairro = QStringLiteral("x");
    // The object is const and holds no address; the record is chosen by the id passed in.
    const TEndereco e;
    e.VisualizarEndereco(id, cep, logradouro, cidade, estado, bairro);
    // The street text joins type and name: "AVENIDA" and "PAULISTA" become "AVENIDA PAULISTA".
    QCOMPARE(
        QStringList({cep, logradouro, cidade, estado, bairro}),
        QStringList({"01310-100", "AVENIDA PAULISTA", NomeCidadeTeste(m_cidade), NomeEstadoTeste(m_sp), "BELA VISTA"}));
    // No address has this id. The outputs still hold the previous one, and all of them must be
    // emptied so that a caller does not show a stale address.
    e.VisualizarEndereco(id + 100, cep, logradouro, cidade, estado, bairro);
    QCOMPARE(QStringList({cep, logradouro, cidade, estado, bairro}), QStringList({"", "", "", "", ""}));
}

TAVOLITE_TEST_MAIN(TestEndereco)
#include "tst_endereco.moc"
