#pragma once

#include <QString>

// HTML from outside (a page of the maker's site) made cheap to lay out in a QTextDocument, whose
// table layout costs twice as much with each level of nesting: a few hundred bytes of nested
// tables would freeze the window for minutes. Tables deeper than maxTableDepth are flattened into
// their text (a row per line, cells apart); a page with more than maxCells cells has every table
// flattened; a page longer than maxChars is reduced to its plain text, cut at that length. One
// pass over the text, in linear time.
struct HtmlBounds
{
    int maxTableDepth = 3;
    int maxCells = 4000;
    qsizetype maxChars = 512 * 1024;

    struct Result
    {
        QString html; // what to show as HTML, when plainText is false
        QString text; // what to show as plain text, when plainText is true
        bool plainText = false;
        int flattenedTables = 0;
    };
    Result limit(const QString &html) const;

    // The deepest nesting of <table> elements (0 without tables), counted as the layout nests them.
    static int tableDepth(const QString &html);
    // The text of the page: tags dropped, blocks and rows as lines, the usual entities decoded.
    static QString plainText(const QString &html);
};
