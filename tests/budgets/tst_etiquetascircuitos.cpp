/*
 * Follows circuit labels from the text stored with a board to the printed sheet. The first tests
 * decode "id|description|font" entries into label records, directly and through a loaded budget
 * document; the next ones cover the stored label models and the variables handed to the report.
 * The last test exports real PDFs and measures them against a grid calculated here by OrigemGrade.
 * PrepararRelatorioEtiquetas fills the report and dataset held by dtmPrincipal(), and Exportar
 * prints whatever is there, so the report has to be prepared before it is exported.
 */
#include "budgets/uEtiqueta.h"
#include "budgets/uEtiquetasCircuitos.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/dtmPrincipal.h"
#include "core/uKVSQL.h"
#include "core/uTemplates.h"
#include "platform/Database.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/PdfTeste.h"

#include <QImage>
#include <QProcess>
#include <cmath>

// Lets a whole list of records travel through one test-data column as a single value.
Q_DECLARE_METATYPE(QList<TRegistroEtiqueta>)

namespace {

using Registros = QList<TRegistroEtiqueta>;

// The label sheet's margins in etiqueta.tvx: 5 mm at the sides, 8 mm at the top and bottom.
constexpr double MargemLado = 5, MargemTopo = 8;

// Where the centred grid of labels starts on a page, in mm.
QPointF OrigemGrade(const QSizeF &pagina, int colunas, double largura, double altura)
{
    // For 38 x 21 labels in 5 columns on portrait A4, the free area is 200 x 281 mm. Five columns
    // take 190 mm, so the grid starts at 5 + 10 / 2 = 10 mm; 13 rows take 273 mm, so it starts at
    // 8 + 8 / 2 = 12 mm from the top.
    const double livreX = pagina.width() - 2 * MargemLado;
    const double livreY = pagina.height() - 2 * MargemTopo;
    // The model's column count is an upper limit: 11 labels of 17 mm would fit across, but a model
    // with 4 columns gets 4. The small addition keeps an exact fit, such as 2 x 100 mm in 200 mm,
    // from losing a column to rounding.
    const int cabem = qMin(colunas, int(std::floor((livreX + 1e-6) / largura)));
    // Down the page the grid is centred by the number of rows that fit, not by the rows in use, so
    // a half-filled sheet starts at the same height as a full one.
    return {MargemLado + (livreX - cabem * largura) / 2,
            MargemTopo + (livreY - std::floor((livreY + 1e-6) / altura) * altura) / 2};
}

QString Exportar(const QString &nome)
{
    const QString pdf = PastaSaidaTestes() + QLatin1Char('/') + nome;
    // Removes the result of an earlier run, so that a failed export cannot be mistaken for a good
    // one.
    QFile::remove(pdf);
    // QVERIFY2 leaves its function with a plain return, which does not compile in one that returns
    // a QString; the lambda gives it a void function. A failure is recorded but leaves just the
    // lambda, so the caller still gets the path and goes on.
    [&] {
        QVERIFY2(dtmPrincipal().FrxGeral.exportPdf(pdf, PdfSettings()),
                 qPrintable(dtmPrincipal().FrxGeral.errorString()));
    }();
    return pdf;
}

} // namespace

// The circuit-label records of a board, the label sheet models and the sheets as they come out
// of the PDF.
class TestEtiquetasCircuitos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void registros_data();
    void registros();
    void registrosDoDocumento();
    void descricaoDosModelos();
    void variaveisDoModelo();
    void folhaNoTamanhoDoModelo_data();
    void folhaNoTamanhoDoModelo();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestEtiquetasCircuitos::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    QVERIFY(InstalarTemplates());
}

void TestEtiquetasCircuitos::cleanup()
{
    m_pasta.reset();
}

