/*
 * Measures XML by byte count, then by nesting depth in one streaming pass that stops at the first
 * breach.
 */
#include "platform/XmlBounds.h"

#include <QXmlStreamReader>

QString XmlBounds::sizeError(qint64 size) const
{
    if (size <= maxBytes)
        return QString();
    return QStringLiteral("O XML tem %1 bytes, mais que os %2 aceitos.").arg(size).arg(maxBytes);
}

bool XmlBounds::check(const QByteArray &xml, QString *error) const
{
    QString why = sizeError(xml.size());
    QXmlStreamReader r(xml);
    int depth = 0;
    while (why.isEmpty() && !r.atEnd() && !r.hasError()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root counts as level 1: with maxDepth 3, a fourth nested element is refused.
            if (++depth > maxDepth)
                why = QStringLiteral("O XML tem elementos aninhados em mais de %1 níveis.").arg(maxDepth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // On success error keeps whatever it held.
    if (!why.isEmpty() && error)
        *error = why;
    return why.isEmpty();
}
