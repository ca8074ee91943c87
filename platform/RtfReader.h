#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// A small RTF reader: enough of the format for letters written in WordPad or Word
// (paragraphs, character styles, alignment, indents, font sizes, colours, accented text).
// Destinations it does not know (pictures, objects, document info, style sheets) are skipped
// whole, so an unusual file loses decoration, never text around it.
class RtfReader
{
public:
    // Replaces the document's content. False (with a reason) when the data is not RTF;
    // a damaged file (unbalanced groups, cut short) still yields the text read so far.
    static bool read(const QByteArray &rtf, QTextDocument *document, QString *error = nullptr);
    static bool readFile(const QString &path, QTextDocument *document, QString *error = nullptr);
};
