#include "platform/XmlStore.h"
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

private:
    QTemporaryDir m_dir;
};

void TestXmlStore::gravaERelerValores()
{
    XmlStore xml;
    xml.FileName = m_dir.filePath("topicos.vxtc");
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
    lido.FileName = xml.FileName;
    QVERIFY(lido.load());
    QCOMPARE(lido.readString("topicos"), topicos);
    QCOMPARE(lido.readInteger("grupo\\quantidade", 0), 7);
    QCOMPARE(lido.readString("nao_existe", "padrão"), QStringLiteral("padrão"));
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
    xml.writeBoolean("ligado", !lido);
    QCOMPARE(xml.readString("ligado"), lido ? QStringLiteral("FALSE") : QStringLiteral("TRUE"));
}

void TestXmlStore::nomesInvalidosViramSublinhado()
{
    XmlStore xml;
    xml.FileName = m_dir.filePath("nomes.xml");
    xml.writeString("meu valor#1", "a");
    xml.writeString("1ano", "b");
    QVERIFY(xml.save());
    QFile f(xml.FileName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    QVERIFY(conteudo.contains("<meu_valor_1>a</meu_valor_1>"));
    QVERIFY(conteudo.contains("<_ano>b</_ano>"));
    QCOMPARE(xml.readString("meu valor#1"), QStringLiteral("a"));
}

void TestXmlStore::arquivoAusenteOuMalFormado()
{
    XmlStore xml;
    xml.FileName = m_dir.filePath("nao_existe.xml");
    QVERIFY(xml.load());
    QVERIFY(!xml.contains("topicos"));

    QFile f(m_dir.filePath("ruim.xml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<Configuration><topicos>sem fim");
    f.close();
    xml.FileName = f.fileName();
    xml.writeString("antes", "x");
    QVERIFY(!xml.load());
    QVERIFY(!xml.errorString().isEmpty());
    QVERIFY(!xml.contains("antes"));
}

TAVOLITE_TEST_MAIN(TestXmlStore)
#include "tst_xmlstore.moc"
