/*
 * Runs the report path end to end: sample records go into the datasets, a template is loaded into
 * FrxGeral and given its variables, and the result is exported, printed or previewed. The outcome
 * is judged mainly by the page count and text of the PDF produced, and by the laid-out pages where
 * positions matter. The datasets, the report and the exporter are shared through dtmPrincipal(),
 * so a test fills the records and loads the template before it asks for output. Around each test,
 * init() installs the templates and puts InteracaoTeste in place of the printer dialog and preview
 * window, and cleanup() takes it out again.
 */
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uTemplates.h"
#include "platform/IniFile.h"
#include "platform/PdfExport.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "platform/ReportPreview.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/PdfTeste.h"
#include "tests/support/RelatorioExemplo.h"
#include "tests/support/RespostasTeste.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

namespace {

using TipoCampoRel = ReportDataset::FieldType;

// Answers the printer dialog with a PDF printer, and looks at the preview without a modal window.
class InteracaoTeste : public ReportInteraction
{
public:
    // Target of the print job. While it is empty, the preview's print button is not pressed.
    QString arquivoImpressao;
    bool cancelarImpressora = false;
    // Stays -1 until a preview has been paged through, so a preview that never opened cannot match
    // a real page count.
    int paginasVistas = -1;
    QString rotuloUltimaPagina;
    // File for a picture of the preview; empty takes none.
    QString captura;
    bool mostrar = false; // shows the window (without a modal loop) as the user would see it
    bool maximizada = false;
    QRect moldura;
    QRect tela;

    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        // False stands for the user closing the dialog without choosing, and print() must then
        // return false too.
        if (cancelarImpressora)
            return false;
        // Sends the job to a file that PaginasPdf and TextoPdf can read, so no printer is needed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(arquivoImpressao);
        return true;
    }
    void showPreview(QDialog &preview) override
    {
        // The cast is unchecked and relies on the report passing a ReportPreview here.
        auto &p = static_cast<ReportPreview &>(preview);
        if (mostrar) {
            p.show();
            // A failure returns from this function alone, leaving moldura and tela empty; the test
            // therefore checks tela before it compares them.
            QVERIFY(QTest::qWaitForWindowExposed(&p));
            maximizada = p.isMaximized();
            moldura = p.frameGeometry();
            tela = p.screen()->availableGeometry();
            p.close();
            return;
        }
        // The window is never shown on this path, so it is given a size for grab() to draw.
        p.resize(900, 1000);
        if (!captura.isEmpty())
            p.grab().save(captura);
        // The preview is driven by object names: findChild returns null for an unknown one, so
        // BtnUltima, LblPagina and BtnImprimir must keep theirs.
        p.findChild<QAbstractButton *>(QStringLiteral("BtnUltima"))->click();
        rotuloUltimaPagina = p.findChild<QLabel *>(QStringLiteral("LblPagina"))->text();
        // currentPage() counts from 0: on the last of 5 pages it gives 4, and this stores 5.
        paginasVistas = p.currentPage() + 1;
        // Printing from the preview comes back through choosePrinter, which supplies the file
        // name.
        if (!arquivoImpressao.isEmpty())
            p.findChild<QAbstractButton *>(QStringLiteral("BtnImprimir"))->click();
    }
};

// The first two text lines of a page that run over each other, or nothing.
QString Sobreposicao(const ReportPage &pagina)
{
    QList<QPair<QRectF, QString>> caixas;
    for (const ReportStep &s : pagina.steps) {
        // A line's box reaches from its baseline up by the ascent and down by the descent. It is
        // then shrunk by 1 on each side, so two boxes that touch or overlap by no more than 2 do
        // not count.
        const QFontMetricsF fm(s.font);
        for (const ReportTextLine &l : s.lines)
            caixas.append({QRectF(l.baseline.x(), l.baseline.y() - fm.ascent(), fm.horizontalAdvance(l.text),
                                  fm.ascent() + fm.descent())
                               .adjusted(1, 1, -1, -1),
                           l.text});
    }
    // Starting b after a compares each pair once and never a line with itself.
    for (int a = 0; a < caixas.size(); ++a)
        for (int b = a + 1; b < caixas.size(); ++b)
            if (caixas.at(a).first.intersects(caixas.at(b).first))
                return caixas.at(a).second + QStringLiteral(" × ") + caixas.at(b).second;
    return {};
}

} // namespace

