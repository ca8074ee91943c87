/*
 * Follows the transport labels from a stored budget to the printed sheet. A document's lines
 * become one row per board, the ticked rows become numbered labels, and these fill the shared
 * report and dataset of dtmPrincipal(), which is then prepared, drawn and exported. The early
 * tests check each of these stages by its return value, and the last two look at the drawing steps
 * and the finished PDF. The report belongs to the whole program, so a test must call
 * PrepararRelatorioRotulos before it reads from it.
 */
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRotulosTransporte.h"
#include "core/dtmPrincipal.h"
#include "core/uMontadoraQD.h"
#include "core/uTemplates.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/PdfTeste.h"
#include "tests/support/RelatorioExemplo.h"

#include <QFontMetricsF>
#include <QProcess>

Q_DECLARE_METATYPE(QList<TLinhaRotulo>)

// The transport labels: one row per board, "k DE n" over the ticked rows, the footer from the
// company, and the sheet as it comes out of the PDF.
class TestRotulosTransporte : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test and again before every data row, so each row starts
    // with a new folder and freshly installed templates.
    void init();
    void cleanup();
    void linhasDoDocumento();
    void numeracao_data();
    void numeracao();
    void rodape_data();
    void rodape();
    void rodapeDaEmpresa();
    void rotulosEmPdf_data();
    void rotulosEmPdf();
    void textosDentroDaBorda();

private:
    // Owned through a pointer so that init can build a new folder for each run and cleanup can
    // destroy it at a fixed moment.
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestRotulosTransporte::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    QVERIFY(InstalarTemplates());
}

void TestRotulosTransporte::cleanup()
{
    // Destroys the folder object after each row instead of leaving it until the next init or the
    // end of the program.
    m_pasta.reset();
}

void TestRotulosTransporte::linhasDoDocumento()
{
    // Only the "P" lines give labels, one row for each unit of their quantity. QD-01 with 3 and
    // Painel d'Água with 2 make five rows; QD-02 has quantity 0 and gives none, and the "S" and
    // "A" lines are left out whatever their quantity.
    const int orc = GravarOrcamentoTeste(QStringLiteral("2612-7"));
    GravarLinhaTeste(orc, 2, QStringLiteral("S"), QStringLiteral("Montagem"), 1, 100, 0, 100);
    GravarLinhaTeste(orc, 1, QStringLiteral("P"), QStringLiteral("QD-01"), 3, 100, 0, 100);
    GravarLinhaTeste(orc, 3, QStringLiteral("P"), QStringLiteral("QD-02"), 0, 100, 0, 100);
    GravarLinhaTeste(orc, 4, QStringLiteral("A"), QStringLiteral("Disjuntor"), 5, 10, 0, 50);
    GravarLinhaTeste(orc, 5, QStringLiteral("P"), QStringLiteral("Painel d'Água"), 2, 100, 0, 100);
    TOrcamentoDocumento d;
    QVERIFY2(d.Carregar(orc), qPrintable(d.Erro()));
    QStringList nomes;
    for (const TLinhaRotulo &l : LinhasRotulosTransporte(d)) {
        // Rows start ticked and without an invoice number, so a list used as it comes prints every
        // label.
        QVERIFY(l.Selecionado);
        QVERIFY(l.NotaFiscal.isEmpty());
        nomes << l.Nome;
    }
    QCOMPARE(nomes, QStringList({"QD-01", "QD-01", "QD-01", "Painel d'Água", "Painel d'Água"}));
    // A document that was never loaded has no lines and must give an empty list.
    QVERIFY(LinhasRotulosTransporte(TOrcamentoDocumento()).isEmpty());
}

void TestRotulosTransporte::numeracao_data()
{
    QTest::addColumn<QString>("marcados");
    QTest::addColumn<QStringList>("itens");
    QTest::newRow("todos") << "111" << QStringList({"1 DE 3", "2 DE 3", "3 DE 3"});
    // Both numbers count ticked rows only: with the second of three unticked, the third row
    // becomes "2 DE 2", with no gap.
    QTest::newRow("segundo desmarcado") << "101" << QStringList({"1 DE 2", "2 DE 2"});
    QTest::newRow("só o último") << "0001" << QStringList({"1 DE 1"});
    QTest::newRow("nenhum") << "000" << QStringList();
    // Twelve rows take the numbering past one digit, where neither padding nor reordering may
    // appear.
    QTest::newRow("doze") << "111111111111"
                          << QStringList({"1 DE 12", "2 DE 12", "3 DE 12", "4 DE 12", "5 DE 12", "6 DE 12", "7 DE 12",
                                          "8 DE 12", "9 DE 12", "10 DE 12", "11 DE 12", "12 DE 12"});
}

