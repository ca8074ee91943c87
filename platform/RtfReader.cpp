/*
 * Turns RTF bytes into the blocks and formats of a QTextDocument in one forward pass.
 * RtfReader::read checks the size and the opening bytes, then a Parser walks the data: braces push
 * and pop a stack of states, control words change the top state, and characters pass through
 * text() and put() into a pending run or into the font and colour tables. flushText() writes that
 * run out before a change of character format, so one insertion carries one format. Paragraph
 * formats are applied later, when the paragraph ends. The position, stack and pending run are
 * members, so a Parser serves for one run().
 */
#include "platform/RtfReader.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; letters written on Windows come in it.
const char16_t Cp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// 0x93 takes entry 0x13 of the table and gives U+201C; 0xE9 lies outside the range and maps
// straight to U+00E9.
QChar DecodeByte(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return QChar(Cp1252High[b - 0x80]);
    return QChar(b);
}

// Where the characters of a group go: into the document, nowhere, or into one of the two tables
// that charFormat() looks numbers up in.
enum class Dest { Normal, Skip, FontTable, ColorTable };

// The defaults are what \plain returns to, apart from the font: 24 half-points are 12 points, font
// -1 matches no table entry, and colour 0 leaves the document's own colour.
struct CharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int valign = 0; // 1 super, -1 sub
    int halfPoints = 24;
    int font = -1;
    int color = 0;
    int background = 0;
};

// A twip is a twentieth of a point, 1440 to the inch. \pard resets all of this and leaves the
// character state alone.
struct ParaState
{
    Qt::Alignment align = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
    bool pageBreakBefore = false;
};

// Copied whole at an opening brace and dropped at the closing one, so whatever a group sets, its
// destination included, reaches nested groups but ends with it.
struct GroupState
{
    CharState chr;
    ParaState para;
    Dest dest = Dest::Normal;
    int uc = 1;
};

// Destinations whose content is never text of the letter.
const QSet<QByteArray> &SkippedDestinations()
{
    // Built once, on the first call. Matching is case-sensitive, so "mmathPr" must keep its
    // capital.
    static const QSet<QByteArray> s = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "fldinst",
        "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
        "listtable", "listoverridetable", "rsidtbl", "generator", "revtbl", "filetbl", "shp",
        "shpinst", "nonshppict", "bkmkstart", "bkmkend", "mmathPr", "panose", "falt", "fname",
        "template", "pgdsctbl", "docvar", "atnid", "atnauthor", "bookmark", "comment", "title",
        "subject", "author", "operator", "keywords", "doccomm", "company", "creatim", "revtim",
        "printim", "buptim", "pn", "pntxta", "pntxtb", "objdata", "blipuid", "wgrffmtfilter"};
    return s;
}

class Parser
{
public:
    // Keeps a reference to the data and the bare document pointer: both must outlive the parser.
    Parser(const QByteArray &data, QTextDocument *doc) : m_data(data), m_doc(doc), m_cursor(doc) {}

    void run()
    {
        m_doc->clear();
        m_cursor = QTextCursor(m_doc);
        // One edit: the cursor does not lay its block out again after every piece inserted,
        // which made a long paragraph of many pieces quadratic.
        m_cursor.beginEditBlock();
        m_stack.push_back(GroupState());
        const int n = m_data.size();
        while (m_pos < n) {
            const char c = m_data.at(m_pos);
            if (c == '{') {
                ++m_pos;
                flushText();
                // Groups nested past any real letter share the deepest state kept, so memory
                // stays bounded however deep a damaged file goes.
                if (m_stack.size() < MaxDepth)
                    m_stack.push_back(m_stack.back());
                else
                    ++m_sharedDepth;
                // Stays true until the first control word, symbol or character, so that
                // controlWord() can tell a word that opens the group from one further in.
                m_groupStart = true;
            } else if (c == '}') {
                ++m_pos;
                closeGroup();
            } else if (c == '\\') {
                ++m_pos;
                controlSymbolOrWord();
            } else if (c == '\r' || c == '\n') {
                ++m_pos;
            } else {
                ++m_pos;
                m_groupStart = false;
                text(DecodeByte(static_cast<unsigned char>(c)));
            }
        }
        // Closes the groups that a cut-short file left open. Each pass either lowers m_sharedDepth
        // or pops one state, so the loop ends.
        while (m_stack.size() > 1)
            closeGroup();
        endUnicode();
        flushText();
        ParaState last = state().para;
        last.pageBreakBefore = m_pageBreakPending;
        m_cursor.setBlockFormat(blockFormat(last));
        m_cursor.endEditBlock();
        removeTrailingEmptyBlock();
    }

private:
    GroupState &state() { return m_stack.back(); }