class TestRelatorios : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void orcamentoEmPdf_data();
    void orcamentoEmPdf();
    void orcamentoLongoRepeteCabecalho();
    void orcamentoLongoNumeraPaginasETotaliza();
    void valoresLongosNaoSobrepoem();
    void cartaDeApresentacaoRtf();
    void etiquetasPorFolha_data();
    void etiquetasPorFolha();
    void etiquetasDeUmQuadro();
    void visualizacaoEPdfPaginamIgual();
    void impressaoPelaJanelaDaImpressora();
    void visualizacaoCabeNaTela();
    void apostrofoEQuebraDeLinhaChegamIntactos();
    void pdfNaoGravadoEFalha_data();
    void pdfNaoGravadoEFalha();
    void templateAusenteOuInvalidoAvisa();
    void instalacaoNaoSobrescreveTemplateDoUsuario();

private:
    QString exportar(const QString &nome);
    void carregarOrcamento(bool capa = false, const QString &carta = {});
    // The label records and the model's variables, as the circuit-label printing window sets them.
    void carregarEtiquetas(const QList<QVariantList> &linhas, int colunas, const QString &modo, int largura,
                           int altura);

    std::unique_ptr<PastaTeste> m_pasta;
    // The report code holds its address from init() to cleanup(), so it has to live as long as the
    // test object.
    InteracaoTeste m_interacao;
    // Path of the sample logo. A test clears it before carregarOrcamento to print without one.
    QString m_logo;
};

void TestRelatorios::init()
{
    m_pasta = std::make_unique<PastaTeste>(false);
    QVERIFY(InstalarTemplates());
    m_logo = CriarLogoExemplo(ConfigSys().DiretorioImgLogotipo);
    // Assigning a new object clears the flags and paths of the previous test or data row, while
    // the address registered below stays the same.
    m_interacao = InteracaoTeste();
    setReportInteraction(&m_interacao);
}

void TestRelatorios::cleanup()
{
    // Unregistered after each test, so no pointer to the member is left behind when the test
    // object goes.
    setReportInteraction(nullptr);
    m_pasta.reset();
}

QString TestRelatorios::exportar(const QString &nome)
{
    PdfExport &pdf = dtmPrincipal().FrxExportarPDF;
    pdf.defaultPath = PastaSaidaTestes();
    pdf.fileName = nome;
    // targetPath() follows from the folder and name set above. Removing an earlier file keeps the
    // checks from reading the output of a previous run.
    QFile::remove(pdf.targetPath());
    // QVERIFY2 returns without a value, which a function returning QString does not allow, so the
    // lambda gives it a void one. A failed export is recorded, but the path is still returned and
    // the caller goes on.
    [&] { QVERIFY2(pdf.exportReport(dtmPrincipal().FrxGeral), qPrintable(pdf.errorString())); }();
    return pdf.targetPath();
}

void TestRelatorios::carregarOrcamento(bool capa, const QString &carta)
{
    TdtmPrincipal &dtm = dtmPrincipal();
    QVERIFY(dtm.CarregarTemplate(ConfigSys().DiretorioTemplate + ConfigSys().TemplateOrcamento));
    DefinirVariaveisOrcamento(dtm.FrxGeral, m_logo, capa, carta);
}

void TestRelatorios::carregarEtiquetas(const QList<QVariantList> &linhas, int colunas, const QString &modo, int largura,
                                       int altura)
{
    TdtmPrincipal &dtm = dtmPrincipal();
    ReportDataset &e = dtm.VTEtiqueta;
    e.clear();
    // Rows are positional and must follow the order of these fields. In the third one, 1 marks the
    // board's own label and 0 a circuit's.
    e.addField(QStringLiteral("DESCRICAO"), TipoCampoRel::Text, 255);
    e.addField(QStringLiteral("FONTE"), TipoCampoRel::Integer);
    e.addField(QStringLiteral("TAG_QUADRO"), TipoCampoRel::Integer);
    for (const QVariantList &l : linhas)
        e.appendRow(l);
    QVERIFY(dtm.CarregarTemplate(ConfigSys().DiretorioTemplate + QStringLiteral("etiqueta.tvx")));
    Report &r = dtm.FrxGeral;
    r.setVariable(QStringLiteral("QTDE_COLUNAS"), colunas);
    // A text variable is given as a quoted expression, so the value passed is 'R' or 'P' with its
    // quotes.
    r.setVariable(QStringLiteral("MODO_PAISAGEM"), QStringLiteral("'%1'").arg(modo));
    // Millimetres to units of 96 per inch, 96 / 25.4 = 3.77953: a 38 mm column becomes about
    // 143.6.
    r.setVariable(QStringLiteral("LARGURA_COLUNA"), largura * 3.77953);
    r.setVariable(QStringLiteral("ALTURA_COLUNA"), altura * 3.77953);
}