void TestRotulosTransporte::numeracao()
{
    QFETCH(QString, marcados);
    QFETCH(QStringList, itens);
    QList<TLinhaRotulo> linhas;
    // Each character of the mask is one row, ticked when it is '1'. The index goes into both the
    // name and the invoice text, so a label shows which row it came from.
    for (int i = 0; i < marcados.size(); ++i)
        linhas.append({QStringLiteral("QD-%1").arg(i), QStringLiteral("NF %1").arg(i), marcados.at(i) == u'1'});
    const QList<TRotuloTransporte> r = RotulosTransporte(linhas);
    QStringList lidos;
    int k = 0;
    for (const TRotuloTransporte &t : r) {
        // Moves k on to the next ticked row, the one this label must come from. For "0001" it goes
        // from 0 to 3, so the only label must hold QD-3 and NF 3 while its number is "1 DE 1".
        while (marcados.at(k) != u'1')
            ++k;
        QCOMPARE(t.Tag, QStringLiteral("QD-%1").arg(k));
        QCOMPARE(t.Nota, QStringLiteral("NF %1").arg(k));
        lidos << t.Item;
        ++k;
    }
    // This also checks the count: a label too few leaves the list shorter than expected, and with
    // "000" both lists are empty.
    QCOMPARE(lidos, itens);
}

void TestRotulosTransporte::rodape_data()
{
    QTest::addColumn<QString>("fantasia");
    QTest::addColumn<QString>("razao");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("telefone");
    QTest::addColumn<QString>("esperado");
    const QString email = QStringLiteral("contato@silva.ind.br");
    // The trade name wins when both names are given. The empty line after the name appears only
    // when e-mail and telephone both follow it; with just one of them, the next rows expect a
    // single line break.
    QTest::newRow("nome, e-mail e telefone")
        << "Quadros Silva"
        << "Silva Ltda" << email << true << "Quadros Silva\n\nEmail: contato@silva.ind.br\nTelefone: (11) - 3456-7890";
    QTest::newRow("nome e e-mail") << "Quadros Silva"
                                   << "" << email << false << "Quadros Silva\nEmail: contato@silva.ind.br";
    QTest::newRow("nome e telefone") << "Quadros Silva"
                                     << ""
                                     << "" << true << "Quadros Silva\nTelefone: (11) - 3456-7890";
    // The registered name stands in when there is no trade name, and with no contact there is no
    // line break after it.
    QTest::newRow("só a razão social") << ""
                                       << "Silva D'Ávila Ltda"
                                       << "" << false << "Silva D'Ávila Ltda";
    // With nothing filled in, the footer tells the user where to enter the company's data instead
    // of staying blank.
    QTest::newRow("nada") << ""
                          << ""
                          << "" << false
                          << "Preencha as informações da empresa como razão social, nome Fantasia, email e telefone "
                             "na Aba Empresa, no botão Inf.Empresa.";
}

void TestRotulosTransporte::rodape()
{
    QFETCH(QString, fantasia);
    QFETCH(QString, razao);
    QFETCH(QString, email);
    QFETCH(bool, telefone);
    QFETCH(QString, esperado);
    TMontadoraQD empresa;
    empresa.NomeFantasia = fantasia;
    empresa.RazaoSocial = razao;
    empresa.Email = email;
    TTelefoneMontadora fone;
    fone.DD = QStringLiteral("11");
    fone.Telefone = QStringLiteral("3456-7890");
    // The telephone is passed by pointer, and null means the company has none.
    QCOMPARE(RodapeRotulo(empresa, telefone ? &fone : nullptr), esperado);
}

void TestRotulosTransporte::rodapeDaEmpresa()
{
    // No company has been saved yet in this run, so the footer must be the hint. This check has to
    // stay before GravarMontadora.
    QVERIFY(RodapeRotuloEmpresa().startsWith(QStringLiteral("Preencha as informações da empresa")));
    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Silva Ltda");
    empresa.NomeFantasia = QStringLiteral("Quadros Silva");
    empresa.Email = QStringLiteral("contato@silva.ind.br");
    TSatelitesMontadora satelites;
    TTelefoneMontadora fone;
    fone.DD = QStringLiteral("19");
    fone.Telefone = QStringLiteral("3232-1000");
    satelites.Telefones << fone;
    // The list already holds a copy of the first telephone, so the variable can be reused. The two
    // entries differ only in area code, 19 and then 11, and the footer must show the first.
    fone.DD = QStringLiteral("11");
    satelites.Telefones << fone;
    QVERIFY(GravarMontadora(empresa, satelites));
    QCOMPARE(RodapeRotuloEmpresa(),
             QStringLiteral("Quadros Silva\n\nEmail: contato@silva.ind.br\nTelefone: (19) - 3232-1000"));
}