    // Text and an unpaired surrogate must go out before the pop, while the state they belong to is
    // still on top.
    void closeGroup()
    {
        // What a \u asked to skip never reaches past its group.
        m_skipAfterUnicode = 0;
        endUnicode();
        flushText();
        m_groupStart = false;
        // Inner groups close first, so the counter is used up before any state is popped. With 502
        // nested groups, 499 get a state above the base one and 3 are counted; the first 3 closing
        // braces only lower the counter.
        if (m_sharedDepth > 0) {
            --m_sharedDepth;
            return;
        }
        if (m_stack.size() <= 1)
            return; // stray closing brace: nothing to pop
        const Dest ending = state().dest;
        // Stores a name that had no closing ';'. The name test matters: in "{\f0{\x}Arial;}" the
        // inner group ends with no name yet, and storeFont() would forget index 0 before "Arial"
        // arrives.
        if (ending == Dest::FontTable && m_fontIndex >= 0 && !m_fontName.trimmed().isEmpty())
            storeFont();
        m_stack.pop_back();
        m_groupStart = false;
    }

    // Starts just past the backslash. "\fs24 Text" gives the word "fs" with 24, eats the blank and
    // leaves m_pos on the "T".
    void controlSymbolOrWord()
    {
        const int n = m_data.size();
        // A lone backslash at the very end of the data has nothing to introduce.
        if (m_pos >= n)
            return;
        const char c = m_data.at(m_pos);
        if (!isAsciiLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const int start = m_pos;
        while (m_pos < n && isAsciiLetter(m_data.at(m_pos)))
            ++m_pos;
        const QByteArray word = m_data.mid(start, m_pos - start);
        bool hasParam = false;
        int param = 0;
        if (m_pos < n && (m_data.at(m_pos) == '-' || isDigit(m_data.at(m_pos)))) {
            const int ps = m_pos;
            ++m_pos;
            while (m_pos < n && isDigit(m_data.at(m_pos)))
                ++m_pos;
            bool ok = false;
            const long long v = m_data.mid(ps, m_pos - ps).toLongLong(&ok);
            hasParam = ok;
            // A number beyond 32 bits is pinned to the limit; one beyond 64 bits fails to parse
            // and counts as no parameter.
            param = ok ? static_cast<int>(qBound<long long>(-2147483647LL, v, 2147483647LL)) : 0;
        }
        if (m_pos < n && m_data.at(m_pos) == ' ')
            ++m_pos; // the delimiter blank belongs to the control word
        // Read before it is cleared: the word now handled may be the first of its group, the next
        // one cannot be.
        const bool first = m_groupStart;
        m_groupStart = false;
        controlWord(word, hasParam, param, first);
    }

    void controlSymbol(char c)
    {
        m_groupStart = false;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            text(QChar::fromLatin1(c));
            break;
        case '~':
            text(QChar(0x00A0));
            break;
        case '_':
            text(QChar(0x2011));
            break;
        case '-':
            break; // optional hyphen
        case '*':
            // A starred group is dropped whatever word follows, since controlWord() returns early
            // under Skip and put() discards its characters.
            state().dest = Dest::Skip;
            break;
        case '\'': {
            // Exactly two hex digits; "\'-1" or "\'+4" is no character, and what follows stays text.
            if (m_pos + 2 <= m_data.size() && isHexDigit(m_data.at(m_pos)) && isHexDigit(m_data.at(m_pos + 1))) {
                const int v = m_data.mid(m_pos, 2).toInt(nullptr, 16);
                m_pos += 2;
                text(DecodeByte(static_cast<unsigned char>(v)));
            }
            break;
        }
        case '\r':
        case '\n':
            // A backslash before a line break equals \par. Of a CR LF pair only the CR arrives
            // here; run() passes over the LF.
            paragraph();
            break;
        case '\t':
            text(QLatin1Char('\t'));
            break;
        default:
            break;
        }
    }

