/*
 * Reads text, page count, word positions and page size of a PDF by running poppler's tools and
 * parsing what they print. Each function starts its own process, waits up to 60 seconds and looks
 * only at standard output, so a tool that fails to start shows as an empty or fallback result.
 * Positions and sizes come in points and leave in millimetres.
 */
#include "tests/support/PdfTeste.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

QString TextoPdf(const QString &arquivo, int pagina)
{
    QStringList args {QStringLiteral("-layout")};
    // The same number as first and last page selects that page alone; 0 leaves the range out and
    // reads the whole document.
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    // The dash as output name sends the text to standard output instead of a file.
    args << arquivo << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PaginasPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {arquivo});
    p.waitForFinished(60000);
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:")))
            return l.mid(6).trimmed().toInt();
    return -1;
}

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so an A4 width of 595.28 points becomes 210 mm.
constexpr double MmPorPonto = 25.4 / 72;

} // namespace

QList<PalavraPdf> PalavrasPdf(const QString &arquivo, int pagina)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
             QString::number(pagina), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    QList<PalavraPdf> r;
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        // Taken before the text, because readElementText() moves the reader on to the closing tag.
        const QXmlStreamAttributes a = xml.attributes();
        const auto mm = [&a](const char *nome) { return a.value(QLatin1String(nome)).toDouble() * MmPorPonto; };
        const QRectF caixa(QPointF(mm("xMin"), mm("yMin")), QPointF(mm("xMax"), mm("yMax")));
        r.append({xml.readElementText(), caixa});
    }
    return r;
}

QSizeF TamanhoPaginaPdf(const QString &arquivo, int pagina)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"),
            {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina), arquivo});
    p.waitForFinished(60000);
    // Starts at "size:" so that it fits the line with or without a page number before that word;
    // the file size line has no "x" and "pts" and does not match.
    static const QRegularExpression tamanho(QStringLiteral("size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch m = tamanho.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch())
        return {};
    return QSizeF(m.captured(1).toDouble() * MmPorPonto, m.captured(2).toDouble() * MmPorPonto);
}