void TestRotulosTransporte::rotulosEmPdf_data()
{
    QTest::addColumn<bool>("guia");
    QTest::addColumn<bool>("item");
    QTest::addColumn<bool>("logo");
    QTest::newRow("guias e itens") << true << true << true;
    QTest::newRow("sem guias nem itens") << false << false << false;
}

// Texts with quotes and line breaks print as typed; the labels keep their size on the page.
void TestRotulosTransporte::rotulosEmPdf()
{
    QFETCH(bool, guia);
    QFETCH(bool, item);
    QFETCH(bool, logo);
    TOpcoesRotulo o;
    o.Cliente = QStringLiteral("Irmãos D'Angelo");
    o.Pedido = QStringLiteral("2612-5 (RV-1)");
    // The footer starts and ends with an apostrophe and has an empty line inside, so quotes that
    // were stripped or doubled on the way to the page would be noticed.
    o.Rodape = QStringLiteral("'Quadros Silva'\n\nEmail: contato@silva.ind.br\nTelefone: (11) - 3456-7890'");
    o.GuiaCorte = guia;
    o.MostrarItem = item;
    if (logo)
        o.Logo = CriarLogoExemplo(m_pasta->caminho() + QStringLiteral("/logo d'Ávila"));
    const QList<TLinhaRotulo> linhas {{QStringLiteral("QDA"), QStringLiteral("000.123"), true},
                                      {QStringLiteral("QDB"), QStringLiteral("000.123"), true},
                                      {QStringLiteral("QDC"), QString(), true}};
    QVERIFY(PrepararRelatorioRotulos(RotulosTransporte(linhas), o));
    Report &r = dtmPrincipal().FrxGeral;
    QCOMPARE(r.variable(QStringLiteral("CLIENTE")).toString(), o.Cliente);
    QCOMPARE(r.variable(QStringLiteral("RODAPE")).toString(), o.Rodape);
    QCOMPARE(r.variable(QStringLiteral("IMG_LOGO")).toString(), o.Logo);
    const ReportDataset &ds = dtmPrincipal().VTEtiquetasTransp;
    QCOMPARE(ds.fieldCount(), 3);
    // The dataset carries the number in both cases, even with MostrarItem off; that option only
    // decides whether the number is printed, as the text of the PDF shows further down.
    QCOMPARE(ds.value(2, QStringLiteral("ITEM")).toString(), QStringLiteral("3 DE 3"));
    QVERIFY(r.prepare());
    int guias = 0, imagens = 0;
    for (const ReportStep &s : r.pages().first().steps) {
        // Cutting guides are told apart from other rectangles by their dashed pen. There is one
        // guide per label, so three labels give three, or none with the option off.
        guias += s.kind == ReportStep::Rect && s.penStyle == Qt::DashLine;
        imagens += s.kind == ReportStep::Image;
    }
    QCOMPARE(guias, guia ? 3 : 0);
    QCOMPARE(imagens, logo ? 3 : 0);

    // The flag becomes 1 or 0 in the name, so the two rows write different files. Any earlier copy
    // is removed first, so that an old file can't satisfy the checks.
    const QString pdf = PastaSaidaTestes() + QStringLiteral("/rotulos_%1.pdf").arg(guia);
    QFile::remove(pdf);
    QVERIFY2(r.exportPdf(pdf, PdfSettings()), qPrintable(r.errorString()));
    QCOMPARE(PaginasPdf(pdf), 1);
    const QString texto = TextoPdf(pdf);
    for (const QString &esperado :
         {o.Cliente, o.Pedido, QStringLiteral("'Quadros Silva'"), QStringLiteral("Email: contato@silva.ind.br"),
          QStringLiteral("Telefone: (11) - 3456-7890'"), QStringLiteral("000.123")})
        QVERIFY2(texto.contains(esperado), qPrintable(esperado));
    QCOMPARE(texto.contains(QStringLiteral("2 DE 3")), item);
    // 99 x 93 mm, two across: the board names sit in the middle of their labels.
    QHash<QString, QPointF> centros;
    // Words beginning with "QD" are the board names. They are keyed by their text, so three
    // entries mean that each board was found, and the positions read below are real ones rather
    // than default points.
    for (const PalavraPdf &p : PalavrasPdf(pdf, 1))
        if (p.texto.startsWith(QLatin1String("QD")))
            centros.insert(p.texto, p.caixa.center());
    QCOMPARE(centros.size(), 3);
    // QDA and QDB are neighbours in the first row, so their centres lie one label width, 99 mm,
    // apart.
    QVERIFY2(qAbs(centros.value(QStringLiteral("QDB")).x() - centros.value(QStringLiteral("QDA")).x() - 99) < 0.5,
             qPrintable(QString::number(centros.value(QStringLiteral("QDB")).x())));
    // The third label starts the second row, 93 mm below the first.
    QVERIFY(qAbs(centros.value(QStringLiteral("QDC")).y() - centros.value(QStringLiteral("QDA")).y() - 93) < 0.5);
    // The pair of labels is centred on x = 105 mm, so the middle of the left one is at 105 - 49.5
    // = 55.5 mm.
    QVERIFY(qAbs(centros.value(QStringLiteral("QDA")).x() - (105 - 99 / 2.0)) < 0.5);
    // An independent program must be able to draw the file. pdftoppm has to be on the path, and it
    // writes a PNG next to the PDF under the same name, since chopped(4) removes ".pdf". A failed
    // start also returns a value other than 0.
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                QStringLiteral("-singlefile"), pdf, pdf.chopped(4)}),
             0);
}