void TestEtiquetasCircuitos::registros_data()
{
    QTest::addColumn<QString>("circuitos");
    QTest::addColumn<bool>("cabecalho");
    QTest::addColumn<Registros>("esperados");
    // The heading record: the board's name in font 8 with the tag 1 that sets it apart from
    // circuits, which carry 0. Its font does not depend on those of the circuits.
    const TRegistroEtiqueta quadro {QStringLiteral("QDG-01"), 8, 1};
    // An empty identifier drops the " - " as well, while an empty description keeps it, which
    // gives "Q2 - " with a trailing space.
    QTest::newRow("identificador vazio e descrição vazia")
        << QStringLiteral("Q1|Iluminação sala|12;Q2||10;|Tomadas|12") << true
        << Registros {quadro,
                      {QStringLiteral("Q1 - Iluminação sala"), 12, 0},
                      {QStringLiteral("Q2 - "), 10, 0},
                      {QStringLiteral("Tomadas"), 12, 0}};
    // An entry counts when it has exactly three fields and a numeric font. C2 has two fields, C3
    // has a word as font, "a|b|9|d" has four, C5 has an empty font; bad entries are skipped
    // without stopping the ones after them.
    QTest::newRow("entradas malformadas puladas")
        << QStringLiteral("C1|LUZ|8;C2|SEM FONTE;C3|X|grande;;C4|MOTOR|10;a|b|9|d;|;C5|X|") << true
        << Registros {quadro, {QStringLiteral("C1 - LUZ"), 8, 0}, {QStringLiteral("C4 - MOTOR"), 10, 0}};
    // A board without circuits still gets its heading label.
    QTest::newRow("sem circuitos") << QString() << true << Registros {quadro};
    QTest::newRow("só ponto e vírgula") << QStringLiteral(";;") << true << Registros {quadro};
    // The board editor's preview: the circuits alone.
    QTest::newRow("sem cabeçalho") << QStringLiteral("C1|D'Ávila 2º andar|72") << false
                                   << Registros {{QStringLiteral("C1 - D'Ávila 2º andar"), 72, 0}};
}

void TestEtiquetasCircuitos::registros()
{
    QFETCH(QString, circuitos);
    QFETCH(bool, cabecalho);
    QFETCH(Registros, esperados);
    QCOMPARE(RegistrosEtiquetasQuadro(QStringLiteral("QDG-01"), DecodificarCircuitos(circuitos), cabecalho), esperados);
}

void TestEtiquetasCircuitos::registrosDoDocumento()
{
    const int orc = GravarOrcamentoTeste(QStringLiteral("2612-9"));
    const int linha = GravarLinhaTeste(orc, 1, QStringLiteral("P"), QStringLiteral("QGBT"), 1, 10, 0, 10);
    // Written straight to the table, so the document has to decode the text while loading. C2 has
    // no font and must be gone from the records.
    BDTeste().exec(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET descricaoCircuitos ="
                                  " 'C1|LUZ|8;C2|SEM FONTE;|TOMADAS|12' WHERE ID = %1")
                       .arg(linha));
    TOrcamentoDocumento d;
    QVERIFY2(d.Carregar(orc), qPrintable(d.Erro()));
    const TLinhaOrcamento *l = d.Linha(linha);
    // Linha returns a pointer, so a row that was not found must stop the test before it is
    // dereferenced.
    QVERIFY(l);
    QCOMPARE(RegistrosEtiquetasQuadro(l->Item.Descricao, l->Circuitos, true),
             (Registros {{QStringLiteral("QGBT"), 8, 1},
                         {QStringLiteral("C1 - LUZ"), 8, 0},
                         {QStringLiteral("TOMADAS"), 12, 0}}));
}

void TestEtiquetasCircuitos::descricaoDosModelos()
{
    // Empties the table so that the count and positions checked below depend on this test's three
    // rows alone.
    BDTeste().exec(QStringLiteral("DELETE FROM tb_Etiqueta"));
    TEtiqueta a;
    a.Descricao = QStringLiteral("Pimaco d'Ouro");
    a.ModoImpressao = QStringLiteral("R");
    a.QtdeColunas = 5;
    a.Largura = 38;
    a.Altura = 21;
    QVERIFY(a.Salvar());
    TEtiqueta b = a;
    // The copy brings along the ID that Salvar gave to a. Setting it to zero makes Salvar add a
    // second model instead of overwriting the first.
    b.ID = 0;
    b.Descricao = QStringLiteral("Avery");
    b.QtdeColunas = 2;
    b.Largura = 100;
    b.Altura = 50;
    QVERIFY(b.Salvar());
    // Sizes and column count are left unset to check that the query shows them as 0 and does not
    // lose the whole description to a NULL.
    BDTeste().exec(QStringLiteral("INSERT INTO tb_Etiqueta (descricaoEtiqueta) VALUES ('Incompleta')"));
    // The numbers are joined as text, never added up.
    const TKVListItem r = TKVSQL::SQLComando(TEtiqueta::SQLModelos());
    QCOMPARE(r.CountItem(), 3);
    // Items are numbered from 1 and come sorted by description, not in the order in which they
    // were saved.
    QCOMPARE(r.GetItemList(1, QStringLiteral("DESCRICAO")), QStringLiteral("Avery 100mm x 50mm - (2 colunas)"));
    QCOMPARE(r.GetItemList(1, QStringLiteral("ID")).toInt(), b.ID);
    QCOMPARE(r.GetItemList(2, QStringLiteral("DESCRICAO")), QStringLiteral("Incompleta 0mm x 0mm - (0 colunas)"));
    QCOMPARE(r.GetItemList(3, QStringLiteral("DESCRICAO")), QStringLiteral("Pimaco d'Ouro 38mm x 21mm - (5 colunas)"));
    // The same text is built in two places, by the SQL query and by DescricaoCompleta; a change to
    // one must be made in the other too.
    QCOMPARE(a.DescricaoCompleta(), r.GetItemList(3, QStringLiteral("DESCRICAO")));
    TEtiqueta lido;
    lido.ObterDados(a.ID);
    QCOMPARE(lido.Descricao, a.Descricao);
    QCOMPARE(lido.ModoImpressao, QStringLiteral("R"));
    QCOMPARE(lido.Largura, 38);
}

