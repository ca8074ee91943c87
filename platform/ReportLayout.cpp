/*
 * Lays a report template out as pages of drawing steps. Bands are taken one after another: the
 * objects of each are measured into boxes with their values filled in, grown and shifted where a
 * text needs more room, then written as steps at the cursor y, which breaks to a new page when the
 * room runs out. Expressions read their values back through the engine, so the current row, line
 * and page must be set before a band is measured. The page count is known last: plain texts carry
 * a marker filled in afterwards, while other uses cause a second layout.
 */
#include "platform/ReportLayout.h"

#include "platform/ReportDataset.h"
#include "platform/ReportExpression.h"
#include "platform/ReportTemplate.h"
#include "platform/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <functional>

namespace {

// One Brazilian locale, built on first use and shared by the number formatting below, so the
// output does not depend on the machine's regional settings.
const QLocale &localeBR()
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br;
}

// Slack, in page units, for comparing positions: sizes come from mm through floating point, and a
// band that fits exactly must not be pushed to a new page by a rounding error.
constexpr double Epsilon = 0.01;
// A report never runs past this many pages: what would follow is laid out nowhere.
constexpr int MaxPages = 20000;
// The largest measure a template may give, in mm (a kilometre).
constexpr double MaxMeasure = 1e6;
// The least room a rich text is continued in, page after page.
constexpr double MinRichSlice = 15 * ReportUnits::PerMm;

// Rich text is laid out against a fixed 96-dpi device, whatever the screen is.
QPaintDevice *richDevice()
{
    // A single pixel is enough, since the image only carries the resolution: 96 / 0.0254 rounds to
    // 3780 dots per metre.
    static QImage device = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(qRound(96 / 0.0254));
        i.setDotsPerMeterY(qRound(96 / 0.0254));
        return i;
    }();
    return &device;
}

// Widths come in page units and are turned into pixels of the 96-dpi device; documentHeight()
// makes the opposite conversion. The margin is zero because the callers deal with padding
// themselves, and a default margin would shift the text in its box.
std::shared_ptr<QTextDocument> newDocument(double widthUnits)
{
    auto doc = std::make_shared<QTextDocument>();
    doc->documentLayout()->setPaintDevice(richDevice());
    doc->setDocumentMargin(0);
    doc->setTextWidth(widthUnits / ReportUnits::PerRichPixel);
    return doc;
}

// Reading the size makes the document lay itself out, so call this after its content, font and
// width are set.
double documentHeight(const QTextDocument &doc)
{
    return doc.documentLayout()->documentSize().height() * ReportUnits::PerRichPixel;
}

// Takes off one pair of surrounding single quotes, 'A4' becoming A4. A lone quote is left alone:
// the size check keeps one character from counting as both ends.
QString stripQuotes(QString s)
{
    s = s.trimmed();
    if (s.size() >= 2 && s.startsWith(QLatin1Char('\'')) && s.endsWith(QLatin1Char('\'')))
        s = s.mid(1, s.size() - 2);
    return s;
}

// A text of a template: literal parts and [expression] or [expression:format] parts.
struct TextPiece
{
    // Chooses which fields count: literal when false, expression and format when true.
    bool token = false;
    QString literal;
    ReportExpression expression;
    QString format;
    bool pageCount = false; // exactly [TOTAL_PAGINAS]
};

