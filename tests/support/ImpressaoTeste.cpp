/*
 * Answers a report's requests for a printer and a preview without user input, so a test can print
 * to a PDF file and read how far the preview went.
 */
#include "tests/support/ImpressaoTeste.h"

#include "platform/ReportPreview.h"

#include <QAbstractButton>
#include <QPrinter>

ImpressaoRoteiro::ImpressaoRoteiro()
{
    setReportInteraction(this);
}

ImpressaoRoteiro::~ImpressaoRoteiro()
{
    setReportInteraction(nullptr);
}

bool ImpressaoRoteiro::choosePrinter(QPrinter &printer, QWidget *)
{
    if (arquivoImpressao.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(arquivoImpressao);
    ++impressoes;
    return true;
}

void ImpressaoRoteiro::showPreview(QDialog &preview)
{
    auto &p = static_cast<ReportPreview &>(preview);
    if (auto *ultima = p.findChild<QAbstractButton *>(QStringLiteral("BtnUltima")))
        ultima->click();
    // currentPage counts from zero, so page index 4 is recorded as 5.
    paginasVistas = p.currentPage() + 1;
    ++previews;
}
