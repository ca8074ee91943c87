// Budget report to PDF (datasets filled from the budget object, layout and writing), against an
// anchor: a plain QPainter -> QPdfWriter program drawing the same pages (page header with the logo,
// item rows, page footer with "Página x de y") over as many pages, from the same rows. Time and
// file size; medians. The budget of 50 boards and 300 lines (about 20 pages) must stay within 3x.

#include "bench/Comparacao.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uTemplates.h"
#include "platform/PdfExport.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "tests/support/RelatorioExemplo.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// What one run gives: the pages, the elapsed wall time and the size of the PDF in KiB. In Nosso
// the pages are counted from the prepared report; in the anchor they are just the number it was
// told to draw.
struct Medida
{
    int paginas = 0;
    double ms = 0;
    double kib = 0;
};

// The 50-board, 300-line budget: boards described over two or three lines, then loose products
// and services.
TOrcamentoDocumento OrcamentoGrande()
{
    // Only the lines are replaced; the rest of the example document stays, so the header and the
    // other datasets are still filled with real content.
    TOrcamentoDocumento d = DocumentoOrcamentoExemplo();
    d.Linhas.clear();
    for (int i = 1; i <= 300; ++i) {
        TLinhaOrcamento l;
        l.Item.ID = i;
        // The quantities cycle through 2, 3 and 1 as i goes 1, 2, 3.
        l.Item.Qtde = 1 + i % 3;
        if (i <= 50) {
            l.Item.Tipo = QStringLiteral("P");
            // Each arg() fills the lowest marker left, so the order matters. Board 7 reads QD-07,
            // with 24 circuits (12 + 2 * 6) and a 250 A busbar (100 + 3 * 50).
            l.Item.Descricao = QStringLiteral("Quadro de distribuição QD-%1, %2 circuitos, barramento trifásico %3 A, "
                                              "grau de proteção IP54, pintura epóxi RAL 7032, porta com visor e "
                                              "fecho cremona, identificação de circuitos em acrílico, plaqueta de "
                                              "advertência e diagrama unifilar plastificado na porta")
                                   .arg(i, 2, 10, QLatin1Char('0'))
                                   .arg(12 + i % 5 * 6)
                                   .arg(100 + i % 4 * 50);
            // ValorVenda holds the total of the line, not the unit price. Board 4 has quantity 2
            // at 4950.00 each, so it gets 9900.00.
            l.Item.ValorVenda = l.Item.Qtde * (4800.0 + i * 37.5);
        } else {
            // Each line whose number ends in zero is a service: 60, 70 and so on up to 300, which
            // makes 25 services among 225 products.
            l.Item.Tipo = i % 10 == 0 ? QStringLiteral("S") : QStringLiteral("A");
            l.Item.Descricao = i % 10 == 0
                ? QStringLiteral("Serviço de montagem e ensaio, etapa %1").arg(i)
                : QStringLiteral(
                      "Disjuntor tripolar %1 A, curva C, 10 kA, contato auxiliar 1NA+1NF e bobina de disparo 220 V")
                      .arg(10 + i % 90);
            l.Item.ValorVenda = l.Item.Qtde * (45.9 + i % 17);
        }
        d.Linhas.append(l);
    }
    return d;
}

using Preencher = std::function<void(TdtmPrincipal &)>;

// Times the whole path from the budget to the file: filling the datasets, loading the layout,
// setting the variables, preparing the pages and exporting them. The layout is read again in each
// run, so its loading counts too. A failure prints its cause and ends the program with code 1, so
// no median is taken over a broken run. The rows stay in the dataset afterwards, and the anchor
// draws from them.
Medida Nosso(TdtmPrincipal &dtm, const QString &pasta, const QString &logo, const Preencher &preencher)
{
    QElapsedTimer t;
    t.start();
    preencher(dtm);
    Report &r = dtm.FrxGeral;
    if (!r.loadFromFile(pasta + QStringLiteral("/orcamento_padrao.tvx"))) {
        std::fprintf(stderr, "%s\n", qPrintable(r.errorString()));
        std::exit(1);
    }
    DefinirVariaveisOrcamento(r, logo);
    const QString pdf = pasta + QStringLiteral("/nosso.pdf");
    dtm.FrxExportarPDF.fileName = pdf;
    if (!r.prepare() || !dtm.FrxExportarPDF.exportReport(r)) {
        std::fprintf(stderr, "%s\n", qPrintable(dtm.FrxExportarPDF.errorString()));
        std::exit(1);
    }
    Medida m;
    // The clock is read before the file is asked for its size, so that query is not part of the
    // time.
    m.ms = t.nsecsElapsed() / 1e6;
    m.paginas = r.pageCount();
    m.kib = QFileInfo(pdf).size() / 1024.0;
    return m;
}

