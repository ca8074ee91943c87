// Budget report to PDF: layout and writing time per page, for a 1,000-row budget and a
// budget of about 20 pages (target: under one second).

#include "core/dtmPrincipal.h"
#include "core/uTemplates.h"
#include "tests/support/RelatorioExemplo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Medida
{
    int paginas = 0;
    double layoutMs = 0;
    double pdfMs = 0;
};

Medida Medir(TdtmPrincipal &dtm, const QString &pasta, const QString &logo, int linhas)
{
    PreencherOrcamentoExemplo(dtm, linhas);
    Report &r = dtm.FrxGeral;
    if (!r.loadFromFile(pasta + QStringLiteral("/orcamento_padrao.tvx"))) {
        std::fprintf(stderr, "%s\n", qPrintable(r.errorString()));
        std::exit(1);
    }
    DefinirVariaveisOrcamento(r, logo);
    Medida m;
    QElapsedTimer t;
    t.start();
    r.prepare();
    m.layoutMs = t.nsecsElapsed() / 1e6;
    t.restart();
    dtm.FrxExportarPDF.fileName = pasta + QStringLiteral("/bench.pdf");
    if (!dtm.FrxExportarPDF.exportReport(r)) {
        std::fprintf(stderr, "%s\n", qPrintable(dtm.FrxExportarPDF.errorString()));
        std::exit(1);
    }
    m.pdfMs = t.nsecsElapsed() / 1e6;
    m.paginas = r.pageCount();
    return m;
}

void Imprimir(const char *nome, int linhas, const Medida &m)
{
    const double total = m.layoutMs + m.pdfMs;
    std::printf("%-22s %5d linhas %4d páginas  layout %8.1f ms  pdf %8.1f ms  total %8.1f ms  %6.2f ms/página\n", nome,
                linhas, m.paginas, m.layoutMs, m.pdfMs, total, total / qMax(1, m.paginas));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    InstalarTemplates(dir.path(), dir.path());
    const QString logo = CriarLogoExemplo(dir.path() + QStringLiteral("/logo"));
    TdtmPrincipal &dtm = dtmPrincipal();

    Medir(dtm, dir.path(), logo, 10); // warm-up: fonts and the logo
    const Medida mil = Medir(dtm, dir.path(), logo, 1000);
    Imprimir("orçamento 1.000 linhas", 1000, mil);

    // Rows for about 20 pages at the rate the 1,000-row run showed.
    const int linhas20 = qMax(1, 1000 * 20 / qMax(1, mil.paginas));
    const Medida vinte = Medir(dtm, dir.path(), logo, linhas20);
    Imprimir("orçamento ~20 páginas", linhas20, vinte);
    const double ms = vinte.layoutMs + vinte.pdfMs;
    std::printf("meta: orçamento de 20 páginas em menos de 1 s -> %s (%.0f ms para %d páginas)\n",
                ms < 1000 ? "atingida" : "NÃO atingida", ms, vinte.paginas);
    return 0;
}