// A footer of four lines (name, empty line, e-mail, phone) stays clear of the label's border, as
// does every other text of the label.
void TestRotulosTransporte::textosDentroDaBorda()
{
    TOpcoesRotulo o;
    o.Cliente = QStringLiteral("Construtora Horizonte Ltda");
    o.Pedido = QStringLiteral("2612-5 (RV-1)");
    o.Rodape = QStringLiteral("Quadros Silva\n\nEmail: contato@silva.ind.br\nTelefone: (19) - 3232-1000");
    o.MostrarItem = true;
    const QList<TLinhaRotulo> linhas {{QStringLiteral("QDA"), QStringLiteral("000.123"), true}};
    QVERIFY(PrepararRelatorioRotulos(RotulosTransporte(linhas), o));
    Report &r = dtmPrincipal().FrxGeral;
    QVERIFY(r.prepare());
    const QList<ReportStep> &passos = r.pages().first().steps;
    QRectF borda;
    double espessura = 0;
    // The border is recognised by its look: a rectangle with rounded corners, a solid pen and no
    // fill. Changing any of these in the template means changing this test. One label is printed,
    // so there is one border to find.
    for (const ReportStep &s : passos)
        if (s.kind == ReportStep::Rect && s.radius > 0 && !s.fill.isValid() && s.penStyle == Qt::SolidLine) {
            borda = s.rect;
            espessura = s.penWidth;
        }
    QVERIFY(!borda.isEmpty());
    // The pen is centred on the rectangle's edge, so half its width lies inside. Taking that off
    // gives the area really free of ink.
    const QRectF dentro = borda.adjusted(espessura / 2, espessura / 2, -espessura / 2, -espessura / 2);
    const double folga = ReportUnits::PerMm; // at least a millimetre of paper between text and border
    int linhasVistas = 0;
    bool telefone = false;
    for (const ReportStep &s : passos) {
        // Texts whose centre lies outside the border belong to something else on the sheet and are
        // skipped.
        if (s.kind != ReportStep::Text || !borda.contains(s.rect.center()))
            continue;
        const QFontMetricsF medidas(s.font);
        for (const ReportTextLine &l : s.lines) {
            ++linhasVistas;
            telefone |= l.text.startsWith(QLatin1String("Telefone"));
            // A line of text reaches down from its baseline by the descent and up by the ascent,
            // so the real extent of the font is measured rather than the box of the text object.
            const double fundo = l.baseline.y() + medidas.descent();
            QVERIFY2(fundo <= dentro.bottom() - folga,
                     qPrintable(QStringLiteral("\"%1\" a %2 mm da borda")
                                    .arg(l.text)
                                    .arg((dentro.bottom() - fundo) / ReportUnits::PerMm)));
            QVERIFY2(l.baseline.y() - medidas.ascent() >= dentro.top() + folga, qPrintable(l.text));
        }
    }
    // The telephone is the last line of the footer and so the closest to the lower edge. Seeing
    // it, and at least eight lines in all, proves that the loop measured the texts and didn't pass
    // by skipping them.
    QVERIFY(telefone);
    QVERIFY(linhasVistas >= 8);
}

TAVOLITE_TEST_MAIN(TestRotulosTransporte)
#include "tst_rotulostransporte.moc"