void TestRelatorios::orcamentoEmPdf_data()
{
    QTest::addColumn<bool>("capa");
    QTest::addColumn<bool>("logo");
    QTest::addColumn<int>("paginas");
    // The row names become part of the PDF and PNG file names, hence the underscore in sem_logo.
    QTest::newRow("simples") << false << true << 1;
    QTest::newRow("capa") << true << true << 2;
    QTest::newRow("sem_logo") << false << false << 1;
}

void TestRelatorios::orcamentoEmPdf()
{
    QFETCH(bool, capa);
    QFETCH(bool, logo);
    QFETCH(int, paginas);
    PreencherOrcamentoExemplo(dtmPrincipal());
    // Has to happen before carregarOrcamento, which hands m_logo to the report. init() sets it
    // again for the next row.
    if (!logo)
        m_logo.clear();
    carregarOrcamento(capa);
    dtmPrincipal().FrxExportarPDF.author = QStringLiteral("Tavolite d'Ávila");
    dtmPrincipal().FrxExportarPDF.subject = QStringLiteral("Orçamento");
    const QString pdf = exportar(QStringLiteral("orcamento_%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag())));
    QCOMPARE(PaginasPdf(pdf), paginas);
    QProcess meta;
    // With -meta, pdfinfo prints the XMP packet, in which the author is a list item. The
    // apostrophe must come through unchanged.
    meta.start(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    meta.waitForFinished();
    QVERIFY(
        QString::fromUtf8(meta.readAllStandardOutput()).contains(QStringLiteral("<rdf:li>Tavolite d'Ávila</rdf:li>")));
    // Folds line breaks and runs of spaces into one space, so a text wrapped on the page is still
    // found as one string.
    const QString texto = TextoPdf(pdf).simplified();
    // The amounts belong together: 5% of 3.034,90 is 151,745, shown as 151,75, and the rest is
    // 2.883,155, shown as 2.883,16. Each is rounded by itself, so subtracting the printed figures
    // gives one cent less than the printed total.
    for (const char *esperado : {"Indústria Metalúrgica São João Ltda.",
                                 "12.345.678/0001-95",
                                 "José Antônio d'Ávila",
                                 "(11) 3456-7890",
                                 "jose.avila@saojoao.ind.br",
                                 "Ampliação da subestação — Galpão 3",
                                 "2412-57 (RV-1)",
                                 "12/12/2026",
                                 "Corvane Painéis Elétricos Ltda.",
                                 "CNPJ 98.765.432/0001-10",
                                 "1.234,50",
                                 "379,80",
                                 "3.034,90",
                                 "151,75",
                                 "2.883,16",
                                 "Desconto (5,00%)",
                                 "CONDIÇÕES COMERCIAIS",
                                 "PRAZO DE ENTREGA:",
                                 "40% na aprovação e 60% na entrega",
                                 "VALIDADE ORÇAMENTO:",
                                 "15 DIAS UTÉIS",
                                 "Não inclui instalação em campo.",
                                 "porta com fecho cremona",
                                 "Página 1 de 1"}) {
        // The cover takes page 1, which moves the quotation to the second of two pages.
        if (capa && QByteArray(esperado) == "Página 1 de 1")
            esperado = "Página 2 de 2";
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    }
    // Compared with the flag and not just looked for, so the cover's heading must also be absent
    // when no cover is asked for.
    QCOMPARE(texto.contains(QStringLiteral("PROPOSTA COMERCIAL")), capa);
    const QString png
        = PastaSaidaTestes() + QStringLiteral("/orcamento_%1").arg(QString::fromLatin1(QTest::currentDataTag()));
    // The picture is for looking at; the exit code is ignored, so the test does not depend on it.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf, png});
}

void TestRelatorios::orcamentoLongoRepeteCabecalho()
{
    PreencherOrcamentoExemplo(dtmPrincipal(), 80);
    carregarOrcamento();
    const QString pdf = exportar(QStringLiteral("orcamento_longo.pdf"));
    const int paginas = PaginasPdf(pdf);
    // A lower bound, since the exact page breaks shift with the fonts in use.
    QVERIFY(paginas >= 3);
    for (int p = 1; p <= paginas; ++p) {
        const QString texto = TextoPdf(pdf, p);
        QVERIFY2(texto.contains(QStringLiteral("Página %1 de %2").arg(p).arg(paginas)), qPrintable(texto.right(200)));
        // The items' column header follows the rows onto every page they reach.
        if (texto.contains(QStringLiteral("Borne de passagem")))
            QVERIFY(texto.contains(QStringLiteral("DESCRIÇÃO")));
    }
    QVERIFY(TextoPdf(pdf, paginas).contains(QStringLiteral("De acordo")));
}

// The page count is filled in once the last page is laid out: every page says "Página p de n"
// with n the true count, right-aligned at the same edge whatever the digits; the totals close the
// last page; the logo of every page header is stored in the PDF once.
void TestRelatorios::orcamentoLongoNumeraPaginasETotaliza()
{
    // Counts image entries in the raw bytes of the file. A file that cannot be opened gives -1,
    // which the check for more than 0 turns into a failure.
    const auto imagensNoPdf = [](const QString &arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count("/Subtype /Image")) : -1;
    };
    PreencherOrcamentoExemplo(dtmPrincipal());
    carregarOrcamento();
    // The one-page file is the yardstick for the long one. One picture can take more than one
    // image entry, for instance with a transparency mask, so the count is measured and not assumed
    // to be 1.
    const int imagensUmaPagina = imagensNoPdf(exportar(QStringLiteral("orcamento_uma_pagina.pdf")));
    QVERIFY(imagensUmaPagina > 0);

    PreencherOrcamentoExemplo(dtmPrincipal(), 400);
    carregarOrcamento();
    const QString pdf = exportar(QStringLiteral("orcamento_paginas_totais.pdf"));
    const int paginas = PaginasPdf(pdf);
    QVERIFY(paginas >= 10);
    for (int p = 1; p <= paginas; ++p)
        QVERIFY2(TextoPdf(pdf, p).contains(QStringLiteral("Página %1 de %2").arg(p).arg(paginas)),
                 qPrintable(QString::number(p)));
    // The totals follow the last item row.
    const ReportDataset &o = dtmPrincipal().VTOrcamento;
    // Writes numbers the way the report prints them: 1234.5 becomes 1.234,50.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QString texto = TextoPdf(pdf).simplified();
    // Searching from the last item onwards keeps an equal amount in an item row from passing as a
    // total. A missing value gives -1 and fails the same comparison.
    const qsizetype ultimoItem = texto.lastIndexOf(QStringLiteral("Borne de passagem"));
    QVERIFY(ultimoItem > 0);
    for (const char *campo : {"SUBTOTAL", "DESCONTO", "TOTAL"}) {
        const QString valor = br.toString(o.value(0, QString::fromLatin1(campo)).toDouble(), 'f', 2);
        QVERIFY2(texto.indexOf(valor, ultimoItem) > ultimoItem,
                 qPrintable(QString::fromLatin1(campo) + QLatin1Char(' ') + valor));
    }
    QCOMPARE(imagensNoPdf(pdf), imagensUmaPagina);

    const Report &r = dtmPrincipal().FrxGeral;
    QCOMPARE(r.pageCount(), paginas);
    QList<double> bordas;
    // The right edge is the start of the line plus its width in the step's font. "Página 9 de 12"
    // and "Página 10 de 12" start at different places but must end at the same one.
    for (const ReportPage &pagina : r.pages())
        for (const ReportStep &s : pagina.steps)
            for (const ReportTextLine &l : s.lines)
                if (l.text.startsWith(QStringLiteral("Página ")))
                    bordas << l.baseline.x() + QFontMetricsF(s.font).horizontalAdvance(l.text);
    // Exactly one label per page; without this check an empty list would go through the loop below
    // unnoticed.
    QCOMPARE(bordas.size(), paginas);
    for (double borda : std::as_const(bordas))
        QVERIFY(qAbs(borda - bordas.first()) < 0.5);
}

void TestRelatorios::valoresLongosNaoSobrepoem()
{
    PreencherOrcamentoExemplo(dtmPrincipal());
    ReportDataset &o = dtmPrincipal().VTOrcamento;
    // The sample is filled first and then a few fields are replaced by texts long enough to crowd
    // the template's boxes.
    o.setValue(QStringLiteral("CLIENTE"),
               QStringLiteral("Cooperativa Agroindustrial dos Produtores Rurais do Vale do "
                              "Paranapanema e Região Ltda."));
    o.setValue(QStringLiteral("CONTATO_RESP"), QStringLiteral("Maria Aparecida de Fátima Gonçalves dos Santos"));
    o.setValue(QStringLiteral("EMAIL"), QStringLiteral("suprimentos.compras@cooperativavaledoparanapanema.coop.br"));
    o.setValue(QStringLiteral("PROJETO"),
               QStringLiteral("Subestação abrigada 13,8 kV, quadros de distribuição dos "
                              "silos 1 a 6 e centro de controle de motores da moega"));
    carregarOrcamento(true);
    Report &r = dtmPrincipal().FrxGeral;
    // Set after carregarOrcamento, because that call sets variables of the report as well.
    r.setVariable(QStringLiteral("NOME_MONTADORA"), QStringLiteral("Irmãos D'Angelo\nPainéis Elétricos Ltda."));
    r.setVariable(QStringLiteral("INFO_MONTADORA"),
                  QStringLiteral("Rua das Indústrias, 1200 — Distrito Industrial\nCampinas/SP — CEP 13054-000\n"
                                 "CNPJ 98.765.432/0001-10\n(19) 3232-4545 • contato@corvane.com.br"));
    const QString pdf = exportar(QStringLiteral("orcamento_valores_longos.pdf"));
    // pdftoppm adds the page number and extension itself, so the four characters of ".pdf" are cut
    // from the name.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf, pdf.chopped(4)});
    QVERIFY(TextoPdf(pdf).simplified().contains(QStringLiteral("Paranapanema e Região Ltda.")));
    // Looks at the laid-out lines and not at the PDF's text, which would read the same even with
    // lines printed over each other.
    for (const ReportPage &p : r.pages())
        QVERIFY2(Sobreposicao(p).isEmpty(), qPrintable(Sobreposicao(p)));
}

void TestRelatorios::cartaDeApresentacaoRtf()
{
    // The apostrophe, space and accents in the name must survive the way from
    // DefinirVariaveisOrcamento to opening the file.
    const QString rtf = m_pasta->caminho() + QStringLiteral("/carta d'apresentação.rtf");
    QFile f(rtf);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // In RTF, \'e9 is a byte in hexadecimal, which code page 1252 reads as é. The accented words
    // expected below show that it was decoded.
    f.write("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Prezado cliente,\\par\\par "
            "Apresentamos nossa proposta para os pain\\'e9is el\\'e9tricos do seu projeto.\\par "
            "{\\b Atenciosamente,}\\par}");
    f.close();
    PreencherOrcamentoExemplo(dtmPrincipal());
    carregarOrcamento(false, rtf);
    const QString pdf = exportar(QStringLiteral("orcamento_carta.pdf"));
    // The letter comes first, on a page of its own, and the quotation follows.
    QCOMPARE(PaginasPdf(pdf), 2);
    QVERIFY(TextoPdf(pdf, 1).contains(QStringLiteral("Apresentamos nossa proposta para os painéis elétricos")));
}

void TestRelatorios::etiquetasPorFolha_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<int>("colunas");
    QTest::addColumn<int>("largura");
    QTest::addColumn<int>("altura");
    QTest::addColumn<int>("porPagina");
    // A4 less the sheet's margins (5 mm sides, 8 mm top and bottom): whole rows of whole cells.
    QTest::newRow("retrato 5 x 38x21") << "R" << 5 << 38 << 21 << 5 * 13;
    // On its side the height is 210 - 16 = 194 mm, enough for 9 rows of 21 (189 mm). The width
    // would take 7 cells, but the 5 columns asked for are kept.
    QTest::newRow("paisagem 5 x 38x21") << "P" << 5 << 38 << 21 << 5 * 9;
    // An exact fit across: 2 x 100 mm fills the 200 mm, and 5 rows of 50 mm fit into 281 mm.
    QTest::newRow("retrato 2 x 100x50") << "R" << 2 << 100 << 50 << 2 * 5;
    // More columns than the sheet holds: the row wraps instead of leaving the page.
    QTest::newRow("colunas demais") << "R" << 8 << 38 << 21 << 5 * 13;
}

void TestRelatorios::etiquetasPorFolha()
{
    QFETCH(QString, modo);
    QFETCH(int, colunas);
    QFETCH(int, largura);
    QFETCH(int, altura);
    QFETCH(int, porPagina);
    // The board's label starts with C000 so that the pattern below counts it too. With the
    // porPagina + 2 circuits of the loop there are porPagina + 3 records: for 65 a sheet that is
    // 68, leaving 3 for page 2.
    QList<QVariantList> linhas {{QStringLiteral("C000 QDG-01"), 8, 1}};
    for (int i = 1; i < porPagina + 3; ++i)
        linhas.append({QStringLiteral("C%1 - Iluminação").arg(i, 3, 10, QLatin1Char('0')), 9, 0});
    carregarEtiquetas(linhas, colunas, modo, largura, altura);
    // The column count is not in the name, so rows with the same mode and size use the same file;
    // exportar() removes the earlier one.
    const QString pdf = exportar(QStringLiteral("etiquetas_%1_%2x%3.pdf").arg(modo).arg(largura).arg(altura));
    QCOMPARE(PaginasPdf(pdf), 2);
    static const QRegularExpression celula(QStringLiteral("C\\d{3}"));
    QCOMPARE(int(TextoPdf(pdf, 1).count(celula)), porPagina);
    QCOMPARE(int(TextoPdf(pdf, 2).count(celula)), 3);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, pdf.chopped(4)});
}

