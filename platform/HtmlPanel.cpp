#include "platform/HtmlPanel.h"

#include <QScrollBar>
#include <QTimer>

namespace {

// Character references the rich-text engine does not know, by the code points they name.
QString KnownEntities(QString html)
{
    html.replace(QLatin1String("&check;"), QLatin1String("&#10003;"));
    return html;
}

bool StartsParagraph(const QString &line)
{
    return line.startsWith(QLatin1String("<p")) || line.startsWith(QLatin1String("<hr"));
}

} // namespace

HtmlPanel::HtmlPanel(QWidget *parent)
    : QTextBrowser(parent)
    , m_timer(new QTimer(this))
{
    setReadOnly(true);
    setOpenLinks(false);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &HtmlPanel::render);
    m_sinceRender.start();
    // A long page is laid out a piece at a time after it is set, its height growing in the
    // event loop's later turns: a view asked to show the end keeps following it until the
    // reader moves it.
    QScrollBar *bar = verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (m_followEnd)
            verticalScrollBar()->setValue(maximum);
    });
    connect(bar, &QScrollBar::actionTriggered, this, [this] { m_followEnd = false; });
}

void HtmlPanel::appendLine(const QString &html, bool keep)
{
    m_lines.append(html);
    m_marks.append(keep ? -1 : 0);
    if (!keep && ++m_foldable > m_maxLines)
        dropOldLines();
    changed();
}

void HtmlPanel::appendStyle(const QString &rule)
{
    m_styles.append(rule);
    changed();
}

void HtmlPanel::clearLines()
{
    m_lines.clear();
    m_marks.clear();
    m_foldable = 0;
    m_dropped = 0;
    changed();
}

void HtmlPanel::clearStyles()
{
    m_styles.clear();
    changed();
}

void HtmlPanel::setMaxLines(int value)
{
    m_maxLines = qMax(1, value);
    if (m_foldable > m_maxLines) {
        dropOldLines();
        changed();
    }
}

// Folds a quarter of the foldable lines at once (so folding is rare), oldest first and whole
// paragraphs at a time, so no paragraph is left without its start. A run of folded paragraphs
// becomes one line; a paragraph holding a kept line stays where it was, between two such runs.
void HtmlPanel::dropOldLines()
{
    const qint64 target = qMax<qint64>(m_foldable - m_maxLines, m_maxLines / 4);
    QStringList lines;
    QList<qint64> marks;
    lines.reserve(m_lines.size());
    marks.reserve(m_lines.size());
    qint64 folded = 0, run = 0;
    const auto closeRun = [&] {
        if (run == 0)
            return;
        lines.append(QStringLiteral("<p>(%1 linhas anteriores omitidas)</p>").arg(run));
        marks.append(run);
        run = 0;
    };
    qsizetype i = 0;
    const qsizetype n = m_lines.size();
    while (i < n && folded < target) {
        qsizetype end = i + 1;
        while (end < n && !StartsParagraph(m_lines.at(end)))
            ++end;
        if (end == n) {
            // The paragraph still being written: only when it alone holds too many lines, and
            // then line by line.
            if (folded > 0)
                break;
            end = i;
            while (end < n && folded < target && m_marks.at(end) == 0) {
                ++end;
                ++folded;
                ++run;
            }
            i = end;
            break;
        }
        bool kept = false;
        qint64 foldable = 0;
        for (qsizetype k = i; k < end; ++k) {
            kept = kept || m_marks.at(k) < 0;
            if (m_marks.at(k) > 0)
                run += m_marks.at(k); // an earlier fold joins this one
            else
                ++foldable;
        }
        if (kept) {
            closeRun();
            lines.append(m_lines.mid(i, end - i));
            marks.append(m_marks.mid(i, end - i));
        } else {
            run += foldable;
            folded += foldable;
        }
        i = end;
    }
    closeRun();
    lines.append(m_lines.mid(i));
    marks.append(m_marks.mid(i));
    m_dropped += folded;
    m_lines = std::move(lines);
    m_marks = std::move(marks);
    // Lines of paragraphs that hold a kept line are kept with it.
    m_foldable = 0;
    for (qsizetype p = 0; p < m_lines.size();) {
        qsizetype end = p + 1;
        while (end < m_lines.size() && !StartsParagraph(m_lines.at(end)))
            ++end;
        bool kept = false;
        qint64 foldable = 0;
        for (qsizetype k = p; k < end; ++k) {
            kept = kept || m_marks.at(k) < 0;
            foldable += m_marks.at(k) == 0 ? 1 : 0;
        }
        if (!kept || end == m_lines.size())
            m_foldable += foldable;
        p = end;
    }
}

void HtmlPanel::scrollToEnd()
{
    m_followEnd = true;
    m_scrollPending = true;
    if (!m_dirty) {
        verticalScrollBar()->setValue(100000000);
        m_scrollPending = false;
    }
}

void HtmlPanel::changed()
{
    m_dirty = true;
    if (m_timer->isActive())
        return;
    // Drawing the page costs time in proportion to its lines: wait ten times the last drawing's
    // cost since it ended.
    const qint64 wait = qMax<qint64>(0, m_renderCost * 10 - m_sinceRender.elapsed());
    m_timer->start(int(qMin<qint64>(wait, 1000)));
}

QString HtmlPanel::page() const
{
    QString html = QStringLiteral("<html><head><style>");
    html += m_styles.join(QLatin1Char('\n'));
    html += QStringLiteral("</style></head><body>");
    html += m_lines.join(QLatin1Char('\n'));
    html += QStringLiteral("</body></html>");
    return html;
}

void HtmlPanel::render()
{
    m_timer->stop();
    if (m_dirty) {
        QElapsedTimer cost;
        cost.start();
        const int position = verticalScrollBar()->value(); // the reader keeps his place
        const bool follow = m_scrollPending; // unless the new lines asked for the end
        m_followEnd = false;
        setHtml(KnownEntities(page()));
        m_followEnd = follow;
        verticalScrollBar()->setValue(follow ? verticalScrollBar()->maximum() : position);
        m_dirty = false;
        m_renderCost = cost.elapsed();
        m_sinceRender.restart();
    }
    if (m_scrollPending) {
        verticalScrollBar()->setValue(100000000);
        m_scrollPending = false;
    }
}