    // The order of the tests matters: \bin first, then skipped groups, then words that open a
    // destination, then words inside the tables, and only in normal text the formatting words. The
    // reference to the top state stays valid because nothing here pushes or pops.
    void controlWord(const QByteArray &w, bool hasParam, int p, bool firstInGroup)
    {
        GroupState &s = state();
        if (w == "bin") {
            // Binary data: skip its bytes whatever the destination.
            m_pos = qMin<qsizetype>(m_data.size(), m_pos + qMax(0, p));
            return;
        }
        if (s.dest == Dest::Skip)
            return;
        if (w == "fonttbl") {
            // The groups of the single entries inherit this destination, so "{\fonttbl{\f0
            // Arial;}}" is read as a table at both levels.
            s.dest = Dest::FontTable;
            return;
        }
        if (w == "colortbl") {
            s.dest = Dest::ColorTable;
            m_red = m_green = m_blue = 0;
            m_colorSeen = false;
            return;
        }
        if (SkippedDestinations().contains(w)) {
            // A word that opens a known destination only counts as one at the start of a group.
            if (firstInGroup || w == "pict" || w == "fldinst") {
                flushText();
                s.dest = Dest::Skip;
            }
            return;
        }
        if (s.dest == Dest::FontTable) {
            if (w == "f") {
                // A new \f also ends the previous entry if its name lacked the ';'.
                if (m_fontIndex >= 0 && !m_fontName.trimmed().isEmpty())
                    storeFont();
                m_fontIndex = p;
                m_fontName.clear();
            }
            return;
        }
        if (s.dest == Dest::ColorTable) {
            if (w == "red")
                m_red = p;
            else if (w == "green")
                m_green = p;
            else if (w == "blue")
                m_blue = p;
            // Tells an entry with values from an empty one, which put() stores as an invalid
            // colour.
            m_colorSeen = true;
            return;
        }

        // "\b" and "\b1" switch on, "\b0" switches off.
        const bool on = !hasParam || p != 0;
        if (w == "par" || w == "sect") {
            paragraph();
        } else if (w == "page") {
            paragraph();
            // Set after paragraph(), which uses up the flag: the break must fall on the paragraph
            // that follows, not on the one just ended.
            m_pageBreakPending = true;
        } else if (w == "line") {
            text(QChar::LineSeparator);
        } else if (w == "tab" || w == "cell") {
            // Tables are flattened: a cell ends in a tab and a row ends the paragraph.
            text(QLatin1Char('\t'));
        } else if (w == "row") {
            paragraph();
        } else if (w == "pard") {
            flushText();
            s.para = ParaState();
        } else if (w == "plain") {
            flushText();
            s.chr = CharState();
            // CharState() alone would leave font -1 and lose the font chosen by \deff.
            s.chr.font = m_defaultFont;
        } else if (w == "b") {
            setChar([on](CharState &c) { c.bold = on; });
        } else if (w == "i") {
            setChar([on](CharState &c) { c.italic = on; });
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
            setChar([on](CharState &c) { c.underline = on; });
        } else if (w == "ulnone") {
            setChar([](CharState &c) { c.underline = false; });
        } else if (w == "strike") {
            setChar([on](CharState &c) { c.strike = on; });
        } else if (w == "super") {
            setChar([](CharState &c) { c.valign = 1; });
        } else if (w == "sub") {
            setChar([](CharState &c) { c.valign = -1; });
        } else if (w == "nosupersub") {
            setChar([](CharState &c) { c.valign = 0; });
        } else if (w == "fs") {
            // Word's own bounds: 1 to 1638 points.
            const int hp = hasParam && p > 0 ? qBound(2, p, 3276) : 24;
            setChar([hp](CharState &c) { c.halfPoints = hp; });
        } else if (w == "f") {
            setChar([p](CharState &c) { c.font = p; });
        } else if (w == "deff") {
            m_defaultFont = p;
            s.chr.font = p;
        } else if (w == "cf") {
            setChar([p](CharState &c) { c.color = p; });
        } else if (w == "highlight" || w == "cb" || w == "chcbpat") {
            setChar([p](CharState &c) { c.background = p; });
        } else if (w == "ql") {
            setPara([](ParaState &q) { q.align = Qt::AlignLeft; });
        } else if (w == "qc") {
            setPara([](ParaState &q) { q.align = Qt::AlignHCenter; });
        } else if (w == "qr") {
            setPara([](ParaState &q) { q.align = Qt::AlignRight; });
        } else if (w == "qj") {
            setPara([](ParaState &q) { q.align = Qt::AlignJustify; });
        } else if (int ParaState::*length = paraLength(w)) {
            // No page is wider than 22 inches: a larger length is a damaged one.
            const int twips = qBound(-MaxTwips, p, MaxTwips);
            setPara([length, twips](ParaState &q) { q.*length = twips; });
        } else if (w == "uc") {
            s.uc = qMax(0, p);
        } else if (w == "u") {
            unicode(p);
            m_skipAfterUnicode = s.uc;
            return; // text() would otherwise eat from the skip count
        } else if (w == "emdash") {
            text(QChar(0x2014));
        } else if (w == "endash") {
            text(QChar(0x2013));
        } else if (w == "bullet") {
            text(QChar(0x2022));
        } else if (w == "lquote") {
            text(QChar(0x2018));
        } else if (w == "rquote") {
            text(QChar(0x2019));
        } else if (w == "ldblquote") {
            text(QChar(0x201C));
        } else if (w == "rdblquote") {
            text(QChar(0x201D));
        } else if (w == "emspace" || w == "enspace" || w == "qmspace") {
            text(QLatin1Char(' '));
        }
        // Every other word (document settings, table geometry, revision marks) only decorates.
    }