void TestRelatorios::etiquetasDeUmQuadro()
{
    // The records the printing window makes of one board and its circuit text; 38 x 21 mm, 5 across.
    carregarEtiquetas({{QStringLiteral("QDG-01 Quadro Geral"), 8, 1},
                       {QStringLiteral("Q1 - Iluminação sala"), 12, 0},
                       {QStringLiteral("Q2 - "), 10, 0},
                       {QStringLiteral("Tomadas"), 12, 0}},
                      5, QStringLiteral("R"), 38, 21);
    Report &r = dtmPrincipal().FrxGeral;
    // Lays the pages out without writing a file, so positions can be read from the report itself.
    QVERIFY(r.prepare());
    QCOMPARE(r.pageCount(), 1);
    // The grid sits in the middle of the sheet, as label stock is cut: 5 x 38 mm across 210 mm,
    // 13 x 21 mm down 297 mm; the board's heading is inset in its label.
    const ReportStep &cabeca = r.pages().first().steps.first();
    QCOMPARE(cabeca.kind, ReportStep::Rect);
    // Compared in tenths of a millimetre. The cells take 190 of 210 mm, leaving 10 on each side,
    // and the inset is 4% of the width: 10 + 1.52 = 11.52 mm, or 115.
    QCOMPARE(qRound(cabeca.rect.left() / ReportUnits::PerMm * 10), qRound((10 + 38 * 0.04) * 10));
    // The rows take 273 of 297 mm, leaving 12 above and below, and the inset is 9% of the height:
    // 12 + 1.89 = 13.89 mm, or 139.
    QCOMPARE(qRound(cabeca.rect.top() / ReportUnits::PerMm * 10), qRound((12 + 21 * 0.09) * 10));
    const QString pdf = exportar(QStringLiteral("etiquetas_quadro.pdf"));
    const QString texto = TextoPdf(pdf).simplified();
    // Sought in short pieces, because a label's text can wrap and a neighbour's text can come
    // between its lines.
    for (const char *esperado : {"QDG-01 Quadro", "Q1 -", "Iluminação", "Q2 -", "Tomadas"})
        QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf, pdf.chopped(4)});
}

