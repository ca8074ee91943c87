/*
 * Keeps HTML within limits of length, table nesting and cell count before it is laid out. One
 * tokenizer cuts the text into consecutive pieces, and the depth count, the flattening and the
 * plain-text conversion each walk those pieces through scan with their own visitor, so they agree
 * on what is a tag. limit picks the mildest measure that fits: it flattens tables nested too deep,
 * then flattens all tables if too many cells remain, while a text that is too long becomes plain
 * text from the start.
 */
#include "platform/HtmlBounds.h"

#include <QHash>
#include <QStringList>

namespace {

// The pieces of an HTML text: plain text, a tag (its lower-case name), or a comment or
// declaration. A tag is read as Qt's own parser reads it, so that every table the layout would
// nest is counted here: quotes hide a '>' only in an attribute's value, "<!--" runs to "-->",
// "<!" to the next '>', and a tag left open at the end runs to the end.
struct Token
{
    enum Kind { Text, Tag, Other } kind = Text;
    qsizetype begin = 0;
    qsizetype end = 0;
    QString name;
    bool closing = false;
};

// Needs i below s.size(). The token returned has an end greater than its begin, which is what lets
// scan finish; keep that true when adding a case.
Token nextToken(const QString &s, qsizetype i)
{
    const qsizetype n = s.size();
    Token t;
    t.begin = i;
    if (s.at(i) != QLatin1Char('<')) {
        const qsizetype j = s.indexOf(QLatin1Char('<'), i + 1);
        t.end = j < 0 ? n : j;
        return t;
    }
    if (QStringView(s).sliced(i).startsWith(QLatin1String("<!--"))) {
        const qsizetype j = s.indexOf(QLatin1String("-->"), i + 4);
        t.kind = Token::Other;
        t.end = j < 0 ? n : j + 3;
        return t;
    }
    if (i + 1 < n && s.at(i + 1) == QLatin1Char('!')) {
        const qsizetype j = s.indexOf(QLatin1Char('>'), i + 2);
        t.kind = Token::Other;
        t.end = j < 0 ? n : j + 1;
        return t;
    }
    t.closing = i + 1 < n && s.at(i + 1) == QLatin1Char('/');
    qsizetype k = i + (t.closing ? 2 : 1);
    if (k >= n || !s.at(k).isLetter()) {
        // So "a < b" yields three text tokens: "a ", "<" and " b".
        t.end = i + 1; // a lone '<' is text
        return t;
    }
    const qsizetype nameBegin = k;
    // The name stops at the first character that is neither letter nor digit, so "<br/>" is read
    // as "br" and is not a closing tag.
    while (k < n && s.at(k).isLetterOrNumber())
        ++k;
    t.kind = Token::Tag;
    t.name = s.mid(nameBegin, k - nameBegin).toLower();
    QChar quote;
    // True from an '=' until the value starts; spaces in between leave it set. In <a title="x >
    // y"> the first '>' is therefore skipped, whereas in <p "x>y"> the quote follows no '=' and
    // the tag ends at the first '>'.
    bool afterEquals = false;
    for (; k < n; ++k) {
        const QChar c = s.at(k);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('>')) {
            break;
        } else if (c == QLatin1Char('=')) {
            afterEquals = true;
        } else if (afterEquals && (c == QLatin1Char('"') || c == QLatin1Char('\''))) {
            quote = c;
            afterEquals = false;
        } else if (!c.isSpace()) {
            afterEquals = false;
        }
    }
    t.end = k < n ? k + 1 : n;
    return t;
}

// Tokens adjoin without gaps or overlap, so a visitor that copies each piece rebuilds the input
// exactly.
template<class Visit> void scan(const QString &s, Visit &&visit)
{
    for (qsizetype i = 0; i < s.size();) {
        const Token t = nextToken(s, i);
        visit(t);
        i = t.end;
    }
}

