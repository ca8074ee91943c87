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
}

void HtmlPanel::appendLine(const QString &html)
{
    m_lines.append(html);
    if (m_lines.size() > m_maxLines)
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
    if (m_lines.size() > m_maxLines) {
        dropOldLines();
        changed();
    }
}

// Drops a quarter of the kept lines at once (so dropping is rare), then up to the next
// paragraph, so no paragraph is left without its start.
void HtmlPanel::dropOldLines()
{
    qsizetype n = qMax<qsizetype>(m_lines.size() - m_maxLines, m_maxLines / 4);
    while (n < m_lines.size() && !StartsParagraph(m_lines.at(n)))
        ++n;
    if (n >= m_lines.size())
        n = m_lines.size() - m_maxLines;
    if (n <= 0)
        return;
    m_lines.remove(0, n);
    m_dropped += n;
}

void HtmlPanel::scrollToEnd()
{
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
    if (m_dropped > 0)
        html += QStringLiteral("<p>(%1 linhas anteriores omitidas)</p>\n").arg(m_dropped);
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
        setHtml(KnownEntities(page()));
        verticalScrollBar()->setValue(position);
        m_dirty = false;
        m_renderCost = cost.elapsed();
        m_sinceRender.restart();
    }
    if (m_scrollPending) {
        verticalScrollBar()->setValue(100000000);
        m_scrollPending = false;
    }
}