// The anchor: what a programmer would write by hand for the same pages. The painter works in
// the writer's own units (720 per inch); each font is made once, and a text is drawn straight
// into its box converted from millimetres, as the report layer draws.
class Ancora
{
public:
    Ancora(const ReportDataset &itens, const QString &logo)
        : m_itens(itens)
        , m_logo(logo)
    {
    }

    // Draws the given number of pages with the rows spread evenly, without measuring whether they
    // fit. paginas must be at least 1, since the row count is divided by it.
    Medida Gerar(const QString &pdf, int paginas)
    {
        QElapsedTimer t;
        t.start();
        // The logo is decoded inside the timed part. The QFont members were made with the object,
        // before the clock started.
        const QImage logo(m_logo);
        QPdfWriter w(pdf);
        w.setPageSize(QPageSize(QPageSize::A4));
        // With no margins, the origin is the corner of the paper. The 12 mm and 10 mm offsets used
        // in the drawing methods stand in for them.
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Must agree with K, which turns millimetres into units of 1/720 inch; another resolution
        // here would scale the whole drawing.
        w.setResolution(720);
        w.setCreator(QStringLiteral("Âncora"));
        QPainter p(&w);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const int linhas = m_itens.rowCount();
        // Rounded up so that no row is left over. 300 rows over 19 pages give 16 a page: 18 full
        // pages take 288 and the last one gets 12.
        const int porPagina = int(std::ceil(double(linhas) / paginas));
        for (int pg = 0; pg < paginas; ++pg) {
            // The writer already has its first page open when the painter starts, so asking for
            // one at pg 0 would leave a blank sheet in front.
            if (pg > 0)
                w.newPage();
            Cabecalho(p, logo);
            // The page header takes 25.5 mm below the 10 mm top offset. The table heading adds 8
            // mm, so the first row starts at 43.5 mm and the others follow every 7 mm.
            double y = 10 + 25.5;
            CabecalhoTabela(p, y);
            y += 8;
            for (int i = pg * porPagina; i < qMin(linhas, (pg + 1) * porPagina); ++i, y += 7)
                Linha(p, i, y);
            Rodape(p, pg + 1, paginas);
        }
        // Ending the painter finishes the PDF, so it has to come before both the clock and the
        // file size are read.
        p.end();
        Medida m;
        m.ms = t.nsecsElapsed() / 1e6;
        m.paginas = paginas;
        m.kib = QFileInfo(pdf).size() / 1024.0;
        return m;
    }

private:
    static constexpr double K = 720 / 25.4; // device units per millimetre