bool isTablePart(const QString &name)
{
    static const QStringList parts {QStringLiteral("tr"),      QStringLiteral("td"),    QStringLiteral("th"),
                                    QStringLiteral("thead"),   QStringLiteral("tbody"), QStringLiteral("tfoot"),
                                    QStringLiteral("caption"), QStringLiteral("col"),   QStringLiteral("colgroup")};
    return parts.contains(name);
}

bool isCell(const QString &name)
{
    return name == QLatin1String("td") || name == QLatin1String("th");
}

// Tables nested deeper than maxDepth lose their tags; cells counts the cells kept.
QString flatten(const QString &html, int maxDepth, int *flattened, int *cells)
{
    QString out;
    out.reserve(html.size());
    // Number of tables open at this point. With maxDepth 1,
    // <table><tr><td>a<table><tr><td>b</td></tr></table></td></tr></table> keeps the outer tags,
    // and the inner table turns "a...b" into "a<br> b <br><br>"; one table is flattened and one
    // cell counted.
    int depth = 0;
    scan(html, [&](const Token &t) {
        const QStringView piece = QStringView(html).sliced(t.begin, t.end - t.begin);
        if (t.kind != Token::Tag) {
            out += piece;
            return;
        }
        if (t.name == QLatin1String("table")) {
            if (!t.closing) {
                if (++depth <= maxDepth) {
                    out += piece;
                } else {
                    ++*flattened;
                    out += QLatin1String("<br>");
                }
            } else if (depth > 0) {
                // Tested before the decrement, so a closing tag is judged at the same depth as its
                // opening one. A closing tag with no table open is dropped.
                out += depth <= maxDepth ? piece : QStringView(u"<br>");
                --depth;
            }
            return;
        }
        // Rows and cells of a flattened table must go with it, or they would be taken as parts of
        // the table around it. Spaces and breaks keep their texts apart.
        if (depth > maxDepth && isTablePart(t.name)) {
            if (isCell(t.name))
                out += QLatin1Char(' ');
            else if (t.closing && (t.name == QLatin1String("tr") || t.name == QLatin1String("caption")))
                out += QLatin1String("<br>");
            return;
        }
        // Only opening cells inside a kept table count; with maxDepth 0 none ever does.
        if (depth > 0 && !t.closing && isCell(t.name))
            ++*cells;
        out += piece;
    });
    return out;
}

// Takes what stands between '&' and ';'. An empty result means not recognised, and the caller then
// keeps the source text as it is.
QString decodeEntity(QStringView e)
{
    if (e.startsWith(u'#')) {
        bool ok = false;
        const uint code = e.size() > 1 && (e.at(1) == u'x' || e.at(1) == u'X') ? e.sliced(2).toUInt(&ok, 16)
                                                                               : e.sliced(1).toUInt(&ok, 10);
        // "#65" and "#x41" both give "A". Zero, surrogates and values past the last Unicode code
        // point are refused, as they are no characters.
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
            return QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        return QString();
    }
    static const QHash<QString, QString> names {
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("copy"), QStringLiteral("©")},  {QStringLiteral("ndash"), QStringLiteral("–")},
        {QStringLiteral("mdash"), QStringLiteral("—")}, {QStringLiteral("hellip"), QStringLiteral("…")},
    };
    return names.value(e.toString().toLower());
}

void appendText(QString &out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            // Looks at the end of out, not of this piece, so runs of white space collapse across
            // tags too, and none is added at the start or after a line break.
            if (!out.isEmpty() && !out.back().isSpace())
                out += QLatin1Char(' ');
            continue;
        }
        if (c == u'&') {
            const qsizetype semi = text.indexOf(u';', i + 1);
            // At most 11 characters between '&' and ';', so an ordinary ampersand doesn't pair
            // with a distant semicolon.
            if (semi > i + 1 && semi - i <= 12) {
                const QString decoded = decodeEntity(text.sliced(i + 1, semi - i - 1));
                if (!decoded.isEmpty()) {
                    out += decoded;
                    // Continues after the semicolon, so decoded text is never decoded again:
                    // "&amp;lt;" becomes "&lt;", not "<".
                    i = semi;
                    continue;
                }
            }
        }
        out += c;
    }
}