void TestRelatorios::visualizacaoEPdfPaginamIgual()
{
    PreencherOrcamentoExemplo(dtmPrincipal(), 60);
    carregarOrcamento(true);
    // Setting these two paths switches on the picture and the print step in
    // InteracaoTeste::showPreview.
    m_interacao.captura = PastaSaidaTestes() + QStringLiteral("/visualizacao_orcamento.png");
    m_interacao.arquivoImpressao = PastaSaidaTestes() + QStringLiteral("/orcamento_impresso_visualizacao.pdf");
    // This file does not go through exportar(), so an old copy has to be removed here.
    QFile::remove(m_interacao.arquivoImpressao);
    dtmPrincipal().FrxGeral.showPreview();
    const int paginas = PaginasPdf(exportar(QStringLiteral("orcamento_visualizado.pdf")));
    // More than cover plus one page, so that the comparison covers a quotation that really breaks
    // across pages.
    QVERIFY(paginas > 2);
    QCOMPARE(m_interacao.paginasVistas, paginas);
    // The preview's print button prints the same pages.
    QCOMPARE(PaginasPdf(m_interacao.arquivoImpressao), paginas);
    // One argument fills both places: on the last of 5 pages the label reads "Página 5 de 5".
    QCOMPARE(m_interacao.rotuloUltimaPagina, QStringLiteral("Página %1 de %1").arg(paginas));
}

