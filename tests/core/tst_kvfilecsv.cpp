/*
 * Checks the CSV reader against small files written for each case: header matching, quoted fields,
 * trimming and case, distinct values and damaged records. A test writes its bytes with escrever(),
 * opens a TFileCSV on the path, sets the options and the expected header, and then walks the
 * records with Primeiro() and Proximo(). The field getters answer for the record the walk stands
 * on, so Primeiro() has to succeed before they are called.
 */
#include "core/uKVFileCSV.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/MainTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

class TestKVFileCSV : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cabecalho_data();
    void cabecalho();
    void arquivoVazio();
    void valoresPorColunaUmRegistroPorVez();
    void aparaEConverte_data();
    void aparaEConverte();
    void campoNaoEsperadoDeixaLinha();
    void linhaCurtaLevantaErro();
    void itensDistintos();
    void registrosComDefeito();
    void arquivoIlegivelLevantaErro();

private:
    // The counter is raised before use, so a test function that runs once per data row gets a new
    // file each time and never reads the bytes of an earlier row.
    QString escrever(const QByteArray &conteudo)
    {
        return EscreverArquivoTeste(m_dir.filePath(QStringLiteral("f%1.csv").arg(++m_n)), conteudo);
    }
    QTemporaryDir m_dir;
    int m_n = 0;
};

void TestKVFileCSV::cabecalho_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("delimitador");
    QTest::addColumn<bool>("valido");
    QTest::newRow("exato") << QByteArray("CODIGO;PRODUTO\n1;a\n") << QStringLiteral(";") << true;
    // Extra columns after the expected ones are accepted, while order, letter case and a missing
    // column count against the header, as the next rows show.
    QTest::newRow("coluna a mais") << QByteArray("CODIGO;PRODUTO;EXTRA\n") << QStringLiteral(";") << true;
    QTest::newRow("outra ordem") << QByteArray("PRODUTO;CODIGO\n") << QStringLiteral(";") << false;
    QTest::newRow("minúsculas") << QByteArray("codigo;produto\n") << QStringLiteral(";") << false;
    QTest::newRow("faltando coluna") << QByteArray("CODIGO\n") << QStringLiteral(";") << false;
    QTest::newRow("outro delimitador") << QByteArray("CODIGO,PRODUTO\n") << QStringLiteral(";") << false;
    QTest::newRow("vírgula escolhida") << QByteArray("CODIGO,PRODUTO\n") << QStringLiteral(",") << true;
    QTest::newRow("vazio é ponto e vírgula") << QByteArray("CODIGO;PRODUTO\n") << QString() << true;
    // The literal is split after the mark because a hex escape takes every hex digit that follows:
    // joined, the C of CODIGO would become part of the last escape.
    QTest::newRow("marca UTF-8") << QByteArray("\xEF\xBB\xBF"
                                               "CODIGO;PRODUTO\n")
                                 << QStringLiteral(";") << true;
    // A quote cannot also separate fields, so the header is answered as invalid even though the
    // text would split into the two expected names.
    QTest::newRow("delimitador impossível") << QByteArray("CODIGO\"PRODUTO\n") << QStringLiteral("\"") << false;
}

void TestKVFileCSV::cabecalho()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, delimitador);
    QFETCH(bool, valido);
    TFileCSV csv(escrever(conteudo));
    csv.Delimiter = delimitador;
    csv.HeaderFields = {QStringLiteral("CODIGO"), QStringLiteral("PRODUTO")};
    QCOMPARE(csv.ValidHeaderFields(), valido);
}

void TestKVFileCSV::arquivoVazio()
{
    TFileCSV csv(escrever(QByteArray()));
    // A file of no bytes opens without an error: it counts no records and has no first one, but it
    // cannot match a header either.
    QCOMPARE(csv.CountItems(), 0);
    QVERIFY(!csv.Primeiro());
    csv.HeaderFields = {QStringLiteral("CODIGO")};
    QVERIFY(!csv.ValidHeaderFields());
}

void TestKVFileCSV::valoresPorColunaUmRegistroPorVez()
{
    TFileCSV csv(escrever("CODIGO;PRODUTO\n1;\"CABO; 2,5mm\"\n\"2\";\"BARRA\nCOBRE\"\n"));
    csv.HeaderFields = {QStringLiteral("CODIGO"), QStringLiteral("PRODUTO")};
    QVERIFY(csv.ValidHeaderFields());
    QCOMPARE(csv.CountItems(), 2);
    QStringList lidos;
    QList<int> linhas;
    // Primeiro() goes to the first record after the header and Proximo() to the next; both return
    // false when there is none, so a file with only a header skips the loop.
    for (bool ok = csv.Primeiro(); ok; ok = csv.Proximo()) {
        lidos << csv.GetFieldName(QStringLiteral("CODIGO")) + u'=' + csv.GetFieldName(QStringLiteral("PRODUTO"));
        linhas << csv.Linha() << csv.UltimaLinha();
    }
    QCOMPARE(lidos, (QStringList {QStringLiteral("1=CABO; 2,5mm"), QStringLiteral("2=BARRA\nCOBRE")}));
    QCOMPARE(linhas, (QList<int> {2, 2, 3, 4}));
    QVERIFY(csv.Erro().isEmpty());
}