// Where the token opened at 'open' closes: brackets nest and quoted texts are skipped; -1 if never.
int tokenEnd(const QString &s, int open)
{
    // Counts the brackets opened inside the token. In "[SOMA([A.B])]" the inner pair takes it to 1
    // and back to 0, so the last bracket is the one returned.
    int depth = 0;
    QChar quote;
    for (int i = open + 1; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Inside quotes a bracket is plain text. A doubled quote is a quote character within the
        // text and does not end it, so both are stepped over together.
        if (!quote.isNull()) {
            if (c == quote) {
                if (i + 1 < s.size() && s.at(i + 1) == quote)
                    ++i;
                else
                    quote = QChar();
            }
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(']')) {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return -1;
}

// Cuts a template text into pieces in reading order: "Total: [X:moeda]" gives the literal "Total:
// " and a token with expression X and format moeda. An expression that does not parse still makes
// a token, with its reason kept inside, which the template check reports.
QList<TextPiece> splitText(const QString &s)
{
    QList<TextPiece> pieces;
    QString literal;
    const auto flush = [&] {
        if (!literal.isEmpty())
            pieces.append(TextPiece {false, literal, {}, {}, false});
        literal.clear();
    };
    const int n = int(s.size());
    for (int i = 0; i < n;) {
        const QChar c = s.at(i);
        // A doubled bracket stands for one literal bracket and is tested before a token may open.
        // A token that begins with a reference therefore needs a space: "[ [A.B] + 1]" is a token,
        // "[[A.B] + 1]" starts with a literal "[".
        if ((c == QLatin1Char('[') || c == QLatin1Char(']')) && i + 1 < n && s.at(i + 1) == c) {
            literal += c;
            i += 2;
        } else if (c == QLatin1Char('[')) {
            const int end = tokenEnd(s, i);
            // With no closing bracket, the rest of the text prints as it was written.
            if (end < 0) {
                literal += s.mid(i);
                break;
            }
            // The literal gathered so far must go in before the token, or the pieces would lose
            // their order.
            flush();
            QString inner = s.mid(i + 1, end - i - 1);
            TextPiece p;
            p.token = true;
            // The last colon separates a format only when a known format follows it. In "[A.B & ':
            // ']" what follows is not one, so the colon stays part of the expression.
            const int colon = int(inner.lastIndexOf(QLatin1Char(':')));
            if (colon > 0 && ReportLayout::isFormat(inner.mid(colon + 1).trimmed())) {
                p.format = inner.mid(colon + 1).trimmed();
                inner = inner.left(colon);
            }
            // Holds for the bare name alone, whatever its case or the spaces around it. Something
            // like TOTAL_PAGINAS + 1 needs the real number and is evaluated as an ordinary
            // expression.
            p.pageCount = inner.trimmed().compare(QLatin1String("TOTAL_PAGINAS"), Qt::CaseInsensitive) == 0;
            p.expression = ReportExpression::parse(inner);
            pieces.append(p);
            i = end + 1;
        } else {
            literal += c;
            ++i;
        }
    }
    flush();
    return pieces;
}

// A size: a number, an expression, or either followed by "%".
QString sizeExpression(const QString &s)
{
    // "50%" gives "50". The sign is lost here, so number() looks for it again in the original
    // text.
    QString e = s.trimmed();
    if (e.endsWith(QLatin1Char('%')))
        e.chop(1);
    return e;
}

// One visible object of a band with its values worked out for the current row. measure() fills it
// in, shiftBelowGrown() moves it, and the emit methods turn it into drawing steps.
struct Placed
{
    // Points into the template, which must therefore stay alive and unchanged while the layout
    // runs.
    const TemplateObject *o;
    QRectF r; // relative to the band
    // Growth and shifts are worked out from this box, so it must keep its first value after r
    // changes.
    QRectF planned; // where the template put it, before growing or moving
    QFont font;
    QColor color;
    QList<ReportTextLine> lines; // relative to the text's top-left
    double textHeight = 0;
    // Shared with the steps drawn from it: a rich text split over pages has several steps showing
    // parts of one document.
    std::shared_ptr<QTextDocument> doc;
    QImage image;
};

} // namespace

// State and methods of one layout. It is also the context expressions are evaluated in, so value()
// and aggregate() answer from the same current row, line and page that the band methods move
// along.
struct ReportLayout::Engine : ReportExpression::Context
{
    // Held by reference, like the three members after it: whoever builds the layout keeps them
    // alive until it is done.
    const ReportTemplate &tpl;
    const Datasets &datasets;
    const Variables &variables;
    ImageCache &images;

    // The current row of each dataset; one with no entry is read at row 0.
    QHash<const ReportDataset *, int> rows;
    // Value of LINHA, counted from 1, set with the current row by emitData() and emitGroupBand().
    int line = 0;
    // Runs on from one section to the next, and is set back to 0 only at the start of a pass.
    int pageNumber = 0;
    // Zero during the first pass; run() stores the number of pages counted before it starts the
    // second.
    int totalPages = 0;
    bool usesTotal = false;
    bool deferTotal = false; // while expanding a plain text
    // Fonts already built, by family, size and style.
    QHash<QString, QFont> fonts;

    QList<ReportPage> pages;
    const TemplateSection *section = nullptr;
    QSizeF pageSize;
    bool landscape = false;
    // All in page units from the page's top-left corner. left, right, top and bottom are the
    // margins' edges; bodyTop and bodyBottom bound what is left between page header and footer; y
    // is where the next band of the flow starts.
    double left = 0, right = 0, top = 0, bottom = 0, bodyTop = 0, bodyBottom = 0, y = 0, footerHeight = 0;
    // Header of the data band being laid out, printed again by startPage() on each page the rows
    // run on to; null outside a data band's rows.
    const TemplateBand *repeatHeader = nullptr;

    Engine(const ReportTemplate &t, const Datasets &ds, const Variables &v, ImageCache &im)
        : tpl(t)
        , datasets(ds)
        , variables(v)
        , images(im)
    {
    }

    // ---- expressions ----------------------------------------------------------------------

    QHash<QString, ReportExpression> expressions;
    // Template texts already cut into pieces, by the text as written, so a text repeated on
    // thousands of rows is parsed once.
    QHash<QString, QList<TextPiece>> texts;
    QHash<const ReportDataset *, QPair<int, int>> scopes; // rows a sum covers (a group's)
    // Problems met in the current pass, filled by note().
    QStringList errors;

    // The name is turned to upper case before the lookup, so the datasets must be stored under
    // upper-case names. Null when there is none.
    const ReportDataset *dataset(const QString &name) const { return datasets.value(name.toUpper()); }

    // Keeps up to 20 different messages. An expression failing the same way on thousands of rows
    // is listed once.
    void note(const QString &expression, const QString &error)
    {
        const QString e = QStringLiteral("\"%1\": %2").arg(expression, error);
        if (errors.size() < 20 && !errors.contains(e))
            errors.append(e);
    }

    // The reference points into the cache and may be invalidated by the next insertion, so use it
    // before asking for another text. Evaluating it is fine, since value() and aggregate() add
    // nothing to this cache.
    const ReportExpression &expression(const QString &text)
    {
        auto it = expressions.constFind(text);
        if (it == expressions.constEnd())
            it = expressions.insert(text, ReportExpression::parse(text));
        return *it;
    }

    // An error goes to the list and the layout carries on with the null value, so one bad field
    // does not stop the report.
    QVariant evaluate(const ReportExpression &e)
    {
        QString error;
        const QVariant v = e.evaluate(*this, &error);
        if (!error.isEmpty())
            note(e.text(), error);
        return v;
    }

    // Looks a name up in a fixed order: the page and line names, then Dataset.FIELD at that
    // dataset's current row, then the variables. The name is put in upper case first, so variables
    // must be keyed that way too.
    QVariant value(const QString &name) override
    {
        const QString upper = name.trimmed().toUpper();
        if (upper == QLatin1String("PAGINA"))
            return pageNumber;
        if (upper == QLatin1String("TOTAL_PAGINAS")) {
            // The count must be known here: the report is laid out a second time.
            usesTotal = true;
            return totalPages;
        }
        if (upper == QLatin1String("LINHA"))
            return line;
        // "A.B" is split into dataset A and field B. When no dataset has that name, the whole
        // text, dot included, is tried as a variable.
        const int dot = int(upper.indexOf(QLatin1Char('.')));
        if (dot > 0)
            if (const ReportDataset *ds = dataset(upper.left(dot)))
                return ds->value(rows.value(ds, 0), upper.mid(dot + 1));
        return variables.value(upper);
    }

    // Sums worked out during the outermost SOMA being evaluated: a SOMA inside another's argument
    // gives the same value for every row of the outer one unless a row it reads has moved, so
    // nested sums cost rows times depth, not rows to the power of depth.
    QHash<QByteArray, QVariant> sums;
    // How many sums are being worked out inside one another. When it returns to 0 the kept sums
    // are dropped, because the rows they depended on may move before the next one.
    int sumDepth = 0;

    // Identifies a sum by what its value depends on: the expression, the rows covered, the line
    // and page values, and the current row of the other datasets it names. The current row of the
    // summed dataset is left out, since aggregate() moves it itself.
    QByteArray sumKey(const ReportExpression &argument, const ReportDataset *ds, QPair<int, int> range,
                      const QStringList &names) const
    {
        QByteArray key;
        // Raw bytes of each value, one after the other. Equal expressions add the same names in
        // the same order, so two of their keys differ only when a value does.
        const auto add = [&key](const auto &v) { key.append(reinterpret_cast<const char *>(&v), sizeof v); };
        add(argument.identity());
        add(range.first);
        add(range.second);
        add(line);
        add(pageNumber);
        add(totalPages);
        for (const QString &name : names) {
            const int dot = int(name.indexOf(QLatin1Char('.')));
            const ReportDataset *other = dot > 0 ? dataset(name.left(dot)) : nullptr;
            if (other && other != ds) {
                add(other);
                add(rows.value(other, 0));
            }
        }
        return key;
    }

    // SOMA(x): x added up over the rows of the dataset it reads, or of the group being closed.
    bool aggregate(const QString &function, const ReportExpression &argument, QVariant *result, QString *error) override
    {
        // The first name with a known dataset decides which rows are added up. In SOMA(A.X * B.Y)
        // the sum runs over A, while B stays at its current row.
        const ReportDataset *ds = nullptr;
        const QStringList names = argument.references();
        for (const QString &name : names) {
            const int dot = int(name.indexOf(QLatin1Char('.')));
            if (dot > 0 && (ds = dataset(name.left(dot))))
                break;
        }
        if (!ds) {
            *error = QStringLiteral("%1 sem campo de um dataset").arg(function);
            return false;
        }
        // Without a group the sum covers rows 0 to rowCount - 1. An empty dataset gives 0 to -1:
        // the loop below does not run and the sum is 0.
        const QPair<int, int> range = scopes.value(ds, qMakePair(0, ds->rowCount() - 1));
        const QByteArray key = sumKey(argument, ds, range, names);
        const auto known = sums.constFind(key);
        if (known != sums.constEnd()) {
            *result = *known;
            return true;
        }
        ++sumDepth;
        // Put back after the loop, so the rest of the band still reads the row it was on.
        const int saved = rows.value(ds, 0);
        double sum = 0;
        // The loop and the returned result both test *error, so the caller must pass a pointer to
        // an empty string. The first failing row ends the sum.
        for (int r = range.first; r <= range.second && error->isEmpty(); ++r) {
            rows[ds] = r;
            const QVariant v = argument.evaluate(*this, error);
            // A null value that gives no number is skipped; another value that is not a number is
            // an error.
            double x = 0;
            if (ReportExpression::toNumber(v, &x))
                sum += x;
            else if (!v.isNull() && v.isValid() && error->isEmpty())
                *error = QStringLiteral("\"%1\" não é um número").arg(v.toString());
        }
        rows[ds] = saved;
        *result = sum;
        // A sum inside another is kept until the outermost one ends. For SOMA(A.X * SOMA(B.Y))
        // with 1000 rows in A and 200 in B, the inner sum reads its 200 rows once instead of
        // 200,000 times. A failed sum is not kept.
        if (--sumDepth == 0)
            sums.clear();
        else if (error->isEmpty())
            sums.insert(key, sum);
        return error->isEmpty();
    }

    // Fills in a template text: literals as they are, tokens evaluated and formatted.
    QString expand(const QString &s)
    {
        // With no bracket there is nothing to replace. A closing one alone is also looked for,
        // because "]]" must come out as "]".
        if (!s.contains(QLatin1Char('[')) && !s.contains(QLatin1Char(']')))
            return s;
        auto it = texts.constFind(s);
        if (it == texts.constEnd())
            it = texts.insert(s, splitText(s));
        QString out;
        for (const TextPiece &p : *it) {
            if (!p.token)
                out += p.literal;
            else if (p.pageCount && deferTotal)
                // A plain text takes a marker, filled in once the last page is laid out.
                out += TotalMarker;
            else
                out += formatValue(evaluate(p.expression), p.format);
        }
        return out;
    }

    // A blank condition is true, so an object or band without one is printed.
    bool isTrue(const QString &condition)
    {
        if (condition.trimmed().isEmpty())
            return true;
        return ReportExpression::isTrue(evaluate(expression(condition)));
    }

    // A size in mm (or a share of reference when written "n%").
    double number(const QString &size, double reference, double fallback)
    {
        // A percentage is taken of reference: "50%" with a reference of 190 gives 95. A blank
        // size, a value that is not a number and an infinite one give the fallback.
        const QString e = sizeExpression(size);
        if (e.isEmpty())
            return fallback;
        double v = 0;
        if (!ReportExpression::toNumber(evaluate(expression(e)), &v) || !std::isfinite(v))
            return fallback;
        v = size.trimmed().endsWith(QLatin1Char('%')) ? reference * v / 100.0 : v;
        // No measure of a page reaches a kilometre; beyond that it only overflows what it meets.
        return qBound(-MaxMeasure, v, MaxMeasure);
    }

    // A word such as an orientation or a paper name, written as it is or as an expression.
    QString word(const QString &s) { return s.contains(QLatin1Char('[')) ? stripQuotes(expand(s)) : s.trimmed(); }

    // ---- text ----------------------------------------------------------------------------

    QFont font(const TemplateObject &o)
    {
        // Family and size come from the object when given there, otherwise from the template. The
        // size is in points and held between 3 and 96, so a failed expression cannot give an
        // unusable font.
        const QString family = o.fontFamily.isEmpty() ? tpl.fontFamily : o.fontFamily;
        const double size = qBound(3.0, number(o.fontSize, 0, tpl.fontSize), 96.0);
        // The style flags end the key as 1 or 0, so a bold 10-point Arial is "Arial|10|100".
        const QString key
            = QStringLiteral("%1|%2|%3%4%5").arg(family).arg(size).arg(o.bold).arg(o.italic).arg(o.underline);
        auto it = fonts.constFind(key);
        if (it != fonts.constEnd())
            return *it;
        QFont f(family);
        // A pixel of the font is one page unit, which lets font metrics be compared with box
        // widths with no further conversion.
        f.setPixelSize(qMax(1, qRound(size * ReportUnits::PerPoint)));
        f.setBold(o.bold);
        f.setItalic(o.italic);
        f.setUnderline(o.underline);
        // Hinting would fit glyph widths to the pixel grid of one size; without it, widths stay in
        // proportion when the page is scaled.
        f.setHintingPreference(QFont::PreferNoHinting);
        fonts.insert(key, f);
        return f;
    }

    // Breaks a text into lines with baselines relative to the text's top-left corner, already
    // aligned within width. *height gets the height of the whole text, blank lines included,
    // though these add no entry to the list.
    static QList<ReportTextLine> layoutText(const QString &text, const QFont &f, double width, int hAlign, bool wrap,
                                            double *height)
    {
        QList<ReportTextLine> out;
        const QFontMetricsF fm(f);
        double y = 0;
        QString normal = text;
        // The pair must be replaced first: otherwise "\r\n" would turn into two line breaks.
        normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList paragraphs = normal.split(QLatin1Char('\n'));
        for (const QString &para : paragraphs) {
            // An empty text also comes here, as one empty paragraph: it has no lines but is one
            // line high.
            if (para.isEmpty()) {
                y += fm.lineSpacing();
                continue;
            }
            QTextLayout tl(para, f);
            QTextOption opt;
            opt.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
            tl.setTextOption(opt);
            tl.setCacheEnabled(true);
            tl.beginLayout();
            // At least 1 unit wide, so padding wider than the box cannot give a zero or negative
            // line width.
            for (QTextLine l = tl.createLine(); l.isValid(); l = tl.createLine())
                l.setLineWidth(qMax(1.0, width));
            tl.endLayout();
            for (int i = 0; i < tl.lineCount(); ++i) {
                const QTextLine l = tl.lineAt(i);
                // Trailing spaces are dropped so that centring and right alignment go by what can
                // be seen.
                QString s = para.mid(l.textStart(), l.textLength());
                while (!s.isEmpty() && s.back().isSpace())
                    s.chop(1);
                // A line that may not wrap is cut short at its box, never drawn over its neighbours.
                if (!wrap && fm.horizontalAdvance(s) > width)
                    s = fm.elidedText(s, Qt::ElideRight, width);
                const double w = fm.horizontalAdvance(s);
                double x = 0;
                if (hAlign & Qt::AlignHCenter)
                    x = (width - w) / 2;
                else if (hAlign & Qt::AlignRight)
                    x = width - w;
                // Stored by baseline: the line's top plus the font's ascent.
                out.append(ReportTextLine {QPointF(x, y + fm.ascent()), s});
                y += fm.lineSpacing();
            }
        }
        *height = y;
        return out;
    }

    // A template may bring its own pictures (icons) beside it and name them by file name.
    QString filePath(const QString &path) const
    {
        // Resource paths beginning with ":" and absolute paths are used as they are, and so is a
        // relative one when the template has no folder.
        if (path.isEmpty() || tpl.folder.isEmpty() || path.startsWith(QLatin1Char(':'))
            || !QFileInfo(path).isRelative())
            return path;
        return QDir(tpl.folder).filePath(path);
    }

    // A picture that cannot be read is cached as a null image too, so a missing file is not tried
    // again on every row.
    QImage image(const QString &name)
    {
        const QString path = filePath(name);
        if (path.isEmpty())
            return QImage();
        auto it = images.constFind(path);
        if (it != images.constEnd())
            return *it;
        QImageReader reader(path);
        // Applies the orientation stored in the picture, so photos taken sideways come out
        // upright.
        reader.setAutoTransform(true);
        QImage img = reader.read();
        images.insert(path, img);
        return img;
    }

    // ---- bands ---------------------------------------------------------------------------

    double measure(const TemplateBand &band, double width, QList<Placed> &placed, double fixedHeight = -1)
    {
        // Works out the boxes of a band's visible objects for the current row and returns the
        // band's height in page units. That is the template's height, or more when an object
        // reaches lower; with a fixedHeight, as for labels, it stays as given.
        const double widthMm = width / ReportUnits::PerMm;
        double height = fixedHeight >= 0 ? fixedHeight : number(band.height, 0, 0) * ReportUnits::PerMm;
        // The height before growth: percentage heights and positions in the band refer to this
        // one.
        const double heightMm = height / ReportUnits::PerMm;
        for (const TemplateObject &o : band.objects) {
            // A hidden object is left out altogether, so it neither grows the band nor pushes what
            // is below it.
            if (!isTrue(o.visible))
                continue;
            Placed p {&o, {}, {}, {}, {}, {}, 0, {}, {}};
            const double x = number(o.x, widthMm, 0);
            const double y = number(o.y, heightMm, 0);
            // Without a width the object runs to the band's right edge: in a band 190 mm wide, x =
            // 150 gives 40. The height works the same way towards the band's bottom.
            double w = number(o.width, widthMm, widthMm - x);
            double h = number(o.height, heightMm, heightMm - y);
            p.r = QRectF(x * ReportUnits::PerMm, y * ReportUnits::PerMm, w * ReportUnits::PerMm,
                         h * ReportUnits::PerMm);
            p.planned = p.r;
            const double pad = o.padding * ReportUnits::PerMm;
            switch (o.kind) {
            case TemplateObject::Text: {
                // The page count marker is only replaced in plain lines. HTML takes the number
                // itself, through value(), which asks for a second pass.
                deferTotal = !o.html;
                const QString text = expand(o.text);
                deferTotal = false;
                p.font = font(o);
                p.color = o.color.isValid() ? o.color : QColor(Qt::black);
                // Room for the text between the left and right padding.
                const double inner = p.r.width() - 2 * pad;
                if (o.html) {
                    p.doc = newDocument(inner);
                    QFont df = p.font;
                    // The document lays itself out at 96 dpi, not in page units, so it needs the
                    // size back in points.
                    df.setPointSizeF(p.font.pixelSize() / ReportUnits::PerPoint);
                    p.doc->setDefaultFont(df);
                    // Has to come before setHtml(), which applies the default style sheet while it
                    // reads the HTML.
                    p.doc->setDefaultStyleSheet(QStringLiteral("body{color:%1}").arg(p.color.name()));
                    QString html = text;
                    // HTML treats a newline as a space, so line breaks in the value are turned
                    // into break elements.
                    p.doc->setHtml(html.replace(QLatin1Char('\n'), QLatin1String("<br>")));
                    p.textHeight = documentHeight(*p.doc);
                } else {
                    p.lines = layoutText(text, p.font, inner, o.hAlign, o.wrap, &p.textHeight);
                }
                // Growing only makes the box taller; a short text keeps the height the template
                // gave.
                if (o.grow && p.textHeight + 2 * pad > p.r.height())
                    p.r.setHeight(p.textHeight + 2 * pad);
                break;
            }
            case TemplateObject::RichText: {
                const QString path = filePath(expand(o.text).trimmed());
                p.doc = newDocument(p.r.width());
                QString why;
                // A file that does not exist leaves the document empty with no message, while one
                // that exists but cannot be read is noted.
                if (!path.isEmpty() && QFileInfo::exists(path) && !RtfReader::readFile(path, p.doc.get(), &why))
                    note(path, why);
                p.textHeight = path.isEmpty() ? 0 : documentHeight(*p.doc);
                // A rich text is as high as its content, whatever height the template gives.
                p.r.setHeight(p.textHeight);
                break;
            }
            case TemplateObject::Image:
                p.image = image(expand(o.text).trimmed());
                // Skips the append below, so an object with no picture takes no part in the band's
                // height.
                if (p.image.isNull())
                    continue;
                break;
            default:
                break;
            }
            placed.append(p);
        }
        // The order of these three steps matters: objects move first, then the band's height is
        // taken from where they ended, and stretched objects come last because they need that
        // final height.
        shiftBelowGrown(placed);
        if (fixedHeight < 0)
            for (const Placed &p : placed)
                height = qMax(height, p.r.bottom());
        // A stretched object reaches from its own top to the band's bottom, as a column's side
        // line does beside a text that grew.
        for (Placed &p : placed)
            if (p.o->stretch)
                p.r.setHeight(height - p.r.top());
        return height;
    }

    // What lies under a text that grew moves down with it, and a rectangle drawn around growing
    // objects grows with them, so a longer value never runs over what the template put below it.
    static void shiftBelowGrown(QList<Placed> &placed)
    {
        // Goes from top to bottom, moving each object down by the largest growth found above it in
        // the same columns. A text planned at 0 to 5 that grew to 12 moves an object planned at 6
        // down by 7, to 13; one beside it stays.
        const int n = int(placed.size());
        QList<int> order(n);
        for (int i = 0; i < n; ++i)
            order[i] = i;
        // Sorted by the planned tops, as the current boxes change along the way. The stable sort
        // keeps template order for objects at the same height.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return placed.at(a).planned.top() < placed.at(b).planned.top(); });
        // True once an object has its place. Only such objects can push others or grow a frame.
        QList<bool> done(n, false);
        // Equal boxes do not enclose each other, so two identical frames do not count as one
        // inside the other.
        const auto encloses = [](const QRectF &outer, const QRectF &inner) {
            return inner != outer && inner.left() >= outer.left() - Epsilon && inner.right() <= outer.right() + Epsilon
                && inner.top() >= outer.top() - Epsilon && inner.bottom() <= outer.bottom() + Epsilon;
        };
        // A frame grown once stays right until another object is placed: nested frames are
        // each grown once per placement, never once per path through the nesting.
        QList<int> grownAt(n, -1);
        int placement = 0;
        std::function<void(int)> growFrame = [&](int j) {
            Placed &frame = placed[j];
            if (frame.o->kind != TemplateObject::Rect || grownAt.at(j) == placement)
                return;
            // Marked before looking inside, so a frame reached again during the same placement
            // returns at once.
            grownAt[j] = placement;
            for (int k = 0; k < n; ++k) {
                if (k == j || !done.at(k) || !encloses(frame.planned, placed.at(k).planned))
                    continue;
                // Inner frames first, because the line below reads their final bottom.
                growFrame(k);
                // Keeps the gap planned under the object: with a frame planned to 20 and a text
                // planned to 18 that now ends at 25, the frame must reach 27.
                const double need = placed.at(k).r.bottom() + frame.planned.bottom() - placed.at(k).planned.bottom();
                if (need > frame.r.bottom())
                    frame.r.setBottom(need);
            }
        };
        for (int i : order) {
            const QRectF &b = placed.at(i).planned;
            double shift = 0;
            for (int j = 0; j < n; ++j) {
                const QRectF &a = placed.at(j).planned;
                // Skips what is not yet placed, what does not lie wholly above, and what shares no
                // width with this object.
                if (!done.at(j) || a.bottom() > b.top() + Epsilon || a.right() <= b.left() + Epsilon
                    || b.right() <= a.left() + Epsilon)
                    continue;
                // A frame above must hold its grown contents before its own growth is read.
                growFrame(j);
                shift = qMax(shift, placed.at(j).r.bottom() - a.bottom());
            }
            placed[i].r.translate(0, shift);
            done[i] = true;
            ++placement;
        }
        // A last pass for frames with nothing under them, which the loop above had no need to
        // grow.
        for (int j = 0; j < n; ++j)
            growFrame(j);
    }

    // Past the last page a report may have, what is laid out goes to a page thrown away.
    bool full = false;
    // Replaced on each page past the limit, so dropped steps do not pile up in memory.
    ReportPage spill;
    ReportPage &page() { return full ? spill : pages.last(); }

    // The rectangle only carries the two end points, a as top-left and b as bottom-right, so its
    // width or height can be zero or negative.
    void addLine(QPointF a, QPointF b, const QColor &c, double width, Qt::PenStyle style = Qt::SolidLine)
    {
        ReportStep s;
        s.kind = ReportStep::Line;
        s.rect = QRectF(a, b);
        s.color = c;
        s.penWidth = width;
        s.penStyle = style;
        page().steps.append(s);
    }

    void addRect(const QRectF &r, const QColor &fill, const QColor &pen, double penWidth, double radius,
                 Qt::PenStyle style = Qt::SolidLine, const QColor &fillEnd = QColor())
    {
        ReportStep s;
        s.kind = ReportStep::Rect;
        s.rect = r;
        s.fill = fill;
        s.fillEnd = fillEnd;
        s.color = pen;
        s.penWidth = penWidth;
        s.radius = radius;
        s.penStyle = style;
        page().steps.append(s);
    }

    // Adds the steps of one object with its band's corner at origin: the box first, then single
    // border lines, then the text, so that the text follows its own background. Lines and pictures
    // return early and have no box.
    void emitPlaced(const Placed &p, QPointF origin)
    {
        const TemplateObject &o = *p.o;
        const QRectF r = p.r.translated(origin);
        const QColor border = o.borderColor.isValid() ? o.borderColor : QColor(Qt::black);
        const double bw = o.borderWidth * ReportUnits::PerPoint;
        const double radius = o.radius * ReportUnits::PerMm;
        switch (o.kind) {
        case TemplateObject::Line:
            // The line goes from the box's top-left to its bottom-right, so a box with no height
            // gives a horizontal line.
            addLine(r.topLeft(), r.bottomRight(), o.color.isValid() ? o.color : border, bw, o.penStyle);
            return;
        case TemplateObject::Image: {
            // The largest size that fits the box without distortion: a picture of 100 by 50 in a
            // box of 40 by 40 becomes 40 by 20, placed 10 below the top to centre it.
            const QSizeF fit = QSizeF(p.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            double x = r.left();
            if (o.hAlign & Qt::AlignHCenter)
                x += (r.width() - fit.width()) / 2;
            else if (o.hAlign & Qt::AlignRight)
                x += r.width() - fit.width();
            ReportStep s;
            s.kind = ReportStep::Image;
            s.rect = QRectF(QPointF(x, r.top() + (r.height() - fit.height()) / 2), fit);
            s.image = p.image;
            page().steps.append(s);
            return;
        }
        default:
            break;
        }
        // A rectangle object counts as having its four sides, whatever its borders text says.
        const bool all = o.borders == QLatin1String("todas") || o.kind == TemplateObject::Rect;
        // The pen is 0 when only some sides are wanted: the fill is drawn here and the sides
        // follow as lines. A rectangle with no border width has only its fill.
        if (o.fill.isValid() || (all && radius > 0) || o.kind == TemplateObject::Rect)
            addRect(r, o.fill, border, all && (o.kind != TemplateObject::Rect || o.borderWidth > 0) ? bw : 0, radius,
                    o.penStyle, o.gradient);
        else if (all)
            addRect(r, QColor(), border, bw, 0, o.penStyle);
        // Sides are found by word anywhere in the text, so "cima baixo" gives the top and bottom
        // lines.
        if (!all && !o.borders.isEmpty()) {
            if (o.borders.contains(QLatin1String("cima")))
                addLine(r.topLeft(), r.topRight(), border, bw, o.penStyle);
            if (o.borders.contains(QLatin1String("baixo")))
                addLine(r.bottomLeft(), r.bottomRight(), border, bw, o.penStyle);
            if (o.borders.contains(QLatin1String("esquerda")))
                addLine(r.topLeft(), r.bottomLeft(), border, bw, o.penStyle);
            if (o.borders.contains(QLatin1String("direita")))
                addLine(r.topRight(), r.bottomRight(), border, bw, o.penStyle);
        }
        if (o.kind != TemplateObject::Text && o.kind != TemplateObject::RichText)
            return;
        const double pad = o.padding * ReportUnits::PerMm;
        // Distance from the box's top to the text's: the padding, or by alignment. A text 8 high
        // centred in a box of 20 starts at 6.
        double dy = pad;
        if (o.vAlign & Qt::AlignVCenter)
            dy = (r.height() - p.textHeight) / 2;
        else if (o.vAlign & Qt::AlignBottom)
            dy = r.height() - pad - p.textHeight;
        // Formatted HTML keeps its padding and vertical alignment. A rich text file was measured
        // over the full box width and starts at its corner.
        if (p.doc) {
            ReportStep s;
            s.kind = ReportStep::Rich;
            s.rect = QRectF(r.left() + (o.kind == TemplateObject::Text ? pad : 0),
                            r.top() + (o.kind == TemplateObject::Text ? dy : 0),
                            p.doc->textWidth() * ReportUnits::PerRichPixel, p.textHeight);
            s.document = p.doc;
            page().steps.append(s);
            return;
        }
        if (p.lines.isEmpty())
            return;
        ReportStep s;
        s.kind = ReportStep::Text;
        s.font = p.font;
        s.color = p.color;
        s.rect = r;
        const QPointF at(r.left() + pad, r.top() + dy);
        s.lines.reserve(p.lines.size());
        for (const ReportTextLine &l : p.lines)
            s.lines.append(ReportTextLine {l.baseline + at, l.text});
        // Has to stay right before the append, because it records the index this step is about to
        // get.
        markTotal(s, o.hAlign);
        page().steps.append(s);
    }

    // ---- page count ----------------------------------------------------------------------

    // A plain text printing the page count holds a marker until the last page is laid out.
    static constexpr QChar TotalMarker = QChar(0xFDD0);
    struct TotalText
    {
        // Indexes instead of pointers, since the page and step lists still grow and may move their
        // contents.
        int page, step, hAlign;
    };
    QList<TotalText> totalTexts;

    // Notes a text step about to be appended to the current page when it holds the marker.
    void markTotal(const ReportStep &s, int hAlign)
    {
        // A page thrown away has no place in pages, so there is nothing to fill in later.
        if (full)
            return;
        for (const ReportTextLine &l : s.lines)
            if (l.text.contains(TotalMarker)) {
                // The current number of steps is the index the next appended step will have.
                totalTexts.append(TotalText {int(pages.size()) - 1, int(page().steps.size()), hAlign});
                return;
            }
    }

    // The count replaces the markers; a centred or right-aligned line keeps its centre or edge.
    void fillTotals()
    {
        // Runs after the last section, when pages holds the whole report.
        const QString count = QString::number(pages.size());
        for (const TotalText &t : std::as_const(totalTexts)) {
            ReportStep &s = pages[t.page].steps[t.step];
            const QFontMetricsF fm(s.font);
            for (ReportTextLine &l : s.lines) {
                if (!l.text.contains(TotalMarker))
                    continue;
                const QString text = QString(l.text).replace(TotalMarker, count);
                // The line was aligned with the marker's width. If the marker measures 8 and the
                // count 24, a right-aligned line moves 16 to the left and a centred one 8.
                const double grown = fm.horizontalAdvance(text) - fm.horizontalAdvance(l.text);
                if (t.hAlign & Qt::AlignHCenter)
                    l.baseline.rx() -= grown / 2;
                else if (t.hAlign & Qt::AlignRight)
                    l.baseline.rx() -= grown;
                l.text = text;
            }
        }
    }

    void emitBandAt(const TemplateBand &band, const QList<Placed> &placed, QPointF origin, double width, double height,
                    const QColor &fill)
    {
        // A fill passed in, such as a zebra row's, replaces the band's own. It goes first, to lie
        // behind the objects.
        const QColor f = fill.isValid() ? fill : band.fill;
        if (f.isValid())
            addRect(QRectF(origin, QSizeF(width, height)), f, QColor(), 0, 0);
        for (const Placed &p : placed)
            emitPlaced(p, origin);
    }

    // ---- pages ---------------------------------------------------------------------------

    void startPage()
    {
        // Opens a page and leaves y at the first free place of its body. The order counts: the
        // page must exist before the header is drawn on it, and the body's limits must be set
        // before a repeated header is laid out.
        ReportPage p;
        p.size = pageSize;
        p.landscape = landscape;
        if (pages.size() < MaxPages) {
            pages.append(p);
        } else {
            if (!full)
                note(QStringLiteral("PAGINA"),
                     QStringLiteral("o relatório passou de %1 páginas e foi cortado").arg(MaxPages));
            full = true;
            spill = p;
        }
        // Counts dropped pages as well, so PAGINA goes on past the limit.
        ++pageNumber;
        y = top;
        // Measured again for every page, because its texts and conditions may read the page
        // number.
        if (section->pageHeader && isTrue(section->pageHeader->visible)) {
            QList<Placed> placed;
            const double h = measure(*section->pageHeader, right - left, placed);
            emitBandAt(*section->pageHeader, placed, QPointF(left, y), right - left, h, QColor());
            y += h;
        }
        // Taken before the repeated header, so y equals bodyTop when that header is emitted: the
        // page counts as empty, and neither its newPage flag nor a lack of room opens another page
        // from here.
        bodyTop = y;
        bodyBottom = bottom - footerHeight;
        if (repeatHeader)
            emitFlow(*repeatHeader, 0);
    }

    void finishPage()
    {
        // Anchored to the bottom margin, so a taller footer grows upwards. It is measured with the
        // values of the page being closed.
        if (section->pageFooter && isTrue(section->pageFooter->visible)) {
            QList<Placed> placed;
            const double h = measure(*section->pageFooter, right - left, placed);
            emitBandAt(*section->pageFooter, placed, QPointF(left, bottom - h), right - left, h, QColor());
        }
    }

    void newPage()
    {
        // The footer goes first, while pageNumber and page() still refer to the page that ends.
        finishPage();
        startPage();
    }

    // Guards the page breaks: a band that finds nothing above it stays, since another page would
    // give it no more room and leave a blank one behind.
    bool pageIsEmpty() const { return y <= bodyTop + Epsilon; }

    // A band of the page's flow; keep asks for room for what must follow it on the same page.
    void emitFlow(const TemplateBand &band, double keep, const QColor &fill = QColor())
    {
        if (!isTrue(band.visible))
            return;
        // Lays a band out at y and moves y below it, after any page break it needs. Measuring
        // comes first, as the height decides on the break.
        QList<Placed> placed;
        const double h = measure(band, right - left, placed);
        if (band.newPage && !pageIsEmpty())
            newPage();
        // A text no page could hold starts where it is, when a few lines still fit there.
        const bool longText = h > bodyBottom - bodyTop + Epsilon && hasLongText(placed);
        // A long text with 30 mm left starts on this page; with 20 mm left it goes to the next.
        const double someLines = 25 * ReportUnits::PerMm;
        if (y + h + keep > bodyBottom + Epsilon && !pageIsEmpty() && (!longText || bodyBottom - y < someLines))
            newPage();
        // A band still too tall is split, by its rich text if it has one, otherwise by its tallest
        // growing text. The split methods draw the parts and move y themselves, hence the return.
        if (y + h > bodyBottom + Epsilon && (splitsRichText(band, placed) || splitsLongText(band, placed)))
            return;
        emitBandAt(band, placed, QPointF(left, y), right - left, h, fill);
        y += h;
    }

    // A rich text taller than the room left goes on over as many pages as it needs.
    bool splitsRichText(const TemplateBand &band, QList<Placed> &placed)
    {
        // With several rich texts in a band, the last one is split; the others are drawn whole on
        // the first page.
        int rich = -1;
        for (int i = 0; i < placed.size(); ++i)
            if (placed.at(i).o->kind == TemplateObject::RichText)
                rich = i;
        if (rich < 0)
            return false;
        Placed text = placed.takeAt(rich);
        const QList<Placed> below = takeBelow(placed, text);
        const double top0 = text.r.top();
        // Room from the top of the rich text to the bottom of the body on the current page. This
        // height is used for the later slices too.
        const double sliceUnits = bodyBottom - y - top0;
        // Pages of a sliver each would be millions: such a text prints once, cut at the page's edge.
        if (sliceUnits < MinRichSlice) {
            note(text.o->text, QStringLiteral("texto RTF sem espaço na página para continuar nas seguintes"));
            return false;
        }
        emitBandAt(band, placed, QPointF(left, y), right - left, 0, QColor());
        const double slice = sliceUnits / ReportUnits::PerRichPixel;
        // Gives the document pages as high as a slice, so its own layout moves a line that would
        // cross the edge to the next slice and does not cut it.
        text.doc->setPageSize(QSizeF(text.doc->textWidth(), slice));
        const int count = text.doc->pageCount();
        const QTextBlock last = text.doc->lastBlock();
        const double end = text.doc->documentLayout()->blockBoundingRect(last).bottom();
        for (int k = 0; k < count; ++k) {
            if (k > 0)
                newPage();
            // The last slice is only as high as the text in it: with slices of 500, three pages
            // and a text ending at 1200, it shows 200. What follows can then start right below.
            const double shown = k == count - 1 ? end - k * slice : slice;
            ReportStep s;
            s.kind = ReportStep::Rich;
            s.rect = QRectF(left + text.r.left(), y + top0, text.r.width(), shown * ReportUnits::PerRichPixel);
            s.document = text.doc;
            // Where this slice starts in the shared document: 0, then one slice height further for
            // each page.
            s.documentTop = k * slice;
            page().steps.append(s);
            y += top0 + shown * ReportUnits::PerRichPixel;
        }
        emitBelow(below, text);
        return true;
    }

    // What the template put under an object split over pages follows it where it ends.
    static QList<Placed> takeBelow(QList<Placed> &placed, const Placed &split)
    {
        // Takes out of placed, and returns, the objects planned below the split one and sharing
        // some of its width. The planned boxes are compared, because the current ones have already
        // moved.
        QList<Placed> below;
        const QRectF &a = split.planned;
        // Going backwards, a removal does not shift the indexes still to be visited; prepending
        // restores the original order.
        for (int i = int(placed.size()) - 1; i >= 0; --i) {
            const QRectF &b = placed.at(i).planned;
            if (b.top() >= a.bottom() - Epsilon && b.left() < a.right() - Epsilon && a.left() < b.right() - Epsilon)
                below.prepend(placed.takeAt(i));
        }
        return below;
    }

    void emitBelow(const QList<Placed> &below, const Placed &split)
    {
        // How far these objects reach below the split one. They are kept together, so if that does
        // not fit they move to a new page as a block.
        double extent = 0;
        for (const Placed &p : below)
            extent = qMax(extent, p.r.bottom() - split.r.bottom());
        if (below.isEmpty())
            return;
        if (y + extent > bodyBottom + Epsilon)
            newPage();
        for (Placed p : below) {
            // Positions become relative to the end of the split object: what lay 3 units under it
            // is now drawn 3 units under y.
            p.r.translate(0, -split.r.bottom());
            emitPlaced(p, QPointF(left, y));
        }
        y += extent;
    }

    static bool hasLongText(const QList<Placed> &placed)
    {
        // HTML texts hold a document and no lines, so they do not count here and are not split
        // line by line.
        for (const Placed &p : placed)
            if (p.o->grow && !p.lines.isEmpty())
                return true;
        return false;
    }

    // A growing text taller than the room left goes on line by line over the next pages.
    bool splitsLongText(const TemplateBand &band, QList<Placed> &placed)
    {
        // The tallest growing text is the one split; the rest of the band is drawn whole on the
        // first page.
        int longest = -1;
        for (int i = 0; i < placed.size(); ++i)
            if (placed.at(i).o->grow && !placed.at(i).lines.isEmpty()
                && (longest < 0 || placed.at(i).r.height() > placed.at(longest).r.height()))
                longest = i;
        if (longest < 0)
            return false;
        Placed text = placed.takeAt(longest);
        const QList<Placed> below = takeBelow(placed, text);
        emitBandAt(band, placed, QPointF(left, y), right - left, 0, QColor());
        const double pad = text.o->padding * ReportUnits::PerMm;
        const QFontMetricsF fm(text.font);
        double top0 = y + text.r.top() + pad; // page position of the text's first line top
        double shift = 0; // text-relative offset of the current page's first line
        Placed part = text;
        part.lines.clear();
        for (const ReportTextLine &l : text.lines) {
            // Top of the line within the current page's part: its baseline less the ascent, less
            // what went to earlier pages.
            const double lineTop = l.baseline.y() - fm.ascent() - shift;
            // At least one line goes on each page, so a body lower than a line still moves the
            // text forward.
            if (top0 + lineTop + fm.lineSpacing() > bodyBottom + Epsilon && !part.lines.isEmpty()) {
                emitTextPart(part, top0, pad);
                newPage();
                // From the second page on, the text starts at the top of the free body, with no
                // padding above it.
                top0 = y;
                // Makes the line that did not fit the first of the new part: if its top was at
                // 400, 400 is taken off it and off the lines after it.
                shift = l.baseline.y() - fm.ascent();
                part.lines.clear();
            }
            part.lines.append(ReportTextLine {QPointF(l.baseline.x(), l.baseline.y() - shift), l.text});
        }
        // The last part leaves y at the end of the text, which is where emitBelow() starts.
        emitTextPart(part, top0, pad);
        emitBelow(below, text);
        return true;
    }

    // Draws the lines gathered for one page, without the object's fill or borders, and sets y
    // below the last line: its baseline plus the descent and the padding.
    void emitTextPart(const Placed &part, double top, double pad)
    {
        ReportStep s;
        s.kind = ReportStep::Text;
        s.font = part.font;
        s.color = part.color;
        double bottomLine = 0;
        for (const ReportTextLine &l : part.lines) {
            s.lines.append(ReportTextLine {l.baseline + QPointF(left + part.r.left() + pad, top), l.text});
            bottomLine = l.baseline.y();
        }
        markTotal(s, part.o->hAlign);
        page().steps.append(s);
        y = top + bottomLine + QFontMetricsF(part.font).descent() + pad;
    }

    // The height written in the template, with nothing laid out. It serves as an estimate of the
    // room to keep after a header.
    double minHeight(const TemplateBand *band) { return band ? number(band->height, 0, 0) * ReportUnits::PerMm : 0; }

    // Lays the band out for the current row only to learn its height; a missing or hidden band has
    // none.
    double heightOf(const TemplateBand *band)
    {
        if (!band || !isTrue(band->visible))
            return 0;
        QList<Placed> placed;
        return measure(*band, right - left, placed);
    }

    // Total height of the first n rows. It moves the dataset's current row and leaves it at 0, so
    // a caller in the middle of the rows would have to set its own again.
    double rowsHeight(const TemplateBand &band, const ReportDataset *ds, int n)
    {
        double h = 0;
        for (int i = 0; i < n; ++i) {
            rows[ds] = i;
            h += heightOf(&band);
        }
        rows[ds] = 0;
        return h;
    }

    // Prints a data band: header, then for each row the footers of groups that ended, the headers
    // of those that begin, and the row itself; at the end the open groups' footers and the band's
    // footer.
    void emitData(const TemplateBand &band)
    {
        if (!isTrue(band.visible))
            return;
        const ReportDataset *ds = dataset(band.dataset);
        // An unknown dataset counts as an empty one. With printWhenEmpty the header and footer
        // still print, with no rows between them.
        const int n = ds ? ds->rowCount() : 0;
        if (n == 0 && !band.printWhenEmpty)
            return;
        if (ds)
            rows[ds] = 0;
        if (band.keepTogether && ds && !band.labels && !pageIsEmpty()) {
            const double whole = heightOf(band.header.get()) + rowsHeight(band, ds, n) + heightOf(band.footer.get());
            // Breaks first only when the whole band would fit on one page; a longer one has to be
            // split anyway, so it starts here.
            if (y + whole > bodyBottom + Epsilon && whole <= bodyBottom - bodyTop)
                newPage();
        }
        const int levels = int(band.groups.size());
        if (band.header) {
            // Asks for room for the first group's header and one row as well, so the header is not
            // left alone at the foot of a page.
            emitFlow(*band.header, (levels ? minHeight(band.groups.first().header.get()) : 0) + minHeight(&band));
            // Set only after the header is out: if printing it opens a page, startPage() must not
            // print it a first time there.
            repeatHeader = band.header.get();
        }
        // Each row's key at every group level, so a group's rows are known before its header.
        QList<QStringList> keys(n);
        for (int i = 0; i < n && levels; ++i) {
            rows[ds] = i;
            for (const TemplateGroup &g : band.groups)
                keys[i].append(ReportExpression::toText(evaluate(expression(g.condition))));
        }
        // A group of level l goes on while the keys of levels 0 to l stay the same.
        const auto changedLevel = [&](int i) {
            // Gives the outermost level whose key changed from the row before, or levels when none
            // did; row 0 opens them all. With keys (A,1), (A,2), (B,2), row 1 gives 1 and row 2
            // gives 0.
            if (i == 0)
                return 0;
            for (int l = 0; l < levels; ++l)
                if (keys.at(i).at(l) != keys.at(i - 1).at(l))
                    return l;
            return levels;
        };
        // First row of the group now open at each level, needed for the sums in its footer.
        QList<int> groupStart(levels, 0);
        const double rowKeep = band.labels ? 0 : minHeight(&band);
        labelColumn = 0;
        for (int i = 0; i < n; ++i) {
            const int changed = changedLevel(i);
            // Closes groups from the innermost outwards. The footers read row i - 1, the last one
            // of the group that ended.
            if (i > 0)
                for (int l = levels - 1; l >= changed; --l)
                    emitGroupBand(band, ds, band.groups.at(l).footer.get(), groupStart.at(l), i - 1, i - 1, 0);
            // Opens groups from the outermost inwards, down from the level that changed.
            for (int l = changed; l < levels; ++l) {
                groupStart[l] = i;
                // Looks ahead for the group's last row, so its header can already show sums. With
                // the keys above, the level 0 group opened at row 0 ends at row 1, as row 2
                // changes level 0.
                int end = i;
                while (end + 1 < n && changedLevel(end + 1) > l)
                    ++end;
                emitGroupBand(band, ds, band.groups.at(l).header.get(), i, end, i, rowKeep);
            }
            // Set again here because the footers above may have left the row and line on the group
            // before.
            rows[ds] = i;
            line = i + 1;
            if (band.labels)
                emitLabel(band);
            else
                emitFlow(band, 0, band.zebra.isValid() && i % 2 == 1 ? band.zebra : QColor());
        }
        // A last row of labels that is not full still takes its height, or what follows would be
        // drawn over it.
        if (band.labels)
            closeLabelRow(band);
        // The groups still open after the last row, again from the innermost outwards.
        for (int l = levels - 1; l >= 0 && n > 0; --l)
            emitGroupBand(band, ds, band.groups.at(l).footer.get(), groupStart.at(l), n - 1, n - 1, 0);
        // Cleared before the footer, so a footer that falls on a new page does not get the column
        // header above it.
        repeatHeader = nullptr;
        if (band.footer)
            emitFlow(*band.footer, 0);
        // Bands after this one read the first row again.
        if (ds)
            rows[ds] = 0;
    }

    // A group's header or footer, reading the row 'at', its sums over the rows first to last.
    void emitGroupBand(const TemplateBand &band, const ReportDataset *ds, const TemplateBand *part, int first, int last,
                       int at, double keep)
    {
        if (!part)
            return;
        rows[ds] = at;
        line = at + 1;
        // The earlier range is put back at the end, or the entry removed when there was none. A
        // leftover default pair of 0 and 0 would limit later sums to the first row.
        const bool hadScope = scopes.contains(ds);
        const QPair<int, int> saved = scopes.value(ds);
        scopes[ds] = qMakePair(first, last);
        // A group's band starts below the labels already printed, even if their row is not full.
        closeLabelRow(band);
        emitFlow(*part, keep);
        if (hadScope)
            scopes[ds] = saved;
        else
            scopes.remove(ds);
    }

    // ---- label sheets ----------------------------------------------------------------------

    int labelColumn = 0;
    // Height of the last label placed, by which y moves when the row is closed.
    double labelRowHeight = 0;

    void emitLabel(const TemplateBand &band)
    {
        // Label sizes are given in mm or in 96-dpi pixels. They default to 50 by 20, and are at
        // least 1 unit, as the code below divides by them.
        const double unit = band.labelSizeInPixels ? ReportUnits::PerRichPixel : ReportUnits::PerMm;
        const double w = qMax(1.0, number(band.labelWidth, 0, 50) * unit);
        const double h = qMax(1.0, number(band.labelHeight, 0, 20) * unit);
        // Cells that would fall off the page's right edge move to the next row instead.
        const int fit = qMax(1, int(std::floor((right - left + Epsilon) / w)));
        // Between one column and as many as fit: on 190 mm with labels of 60 mm, a template asking
        // for 4 columns gets 3.
        const int columns = int(qBound(1.0, std::floor(number(band.labelColumns, 0, 1)), double(fit)));
        // A full row is closed only when the next label arrives, so no page is opened after the
        // last label.
        if (labelColumn >= columns)
            closeLabelRow(band);
        // A page may break only at the start of a row, since the labels of a row share the same y.
        if (labelColumn == 0 && y + h > bodyBottom + Epsilon && !pageIsEmpty())
            newPage();
        double x0 = left;
        if (band.labelCentered) {
            // Spreads the width left over to both sides: three labels of 60 mm on 190 mm start 5
            // mm in.
            x0 += qMax(0.0, (right - left - columns * w) / 2);
            if (labelColumn == 0 && pageIsEmpty()) {
                const double room = bodyBottom - bodyTop;
                // Does the same vertically, once, at the first label of a page: a body of 250 mm
                // holds four rows of 60 mm, and the 10 mm left put the first one 5 mm down.
                y += qMax(0.0, (room - std::floor((room + Epsilon) / h) * h) / 2);
            }
        }
        QList<Placed> placed;
        // The fixed height keeps the cells in step with the sheet, even when a text inside is
        // taller.
        measure(band, w, placed, h);
        const QPointF origin(x0 + labelColumn * w, y);
        if (band.fill.isValid())
            addRect(QRectF(origin, QSizeF(w, h)), band.fill, QColor(), 0, 0);
        for (const Placed &p : placed)
            emitPlaced(p, origin);
        // The emptiness test is needed because isTrue() takes a blank condition as true, and a
        // template that says nothing about guides gets none.
        if (!band.labelGuides.isEmpty() && isTrue(band.labelGuides))
            addRect(QRectF(origin, QSizeF(w, h)), QColor(), QColor(150, 150, 150), 2, 0, Qt::DashLine);
        ++labelColumn;
        labelRowHeight = h;
    }

    void closeLabelRow(const TemplateBand &band)
    {
        // Does nothing outside label bands or before a first label, so emitGroupBand() can call it
        // for every kind of band.
        if (!band.labels || labelColumn == 0)
            return;
        y += labelRowHeight;
        labelColumn = 0;
    }

    // ---- the whole report ------------------------------------------------------------------

    // Portrait size in mm: a size of its own (labels), or a named paper; A4 when neither works out.
    QSizeF paperOf(const TemplateSection &s)
    {
        // A size of its own must lie between 10 and 2000 mm each way; otherwise the problem is
        // noted and A4 is used.
        if (!s.paperWidth.isEmpty()) {
            const double w = number(s.paperWidth, 0, 0);
            const double h = number(s.paperHeight, 0, 0);
            if (w >= 10 && h >= 10 && w <= 2000 && h <= 2000)
                return QSizeF(w, h);
            note(s.paperWidth + QLatin1String(" x ") + s.paperHeight, QStringLiteral("tamanho de papel inválido"));
            return ReportTemplate::paperSize(QStringLiteral("A4"));
        }
        const QString name = word(s.paper);
        const QSizeF size = ReportTemplate::paperSize(name);
        if (size.isEmpty()) {
            note(s.paper, QStringLiteral("papel desconhecido: %1").arg(name));
            return ReportTemplate::paperSize(QStringLiteral("A4"));
        }
        return size;
    }

    // Lays out one section, from its first page to the footer of its last. The paper, margins and
    // footer height must be known before startPage(), which works out the body from them.
    void runSection(const TemplateSection &s)
    {
        section = &s;
        const QString o = word(s.orientation);
        // A lone "P" counts as landscape too, in either case. Another word, a misspelt one
        // included, gives portrait.
        landscape = o.compare(QLatin1String("paisagem"), Qt::CaseInsensitive) == 0
            || o.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
        const QSizeF paper = paperOf(s);
        pageSize = (landscape ? paper.transposed() : paper) * ReportUnits::PerMm;
        // The margins are in mm, in the order left, top, right, bottom; negative ones count as 0.
        const auto margin = [&s](int i) { return qBound(0.0, s.margins[i], MaxMeasure) * ReportUnits::PerMm; };
        left = margin(0);
        top = margin(1);
        right = pageSize.width() - margin(2);
        bottom = pageSize.height() - margin(3);
        footerHeight = 0;
        // Measured ahead to reserve its room on the section's pages. A hidden footer reserves
        // none.
        if (s.pageFooter && isTrue(s.pageFooter->visible)) {
            QList<Placed> placed;
            footerHeight = measure(*s.pageFooter, right - left, placed);
        }
        repeatHeader = nullptr;
        startPage();
        for (const TemplateBand &b : s.flow) {
            if (b.type == QLatin1String("dados"))
                emitData(b);
            else
                emitFlow(b, 0);
        }
        finishPage();
    }

    // One whole pass over the template. It clears what an earlier pass produced, but not usesTotal
    // and totalPages, which carry the page count into the second pass, nor the caches of parsed
    // expressions, texts and fonts.
    QList<ReportPage> runOnce()
    {
        pages.clear();
        full = false;
        spill = ReportPage();
        errors.clear();
        totalTexts.clear();
        pageNumber = 0;
        for (const TemplateSection &s : tpl.sections)
            if (isTrue(s.visible))
                runSection(s);
        // The count covers the pages of all sections, so the markers wait until the last one is
        // done.
        fillTotals();
        return pages;
    }
};

// The arguments are kept by reference, not copied, so they must outlive this object.
ReportLayout::ReportLayout(const ReportTemplate &tpl, const Datasets &datasets, const Variables &variables,
                           ImageCache &images)
    : d(new Engine(tpl, datasets, variables, images))
{
}

ReportLayout::~ReportLayout()
{
    delete d;
}

// Makes one pass, or two when something read the count as a number. A condition such as PAGINA <
// TOTAL_PAGINAS sees 0 in the first pass; if that gives 7 pages, the second pass sees 7.
QList<ReportPage> ReportLayout::run()
{
    QList<ReportPage> pages = d->runOnce();
    // Page count known only at the end: plain texts have it filled in then; only a count read
    // by a condition, a size or rich text needs the layout again.
    if (d->usesTotal && d->totalPages != pages.size()) {
        d->totalPages = int(pages.size());
        pages = d->runOnce();
    }
    return pages;
}

// Holds the messages of the last pass only, since each pass starts by clearing them.
QStringList ReportLayout::errors() const
{
    return d->errors;
}

namespace {

// Walks through a template parsing its expressions without evaluating them, so no data is needed.
// The first error stays and later checks return at once.
struct TemplateChecker
{
    QString error;

    // A blank expression is accepted, because the layout has a default for it.
    void expression(const QString &text)
    {
        if (!error.isEmpty() || text.trimmed().isEmpty())
            return;
        const ReportExpression e = ReportExpression::parse(text);
        if (!e.isValid())
            error = QStringLiteral("\"%1\": %2").arg(text, e.errorString());
    }

    // Only the bracketed parts of a text can be wrong; without an opening bracket there are none.
    void text(const QString &s)
    {
        if (!error.isEmpty() || !s.contains(QLatin1Char('[')))
            return;
        for (const TextPiece &p : splitText(s))
            if (p.token && !p.expression.isValid() && error.isEmpty())
                error = QStringLiteral("\"%1\" no texto \"%2\": %3")
                            .arg(p.expression.text(), s, p.expression.errorString());
    }

    // Calls itself for the headers and footers of the band and its groups; a part the template
    // does not have ends the descent.
    void band(const TemplateBand *b)
    {
        if (!b)
            return;
        expression(sizeExpression(b->height));
        expression(b->visible);
        for (const TemplateObject &o : b->objects) {
            for (const QString *size : {&o.x, &o.y, &o.width, &o.height, &o.fontSize})
                expression(sizeExpression(*size));
            expression(o.visible);
            text(o.text);
        }
        band(b->header.get());
        band(b->footer.get());
        for (const TemplateGroup &g : b->groups) {
            expression(g.condition);
            band(g.header.get());
            band(g.footer.get());
        }
        for (const QString *size : {&b->labelWidth, &b->labelHeight, &b->labelColumns, &b->labelGuides})
            expression(sizeExpression(*size));
    }
};

} // namespace

// Empty when everything checked parses, otherwise the first error found, in the order of the
// template's sections.
QString ReportLayout::checkTemplate(const ReportTemplate &tpl)
{
    TemplateChecker c;
    for (const TemplateSection &s : tpl.sections) {
        c.expression(s.visible);
        // Orientation and paper may be plain words, so they are checked as texts, where only what
        // stands in brackets is parsed.
        c.text(s.orientation);
        c.text(s.paper);
        c.expression(sizeExpression(s.paperWidth));
        c.expression(sizeExpression(s.paperHeight));
        c.band(s.pageHeader.get());
        c.band(s.pageFooter.get());
        for (const TemplateBand &b : s.flow)
            c.band(&b);
    }
    return c.error;
}

// Decides whether what follows a colon in a token is a format. The names are case-sensitive, and
// "numero" may have one more character, as in "numero2".
bool ReportLayout::isFormat(const QString &f)
{
    return f == QLatin1String("moeda") || f == QLatin1String("inteiro") || f == QLatin1String("data")
        || f == QLatin1String("maiusculo") || f == QLatin1String("quantidade")
        || (f.startsWith(QLatin1String("numero")) && f.size() <= 7);
}

namespace {

// A whole number with pt_BR grouping; past 2^53 a double holds no fraction anyway, and past
// 2^63 it no longer fits an integer of 64 bits.
QString wholeNumber(double number)
{
    // An infinite or undefined number gives an empty text.
    if (!std::isfinite(number))
        return QString();
    if (std::abs(number) < 9.0e15)
        return localeBR().toString(qRound64(number));
    return localeBR().toString(std::round(number), 'f', 0);
}

} // namespace

// A null value prints as nothing, and a value that is not a number prints as its own text under a
// number format, so a wrong format does not hide it.
QString ReportLayout::formatValue(const QVariant &v, const QString &format)
{
    if (!v.isValid() || v.isNull())
        return QString();
    const QLocale &br = localeBR();
    double number = 0;
    const bool numeric = ReportExpression::toNumber(v, &number);
    if (numeric && !std::isfinite(number))
        return QString(); // a value past the largest number prints empty, as one not worked out
    // Two decimals and no currency sign: 1234.5 prints as 1.234,50.
    if (format == QLatin1String("moeda"))
        return numeric ? br.toString(number, 'f', 2) : v.toString();
    if (format == QLatin1String("inteiro"))
        return numeric ? wholeNumber(number) : v.toString();
    if (format == QLatin1String("quantidade")) {
        // Whole quantities bare, fractions with two decimals at least (1,60 m of busbar).
        if (!numeric)
            return v.toString();
        // The tolerance takes up rounding left by calculations: 2.9999999999 prints as 3.
        if (std::abs(number - std::round(number)) < 1e-9)
            return wholeNumber(number);
        // Starts from four decimals and drops zeros while more than two remain: 1,6000 becomes
        // 1,60, and 1,2345 stays.
        QString s = br.toString(number, 'f', 4);
        while (s.endsWith(QLatin1Char('0')) && s.indexOf(br.decimalPoint()) < s.size() - 3)
            s.chop(1);
        return s;
    }
    // The digit after the name is the number of decimals: "numero2" gives two, plain "numero"
    // none.
    if (format.startsWith(QLatin1String("numero")))
        return numeric ? br.toString(number, 'f', format.mid(6).toInt()) : v.toString();
    if (format == QLatin1String("maiusculo"))
        return br.toUpper(v.toString());
    // A date value is written this way even when the token has no format.
    if (format == QLatin1String("data") || v.typeId() == QMetaType::QDate) {
        QDate d = v.toDate();
        // For a text that also carries a time, the first ten characters are read as a yyyy-MM-dd
        // date. One that still makes no date prints unchanged.
        if (!d.isValid() && v.typeId() == QMetaType::QString)
            d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
    }
    return ReportExpression::toText(v);
}