// A page is taller than a laptop's screen: the preview takes the whole screen instead of
// running off it.
void TestRelatorios::visualizacaoCabeNaTela()
{
    PreencherOrcamentoExemplo(dtmPrincipal(), 5);
    carregarOrcamento();
    // Opens the window for real, so the size it chooses is measured and not the 900 x 1000 set on
    // the hidden path.
    m_interacao.mostrar = true;
    dtmPrincipal().FrxGeral.showPreview();
    // Still empty if the window never opened, in which case the checks below would have nothing to
    // compare.
    QVERIFY(!m_interacao.tela.isEmpty());
    QVERIFY(m_interacao.tela.height() < 900); // the headless screen is smaller than the page
    QVERIFY(m_interacao.maximizada);
    QVERIFY2(m_interacao.tela.contains(m_interacao.moldura),
             qPrintable(QStringLiteral("%1x%2").arg(m_interacao.moldura.width()).arg(m_interacao.moldura.height())));
}

void TestRelatorios::impressaoPelaJanelaDaImpressora()
{
    PreencherOrcamentoExemplo(dtmPrincipal(), 40);
    carregarOrcamento();
    Report &r = dtmPrincipal().FrxGeral;
    // The cancelled attempt comes first, so the second print also shows that the report can still
    // be used after one.
    m_interacao.cancelarImpressora = true;
    QVERIFY(!r.print());
    m_interacao.cancelarImpressora = false;
    m_interacao.arquivoImpressao = PastaSaidaTestes() + QStringLiteral("/orcamento_impresso.pdf");
    QVERIFY(r.print());
    // Read after print(), when the report holds the pages that were just laid out.
    QCOMPARE(PaginasPdf(m_interacao.arquivoImpressao), r.pageCount());
    QVERIFY(TextoPdf(m_interacao.arquivoImpressao).contains(QStringLiteral("1.234,50")));
}

