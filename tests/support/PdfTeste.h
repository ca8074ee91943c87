#pragma once

// What a PDF says, read by poppler's tools.

#include <QString>

// Text of a PDF (or of one page, from 1), as pdftotext -layout reads it.
QString TextoPdf(const QString &arquivo, int pagina = 0);

// Pages of a PDF, as pdfinfo counts them; -1 when it cannot be read.
int PaginasPdf(const QString &arquivo);