void TestEtiquetasCircuitos::variaveisDoModelo()
{
    TEtiqueta m;
    m.ModoImpressao = QStringLiteral("P");
    m.QtdeColunas = 5;
    m.Largura = 38;
    m.Altura = 21;
    QVERIFY(PrepararRelatorioEtiquetas({{QStringLiteral("QDG"), 8, 1}}, m));
    const Report &r = dtmPrincipal().FrxGeral;
    QCOMPARE(r.variable(QStringLiteral("QTDE_COLUNAS")).toInt(), 5);
    QCOMPARE(r.variable(QStringLiteral("MODO_PAISAGEM")).toString(), QStringLiteral("P"));
    // The report takes sizes at 96 units per inch, about 3.77953 per millimetre: 38 x 3.77953 =
    // 143.62214 for the width and 21 x 3.77953 = 79.37013 for the height.
    QVERIFY(qAbs(r.variable(QStringLiteral("LARGURA_COLUNA")).toDouble() - 143.62214) < 1e-4);
    QVERIFY(qAbs(r.variable(QStringLiteral("ALTURA_COLUNA")).toDouble() - 79.37013) < 1e-4);
    const ReportDataset &ds = dtmPrincipal().VTEtiqueta;
    // Fixes the names and the order of the dataset's fields; the single row is the one record
    // passed above.
    QCOMPARE(ds.fieldCount(), 3);
    QCOMPARE(ds.fieldName(0), QStringLiteral("DESCRICAO"));
    QCOMPARE(ds.fieldName(1), QStringLiteral("FONTE"));
    QCOMPARE(ds.fieldName(2), QStringLiteral("TAG_QUADRO"));
    QCOMPARE(ds.rowCount(), 1);
}

void TestEtiquetasCircuitos::folhaNoTamanhoDoModelo_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<int>("colunas");
    QTest::addColumn<int>("largura");
    QTest::addColumn<int>("altura");
    QTest::addColumn<int>("fonte");
    // The columns asked for fit the page in every row here, in landscape too, where 287 mm hold 7
    // x 38. The test relies on that when it derives a label's place from the column count.
    QTest::newRow("retrato 5 x 38x21") << "R" << 5 << 38 << 21 << 12;
    QTest::newRow("paisagem 7 x 38x21") << "P" << 7 << 38 << 21 << 10;
    QTest::newRow("retrato 3 x 64x34") << "R" << 3 << 64 << 34 << 14;
    QTest::newRow("retrato 2 x 100x50") << "R" << 2 << 100 << 50 << 20;
    QTest::newRow("retrato 4 x 17x13") << "R" << 4 << 17 << 13 << 8;
}

