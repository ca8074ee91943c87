/*
 * Checks XmlStore by writing values, saving, loading them into a second store and looking at the
 * raw file in between. Values are addressed by a name or a path of names, and typed reads fall
 * back to a default when the text does not fit. The remaining tests cover names that XML does not
 * allow, missing and malformed files, and files that are too deep, too large or expand without
 * bound. FileName has to be set before save() or load(), while reading and writing values works in
 * memory alone.
 */
#include "platform/XmlStore.h"
#include "tests/support/LimitesTeste.h"
#include "tests/support/MainTeste.h"

#include <QFile>

class TestXmlStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gravaERelerValores();
    void booleanos_data();
    void booleanos();
    void nomesInvalidosViramSublinhado();
    void arquivoAusenteOuMalFormado();
    void arquivosPatologicos_data();
    void arquivosPatologicos();

private:
    // Shared by the methods and removed with the test object. The methods use different file
    // names, so they do not depend on the order they run in.
    QTemporaryDir m_dir;
};

void TestXmlStore::gravaERelerValores()
{
    XmlStore xml;
    xml.FileName = m_dir.filePath("topicos.vxtc");
    // Holds a line break, both angle brackets, an ampersand, quotes and accents, which all have to
    // survive the escaping and the encoding.
    const QString topicos = "Prazo: 30 dias\nGarantia <12 meses> & \"frete\" à parte";
    xml.writeString("topicos", topicos);
    xml.writeInteger("grupo/quantidade", 7);
    xml.writeString("topicos", topicos); // written again: still one element
    QVERIFY(xml.save());

    QFile f(xml.FileName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    QVERIFY(texto.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(texto.contains("<Configuration>"));
    QCOMPARE(texto.count("<topicos>"), 1);

    XmlStore lido;
    // A fresh store, so the values below can only come from the disk.
    lido.FileName = xml.FileName;
    QVERIFY(lido.load());
    QCOMPARE(lido.readString("topicos"), topicos);
    // Written with "/" and read with "\\": both separate the levels of a path.
    QCOMPARE(lido.readInteger("grupo\\quantidade", 0), 7);
    QCOMPARE(lido.readString("nao_existe", "padrão"), QStringLiteral("padrão"));
    // The text is present but is not a number, so the default comes back instead of 0.
    QCOMPARE(lido.readInteger("topicos", -1), -1);
    lido.deleteValue("topicos");
    QVERIFY(!lido.contains("topicos"));
}

void TestXmlStore::booleanos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("padrao");
    QTest::addColumn<bool>("lido");
    QTest::newRow("TRUE") << "TRUE" << false << true;
    QTest::newRow("yes minúsculo") << "yes" << false << true;
    QTest::newRow("Y") << "Y" << false << true;
    QTest::newRow("FALSE") << "FALSE" << true << false;
    QTest::newRow("no") << "no" << true << false;
    QTest::newRow("N") << "N" << true << false;
    // With a default of true, a text that is neither yes nor no gives true, which a plain false on
    // failure would not.
    QTest::newRow("outra coisa dá o padrão") << "talvez" << true << true;
}

void TestXmlStore::booleanos()
{
    QFETCH(QString, texto);
    QFETCH(bool, padrao);
    QFETCH(bool, lido);
    XmlStore xml;
    xml.writeString("ligado", texto);
    QCOMPARE(xml.readBoolean("ligado", padrao), lido);
    // Writes the opposite of what was read, so the stored text has to change and must be the full
    // word in upper case.
    xml.writeBoolean("ligado", !lido);
    QCOMPARE(xml.readString("ligado"), lido ? QStringLiteral("FALSE") : QStringLiteral("TRUE"));
}

void TestXmlStore::nomesInvalidosViramSublinhado()
{
    XmlStore xml;
    xml.FileName = m_dir.filePath("nomes.xml");
    // The space and the "#" each become an underscore. In the next name the leading digit is
    // replaced rather than prefixed, giving "_ano".
    xml.writeString("meu valor#1", "a");
    xml.writeString("1ano", "b");
    QVERIFY(xml.save());
    QFile f(xml.FileName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    QVERIFY(conteudo.contains("<meu_valor_1>a</meu_valor_1>"));
    QVERIFY(conteudo.contains("<_ano>b</_ano>"));
    // Reading maps the name in the same way as writing, so callers keep using the original
    // spelling.
    QCOMPARE(xml.readString("meu valor#1"), QStringLiteral("a"));
}

void TestXmlStore::arquivoAusenteOuMalFormado()
{
    XmlStore xml;
    xml.FileName = m_dir.filePath("nao_existe.xml");
    // A missing file counts as an empty store and not as a failure, unlike the malformed one
    // below.
    QVERIFY(xml.load());
    QVERIFY(!xml.contains("topicos"));

    QFile f(m_dir.filePath("ruim.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<Configuration><topicos>sem fim");
    f.close();
    xml.FileName = f.fileName();
    // Put in memory only, to show that a failed load also discards what the store held before.
    xml.writeString("antes", "x");
    QVERIFY(!xml.load());
    QVERIFY(!xml.errorString().isEmpty());
    QVERIFY(!xml.contains("antes"));
}

void TestXmlStore::arquivosPatologicos_data()
{
    // lido: the file loads; topicos: the value read when it does
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<bool>("lido");
    QTest::addColumn<QString>("topicos");
    const QByteArray inicio = "<?xml version=\"1.0\"?><Configuration>";
    // Gives n elements one inside the other, 7 bytes per level, so 100000 levels make 700000
    // bytes.
    const auto aninhado
        = [](int n) -> QByteArray { return QByteArray("<a>").repeated(n) + QByteArray("</a>").repeated(n); };
    QTest::newRow("700 KB aninhados") << inicio + aninhado(100000) + "<topicos>t</topicos></Configuration>" << false
                                      << QString();
    QTest::newRow("aninhados sem fechar") << inicio + QByteArray("<a>").repeated(300000) << false << QString();
    // Configuration is a level itself: with 31 nested elements the depth is 32, the deepest
    // accepted. The next row has one more and is refused.
    QTest::newRow("32 níveis") << inicio + "<topicos>t</topicos>" + aninhado(31) + "</Configuration>" << true
                               << QStringLiteral("t");
    QTest::newRow("33 níveis") << inicio + "<topicos>t</topicos>" + aninhado(32) + "</Configuration>" << false
                               << QString();
    // 3 MB must load and the 5 MB two rows down must not, so the size limit lies somewhere between
    // them.
    QTest::newRow("tópicos de 3 MB") << inicio + "<topicos>" + QByteArray(3 << 20, 'x') + "</topicos></Configuration>"
                                     << true << QString(3 << 20, QLatin1Char('x'));
    QTest::newRow("arquivo de 5 MB") << inicio + "<topicos>" + QByteArray(5 << 20, 'x') + "</topicos></Configuration>"
                                     << false << QString();
    // Many elements but little depth: it must load, so the limit is on nesting and not on the
    // number of elements.
    QTest::newRow("100 000 irmãos") << inicio + QByteArray("<b>x</b>").repeated(100000)
            + "<topicos>t</topicos></Configuration>"
                                    << true << QStringLiteral("t");
    // Entity a is 10 characters and each following one repeats the previous ten times, so g is 10
    // million and the ten uses of g would be 100 million characters from a file of under 1 KB.
    QTest::newRow("entidades em cascata")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Configuration [<!ENTITY a \"aaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
                      "<Configuration><topicos>&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;</topicos></Configuration>")
        << false << QString();
    // The length covers both NUL bytes: 15 for the opening tag, 1, 20 for the topicos element and
    // 1 more make 37.
    QTest::newRow("bytes nulos") << QByteArray("<Configuration>\0<topicos>t</topicos>\0", 37) << false << QString();
}

void TestXmlStore::arquivosPatologicos()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(bool, lido);
    QFETCH(QString, topicos);
    LimiteTempo limite(QString::fromUtf8(QTest::currentDataTag()));
    QFile f(m_dir.filePath(QStringLiteral("patologico.vxtc")));
    // The rows reuse one file name, so the previous content has to be cut off.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
    f.close();
    XmlStore xml;
    xml.FileName = f.fileName();
    QCOMPARE(xml.load(), lido);
    QCOMPARE(xml.errorString().isEmpty(), lido);
    // After a refused load the value must read as empty, with nothing kept from the part parsed
    // before the error.
    QCOMPARE(xml.readString(QStringLiteral("topicos")), topicos);
    QVERIFY(PicoMemoriaMiB() < LimiteMemoriaMiB);
}

TAVOLITE_TEST_MAIN(TestXmlStore)
#include "tst_xmlstore.moc"
