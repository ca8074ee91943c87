/*
 * Works out the output path, copies the shared settings into a PdfSettings and has the Report lay
 * out and write the PDF, keeping the report's message when that fails.
 */
#include "platform/PdfExport.h"

#include <QDir>
#include <QFileInfo>

QString PdfExport::targetPath() const
{
    // An empty name stays empty even when defaultPath is set, so that exportReport() can refuse
    // it.
    if (fileName.isEmpty() || QFileInfo(fileName).isAbsolute() || defaultPath.isEmpty())
        return fileName;
    return QDir(defaultPath).filePath(fileName);
}

bool PdfExport::exportReport(Report &report)
{
    const QString path = targetPath();
    if (path.isEmpty()) {
        m_error = QStringLiteral("Nenhum arquivo foi indicado para o PDF.");
        return false;
    }
    PdfSettings s;
    s.compressed = compressed;
    s.quality = quality;
    s.printOptimized = printOptimized;
    s.author = author;
    s.subject = subject;
    if (!report.exportPdf(path, s)) {
        m_error = report.errorString();
        return false;
    }
    m_error.clear();
    return true;
}
