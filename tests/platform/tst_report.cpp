/*
 * Runs the report engine from JSON templates held in strings to laid-out pages, PDF files and a
 * rendered image. A typical test fills a dataset, registers it with a Report, loads a template,
 * sets variables, calls prepare() and then reads the steps of the pages. Variables set after
 * loading still take effect, so their values are needed only at layout. The dataset is one member
 * shared by the tests, so those that use it clear it and declare their fields again first. Bad
 * templates must fail while loading, whereas bad values met during layout leave gaps and warnings.
 */
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "platform/ReportLayout.h"
#include "tests/support/LimitesTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PdfTeste.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cmath>
#include <limits>

using Tipo = ReportDataset::FieldType;

namespace {

// Every text line of a page, in drawing order.
QStringList Textos(const ReportPage &page)
{
    // Steps without text lines add nothing, so frames and pictures never disturb the lists
    // compared by the tests.
    QStringList r;
    for (const ReportStep &s : page.steps)
        for (const ReportTextLine &l : s.lines)
            r << l.text;
    return r;
}

// Wraps bands in a one-section template with 10 mm margins, which leaves 190 x 277 mm of an A4
// page. The extra text is spliced in just before "bandas", so when given it must end with its own
// comma.
QByteArray Modelo(const QByteArray &bandas, const QByteArray &extra = {})
{
    return "{\"secoes\":[{\"pagina\":{\"margens\":[10,10,10,10]}," + extra + "\"bandas\":[" + bandas + "]}]}";
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a test with its rows by name: formatos_data() fills the table and formatos()
    // then runs once per row. Renaming one of the two without the other breaks that link.
    void formatos_data();
    void formatos();
    void textoCitado_data();
    void textoCitado();
    void datasetConverteTipos();
    void visibilidade_data();
    void visibilidade();
    void gruposESoma();
    void gruposAninhadosSomamCadaGrupo();
    void papel_data();
    void papel();
    void expressaoInvalidaNoModelo_data();
    void expressaoInvalidaNoModelo();
    void valorQueNaoSeCalculaSaiVazioEAvisa();
    void manterJuntoComecaNaPaginaSeguinte_data();
    void manterJuntoComecaNaPaginaSeguinte();
    void textoMaiorQueAPaginaContinua();
    void textoQueCresceEmpurraOQueEstaAbaixo();
    void htmlEImagemDeCampo();
    void iconeAoLadoDoModelo();
    void fundoEmGradiente();
    void modeloInvalido_data();
    void modeloInvalido();
    void modelosPatologicos_data();
    void modelosPatologicos();

private:
    // Reports receive its address and it outlives the local ones. The name is what templates write
    // before the dot, as in [FrxDBTeste.VALOR].
    ReportDataset m_ds {QStringLiteral("FrxDBTeste")};
};

void TestReport::formatos_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("texto");
    QTest::newRow("moeda") << QVariant(1234.5) << "moeda"
                           << "1.234,50";
    QTest::newRow("moeda negativa") << QVariant(-1234567.891) << "moeda"
                                    << "-1.234.567,89";
    // Text is read in Brazilian form before formatting: the dot groups thousands and the comma
    // starts the decimals, so "1.234,5" is 1234.5 and not 1.2345.
    QTest::newRow("moeda de texto") << QVariant(QStringLiteral("1.234,5")) << "moeda"
                                    << "1.234,50";
    QTest::newRow("inteiro") << QVariant(12345.4) << "inteiro"
                             << "12.345";
    QTest::newRow("numero3") << QVariant(2.5) << "numero3"
                             << "2,500";
    QTest::newRow("data") << QVariant(QDate(2026, 3, 5)) << "data"
                          << "05/03/2026";
    QTest::newRow("data ISO") << QVariant(QStringLiteral("2026-03-05")) << "data"
                              << "05/03/2026";
    QTest::newRow("maiusculo") << QVariant(QStringLiteral("condição")) << "maiusculo"
                               << "CONDIÇÃO";
    QTest::newRow("real sem formato") << QVariant(2.75) << ""
                                      << "2,75";
    // Without a format a real keeps its decimals only if it has some, and no thousands separator
    // is added: 1500.0 gives "1500" where "quantidade" turns 1000 into "1.000".
    QTest::newRow("real inteiro sem formato") << QVariant(1500.0) << ""
                                              << "1500";
    QTest::newRow("texto com colchetes") << QVariant(QStringLiteral("[x]")) << ""
                                         << "[x]";
    QTest::newRow("nulo") << QVariant() << "moeda"
                          << "";
    // The number of decimals follows the value: none for a whole quantity, at least two for a
    // fraction (1.6 gives "1,60"), and a third when it is needed (0.125 gives "0,125").
    QTest::newRow("quantidade fracionária") << QVariant(1.6) << "quantidade"
                                            << "1,60";
    QTest::newRow("quantidade inteira") << QVariant(2.0) << "quantidade"
                                        << "2";
    QTest::newRow("quantidade milhar") << QVariant(1000) << "quantidade"
                                       << "1.000";
    QTest::newRow("quantidade três casas") << QVariant(0.125) << "quantidade"
                                           << "0,125";
    // Above the largest signed 64-bit integer, about 9.22e18, so rounding by way of qint64 would
    // overflow. The digits have to come from the double itself; the next two rows check the
    // negative side and the other format.
    QTest::newRow("inteiro de 9,3e18") << QVariant(9.3e18) << "inteiro"
                                       << "9.300.000.000.000.000.000";
    QTest::newRow("inteiro de -1e19") << QVariant(-1e19) << "inteiro"
                                      << "-10.000.000.000.000.000.000";
    QTest::newRow("quantidade de 9,3e18") << QVariant(9.3e18) << "quantidade"
                                          << "9.300.000.000.000.000.000";
    // Infinity and NaN have no digits to print and come out as empty text, just as a null value
    // does.
    QTest::newRow("inteiro infinito") << QVariant(std::numeric_limits<double>::infinity()) << "inteiro"
                                      << "";
    QTest::newRow("moeda NaN") << QVariant(std::nan("")) << "moeda"
                               << "";
}

void TestReport::formatos()
{
    QFETCH(QVariant, valor);
    QFETCH(QString, formato);
    QFETCH(QString, texto);
    QCOMPARE(ReportLayout::formatValue(valor, formato), texto);
}

