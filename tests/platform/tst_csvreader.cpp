#include "platform/CsvReader.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/MainTeste.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

QList<QStringList> LerTudo(CsvReader &r)
{
    QList<QStringList> registros;
    QStringList campos;
    while (r.next(campos))
        registros << campos;
    return registros;
}

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aspasDelimitadorEQuebraDeLinha();
    void brancosEAspasNoMeioSaoDados();
    void codificacoes_data();
    void codificacoes();
    void delimitadorEscolhido_data();
    void delimitadorEscolhido();
    void linhasEmBrancoIgnoradasENumeroDoRegistro();
    void rewindVoltaAoInicio();
    void arquivoGrandeEmBlocos();
    void arquivoAusente();

private:
    QString escrever(const QByteArray &conteudo)
    {
        return EscreverArquivoTeste(m_dir.filePath(QStringLiteral("dados%1.csv").arg(++m_n)), conteudo);
    }
    QTemporaryDir m_dir;
    int m_n = 0;
};

void TestCsvReader::aspasDelimitadorEQuebraDeLinha()
{
    CsvReader r(escrever("A;B;C\r\n\"x;y\";\"linha 1\r\nlinha 2\";\"diz \"\"oi\"\"\"\r\nfim;;\n"));
    QVERIFY(r.open());
    const QList<QStringList> registros = LerTudo(r);
    QVERIFY(r.error().isEmpty());
    QCOMPARE(registros.size(), 3);
    QCOMPARE(registros.at(1),
             (QStringList {QStringLiteral("x;y"), QStringLiteral("linha 1\r\nlinha 2"), QStringLiteral("diz \"oi\"")}));
    QCOMPARE(registros.at(2), (QStringList {QStringLiteral("fim"), QString(), QString()}));
}

void TestCsvReader::brancosEAspasNoMeioSaoDados()
{
    CsvReader r(escrever("  a  ;CABO 3/4\" PRETO;<b>&x\n"));
    QVERIFY(r.open());
    QStringList campos;
    QVERIFY(r.next(campos));
    QCOMPARE(campos,
             (QStringList {QStringLiteral("  a  "), QStringLiteral("CABO 3/4\" PRETO"), QStringLiteral("<b>&x")}));
}

void TestCsvReader::codificacoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("codificacao");
    const QString texto = QStringLiteral("NOME;DESCRIÇÃO\nCONEXÃO;ÇÉ ação\n");
    QTest::newRow("utf-8 sem marca") << texto.toUtf8() << int(CsvReader::Utf8);
    QTest::newRow("utf-8 com marca") << QByteArray("\xEF\xBB\xBF") + texto.toUtf8() << int(CsvReader::Utf8);
    QStringEncoder le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("utf-16 le") << QByteArray(le(texto)) << int(CsvReader::Utf16LE);
    QStringEncoder be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    QTest::newRow("utf-16 be") << QByteArray(be(texto)) << int(CsvReader::Utf16BE);
    QTest::newRow("windows-1252") << QByteArray("NOME;DESCRI\xC7\xC3O\nCONEX\xC3O;\xC7\xC9 a\xE7\xE3o\n")
                                  << int(CsvReader::Windows1252);
}

void TestCsvReader::codificacoes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, codificacao);
    CsvReader r(escrever(bytes));
    QVERIFY(r.open());
    QCOMPARE(int(r.encoding()), codificacao);
    const QList<QStringList> registros = LerTudo(r);
    QCOMPARE(registros.size(), 2);
    QCOMPARE(registros.at(0), (QStringList {QStringLiteral("NOME"), QStringLiteral("DESCRIÇÃO")}));
    QCOMPARE(registros.at(1), (QStringList {QStringLiteral("CONEXÃO"), QStringLiteral("ÇÉ ação")}));
}

void TestCsvReader::delimitadorEscolhido_data()
{
    QTest::addColumn<QString>("delimitador");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<int>("campos");
    QTest::newRow("vírgula") << QStringLiteral(",") << true << 3;
    QTest::newRow("ponto e vírgula") << QStringLiteral(";") << true << 2;
    QTest::newRow("tab") << QStringLiteral("\t") << true << 1;
    QTest::newRow("aspas recusadas") << QStringLiteral("\"") << false << 2;
    QTest::newRow("não ASCII recusado") << QStringLiteral("§") << false << 2;
}

void TestCsvReader::delimitadorEscolhido()
{
    QFETCH(QString, delimitador);
    QFETCH(bool, aceito);
    QFETCH(int, campos);
    CsvReader r(escrever("a,b;c,d\n"));
    QVERIFY(r.open());
    QCOMPARE(r.setDelimiter(delimitador.at(0)), aceito);
    QVERIFY(r.rewind());
    QStringList lidos;
    QVERIFY(r.next(lidos));
    QCOMPARE(lidos.size(), campos);
}

void TestCsvReader::linhasEmBrancoIgnoradasENumeroDoRegistro()
{
    CsvReader r(escrever("A;B\n\n1;2\r\n\r\n\"x\ny\";3\n4;5"));
    QVERIFY(r.open());
    QStringList campos;
    QList<int> numeros;
    QStringList primeiros;
    while (r.next(campos)) {
        numeros << r.recordNumber();
        primeiros << campos.first();
    }
    QCOMPARE(numeros, (QList<int> {1, 2, 3, 4}));
    QCOMPARE(primeiros,
             (QStringList {QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("x\ny"), QStringLiteral("4")}));
}

void TestCsvReader::rewindVoltaAoInicio()
{
    CsvReader r(escrever("\xEF\xBB\xBF"
                         "A;B\n1;2\n"));
    QVERIFY(r.open());
    QCOMPARE(LerTudo(r).size(), 2);
    QVERIFY(r.rewind());
    QStringList campos;
    QVERIFY(r.next(campos));
    QCOMPARE(campos.first(), QStringLiteral("A")); // the mark is not part of the first field
    QCOMPARE(r.recordNumber(), 1);
}

void TestCsvReader::arquivoGrandeEmBlocos()
{
    // Records cut by the 64 KiB blocks (and a multi-byte character among them) come whole.
    QByteArray conteudo;
    for (int i = 0; i < 20000; ++i)
        conteudo += "COD" + QByteArray::number(i) + ";\"CONEXÃO; \"\"" + QByteArray::number(i) + "\"\"\"\n";
    CsvReader r(escrever(conteudo));
    QVERIFY(r.open());
    QStringList campos;
    int n = 0;
    while (r.next(campos)) {
        QCOMPARE(campos.size(), 2);
        QCOMPARE(campos.at(1), QStringLiteral("CONEXÃO; \"%1\"").arg(n));
        ++n;
    }
    QCOMPARE(n, 20000);
    QVERIFY(r.error().isEmpty());
}

void TestCsvReader::arquivoAusente()
{
    CsvReader r(m_dir.filePath(QStringLiteral("nao-existe.csv")));
    QVERIFY(!r.open());
    QVERIFY(!r.error().isEmpty());
    QStringList campos;
    QVERIFY(!r.next(campos));
}

TAVOLITE_TEST_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
