/*
 * Writes small CSV files into a temporary folder, reads them back with CsvReader and compares the
 * fields, line numbers, encoding and error state it reports. A case builds the bytes, hands them
 * to escrever for a path, opens the reader and pulls records with next until it returns false.
 * That false can mean the end of the file or a failure, so several cases also look at error().
 * LerTudo keeps the bare fields, while Registros turns each record into text that also carries its
 * line numbers or the field of a bad quote.
 */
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

// Qt Test runs a slot ending in _data first and then the slot of the same name once for each row
// it added. They share one m_dir, which is removed with its files when the object is destroyed.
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
    void aspasMalFormadas_data();
    void aspasMalFormadas();
    void campoEntreAspasLimitadoEmLinhas();
    void finsDeLinha_data();
    void finsDeLinha();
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
    // The third field of the middle record loses its outer quotes, and each doubled quote inside
    // becomes a single one. The last record, fim;;, has two delimiters and so three fields, the
    // last two empty.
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
    // These bytes are not valid UTF-8: C7 opens a two-byte sequence, but the C3 after it is not a
    // continuation byte. No mark is present either, so the content alone must lead the reader to
    // Windows-1252.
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
    // The counts come from a,b;c,d: a comma gives a, b;c and d, a semicolon gives two fields, and
    // a tab finds nothing to split. The refused rows expect 2 because the semicolon stays in
    // force.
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
    // Blank lines give no record and no record number but still count as lines. The file has
    // seven: records on 1 and 3, one on 5 to 6 because of its quoted line break, and one on 7 with
    // no line end.
    CsvReader r(escrever("A;B\n\n1;2\r\n\r\n\"x\ny\";3\n4;5"));
    QVERIFY(r.open());
    QStringList campos;
    QList<int> numeros;
    QStringList primeiros;
    QList<int> linhas;
    while (r.next(campos)) {
        numeros << r.recordNumber();
        linhas << r.firstLine() << r.lastLine();
        primeiros << campos.first();
    }
    QCOMPARE(numeros, (QList<int> {1, 2, 3, 4}));
    QCOMPARE(linhas, (QList<int> {1, 1, 3, 3, 5, 6, 7, 7}));
    QCOMPARE(primeiros,
             (QStringList {QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("x\ny"), QStringLiteral("4")}));
}

// Each record as "first line-last line:fields joined by |", or "line:aspas N" for a record
// whose field N opened a quote that does not close properly.
QStringList Registros(CsvReader &r)
{
    QStringList lidos;
    QStringList campos;
    while (r.next(campos)) {
        const QString linhas = r.firstLine() == r.lastLine()
            ? QString::number(r.firstLine())
            : QStringLiteral("%1-%2").arg(r.firstLine()).arg(r.lastLine());
        // The field index starts at 0 and -1 means no bad quote, so the test is >= 0. In 1;"LINHA
        // PRO the quote is in field 1.
        if (r.badQuoteField() >= 0)
            lidos << QStringLiteral("%1:aspas %2").arg(linhas).arg(r.badQuoteField());
        else
            lidos << linhas + u':' + campos.join(u'|');
    }
    return lidos;
}

void TestCsvReader::aspasMalFormadas_data()
{
    QTest::addColumn<QByteArray>("dados"); // after the header "A;B;C"
    QTest::addColumn<QStringList>("esperados");
    QTest::newRow("aspas no meio do campo são texto")
        << QByteArray("1;CABO 3/4\" PRETO;x\n2;b;c\n") << QStringList {"2:1|CABO 3/4\" PRETO|x", "3:2|b|c"};
    QTest::newRow("texto depois das aspas, lido como escrito")
        << QByteArray("1;\"LINHA PRO\" Disjuntor 10A;x\n2;b;c\n")
        << QStringList {"2:1|\"LINHA PRO\" Disjuntor 10A|x", "3:2|b|c"};
    // Cutting at every semicolon would give four fields; keeping the one inside the quotes gives
    // the three of the header.
    QTest::newRow("texto depois das aspas, delimitador entre as aspas")
        << QByteArray("1;\"a;b\" c;d\n") << QStringList {"2:1|\"a;b\" c|d"};
    QTest::newRow("aspas que não fecham")
        << QByteArray("1;\"LINHA PRO Disjuntor;x\n2;b;c\n3;d;e\n") << QStringList {"2:aspas 1", "3:2|b|c", "4:3|d|e"};
    QTest::newRow("aspas que não fecham na última linha")
        << QByteArray("1;b;c\n2;b;\"c") << QStringList {"2:1|b|c", "3:aspas 2"};
    QTest::newRow("fecham numa linha seguinte seguidas de texto")
        << QByteArray("1;\"abc;x\n2;\"LINHA\" PRO;c\n3;d;e\n")
        << QStringList {"2:aspas 1", "3:2|\"LINHA\" PRO|c", "4:3|d|e"};
    QTest::newRow("fecham numa linha seguinte sem casar com o cabeçalho")
        << QByteArray("1;2;\"abc\nx;y\";z\n") << QStringList {"2:aspas 2", "3:x|y\"|z"};
    QTest::newRow("quebra de linha legítima")
        << QByteArray("1;\"linha 1\nlinha 2\";x\n2;b;c\n") << QStringList {"2-3:1|linha 1\nlinha 2|x", "4:2|b|c"};
    QTest::newRow("aspas duplas e delimitador")
        << QByteArray("1;\"diz \"\"oi\"\"; tchau\";x\n") << QStringList {"2:1|diz \"oi\"; tchau|x"};
    QTest::newRow("linhas em branco contadas")
        << QByteArray("\n1;b;c\n\n\r\n2;d;e\n\n") << QStringList {"3:1|b|c", "6:2|d|e"};
    // A wrong number of fields is not reported by itself: with no quotes involved, four fields and
    // two fields both pass.
    QTest::newRow("delimitador a mais e linha curta")
        << QByteArray("1;b; c;d\n2;b\n") << QStringList {"2:1|b| c|d", "3:2|b"};
}

