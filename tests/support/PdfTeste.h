#pragma once

// What a PDF says, read by poppler's tools.

#include <QString>

// Text of a PDF (or of one page, from 1), as pdftotext -layout reads it.
QString TextoPdf(const QString &arquivo, int pagina = 0);

// Pages of a PDF, as pdfinfo counts them; -1 when it cannot be read.
int PaginasPdf(const QString &arquivo);

#include <QList>
#include <QRectF>
#include <QSizeF>

// A word of a PDF page and where it is drawn, in millimetres from the page's top left corner,
// as pdftotext -bbox reads it.
struct PalavraPdf
{
    QString texto;
    QRectF caixa;
};
QList<PalavraPdf> PalavrasPdf(const QString &arquivo, int pagina);
// The size of a page (from 1) in millimetres, as pdfinfo reads it; empty when it cannot be read.
QSizeF TamanhoPaginaPdf(const QString &arquivo, int pagina = 1);