// Outer apostrophes are quoting and get removed, and a doubled one inside stands for one. Text
// without outer quotes passes through unchanged.
void TestReport::textoCitado_data()
{
    QTest::addColumn<QString>("dado");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("citado") << "'Corvane'"
                            << "Corvane";
    QTest::newRow("apóstrofo dobrado") << "'d''Ávila'"
                                       << "d'Ávila";
    // A path quoted without doubling its inner apostrophe must survive whole. Ending the text at
    // the second apostrophe would cut it to "/home/ana/d".
    QTest::newRow("caminho sem dobrar") << "'/home/ana/d'Ávila/logo.png'"
                                        << "/home/ana/d'Ávila/logo.png";
    QTest::newRow("vazio citado") << "''"
                                  << "";
    QTest::newRow("várias linhas sem aspas") << "Linha 1\nLinha 2"
                                             << "Linha 1\nLinha 2";
    QTest::newRow("várias linhas citadas") << "'Linha 1\nLinha d''2'"
                                           << "Linha 1\nLinha d'2";
    // Starting and ending with an apostrophe is not enough to count as quoted: here the two belong
    // to separate quoted lines, so stripping them would leave a'\n'b.
    QTest::newRow("várias linhas entre apóstrofos") << "'a'\n'b'"
                                                    << "'a'\n'b'";
    QTest::newRow("sem aspas") << "texto"
                               << "texto";
}

void TestReport::textoCitado()
{
    QFETCH(QString, dado);
    QFETCH(QString, esperado);
    Report r;
    r.setVariable(QStringLiteral("X"), dado);
    // Stored as "X" and read as "x": variable names ignore case.
    QCOMPARE(r.variable(QStringLiteral("x")).toString(), esperado);
}

// Values are converted to the field's type on the way in, so readers get the same type whatever
// the caller supplied. Row 0 comes from append() and rows 1 to 3 from appendRow(), which makes
// four.
void TestReport::datasetConverteTipos()
{
    ReportDataset d(QStringLiteral("FrxDBX"));
    QVERIFY(!d.setValue(QStringLiteral("A"), 1)); // no field, no row
    d.addField(QStringLiteral("QTDE"), Tipo::Integer);
    d.addField(QStringLiteral("VALOR"), Tipo::Float);
    d.append();
    // Covers two conversions at once: the field is found in another case, and " 12 " loses its
    // spaces before becoming the integer 12.
    QVERIFY(d.setValue(QStringLiteral("qtde"), QStringLiteral(" 12 ")));
    QVERIFY(d.setValue(QStringLiteral("VALOR"), 3));
    QVERIFY(!d.setValue(QStringLiteral("NADA"), 1));
    d.addField(QStringLiteral("OBS"), Tipo::Memo); // a field added later is empty in old rows
    d.appendRow({2, 1.5, QString(300, QLatin1Char('x'))});
    d.appendRow({3, QStringLiteral("1.234,50"), {}});
    // A lone dot is a decimal point, so "2.5" stays 2.5, while in "1.234,50" above the comma makes
    // the dot a thousands separator. Treating dots alike in both would turn this value into 25.
    d.appendRow({4, QStringLiteral("2.5"), {}});
    QCOMPARE(d.rowCount(), 4);
    QCOMPARE(d.value(2, QStringLiteral("VALOR")).toDouble(), 1234.5);
    QCOMPARE(d.value(3, QStringLiteral("VALOR")).toDouble(), 2.5);
    QCOMPARE(d.value(0, QStringLiteral("QTDE")).typeId(), int(QMetaType::LongLong));
    QCOMPARE(d.value(0, QStringLiteral("QTDE")).toInt(), 12);
    QCOMPARE(d.value(0, QStringLiteral("VALOR")).typeId(), int(QMetaType::Double));
    QVERIFY(d.value(0, QStringLiteral("OBS")).isNull());
    QCOMPARE(d.value(1, QStringLiteral("OBS")).toString().size(), 300);
    // clear() drops the fields along with the rows, yet the revision must keep rising. If it
    // restarted, an emptied and refilled dataset could show a number already seen and pass for
    // unchanged.
    const quint64 antes = d.revision();
    d.clear();
    QCOMPARE(d.fieldCount(), 0);
    QVERIFY(d.revision() > antes);
}

void TestReport::visibilidade_data()
{
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<bool>("visivel");
    QTest::newRow("vazia") << "" << true;
    QTest::newRow("booleano verdadeiro") << "[LIGADO]" << true;
    QTest::newRow("booleano falso") << "[DESLIGADO]" << false;
    QTest::newRow("negação") << "![DESLIGADO]" << true;
    // An undefined variable counts as false and is no error, so prepare() still succeeds for this
    // row.
    QTest::newRow("variável ausente") << "[NAO_DEFINIDA]" << false;
    // VAZIO is set to two apostrophes, which are unquoted to empty text. The comparison is then
    // empty against empty, and "<>" gives false.
    QTest::newRow("texto vazio citado") << "[VAZIO] <> ''" << false;
    QTest::newRow("campo igual número") << "[FrxDBTeste.N] = 1" << true;
    QTest::newRow("campo diferente") << "[FrxDBTeste.N] <> 1" << false;
    QTest::newRow("e") << "[LIGADO] && [FrxDBTeste.N] = 1" << true;
    QTest::newRow("e falso") << "[LIGADO] && [DESLIGADO]" << false;
    // With N = 1 this is (1 + 1) * 2 = 4. Ignoring the parentheses would give 1 + 2 = 3 and hide
    // the text.
    QTest::newRow("aritmética") << "([FrxDBTeste.N] + 1) * 2 = 4" << true;
    QTest::newRow("ou") << "[FrxDBTeste.N] > 5 || ![DESLIGADO]" << true;
    // Joining binds tighter than comparing: 'N' & 1 becomes "N1" first and is then compared with
    // 'N1'.
    QTest::newRow("texto juntado") << "'N' & [FrxDBTeste.N] = 'N1'" << true;
}