    static QFont Fonte(double pontos, bool negrito = false)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        // At 720 units per inch a point is ten units, so 7.5 points become 75 pixels and 9.5
        // become 95.
        f.setPixelSize(qRound(pontos * 10)); // tenths of a point, as the report's units
        f.setBold(negrito);
        return f;
    }
    static QRectF D(const QRectF &mm) { return QRectF(mm.left() * K, mm.top() * K, mm.width() * K, mm.height() * K); }
    static QPointF D(double x, double y) { return QPointF(x * K, y * K); }
    static QPen Caneta(const QColor &cor, double mm) { return QPen(cor, mm * K); }
    // Text in a box given in millimetres.
    static void Texto(QPainter &p, const QRectF &mm, const QString &texto, const QFont &f, const QColor &cor,
                      int alinhar)
    {
        p.setFont(f);
        p.setPen(cor);
        // Long text wraps within the width of its box, but the box does not grow: a row stays 7 mm
        // high whatever its description holds.
        p.drawText(D(mm), alinhar | Qt::TextWordWrap, texto);
    }
    void Cabecalho(QPainter &p, const QImage &logo)
    {
        const double x = 12, y = 10;
        // The logo is 40 mm wide and its height follows its proportions: 200 by 100 pixels give 20
        // mm. The division needs an image that loaded, with a width above zero.
        p.drawImage(D(QRectF(x, y, 40, 40.0 * logo.height() / logo.width())), logo);
        Texto(p, {x + 44, y, 92, 7}, QStringLiteral("Corvane Painéis Elétricos Ltda."), m_f13n,
              QColor(0x1F, 0x3A, 0x5F), Qt::AlignLeft);
        Texto(p, {x + 44, y + 7, 94, 13},
              QStringLiteral("Rua das Indústrias, 1200 — Distrito Industrial — Campinas/SP — CEP 13054-000\n"
                             "CNPJ 98.765.432/0001-10 • (19) 3232-4545 • contato@corvane.com.br"),
              m_f7, QColor(0x6B, 0x73, 0x80), Qt::AlignLeft);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1F, 0x3A, 0x5F));
        // The filled box has to be drawn before the three white texts that lie on it.
        p.drawRoundedRect(D(QRectF(x + 140, y, 46, 20)), 1.5 * K, 1.5 * K);
        Texto(p, {x + 140, y + 1.8, 46, 6}, QStringLiteral("ORÇAMENTO"), m_f12n, Qt::white, Qt::AlignHCenter);
        Texto(p, {x + 140, y + 8.2, 46, 6}, QStringLiteral("Nº 2412-57 (RV-1)"), m_f95n, Qt::white, Qt::AlignHCenter);
        Texto(p, {x + 140, y + 13.6, 46, 5}, QStringLiteral("Data: 12/12/2026"), m_f75, QColor(0xDC, 0xE4, 0xEE),
              Qt::AlignHCenter);
        p.setPen(Caneta(QColor(0x1F, 0x3A, 0x5F), 0.16));
        p.drawLine(D(x, y + 23), D(x + 186, y + 23));
        p.setPen(Caneta(QColor(0xE0, 0x9B, 0x2D), 0.16));
        p.drawLine(D(x, y + 24.2), D(x + 40, y + 24.2));
    }
    void CabecalhoTabela(QPainter &p, double y)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1F, 0x3A, 0x5F));
        p.drawRect(D(QRectF(12, y, 186, 8)));
        const char *titulos[] = {"ITEM", "QTDE", "DESCRIÇÃO", "VALOR UNITÁRIO", "VALOR TOTAL"};
        for (int c = 0; c < 5; ++c)
            Texto(p, Celula(c, y, 8), QString::fromUtf8(titulos[c]), m_f75n, Qt::white, Alinhamento(c));
    }
    void Linha(QPainter &p, int i, double y)
    {
        // The stripe follows the row's index in the whole dataset, not its place on the page. With
        // 15 rows a page, the second page starts at index 15, a shaded row. The fill comes first
        // so that the line and the texts stay on top.
        if (i % 2 == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xF5, 0xF7, 0xFA));
            p.drawRect(D(QRectF(12, y, 186, 7)));
        }
        p.setPen(Caneta(QColor(0xD5, 0xDC, 0xE4), 0.05));
        p.drawLine(D(12, y + 7), D(198, y + 7));
        const QLocale &br = LocaleBr();
        const QString textos[] = {
            m_itens.value(i, QStringLiteral("ITEM")).toString(),
            br.toString(m_itens.value(i, QStringLiteral("QTDE")).toInt()),
            m_itens.value(i, QStringLiteral("DESCRICAO")).toString(),
            br.toString(m_itens.value(i, QStringLiteral("V_UNITARIO")).toDouble(), 'f', 2),
            br.toString(m_itens.value(i, QStringLiteral("V_TOTAL")).toDouble(), 'f', 2),
        };
        for (int c = 0; c < 5; ++c)
            Texto(p, Celula(c, y, 7), textos[c], c == 4 ? m_f85n : m_f85, QColor(0x1E, 0x24, 0x30), Alinhamento(c));
    }
    void Rodape(QPainter &p, int pagina, int paginas)
    {
        // A4 is 297 mm high; less 10 mm at the bottom and 9 mm of footer, this gives 278. From
        // 43.5 mm down, 33 rows of 7 mm end at 274.5 and stay clear of it.
        const double y = 297 - 10 - 9;
        p.setPen(Caneta(QColor(0xD5, 0xDC, 0xE4), 0.06));
        p.drawLine(D(12, y + 2), D(198, y + 2));
        Texto(p, {12, y + 3, 140, 5},
              QStringLiteral("Orçamento Nº 2412-57 (RV-1)  •  Indústria Metalúrgica São João Ltda."), m_f7,
              QColor(0x6B, 0x73, 0x80), Qt::AlignLeft);
        Texto(p, {152, y + 3, 46, 5}, QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas), m_f7n,
              QColor(0x6B, 0x73, 0x80), Qt::AlignRight);
    }
    static QRectF Celula(int c, double y, double altura)
    {
        // Column edges in millimetres from the left of the table; six edges bound five columns.
        // Each cell loses 1.6 mm on both sides, so column 2 starts at 40.6 mm and is 91.8 mm wide.
        static const double x[] = {0, 12, 27, 122, 154, 186};
        return QRectF(12 + x[c] + 1.6, y, x[c + 1] - x[c] - 3.2, altura);
    }
    static int Alinhamento(int c)
    {
        const int h[] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight};
        return h[c] | Qt::AlignVCenter;
    }
    static const QLocale &LocaleBr()
    {
        static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        return br;
    }

    // Held by reference: the dataset must outlive the anchor and keep its rows until Gerar
    // returns.
    const ReportDataset &m_itens;
    QString m_logo;
    const QFont m_f7 = Fonte(7), m_f7n = Fonte(7, true), m_f75 = Fonte(7.5), m_f75n = Fonte(7.5, true),
                m_f85 = Fonte(8.5), m_f85n = Fonte(8.5, true), m_f95n = Fonte(9.5, true), m_f12n = Fonte(12, true),
                m_f13n = Fonte(13, true);
};