void TestCsvReader::aspasMalFormadas()
{
    QFETCH(QByteArray, dados);
    QFETCH(QStringList, esperados);
    CsvReader r(escrever("A;B;C\n" + dados));
    QVERIFY(r.open());
    r.setExpectedFields(3);
    QStringList cabecalho;
    QVERIFY(r.next(cabecalho));
    QCOMPARE(Registros(r), esperados);
    QVERIFY(r.error().isEmpty());
}

void TestCsvReader::campoEntreAspasLimitadoEmLinhas()
{
    // A value may hold MaxExtraLines line breaks; one line more and the quote was a stray one.
    const auto arquivo = [](int quebras) -> QByteArray {
        QByteArray dados = "A;B\n1;\"a";
        for (int i = 0; i < quebras; ++i)
            dados += "\nl";
        return dados + "\";x\n2;y\n";
    };
    CsvReader cabe(escrever(arquivo(CsvReader::MaxExtraLines)));
    QVERIFY(cabe.open());
    const QStringList lidos = Registros(cabe);
    QCOMPARE(lidos.size(), 3);
    QCOMPARE(lidos.at(1).section(u':', 0, 0), QStringLiteral("2-%1").arg(2 + CsvReader::MaxExtraLines));
    QCOMPARE(lidos.at(2), QStringLiteral("%1:2|y").arg(3 + CsvReader::MaxExtraLines));

    CsvReader passa(escrever(arquivo(CsvReader::MaxExtraLines + 1)));
    QVERIFY(passa.open());
    QStringList esperados {"1:A|B", "2:aspas 1"};
    for (int i = 0; i < CsvReader::MaxExtraLines; ++i)
        esperados << QStringLiteral("%1:l").arg(3 + i);
    esperados << QStringLiteral("%1:l\"|x").arg(3 + CsvReader::MaxExtraLines)
              << QStringLiteral("%1:2|y").arg(4 + CsvReader::MaxExtraLines);
    QCOMPARE(Registros(passa), esperados);
}

void TestCsvReader::finsDeLinha_data()
{
    QTest::addColumn<QByteArray>("fim");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void TestCsvReader::finsDeLinha()
{
    // Many blocks, so that a line end and a quoted line break fall on their edges.
    QFETCH(QByteArray, fim);
    QByteArray conteudo = "A;B" + fim;
    for (int i = 0; i < 6000; ++i)
        conteudo += QByteArray::number(i) + ";\"VALOR " + QByteArray::number(i) + fim + "FIM\"" + fim + fim;
    CsvReader r(escrever(conteudo));
    QVERIFY(r.open());
    r.setExpectedFields(2);
    QStringList campos;
    QVERIFY(r.next(campos));
    for (int i = 0; i < 6000; ++i) {
        QVERIFY(r.next(campos));
        QCOMPARE(r.badQuoteField(), -1);
        QCOMPARE(r.firstLine(), 2 + 3 * i);
        QCOMPARE(r.lastLine(), 3 + 3 * i);
        QCOMPARE(campos,
                 (QStringList {QString::number(i),
                               QStringLiteral("VALOR %1").arg(i) + QString::fromLatin1(fim) + QStringLiteral("FIM")}));
    }
    QVERIFY(!r.next(campos));
    QVERIFY(r.error().isEmpty());
}

void TestCsvReader::rewindVoltaAoInicio()
{
    // The literal is split because a hex escape takes every hex digit that follows: \xBFA would
    // read the A as part of the number.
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
    // The last three quotes are a doubled one followed by the closing one, so the value of record
    // 0 ends in "0" with its quotes.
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
    // After a failed open, next must answer false, so a reading loop does not run.
    QVERIFY(!r.next(campos));
}

TAVOLITE_TEST_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