    // The paragraph length a word sets, in twips.
    static int ParaState::*paraLength(const QByteArray &w)
    {
        if (w == "li")
            return &ParaState::leftTwips;
        if (w == "ri")
            return &ParaState::rightTwips;
        if (w == "fi")
            return &ParaState::firstTwips;
        if (w == "sb")
            return &ParaState::beforeTwips;
        if (w == "sa")
            return &ParaState::afterTwips;
        return nullptr;
    }

    // Flushes first because put() fixes a run's format at its first character: without it, text
    // after the change would join the old run and take its format.
    template <typename F> void setChar(F f)
    {
        flushText();
        f(state().chr);
    }

    // The block gets its format when paragraph() ends it, so the values in force at \par hold for
    // the whole paragraph, even if set after its text.
    template <typename F> void setPara(F f)
    {
        flushText();
        f(state().para);
    }

    void text(QChar ch)
    {
        if (m_skipAfterUnicode > 0) {
            --m_skipAfterUnicode;
            return;
        }
        endUnicode();
        put(ch);
    }

    // \uN: one UTF-16 unit. Two surrogates in a row make one character; a lone surrogate, a
    // NUL or another control character is no letter and reads as U+FFFD.
    void unicode(int p)
    {
        if (m_skipAfterUnicode > 0) {
            --m_skipAfterUnicode; // the word itself is the character to skip
            return;
        }
        // Units above 32767 are usually written as negative 16-bit numbers: -10179 becomes 55357,
        // or 0xD83D. What still lies outside 16 bits turns into U+FFFD.
        const int code = p < 0 ? p + 65536 : p;
        char16_t unit = code < 0 || code > 0xFFFF ? char16_t(0xFFFD) : char16_t(code);
        // Must come before endUnicode(), which would replace the waiting half with U+FFFD.
        if (QChar::isLowSurrogate(unit) && m_highSurrogate) {
            put(QChar(m_highSurrogate));
            m_highSurrogate = 0;
            put(QChar(unit));
            return;
        }
        endUnicode();
        if (QChar::isHighSurrogate(unit)) {
            // Held back until its partner comes; no character is put yet.
            m_highSurrogate = unit;
            return;
        }
        if (QChar::isLowSurrogate(unit) || (unit < 0x20 && unit != u'\t') || unit == 0xFFFE || unit == 0xFFFF)
            unit = 0xFFFD;
        put(QChar(unit));
    }