void TestKVFileCSV::aparaEConverte_data()
{
    QTest::addColumn<bool>("aparar");
    // The format travels as an int and is cast back to TTypeFormatting when the test sets it.
    QTest::addColumn<int>("formato");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("como está") << false << int(tfDefault) << QStringLiteral("  Conexão Cabo ");
    QTest::newRow("aparado") << true << int(tfDefault) << QStringLiteral("Conexão Cabo");
    QTest::newRow("maiúsculas aparado") << true << int(tfUppercase) << QStringLiteral("CONEXÃO CABO");
    QTest::newRow("minúsculas") << false << int(tfLowercase) << QStringLiteral("  conexão cabo ");
}

void TestKVFileCSV::aparaEConverte()
{
    QFETCH(bool, aparar);
    QFETCH(int, formato);
    QFETCH(QString, esperado);
    TFileCSV csv(escrever("NOME\n  Conexão Cabo \n"));
    csv.HeaderFields = {QStringLiteral("NOME")};
    csv.RemoveSpace = aparar;
    csv.FormattingAll = TTypeFormatting(formato);
    QVERIFY(csv.ValidHeaderFields());
    QVERIFY(csv.Primeiro());
    QCOMPARE(csv.GetFieldName(QStringLiteral("NOME")), esperado);
    QCOMPARE(csv.GetFieldIndex(0), esperado);
}

void TestKVFileCSV::campoNaoEsperadoDeixaLinha()
{
    TFileCSV csv(escrever("A;B\n1;2\n"));
    csv.HeaderFields = {QStringLiteral("A"), QStringLiteral("B")};
    QVERIFY(csv.Primeiro());
    // A name outside the header gives an empty text and leaves the current record in place, so B
    // can still be read after it.
    QCOMPARE(csv.GetFieldName(QStringLiteral("C")), QString());
    QCOMPARE(csv.GetFieldName(QStringLiteral("B")), QStringLiteral("2"));
}

void TestKVFileCSV::linhaCurtaLevantaErro()
{
    TFileCSV csv(escrever("A;B;C\n1;2\n"));
    csv.HeaderFields = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QVERIFY(csv.Primeiro());
    // QtdeCampos() counts the fields of the record, not of the header. C is in the header but the
    // record has no third field, which raises an error instead of reading as empty.
    QCOMPARE(csv.QtdeCampos(), 2);
    QCOMPARE(csv.GetFieldName(QStringLiteral("B")), QStringLiteral("2"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, csv.GetFieldName(QStringLiteral("C")));
}

void TestKVFileCSV::itensDistintos()
{
    TFileCSV csv(escrever("CAT\nCabos\nDisjuntores\nCABOS\nbarras\n"));
    csv.HeaderFields = {QStringLiteral("CAT")};
    // Letter case is ignored twice: CABOS falls together with Cabos, whose spelling came first and
    // is kept, and barras sorts before Cabos, which a plain comparison of character codes would
    // put the other way round.
    QCOMPARE(csv.GetItemsDistinct(QStringLiteral("CAT")),
             (QStringList {QStringLiteral("barras"), QStringLiteral("Cabos"), QStringLiteral("Disjuntores")}));
}

// Lines that cannot be records of the header are answered, each with its line, never merged.
void TestKVFileCSV::registrosComDefeito()
{
    // By line: 2 opens a quote that is not closed on it, 3 and 4 are one record with a break
    // inside quotes, 5 is blank and gives no record, 6 holds nothing but separators and spaces,
    // and 7 is one field short.
    TFileCSV csv(escrever("A;B;C\n1;\"x\n2;\"dois\nlinhas\";z\n\n;  ;\n3;b\n"));
    csv.HeaderFields = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QVERIFY(csv.ValidHeaderFields());
    QCOMPARE(csv.QtdeCamposCabecalho(), 3);
    QStringList lidos;
    for (bool ok = csv.Primeiro(); ok; ok = csv.Proximo())
        lidos << QStringLiteral("%1-%2 aspas %3 vazio %4 campos %5")
                     .arg(csv.Linha())
                     .arg(csv.UltimaLinha())
                     .arg(csv.CampoAspasInvalidas())
                     .arg(int(csv.RegistroVazio()))
                     .arg(csv.QtdeCampos());
    QCOMPARE(lidos,
             (QStringList {
                 QStringLiteral("2-2 aspas 1 vazio 0 campos 0"), QStringLiteral("3-4 aspas -1 vazio 0 campos 3"),
                 QStringLiteral("6-6 aspas -1 vazio 1 campos 3"), QStringLiteral("7-7 aspas -1 vazio 0 campos 2")}));
}

void TestKVFileCSV::arquivoIlegivelLevantaErro()
{
    // The error comes from the constructor, so no reader object exists for a file that cannot be
    // opened.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, TFileCSV(m_dir.filePath(QStringLiteral("nenhum.csv"))));
}

TAVOLITE_TEST_MAIN(TestKVFileCSV)
#include "tst_kvfilecsv.moc"