Preencher Exemplo(int linhasExtras)
{
    // The count is captured by value because the function returned here is called after Exemplo
    // has ended.
    return [linhasExtras](TdtmPrincipal &dtm) { PreencherOrcamentoExemplo(dtm, linhasExtras); };
}

void Comparar(const char *nome, TdtmPrincipal &dtm, const QString &pasta, const QString &logo,
              const Preencher &preencher, int rodadas)
{
    QList<double> tn, tb, kn, kb;
    int paginas = 0;
    int linhas = 0;
    for (int i = 0; i < rodadas; ++i) {
        // The report runs first in each round, since the anchor takes both its rows and its page
        // count from it. Alternating the two also spreads a slow spell of the machine over both
        // sides.
        const Medida n = Nosso(dtm, pasta, logo, preencher);
        linhas = dtm.VTOrcamentoItens.rowCount();
        Ancora ancora(dtm.VTOrcamentoItens, logo);
        const Medida b = ancora.Gerar(pasta + QStringLiteral("/ancora.pdf"), n.paginas);
        paginas = n.paginas;
        tn << n.ms;
        tb << b.ms;
        kn << n.kib;
        kb << b.kib;
    }
    std::printf("%s: %d linhas, %d páginas (medianas de %d rodadas)\n", nome, linhas, paginas, rodadas);
    ImprimirComparacao("layout + PDF", Mediana(tn), Mediana(tb));
    ImprimirComparacao("tamanho do PDF", Mediana(kn), Mediana(kb), "KiB");
}

} // namespace

int main(int argc, char *argv[])
{
    // QApplication picks its platform plugin when it is constructed, so the variable has to be set
    // before that. A value already given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Nosso loads orcamento_padrao.tvx from this folder, so the templates must be there before its
    // first run.
    InstalarTemplates(dir.path(), dir.path());
    const QString logo = CriarLogoExemplo(dir.path() + QStringLiteral("/logo"));
    TdtmPrincipal &dtm = dtmPrincipal();

    // Warm-up of both: fonts and the logo.
    Nosso(dtm, dir.path(), logo, Exemplo(10));
    // Draws the rows left by the call above, all on a single page; the result is thrown away.
    Ancora(dtm.VTOrcamentoItens, logo).Gerar(dir.path() + QStringLiteral("/ancora.pdf"), 1);
    // Built once, outside the timed part. The lambda below refers to it and to textos, which live
    // until main ends.
    const TOrcamentoDocumento grande = OrcamentoGrande();
    const TTextosRelatorioOrcamento textos = TextosOrcamentoExemplo();
    Comparar(
        "Orçamento de 50 quadros e 300 linhas", dtm, dir.path(), logo,
        [&](TdtmPrincipal &d) {
            PreencherRelatorioOrcamento(grande, textos, QString(), d.VTOrcamento, d.VTOrcamentoItens,
                                        d.VTOrcamentoCondComercial);
        },
        7);
    // The row count printed is read from the dataset, not taken from this label.
    Comparar("Orçamento de 1.000 linhas", dtm, dir.path(), logo, Exemplo(995), 3);
    return 0;
}