    // A high surrogate whose partner never came.
    void endUnicode()
    {
        if (!m_highSurrogate)
            return;
        m_highSurrogate = 0;
        put(QChar(0xFFFD));
    }

    void put(QChar ch)
    {
        // Control characters are no text of a letter (a NUL would cut it short elsewhere).
        if (ch.unicode() < 0x20 && ch != QLatin1Char('\t'))
            return;
        GroupState &s = state();
        if (s.dest == Dest::Skip)
            return;
        if (s.dest == Dest::FontTable) {
            if (ch == QLatin1Char(';')) {
                storeFont();
            } else {
                m_fontName += ch;
            }
            return;
        }
        if (s.dest == Dest::ColorTable) {
            if (ch == QLatin1Char(';')) {
                // "{\colortbl;\red255\green0\blue0;}" stores an invalid colour at 0 and red at 1,
                // so \cf1 is red. A component outside 0 to 255 also makes the colour invalid.
                m_colors.push_back(m_colorSeen ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colorSeen = false;
            }
            return;
        }
        // The format is copied only at the first character of a run; the ones after it join
        // without a check.
        if (m_pending.isEmpty())
            m_pendingState = s.chr;
        m_pending += ch;
    }

    // Reached at a ';', at the next \f and at the group's end. A repeated index replaces the
    // earlier name, and the index goes back to -1 so that stray text cannot rename a font.
    void storeFont()
    {
        QString name = m_fontName.trimmed();
        if (m_fontIndex >= 0 && !name.isEmpty())
            m_fonts.insert(m_fontIndex, name);
        m_fontName.clear();
        m_fontIndex = -1;
    }

    // Numbers are looked up when a run is written, so the tables must come before the text that
    // uses them. A font or colour not found leaves the property unset.
    QTextCharFormat charFormat(const CharState &c) const
    {
        QTextCharFormat f;
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        f.setFontStrikeOut(c.strike);
        // Divided as a real number to keep half sizes: \fs21 is 10.5 points.
        f.setFontPointSize(c.halfPoints / 2.0);
        if (c.valign > 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (c.valign < 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        const auto font = m_fonts.constFind(c.font);
        if (font != m_fonts.constEnd())
            f.setFontFamilies(QStringList{*font});
        // Index 0 means no colour of its own, whatever the table holds there.
        if (c.color > 0 && c.color < m_colors.size() && m_colors.at(c.color).isValid())
            f.setForeground(m_colors.at(c.color));
        if (c.background > 0 && c.background < m_colors.size() && m_colors.at(c.background).isValid())
            f.setBackground(m_colors.at(c.background));
        return f;
    }

    static QTextBlockFormat blockFormat(const ParaState &p)
    {
        // Lengths go out in points (twips / 20); the page layout scales them with the fonts.
        QTextBlockFormat f;
        f.setAlignment(p.align);
        f.setLeftMargin(p.leftTwips / 20.0);
        f.setRightMargin(p.rightTwips / 20.0);
        // Counted from the left margin, so a negative value hangs: \li720\fi-360 gives a margin of
        // 36 and an indent of -18 points.
        f.setTextIndent(p.firstTwips / 20.0);
        f.setTopMargin(p.beforeTwips / 20.0);
        f.setBottomMargin(p.afterTwips / 20.0);
        if (p.pageBreakBefore)
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return f;
    }

    void flushText()
    {
        if (m_pending.isEmpty())
            return;
        // The document's first block exists already and was not made by insertBlock(), so it gets
        // its formats here or, if the letter opens with an empty paragraph, in paragraph().
        if (!m_started) {
            m_started = true;
            m_cursor.setBlockFormat(blockFormat(state().para));
            m_cursor.setBlockCharFormat(charFormat(m_pendingState));
        }
        m_cursor.insertText(m_pending, charFormat(m_pendingState));
        m_pending.clear();
    }

    // Ends the current block with the format now in force, then opens the next one with the same
    // settings, as RTF carries them over until \pard.
    void paragraph()
    {
        // controlWord() never gets here from a skipped group or a table, but controlSymbol() does,
        // with a backslash before a line break.
        if (state().dest != Dest::Normal)
            return;
        endUnicode();
        flushText();
        ParaState para = state().para;
        // In "One\page Two\par" the flag is set after "One" has ended, and the break lands on
        // "Two".
        para.pageBreakBefore = para.pageBreakBefore || m_pageBreakPending;
        m_pageBreakPending = false;
        m_cursor.setBlockFormat(blockFormat(para));
        if (!m_started) {
            m_started = true;
            m_cursor.setBlockCharFormat(charFormat(state().chr));
        }
        // Uses the state's own format, not the local copy, so the page break is not handed on to
        // the next block.
        m_cursor.insertBlock(blockFormat(state().para), charFormat(state().chr));
    }

    void removeTrailingEmptyBlock()
    {
        // "\par}" closes most files: the empty paragraph after it is not part of the letter.
        if (m_doc->blockCount() < 2)
            return;
        QTextBlock last = m_doc->lastBlock();
        if (!last.text().isEmpty())
            return;
        // Deleting backwards from the end removes the separator before the empty block. Only one
        // block goes: empty paragraphs before it stay.
        QTextCursor c(m_doc);
        c.movePosition(QTextCursor::End);
        c.deletePreviousChar();
    }

    static bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    // Deeper than any letter nests; a file going further shares the deepest state.
    static constexpr qsizetype MaxDepth = 500;
    // 31680 twips, or 1584 points.
    static constexpr int MaxTwips = 22 * 1440;

    const QByteArray &m_data;
    QTextDocument *m_doc;
    QTextCursor m_cursor;
    QVector<GroupState> m_stack;
    qsizetype m_pos = 0;
    bool m_groupStart = false;
    bool m_started = false;
    bool m_pageBreakPending = false;
    int m_skipAfterUnicode = 0;
    // 0 means that no high surrogate is waiting.
    char16_t m_highSurrogate = 0;
    qsizetype m_sharedDepth = 0; // groups opened past MaxDepth, not yet closed
    QString m_pending;
    CharState m_pendingState;
    QHash<int, QString> m_fonts;
    int m_fontIndex = -1;
    QString m_fontName;
    int m_defaultFont = -1;
    // The position in the vector is the number that \cf and \highlight use, so empty entries must
    // be kept too.
    QVector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSeen = false;
};

} // namespace

namespace {

// A letter with its pictures is a few megabytes; far beyond that no document is laid out.
constexpr qint64 MaxBytes = 64 * 1024 * 1024;

// Leaves the document empty rather than with its former content. Both pointers may be null, and
// the constant false lets callers return the call itself.
bool refuse(QTextDocument *document, QString *error, const QString &why)
{
    if (error)
        *error = why;
    if (document)
        document->clear();
    return false;
}

QString tooLarge(qint64 size)
{
    // Rounds up, so that a file one byte over the limit reads as 65 MB against 64 and not as 64
    // against 64.
    return QStringLiteral("O arquivo RTF tem %1 MB, mais que os %2 MB aceitos.")
        .arg((size + 1024 * 1024 - 1) / (1024 * 1024))
        .arg(MaxBytes / (1024 * 1024));
}

} // namespace

bool RtfReader::read(const QByteArray &rtf, QTextDocument *document, QString *error)
{
    // Without a document there is nothing to fill; error stays untouched here.
    if (!document)
        return false;
    if (rtf.size() > MaxBytes)
        return refuse(document, error, tooLarge(rtf.size()));
    int start = 0;
    while (start < rtf.size() && QChar::isSpace(static_cast<unsigned char>(rtf.at(start))))
        ++start;
    // Empty data fails this test as well. The version number after \rtf is not looked at.
    if (!rtf.mid(start, 5).startsWith("{\\rtf"))
        return refuse(document, error, QStringLiteral("O conteúdo não é um documento RTF."));
    Parser parser(rtf, document);
    parser.run();
    return true;
}

bool RtfReader::readFile(const QString &path, QTextDocument *document, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return refuse(document, error, f.errorString());
    // Refuses before loading, so an oversized file never fills memory; read() then measures the
    // bytes really read.
    if (f.size() > MaxBytes)
        return refuse(document, error, tooLarge(f.size()));
    return read(f.readAll(), document, error);
}