bool breaksLine(const QString &name)
{
    static const QStringList blocks {
        QStringLiteral("br"), QStringLiteral("p"),  QStringLiteral("div"),        QStringLiteral("tr"),
        QStringLiteral("li"), QStringLiteral("h1"), QStringLiteral("h2"),         QStringLiteral("h3"),
        QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"),         QStringLiteral("table"),
        QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("pre"),        QStringLiteral("hr"),
        QStringLiteral("dt"), QStringLiteral("dd"), QStringLiteral("blockquote"), QStringLiteral("title")};
    return blocks.contains(name);
}

} // namespace

int HtmlBounds::tableDepth(const QString &html)
{
    // Unmatched closing tags are ignored rather than taking the depth below zero, which would hide
    // the nesting of later tables.
    int depth = 0;
    int deepest = 0;
    scan(html, [&](const Token &t) {
        if (t.kind != Token::Tag || t.name != QLatin1String("table"))
            return;
        if (!t.closing)
            deepest = qMax(deepest, ++depth);
        else if (depth > 0)
            --depth;
    });
    return deepest;
}

QString HtmlBounds::plainText(const QString &html)
{
    QString out;
    out.reserve(html.size() / 2);
    qsizetype skipUntil = -1; // inside a script or style
    scan(html, [&](const Token &t) {
        if (t.begin < skipUntil)
            return;
        if (t.kind == Token::Text) {
            appendText(out, QStringView(html).sliced(t.begin, t.end - t.begin));
        } else if (t.kind == Token::Tag) {
            if (!t.closing && (t.name == QLatin1String("script") || t.name == QLatin1String("style"))) {
                // Searched in the raw text, because markup inside a script is not content. Without
                // a closing tag the rest of the document is skipped.
                const qsizetype end = html.indexOf(QLatin1String("</") + t.name, t.end, Qt::CaseInsensitive);
                skipUntil = end < 0 ? html.size() : end;
            } else if (breaksLine(t.name)) {
                // Opening and closing tags both break, so "<p>a</p><p>b</p>" gives "\na\n\nb\n";
                // the clean-up below reduces it to "a\n\nb".
                out += QLatin1Char('\n');
            } else if (isCell(t.name) && !t.closing) {
                out += QLatin1Char(' ');
            }
        }
    });
    // Lines trimmed, at most one empty line in a row.
    QStringList lines;
    for (QStringView line : QStringView(out).split(u'\n')) {
        line = line.trimmed();
        // An empty line is dropped at the start or after another empty one; the loop after this
        // removes the one that may be left at the end.
        if (line.isEmpty() && (lines.isEmpty() || lines.constLast().isEmpty()))
            continue;
        lines << line.toString();
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

HtmlBounds::Result HtmlBounds::limit(const QString &html) const
{
    Result r;
    // Length is checked first, so an oversized text is never flattened; r.html stays empty and the
    // result is in r.text. The cut applies to the converted text, which may fit once its tags are
    // gone.
    if (html.size() > maxChars) {
        r.plainText = true;
        r.text = plainText(html);
        if (r.text.size() > maxChars)
            r.text = r.text.left(maxChars) + QStringLiteral("\n[…]");
        return r;
    }
    int cells = 0;
    r.html = flatten(html, maxTableDepth, &r.flattenedTables, &cells);
    if (cells > maxCells) {
        // The second pass starts again from the original html, so the count restarts too;
        // otherwise tables flattened in the first pass would be counted twice.
        r.flattenedTables = 0;
        r.html = flatten(html, 0, &r.flattenedTables, &cells);
    }
    return r;
}