void TestRelatorios::apostrofoEQuebraDeLinhaChegamIntactos()
{
    // The logo lives in a folder whose name has an apostrophe; the company has a two-line name.
    const QString logo = CriarLogoExemplo(m_pasta->caminho() + QStringLiteral("/logo d'Ávila\nnovo"));
    PreencherOrcamentoExemplo(dtmPrincipal());
    carregarOrcamento();
    Report &r = dtmPrincipal().FrxGeral;
    // Inside the quotes an apostrophe is doubled, so a'b goes in as 'a''b' and must read back as
    // a'b.
    const QString citado
        = QStringLiteral("'") + QString(logo).replace(QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("'");
    r.setVariable(QStringLiteral("IMG_LOGO"), citado);
    r.setVariable(QStringLiteral("NOME_MONTADORA"), QStringLiteral("Irmãos D'Angelo\nPainéis Ltda."));
    // Tests the quoting by itself, before the layout has to find the picture at that path.
    QCOMPARE(r.variable(QStringLiteral("IMG_LOGO")).toString(), logo);
    QVERIFY(r.prepare());
    int imagens = 0;
    // Each comparison adds 0 or 1, so the sum is the number of image steps on the first page.
    for (const ReportStep &s : r.pages().first().steps)
        imagens += s.kind == ReportStep::Image;
    QCOMPARE(imagens, 1);
    const QString texto = TextoPdf(exportar(QStringLiteral("orcamento_apostrofo.pdf")));
    QVERIFY(texto.contains(QStringLiteral("Irmãos D'Angelo")));
    QVERIFY(texto.contains(QStringLiteral("Painéis Ltda.")));
}

void TestRelatorios::pdfNaoGravadoEFalha_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::newRow("pasta inexistente") << QStringLiteral("nao/existe/orcamento.pdf");
    QTest::newRow("caminho é uma pasta") << QStringLiteral(".");
    QTest::newRow("sem nome") << QString();
}