// The sheet as printed: the page, the pitch of the labels across and down, the board's heading
// inset in its label and every word inside the label it belongs to, measured on the PDF.
void TestEtiquetasCircuitos::folhaNoTamanhoDoModelo()
{
    QFETCH(QString, modo);
    QFETCH(int, colunas);
    QFETCH(int, largura);
    QFETCH(int, altura);
    QFETCH(int, fonte);
    TEtiqueta m;
    m.ModoImpressao = modo;
    m.QtdeColunas = colunas;
    m.Largura = largura;
    m.Altura = altura;
    QList<TCircuito> circuitos;
    // Together with the heading this makes 2 * colunas + 2 labels: two full rows and two labels in
    // a third, 12 for 5 columns. The empty identifier keeps each label to one word, such as "C07",
    // which can then be found in the PDF.
    for (int i = 1; i <= 2 * colunas + 1; ++i)
        circuitos.append({QString(), QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), fonte});
    QVERIFY(PrepararRelatorioEtiquetas(RegistrosEtiquetasQuadro(QStringLiteral("QD"), circuitos, true), m));
    // The mode is part of the name because 38 x 21 is tested in portrait and landscape, and one
    // would overwrite the other.
    const QString nome = QStringLiteral("etiquetas_%1_%2x%3").arg(modo).arg(largura).arg(altura);
    const QString pdf = Exportar(nome + QStringLiteral(".pdf"));
    QCOMPARE(PaginasPdf(pdf), 1);

    const QSizeF pagina = TamanhoPaginaPdf(pdf);
    const QSizeF a4 = modo == QLatin1String("P") ? QSizeF(297, 210) : QSizeF(210, 297);
    QVERIFY2(qAbs(pagina.width() - a4.width()) < 0.5 && qAbs(pagina.height() - a4.height()) < 0.5,
             qPrintable(QStringLiteral("%1 x %2").arg(pagina.width()).arg(pagina.height())));

    // Cell k holds "Ck" (the heading takes cell 0): row and column of each word.
    const QPointF origem = OrigemGrade(a4, colunas, largura, altura);
    QHash<int, QPointF> centros;
    for (const PalavraPdf &p : PalavrasPdf(pdf, 1)) {
        int celula = 0;
        if (p.texto != QLatin1String("QD")) {
            // Checked before the conversion, as toInt gives 0 for text that is no number and a
            // stray word would then pass for the heading in cell 0.
            QVERIFY2(p.texto.startsWith(QLatin1Char('C')), qPrintable(p.texto));
            celula = p.texto.mid(1).toInt();
        }
        // Cells run across and then down: with 5 columns, cell 7 is column 2 of row 1, so its 38 x
        // 21 label starts at 10 + 76 = 86 mm and 12 + 21 = 33 mm.
        const QRectF caixa(origem + QPointF((celula % colunas) * largura, (celula / colunas) * altura),
                           QSizeF(largura, altura));
        QVERIFY2(caixa.contains(p.caixa),
                 qPrintable(QStringLiteral("%1 fora da etiqueta: %2,%3 %4x%5")
                                .arg(p.texto)
                                .arg(p.caixa.x())
                                .arg(p.caixa.y())
                                .arg(p.caixa.width())
                                .arg(p.caixa.height())));
        centros.insert(celula, p.caixa.center());
    }
    // This has to come before the distances below, since value() returns the point (0, 0) for a
    // missing cell and would give a misleading measure.
    QCOMPARE(centros.size(), 2 * colunas + 2); // no text cut away
    // Same words, same size: the distance between their centres is the label's size.
    const double passoX = centros.value(colunas + 1).x() - centros.value(colunas).x();
    // Cell 1 is compared with the one right below it. Cell 0 is left out of both distances because
    // the heading has a different text and format.
    const double passoY = centros.value(colunas + 1).y() - centros.value(1).y();
    QVERIFY2(qAbs(passoX - largura) < 0.5, qPrintable(QString::number(passoX)));
    QVERIFY2(qAbs(passoY - altura) < 0.5, qPrintable(QString::number(passoY)));

    // The heading's dark band, 4 % in from each side of its label, counted in pixels at 10 per mm.
    const QString png = PastaSaidaTestes() + QLatin1Char('/') + nome;
    // At 254 dots per inch a millimetre is exactly 10 pixels. With -singlefile the image is named
    // png + ".png", without a page number. Unlike a render made for viewing, this one is measured,
    // so pdftoppm must be installed and succeed.
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("254"),
                                QStringLiteral("-singlefile"), pdf, png}),
             0);
    const QImage img(png + QStringLiteral(".png"));
    QVERIFY(!img.isNull());
    QRect escuro;
    // The search stops at the lower right corner of cell 0. For 38 x 21 labels in portrait that is
    // (10 + 38) x 10 = 480 pixels across and (12 + 21) x 10 = 330 down.
    for (int y = 0; y < qMin(img.height(), int((origem.y() + altura) * 10)); ++y)
        for (int x = 0; x < qMin(img.width(), int((origem.x() + largura) * 10)); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Accepts colours close to the band's, and the rectangle grows around each hit, so the
            // light letters inside the band do not matter: just its outer edges count.
            if (qAbs(c.red() - 0x20) < 12 && qAbs(c.green() - 0x28) < 12 && qAbs(c.blue() - 0x33) < 12)
                escuro |= QRect(x, y, 1, 1);
        }
    QVERIFY(!escuro.isEmpty());
    // Insets of 4 % on both sides leave 92 % of the width: for a 38 mm label about 35 mm, or 350
    // pixels, starting 1.52 mm inside the label.
    QVERIFY2(qAbs(escuro.width() / 10.0 - largura * 0.92) < 0.5, qPrintable(QString::number(escuro.width())));
    QVERIFY2(qAbs(escuro.left() / 10.0 - (origem.x() + largura * 0.04)) < 0.5,
             qPrintable(QString::number(escuro.left())));
    QVERIFY2(qAbs(escuro.height() / 10.0 - altura * 0.82) < 0.5, qPrintable(QString::number(escuro.height())));
}

TAVOLITE_TEST_MAIN(TestEtiquetasCircuitos)
#include "tst_etiquetascircuitos.moc"