// The condition is pasted into a JSON string as it stands, so a row may use apostrophes but not
// double quotes. Visibility is judged by whether "aqui" reaches the first page.
void TestReport::visibilidade()
{
    QFETCH(QString, condicao);
    QFETCH(bool, visivel);
    m_ds.clear();
    m_ds.addField(QStringLiteral("N"), Tipo::Integer);
    m_ds.appendRow({1});
    Report r;
    r.addDataset(&m_ds);
    QVERIFY(r.loadFromData(
        Modelo("{\"altura\":10,\"objetos\":[{\"texto\":\"aqui\",\"visivel\":\"" + condicao.toUtf8() + "\"}]}")));
    r.setVariable(QStringLiteral("LIGADO"), true);
    r.setVariable(QStringLiteral("DESLIGADO"), false);
    r.setVariable(QStringLiteral("VAZIO"), QStringLiteral("''"));
    QVERIFY(r.prepare());
    QCOMPARE(Textos(r.pages().first()).contains(QStringLiteral("aqui")), visivel);
}

// Rows of a group sit next to each other: the change from A to B closes one footer and opens the
// next header. [LINHA] keeps counting across groups, so B's only row is number 3, and the band
// footer sums 10 + 5.5 + 1000 = 1015.5.
void TestReport::gruposESoma()
{
    m_ds.clear();
    m_ds.addField(QStringLiteral("GRUPO"), Tipo::Text);
    m_ds.addField(QStringLiteral("VALOR"), Tipo::Float);
    for (const auto &[g, v] : {std::pair {"A", 10.0}, {"A", 5.5}, {"B", 1000.0}})
        m_ds.appendRow({QString::fromLatin1(g), v});
    Report r;
    r.addDataset(&m_ds);
    // The dataset is named in lower case here and must still be found. Doubled brackets in the
    // footer are an escape, so "[[ok]]" prints "[ok]" and is not evaluated.
    QVERIFY(r.loadFromData(Modelo(
        "{\"tipo\":\"dados\",\"dataset\":\"frxdbteste\",\"altura\":6,"
        "\"objetos\":[{\"texto\":\"[LINHA]: [FrxDBTeste.VALOR:moeda]\"}],"
        "\"grupo\":{\"condicao\":\"[FrxDBTeste.GRUPO]\","
        "\"cabecalho\":{\"altura\":6,\"objetos\":[{\"texto\":\"Grupo [FrxDBTeste.GRUPO]\"}]},"
        "\"rodape\":{\"altura\":6,\"objetos\":[{\"texto\":\"fim [FrxDBTeste.GRUPO]\"}]}},"
        "\"rodape\":{\"altura\":6,\"objetos\":[{\"texto\":\"Total [SOMA(FrxDBTeste.VALOR):moeda] [[ok]]\"}]}}")));
    QVERIFY(r.prepare());
    QCOMPARE(Textos(r.pages().first()),
             QStringList({"Grupo A", "1: 10,00", "2: 5,50", "fim A", "Grupo B", "3: 1.000,00", "fim B",
                          "Total 1.015,50 [ok]"}));
}