void TestRelatorios::pdfNaoGravadoEFalha()
{
    QFETCH(QString, caminho);
    PreencherOrcamentoExemplo(dtmPrincipal());
    carregarOrcamento();
    PdfExport &pdf = dtmPrincipal().FrxExportarPDF;
    pdf.defaultPath = m_pasta->caminho();
    // Joined with the test folder, "." means the folder itself. The empty name stays empty, so
    // that row tests a missing name and not a folder path.
    pdf.fileName = caminho.isEmpty() ? QString() : QDir(m_pasta->caminho()).filePath(caminho);
    QVERIFY(!pdf.exportReport(dtmPrincipal().FrxGeral));
    QVERIFY(!pdf.errorString().isEmpty());
    // The other two rows have no file to look for: one path is a folder that does exist, the other
    // has no name.
    if (!caminho.isEmpty() && caminho != QLatin1String("."))
        QVERIFY(!QFile::exists(pdf.targetPath()));
}

void TestRelatorios::templateAusenteOuInvalidoAvisa()
{
    TdtmPrincipal &dtm = dtmPrincipal();
    QVERIFY(!dtm.CarregarTemplate(ConfigSys().DiretorioTemplate + QStringLiteral("nao_existe.tvx")));
    // The list keeps growing within the test: one entry after the missing template, two after the
    // broken one.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY(Respostas().chamadas.first().mensagem.contains(QStringLiteral("nao_existe.tvx")));

    const QString ruim = ConfigSys().DiretorioTemplate + QStringLiteral("quebrado.tvx");
    QFile f(ruim);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // JSON cut off in the middle: the file exists and opens, but cannot be parsed.
    f.write("{\"secoes\": [");
    f.close();
    QVERIFY(!dtm.CarregarTemplate(ruim));
    QCOMPARE(Respostas().chamadas.size(), 2);
    // After a failed load the report must refuse to lay out pages.
    QVERIFY(!dtm.FrxGeral.prepare());
}

void TestRelatorios::instalacaoNaoSobrescreveTemplateDoUsuario()
{
    const QString pasta = ConfigSys().DiretorioTemplate;
    // These files come from the InstalarTemplates call in init(), the first of the two
    // installations compared here.
    for (const char *nome : {"orcamento_padrao.tvx", "orcamento_padrao.png", "etiqueta.tvx"})
        QVERIFY2(QFile::exists(pasta + QLatin1String(nome)), nome);
    const QString ini = TConfigSys::PastaDados() + QStringLiteral("template_orcamento.ini");
    IniFile lido;
    QVERIFY(lido.load(ini));
    QCOMPARE(lido.value(QStringLiteral("orcamento_padrao"), QStringLiteral("descricao")),
             QStringLiteral("Orçamento Padrão"));
    QCOMPARE(lido.value(QStringLiteral("orcamento_padrao"), QStringLiteral("template")),
             QStringLiteral("orcamento_padrao.tvx"));

    // Three changes precede the second installation: a template is rewritten, a description in the
    // ini is edited and another template is deleted. The first two must survive, and the deleted
    // file must come back.
    QFile f(pasta + QStringLiteral("etiqueta.tvx"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{\"relatorio\": \"meu\"}");
    f.close();
    lido.setValue(QStringLiteral("orcamento_padrao"), QStringLiteral("descricao"), QStringLiteral("Meu padrão"));
    QVERIFY(lido.save(ini));
    QFile::remove(pasta + QStringLiteral("orcamento_padrao.tvx"));

    QVERIFY(InstalarTemplates());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("{\"relatorio\": \"meu\"}"));
    QVERIFY(QFile::exists(pasta + QStringLiteral("orcamento_padrao.tvx")));
    // Read again from disk, since the object still holds the edited value in memory and would
    // match whatever the installation wrote.
    QVERIFY(lido.load(ini));
    QCOMPARE(lido.value(QStringLiteral("orcamento_padrao"), QStringLiteral("descricao")), QStringLiteral("Meu padrão"));
}

TAVOLITE_TEST_MAIN(TestRelatorios)
#include "tst_relatorios.moc"