// A sum covers the rows of the group whose header or footer holds it. Porto Alegre gives 10 + 5 =
// 15 and, weighted by QTDE, 10 * 1 + 5 * 2 = 20, while the south as a whole gives 16. The groups
// come as an array from outer to inner, where the simpler test gives a single object.
void TestReport::gruposAninhadosSomamCadaGrupo()
{
    m_ds.clear();
    m_ds.addField(QStringLiteral("REGIAO"), Tipo::Text);
    m_ds.addField(QStringLiteral("CIDADE"), Tipo::Text);
    m_ds.addField(QStringLiteral("VALOR"), Tipo::Float);
    m_ds.addField(QStringLiteral("QTDE"), Tipo::Float);
    // Curitiba closes the south and opens the north: the inner group breaks with the outer one.
    m_ds.appendRow({QStringLiteral("Sul"), QStringLiteral("Porto Alegre"), 10.0, 1.0});
    m_ds.appendRow({QStringLiteral("Sul"), QStringLiteral("Porto Alegre"), 5.0, 2.0});
    m_ds.appendRow({QStringLiteral("Sul"), QStringLiteral("Curitiba"), 1.0, 1.5});
    m_ds.appendRow({QStringLiteral("Norte"), QStringLiteral("Curitiba"), 100.0, 0.5});
    Report r;
    r.addDataset(&m_ds);
    // The explicit return type makes the joined text a real QByteArray before the temporary inside
    // it dies, which matters when Qt's string builder is enabled. The 180 mm width gives long
    // totals room to stay on one line.
    const auto texto = [](const char *t) -> QByteArray {
        return "{\"altura\":6,\"objetos\":[{\"texto\":\"" + QByteArray(t) + "\",\"l\":180}]}";
    };
    // The region header prints its total before the region's rows appear, so the sum has to be
    // worked out ahead of them. The closing band divides the sum of the whole dataset: 116 / 4 =
    // 29.
    QVERIFY(r.loadFromData(Modelo("{\"tipo\":\"dados\",\"dataset\":\"FrxDBTeste\",\"altura\":6,"
                                  "\"objetos\":[{\"texto\":\"[LINHA]: [FrxDBTeste.VALOR:moeda]\",\"l\":180}],"
                                  "\"grupo\":[{\"condicao\":\"[FrxDBTeste.REGIAO]\","
                                  "\"cabecalho\":"
                                  + texto("Região [FrxDBTeste.REGIAO] ([SOMA(FrxDBTeste.VALOR):moeda])")
                                  + ",\"rodape\":" + texto("Total [FrxDBTeste.REGIAO] [SOMA(FrxDBTeste.VALOR):moeda]")
                                  + "},{\"condicao\":\"FrxDBTeste.CIDADE\",\"cabecalho\":"
                                  + texto("Cidade [FrxDBTeste.CIDADE]") + ",\"rodape\":"
                                  + texto("Subtotal [FrxDBTeste.CIDADE] [SOMA(FrxDBTeste.VALOR):moeda] "
                                          "[SOMA(FrxDBTeste.VALOR * FrxDBTeste.QTDE):moeda]")
                                  + "}],\"rodape\":" + texto("Total geral [SOMA(FrxDBTeste.VALOR):moeda]")
                                  + "},{\"tipo\":\"sumario\",\"altura\":6,\"objetos\":[{\"texto\":"
                                    "\"Média [SOMA(FrxDBTeste.VALOR) / 4:numero2]\",\"l\":180}]}")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("grupos.pdf"));
    // prepare() is not called here: exporting a report that was only loaded has to do the layout
    // itself.
    QVERIFY2(r.exportPdf(pdf, PdfSettings()), qPrintable(r.errorString()));
    QStringList linhas;
    // Text extracted from a PDF may carry blank lines and padding that depend on positions.
    // Dropping them leaves only the words and their order to compare.
    for (const QString &l : TextoPdf(pdf).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            linhas << l.simplified();
    QCOMPARE(
        linhas,
        QStringList({"Região Sul (16,00)", "Cidade Porto Alegre", "1: 10,00", "2: 5,00",
                     "Subtotal Porto Alegre 15,00 20,00", "Cidade Curitiba", "3: 1,00", "Subtotal Curitiba 1,00 1,50",
                     "Total Sul 16,00", "Região Norte (100,00)", "Cidade Curitiba", "4: 100,00",
                     "Subtotal Curitiba 100,00 50,00", "Total Norte 100,00", "Total geral 116,00", "Média 29,00"}));
    QVERIFY(r.warnings().isEmpty());
}

// Points are millimetres * 72 / 25.4, rounded: 210 mm gives 595.28, hence 595, and 297 mm gives
// 841.89, hence 842. Paper names ignore case, and landscape swaps the two sides.
void TestReport::papel_data()
{
    QTest::addColumn<QByteArray>("pagina");
    QTest::addColumn<QSizeF>("mm");
    QTest::addColumn<QString>("pdfinfo"); // Qt writes whole points
    QTest::newRow("padrão A4") << QByteArray("{}") << QSizeF(210, 297) << "595 x 842 pts (A4)";
    QTest::newRow("A5") << QByteArray("{\"papel\":\"A5\"}") << QSizeF(148, 210) << "420 x 595 pts (A5)";
    QTest::newRow("A5 paisagem") << QByteArray("{\"papel\":\"a5\",\"orientacao\":\"paisagem\"}") << QSizeF(210, 148)
                                 << "595 x 420 pts (A5)";
    QTest::newRow("Carta") << QByteArray("{\"papel\":\"Carta\"}") << QSizeF(215.9, 279.4) << "612 x 792 pts (letter)";
    QTest::newRow("Letter") << QByteArray("{\"papel\":\"Letter\"}") << QSizeF(215.9, 279.4) << "612 x 792 pts (letter)";
    QTest::newRow("etiqueta de 100 x 50")
        << QByteArray("{\"largura\":100,\"altura\":50}") << QSizeF(100, 50) << "283 x 142 pts";
    // The name is an expression whose variable is set only after loading, so the paper size cannot
    // be fixed while the template is read.
    QTest::newRow("papel por variável") << QByteArray("{\"papel\":\"[PAPEL]\"}") << QSizeF(148, 210)
                                        << "420 x 595 pts (A5)";
}

void TestReport::papel()
{
    QFETCH(QByteArray, pagina);
    QFETCH(QSizeF, mm);
    QFETCH(QString, pdfinfo);
    Report r;
    // Drops the closing brace of the page object, adds the margins and closes it again. The comma
    // goes in only if the object had members: "{}" is two bytes long and becomes
    // {"margens":[5,5,5,5]}.
    QVERIFY2(r.loadFromData("{\"secoes\":[{\"pagina\":" + pagina.chopped(1) + (pagina.size() > 2 ? "," : "")
                            + "\"margens\":[5,5,5,5]},\"bandas\":[{\"altura\":10,\"objetos\":"
                              "[{\"texto\":\"etiqueta\"}]}]}]}"),
             qPrintable(r.errorString()));
    r.setVariable(QStringLiteral("PAPEL"), QStringLiteral("'A5'"));
    QVERIFY(r.prepare());
    QCOMPARE(r.pageCount(), 1);
    // Page sizes are kept in layout units, so dividing by PerMm brings them back to millimetres.
    // The small tolerance absorbs floating-point error.
    const QSizeF tamanho = r.pages().first().size / ReportUnits::PerMm;
    QVERIFY2(qAbs(tamanho.width() - mm.width()) < 0.01 && qAbs(tamanho.height() - mm.height()) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(tamanho.width()).arg(tamanho.height())));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("papel.pdf"));
    QVERIFY(r.exportPdf(pdf, PdfSettings()));
    QProcess info;
    // An external program that must be found on the PATH. If it cannot start, waitForFinished()
    // returns false and the row fails.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(60000));
    QString linha;
    for (const QString &l : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Page size:")))
            linha = l.mid(10).trimmed();
    QCOMPARE(linha, pdfinfo);
    QVERIFY(TextoPdf(pdf).contains(QStringLiteral("etiqueta")));
}

// Expressions are checked when the template loads, in conditions, texts, measures and groups
// alike, so a typing error shows up before data is involved. The second column is the fragment
// that the message must quote to lead the user to the spot.
void TestReport::expressaoInvalidaNoModelo_data()
{
    QTest::addColumn<QByteArray>("modelo");
    QTest::addColumn<QString>("trecho");
    QTest::newRow("visibilidade") << Modelo("{\"altura\":5,\"visivel\":\"[A] = (1\"}") << "[A] = (1";
    // The part after the colon is the format, so the faulty expression is what stands before it,
    // and the message must quote it without ":moeda".
    QTest::newRow("texto") << Modelo("{\"altura\":5,\"objetos\":[{\"texto\":\"Total [FrxDBTeste.V * :moeda]\"}]}")
                           << "FrxDBTeste.V *";
    QTest::newRow("tamanho") << Modelo("{\"altura\":\"[A] +\"}") << "[A] +";
    QTest::newRow("grupo") << Modelo("{\"tipo\":\"dados\",\"dataset\":\"FrxDBTeste\",\"grupo\":{\"condicao\":"
                                     "\"MEDIA(FrxDBTeste.V)\"}}")
                           << "MEDIA";
    QTest::newRow("grupo sem condição") << Modelo(
        "{\"tipo\":\"dados\",\"dataset\":\"FrxDBTeste\",\"grupo\":[{\"cabecalho\":{}}]}")
                                        << "grupo sem condição";
    QTest::newRow("papel desconhecido") << QByteArray("{\"secoes\":[{\"pagina\":{\"papel\":\"B9\"}}]}") << "B9";
    QTest::newRow("largura sem altura") << QByteArray("{\"secoes\":[{\"pagina\":{\"largura\":80}}]}")
                                        << "largura sem altura";
}

void TestReport::expressaoInvalidaNoModelo()
{
    QFETCH(QByteArray, modelo);
    QFETCH(QString, trecho);
    Report r;
    // No dataset is registered, so these errors have to come from the template's own text.
    QVERIFY(!r.loadFromData(modelo));
    QVERIFY2(r.errorString().contains(trecho), qPrintable(r.errorString()));
    QVERIFY(!r.isLoaded());
}

// Dividing 10 by the row's 0.0 must not stop the report. The expression prints as nothing, the
// literal text around it stays, and one warning tells the user why there is a gap.
void TestReport::valorQueNaoSeCalculaSaiVazioEAvisa()
{
    m_ds.clear();
    m_ds.addField(QStringLiteral("V"), Tipo::Float);
    m_ds.appendRow({0.0});
    Report r;
    r.addDataset(&m_ds);
    QVERIFY(r.loadFromData(Modelo("{\"altura\":5,\"objetos\":[{\"texto\":\"Margem: [10 / FrxDBTeste.V:moeda].\"}]}")));
    QVERIFY(r.prepare());
    QCOMPARE(Textos(r.pages().first()), QStringList({"Margem: ."}));
    QCOMPARE(r.warnings().size(), 1);
    QVERIFY(r.warnings().first().contains(QStringLiteral("divisão por zero")));
}

void TestReport::manterJuntoComecaNaPaginaSeguinte_data()
{
    QTest::addColumn<bool>("junto");
    QTest::addColumn<int>("linhasNaPrimeira");
    // Heading and six rows take 8 + 6 * 8 = 56 mm, more than the 37 mm left under the first band,
    // so the whole block moves to page two.
    QTest::newRow("junto") << true << 0;
    // Heading and three rows use 32 of the 37 mm left. The remaining 5 mm cannot hold another 8 mm
    // row, so three rows go to page two.
    QTest::newRow("solto") << false << 3;
}

void TestReport::manterJuntoComecaNaPaginaSeguinte()
{
    QFETCH(bool, junto);
    QFETCH(int, linhasNaPrimeira);
    m_ds.clear();
    m_ds.addField(QStringLiteral("N"), Tipo::Integer);
    for (int i = 0; i < 6; ++i)
        m_ds.appendRow({i});
    Report r;
    r.addDataset(&m_ds);
    // 277 mm of body: 240 taken, room for the heading and three of the six rows.
    QVERIFY(r.loadFromData(Modelo("{\"altura\":240},{\"tipo\":\"dados\",\"dataset\":\"FrxDBTeste\",\"altura\":8,"
                                  "\"manterJunto\":"
                                  + QByteArray(junto ? "true" : "false")
                                  + ",\"objetos\":[{\"texto\":\"linha [FrxDBTeste.N]\"}],"
                                    "\"cabecalho\":{\"altura\":8,\"objetos\":[{\"texto\":\"CONDIÇÕES\"}]}}")));
    QVERIFY(r.prepare());
    QCOMPARE(r.pageCount(), 2);
    const QStringList primeira = Textos(r.pages().first());
    QCOMPARE(int(primeira.filter(QStringLiteral("linha")).size()), linhasNaPrimeira);
    // The heading must travel with its rows: with "manterJunto" it may not stay alone at the foot
    // of the first page.
    QCOMPARE(primeira.contains(QStringLiteral("CONDIÇÕES")), !junto);
    QCOMPARE(Textos(r.pages().last()).filter(QStringLiteral("linha")).size(), 6 - linhasNaPrimeira);
}

// A growing text taller than a page has to be split between lines. Each page loses its footer line
// and the rest are joined, so the final comparison with the 150 source lines shows any that was
// lost, repeated or out of order at a break.
void TestReport::textoMaiorQueAPaginaContinua()
{
    m_ds.clear();
    m_ds.addField(QStringLiteral("TEXTO"), Tipo::Memo);
    QStringList linhas;
    for (int i = 1; i <= 150; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    m_ds.appendRow({linhas.join(QLatin1Char('\n'))});
    Report r;
    r.addDataset(&m_ds);
    QVERIFY(r.loadFromData(
        Modelo("{\"altura\":10,\"objetos\":[{\"texto\":\"antes\"}]},"
               "{\"altura\":10,\"objetos\":[{\"texto\":\"[FrxDBTeste.TEXTO]\",\"crescer\":true,\"a\":10},"
               "{\"texto\":\"fim\",\"y\":10,\"a\":5}]}",
               "\"rodapePagina\":{\"altura\":8,\"objetos\":[{\"texto\":\"Página [PAGINA] de [TOTAL_PAGINAS]\"}]},")));
    QVERIFY(r.prepare());
    QVERIFY(r.pageCount() >= 2);
    QStringList todas;
    for (int p = 0; p < r.pageCount(); ++p) {
        const QStringList t = Textos(r.pages().at(p));
        // The footer comes last in drawing order, which is why it can be cut off by position
        // below. Page one already states the total, a number known only once the entire text has
        // been laid out.
        QCOMPARE(t.last(), QStringLiteral("Página %1 de %2").arg(p + 1).arg(r.pageCount()));
        todas << t.mid(0, t.size() - 1);
        // Nothing is drawn below the page footer's top.
        for (const ReportStep &s : r.pages().at(p).steps)
            for (const ReportTextLine &l : s.lines)
                QVERIFY(l.baseline.y() < r.pages().at(p).size.height() - 10 * ReportUnits::PerMm + 1);
    }
    // It starts right after what came before, not on a page of its own.
    QCOMPARE(todas.takeFirst(), QStringLiteral("antes"));
    QVERIFY(Textos(r.pages().first()).contains(QStringLiteral("linha 1")));
    // What lies under it in the band comes after its last line, on the last page.
    QCOMPARE(todas.takeLast(), QStringLiteral("fim"));
    QVERIFY(Textos(r.pages().last()).contains(QStringLiteral("fim")));
    QCOMPARE(todas, linhas);
}

// The box of 6 mm receives four lines and grows. "abaixo" shares its columns, from 2 to 62 mm, and
// is pushed down, while "ao lado" starts at 70 mm and stays. Both were designed at y = 10, so the
// distance between their baselines is the push itself.
void TestReport::textoQueCresceEmpurraOQueEstaAbaixo()
{
    Report r;
    QVERIFY(r.loadFromData(
        Modelo("{\"altura\":20,\"objetos\":["
               "{\"tipo\":\"retangulo\",\"x\":0,\"y\":0,\"l\":100,\"a\":20,\"fundo\":\"#EEEEEE\"},"
               "{\"texto\":\"[NOME]\",\"x\":2,\"y\":2,\"l\":60,\"a\":6,\"crescer\":true},"
               "{\"texto\":\"abaixo\",\"x\":2,\"y\":10,\"l\":60,\"a\":6},"
               "{\"texto\":\"ao lado\",\"x\":70,\"y\":10,\"l\":25,\"a\":6},"
               "{\"texto\":\"um texto que não quebra e passa da caixa\",\"x\":120,\"l\":20,\"quebrar\":false}]},"
               "{\"altura\":5,\"objetos\":[{\"texto\":\"depois\"}]}")));
    r.setVariable(QStringLiteral("NOME"), QStringLiteral("Linha 1\nLinha 2\nLinha 3\nLinha 4"));
    QVERIFY(r.prepare());
    QHash<QString, double> topo;
    QRectF fundo;
    for (const ReportStep &s : r.pages().first().steps) {
        // Keyed by the text, which works because these lines all differ; a repeated text would
        // keep only its last position.
        for (const ReportTextLine &l : s.lines)
            topo.insert(l.text, l.baseline.y() / ReportUnits::PerMm);
        if (s.kind == ReportStep::Rect)
            fundo = QRectF(s.rect.topLeft() / ReportUnits::PerMm, s.rect.size() / ReportUnits::PerMm);
    }
    // Under the grown text moves down; beside it stays; the frame and the next band follow.
    QVERIFY(topo.value(QStringLiteral("abaixo")) - topo.value(QStringLiteral("ao lado")) > 5);
    // The 10 mm margin plus the designed 20 mm would end the frame at 30 mm. Ending beyond 35 mm
    // proves that it stretched with the text inside it.
    QVERIFY(fundo.bottom() > 10 + 20 + 5);
    QVERIFY(topo.value(QStringLiteral("depois")) > fundo.bottom());
    // A line that may not wrap is cut at its box.
    const QString cortado = Textos(r.pages().first()).filter(QStringLiteral("um texto")).value(0);
    // The mark of a cut line is the single ellipsis character U+2026, not three dots.
    QVERIFY(cortado.endsWith(QChar(0x2026)));
}

void TestReport::htmlEImagemDeCampo()
{
    QTemporaryDir dir;
    // The space and the apostrophe are deliberate: a path coming from a field must not be mistaken
    // for quoted text.
    const QString foto = dir.filePath(QStringLiteral("foto d'obra.png"));
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    QVERIFY(img.save(foto));
    m_ds.clear();
    m_ds.addField(QStringLiteral("NOME"), Tipo::Text);
    m_ds.addField(QStringLiteral("FOTO"), Tipo::Text);
    // In an HTML text the line feed has to become a line break and the tags have to act as markup,
    // so the plain text keeps both lines but loses the "b" tags.
    m_ds.appendRow({QStringLiteral("Ana\n<b>Email</b>: ana@x.com"), foto});
    m_ds.appendRow({QStringLiteral("Bia"), dir.filePath(QStringLiteral("nao existe.png"))});
    Report r;
    r.addDataset(&m_ds);
    QVERIFY(r.loadFromData(
        Modelo("{\"tipo\":\"dados\",\"dataset\":\"FrxDBTeste\",\"altura\":5,\"objetos\":["
               "{\"texto\":\"[FrxDBTeste.NOME]\",\"html\":true,\"crescer\":true,\"l\":80},"
               "{\"tipo\":\"imagem\",\"arquivo\":\"[FrxDBTeste.FOTO]\",\"x\":100,\"l\":20,\"a\":10}]}")));
    QVERIFY(r.prepare());
    QStringList ricos;
    int imagens = 0;
    for (const ReportStep &s : r.pages().first().steps) {
        if (s.kind == ReportStep::Rich) {
            ricos << s.document->toPlainText();
            QVERIFY(s.rect.height() > 0);
        }
        if (s.kind == ReportStep::Image) {
            ++imagens;
            QCOMPARE(s.rect.width(), 2 * s.rect.height()); // kept in proportion
        }
    }
    QCOMPARE(ricos, QStringList({QStringLiteral("Ana\nEmail: ana@x.com"), QStringLiteral("Bia")}));
    QCOMPARE(imagens, 1); // a missing picture draws nothing
}

void TestReport::iconeAoLadoDoModelo()
{
    // A statement shows a "paid" icon kept beside its template when the row's code says so.
    QTemporaryDir dir;
    QImage icone(16, 16, QImage::Format_RGB32);
    icone.fill(Qt::green);
    QVERIFY(icone.save(dir.filePath(QStringLiteral("icone_pago.png"))));
    QFile f(dir.filePath(QStringLiteral("extrato.tvx")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Modelo("{\"tipo\":\"dados\",\"dataset\":\"FrxDBTeste\",\"altura\":5,\"objetos\":["
                   "{\"tipo\":\"imagem\",\"arquivo\":\"icone_pago.png\",\"l\":4,\"a\":4,"
                   "\"visivel\":\"[FrxDBTeste.PG] = 31\"}]}"));
    // Must come before loadFromFile(), or the template could still sit in the write buffer and be
    // read back empty.
    f.close();
    m_ds.clear();
    m_ds.addField(QStringLiteral("PG"), Tipo::Integer);
    // Two of the three rows carry 31, the code tested by the "visivel" condition, hence two icons.
    for (int pg : {31, -1, 31})
        m_ds.appendRow({pg});
    Report r;
    r.addDataset(&m_ds);
    // Moves the process away from the template's folder, so the bare file name can only be found
    // beside the template. The change lasts beyond this test.
    QDir::setCurrent(QDir::tempPath());
    QVERIFY(r.loadFromFile(f.fileName()));
    QVERIFY(r.prepare());
    int icones = 0;
    // Adds one per picture step that holds a loaded image; a step with a null image would not
    // count.
    for (const ReportStep &s : r.pages().first().steps)
        icones += s.kind == ReportStep::Image && !s.image.isNull();
    QCOMPARE(icones, 2);
}

void TestReport::fundoEmGradiente()
{
    Report r;
    QVERIFY(r.loadFromData(Modelo("{\"altura\":50,\"objetos\":[{\"tipo\":\"retangulo\",\"l\":50,\"a\":50,"
                                  "\"fundo\":\"#000000\",\"gradiente\":\"#FFFFFF\",\"espessura\":0}]}")));
    QVERIFY(r.prepare());
    // 10 mm margins at 25.4 dpi: one pixel per millimetre.
    const QImage pagina = r.renderPage(0, 25.4);
    // The square covers pixels 10 to 60 both ways. Row 12 is about 4% down and nearly black, row
    // 35 is the middle at about 127, and row 58 is 96% down and nearly white. The column stays at
    // 35, so a sideways gradient would give mid grey at all three points.
    QVERIFY(qGray(pagina.pixel(35, 12)) < 40);
    QVERIFY(qGray(pagina.pixel(35, 35)) > 100 && qGray(pagina.pixel(35, 35)) < 160);
    QVERIFY(qGray(pagina.pixel(35, 58)) > 215);
}

// The rows fail at different depths: no content, broken JSON, valid JSON without sections, an
// unknown object type, and a data band that names no dataset.
void TestReport::modeloInvalido_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::newRow("vazio") << QByteArray();
    QTest::newRow("json quebrado") << QByteArray("{\"secoes\":[");
    QTest::newRow("sem seções") << QByteArray("{\"relatorio\":\"x\"}");
    QTest::newRow("objeto desconhecido") << Modelo("{\"objetos\":[{\"tipo\":\"grafico\"}]}");
    QTest::newRow("dados sem dataset") << Modelo("{\"tipo\":\"dados\"}");
}

void TestReport::modeloInvalido()
{
    QFETCH(QByteArray, conteudo);
    Report r;
    QVERIFY(!r.loadFromData(conteudo));
    QVERIFY(!r.errorString().isEmpty());
    QVERIFY(!r.isLoaded());
    // A failed load leaves nothing to lay out, so prepare() has to return false rather than
    // succeed with an empty report.
    QVERIFY(!r.prepare());
}

namespace {

// An object's JSON; measures in mm.
QByteArray Objeto(const char *tipo, double x, double y, double l, double a, const QByteArray &resto = {})
{
    return QStringLiteral("{\"tipo\":\"%1\",\"x\":%2,\"y\":%3,\"l\":%4,\"a\":%5")
               .arg(QLatin1String(tipo))
               .arg(x)
               .arg(y)
               .arg(l)
               .arg(a)
               .toUtf8()
        + resto + "}";
}

// Frames each inside the one before, the innermost holding a text that grows.
QByteArray Molduras(int n)
{
    QByteArrayList objetos;
    for (int i = 0; i < n; ++i)
        objetos << Objeto("retangulo", i * 0.5, i * 0.5, 180 - i, 100 - i);
    objetos << Objeto("texto", n * 0.5, n * 0.5, 180 - n, 5, ",\"crescer\":true,\"texto\":\"[TEXTO]\"");
    return Modelo("{\"altura\":100,\"objetos\":[" + objetos.join(',') + "]}");
}

// In RTF the accented letters are written as hex escapes, so the content is plain ASCII and needs
// no encoding choice when it is saved.
QByteArray Rtf(int paragrafos)
{
    return "{\\rtf1\\ansi "
        + QByteArray("Um par\\'e1grafo da carta de apresenta\\'e7\\'e3o.\\par ").repeated(paragrafos) + "}";
}

} // namespace

void TestReport::modelosPatologicos_data()
{
    // the template; its variables; rows of the dataset; whether it loads; a text the first page
    // shows (empty: any)
    QTest::addColumn<QByteArray>("modelo");
    QTest::addColumn<QVariantHash>("variaveis");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<bool>("carrega");
    QTest::addColumn<QString>("texto");
    const auto texto = [](const QByteArray &t, const QByteArray &extra = {}) -> QByteArray {
        return Modelo("{\"altura\":10,\"objetos\":[{\"texto\":\"" + t + "\"}]}", extra);
    };
    // 30 000 ones joined by plus signs, 59 999 characters in all, so the result is 30.000. Such a
    // chain can become a very deep expression tree, and evaluating it by plain recursion could
    // exhaust the stack.
    const QByteArray soma30k = "1" + QByteArray("+1").repeated(29999);
    QTest::newRow("expressão de 60 KB") << texto("[" + soma30k + ":inteiro]") << QVariantHash() << 0 << true
                                        << "30.000";
    QTest::newRow("400 000 termos verificados")
        << Modelo("{\"altura\":10,\"visivel\":\"" + QByteArray("1").append(QByteArray("+1").repeated(399999))
                  + "\",\"objetos\":[{\"texto\":\"visível\"}]}")
        << QVariantHash() << 0 << true << "visível";
    // Nests SOMA around one field. Every value is 1, so each level multiplies by the number of
    // rows: 12 levels over 6 rows give 6^12 = 2.176.782.336. Evaluating the inner sums again for
    // each row would take that many steps, and 90 levels would never end.
    const auto somas = [](int niveis) -> QByteArray {
        return QByteArray("SOMA(").repeated(niveis) + "FrxDBTeste.VALOR" + QByteArray(niveis, ')');
    };
    QTest::newRow("SOMA em 12 níveis sobre 6 linhas")
        << texto("[" + somas(12) + ":inteiro]") << QVariantHash() << 6 << true << "2.176.782.336";
    QTest::newRow("SOMA em 90 níveis sobre 6 linhas")
        << texto("[" + somas(90) + "]") << QVariantHash() << 6 << true << "";
    QTest::newRow("28 molduras aninhadas")
        << Molduras(28) << QVariantHash {{"TEXTO", QString(400, QLatin1Char('x'))}} << 0 << true << "";
    QTest::newRow("150 molduras aninhadas")
        << Molduras(150) << QVariantHash {{"TEXTO", QString(400, QLatin1Char('x'))}} << 0 << true << "";
    // The object starts at 276.8 mm of a 277 mm body, so only 0.2 mm is left for a letter of 3000
    // paragraphs. Layout has to move on to new pages rather than retry a gap where no line fits.
    QTest::newRow("RTF numa fresta no pé da página")
        << Modelo("{\"altura\":276.9,\"objetos\":[" + Objeto("rtf", 0, 276.8, 100, 0.1, ",\"arquivo\":\"[CARTA]\"")
                  + "]}")
        << QVariantHash {{"CARTA", QStringLiteral("carta.rtf")}} << 0 << true << "";
    QTest::newRow("RTF em papel de 10 mm")
        << QByteArray("{\"secoes\":[{\"largura\":10,\"altura\":10,\"pagina\":{\"margens\":[0,0,0,0]},"
                      "\"bandas\":[{\"altura\":1,\"objetos\":[")
            + Objeto("rtf", 0, 0, 10, 1, ",\"arquivo\":\"[CARTA]\"") + "]}]}]}"
        << QVariantHash {{"CARTA", QStringLiteral("carta.rtf")}} << 0 << true << "";
    // A band of 280 mm is taller than the 277 mm body, so no two rows can share a page. With 30
    // 000 rows the report would pass the 20 000 pages accepted below, so layout has to stop early
    // and still succeed.
    QTest::newRow("30 000 páginas") << Modelo("{\"tipo\":\"dados\",\"dataset\":\"FrxDBTeste\",\"altura\":280,"
                                              "\"objetos\":[{\"texto\":\"[LINHA]\"}]}")
                                    << QVariantHash() << 30000 << true << "1";
    QTest::newRow("etiquetas enormes") << Modelo(
        "{\"tipo\":\"dados\",\"dataset\":\"FrxDBTeste\",\"etiqueta\":{\"largura\":\"[GRANDE]\","
        "\"altura\":\"[GRANDE]\",\"colunas\":\"[GRANDE]\"},\"objetos\":[{\"texto\":\"[LINHA]\"}]}")
                                       << QVariantHash {{"GRANDE", 1e300}} << 50 << true << "";
    // 1e300 * 1e300 overflows a double to infinity, which has no integer value, so the column
    // count must be bounded before it is converted. The first label still has to appear.
    QTest::newRow("colunas de etiqueta infinitas")
        << Modelo("{\"tipo\":\"dados\",\"dataset\":\"FrxDBTeste\",\"etiqueta\":{\"largura\":20,"
                  "\"altura\":10,\"colunas\":\"[GRANDE] * [GRANDE]\"},\"objetos\":[{\"texto\":\"[LINHA]\"}]}")
        << QVariantHash {{"GRANDE", 1e300}} << 50 << true << "1";
    QTest::newRow("medidas enormes") << Modelo("{\"altura\":\"[GRANDE]\",\"objetos\":["
                                               + Objeto("texto", 0, 0, 10, 5, ",\"texto\":\"x\",\"x\":\"[GRANDE]\"")
                                               + "]}")
                                     << QVariantHash {{"GRANDE", 1e300}} << 0 << true << "";
    QTest::newRow("margens enormes") << QByteArray(
        "{\"secoes\":[{\"pagina\":{\"margens\":[1e300,1e300,1e300,1e300]},"
        "\"bandas\":[{\"altura\":10,\"objetos\":[{\"texto\":\"abc\",\"crescer\":true}]}]}]}")
                                     << QVariantHash() << 0 << true << "";
    // A literal height this large is refused while loading. The same number through a variable, as
    // in "medidas enormes", is unknown at that point, so that template loads and layout has to
    // cope with it.
    QTest::newRow("número de JSON enorme") << Modelo("{\"altura\":1e300}") << QVariantHash() << 0 << false << "";
}

void TestReport::modelosPatologicos()
{
    QFETCH(QByteArray, modelo);
    QFETCH(QVariantHash, variaveis);
    QFETCH(int, linhas);
    QFETCH(bool, carrega);
    QFETCH(QString, texto);
    // Built before the files and the report and destroyed on return, so its lifetime spans the
    // loading and layout of the row. The row's name is passed to it.
    LimiteTempo limite(QString::fromUtf8(QTest::currentDataTag()));
    QTemporaryDir pasta;
    {
        // The inner block closes the file when it ends, so the whole letter is on disk before the
        // report opens it.
        QFile carta(pasta.filePath(QStringLiteral("carta.rtf")));
        QVERIFY(carta.open(QIODevice::WriteOnly));
        carta.write(Rtf(3000));
    }
    m_ds.clear();
    m_ds.addField(QStringLiteral("VALOR"), Tipo::Float);
    // All rows hold 1.0, so a plain sum equals the row count, and nested sums are powers of it.
    for (int i = 0; i < linhas; ++i)
        m_ds.appendRow({1.0});
    Report r;
    r.addDataset(&m_ds);
    QCOMPARE(r.loadFromData(modelo), carrega);
    // A refused template only owes an error message; the layout checks below do not apply to it.
    if (!carrega) {
        QVERIFY(!r.errorString().isEmpty());
        return;
    }
    for (auto it = variaveis.cbegin(); it != variaveis.cend(); ++it) {
        QVariant v = it.value();
        // The table can hold only the file name, because the temporary folder does not exist until
        // the test runs. The full path is put together here.
        if (it.key() == QLatin1String("CARTA"))
            v = pasta.filePath(v.toString());
        r.setVariable(it.key(), v);
    }
    QVERIFY(r.prepare());
    QVERIFY(r.pageCount() >= 1);
    // An upper bound for every row, whatever its measures or row count ask for.
    QVERIFY(r.pageCount() <= 20000);
    if (!texto.isEmpty())
        QVERIFY2(Textos(r.pages().first()).contains(texto), qPrintable(Textos(r.pages().first()).join('|')));
    QVERIFY(PicoMemoriaMiB() < LimiteMemoriaMiB);
}

TAVOLITE_TEST_MAIN(TestReport)
#include "tst_report.moc"
