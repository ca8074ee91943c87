#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTextBrowser>

class QTimer;

// A read-only HTML view over two lists of text, the lines of the document's body and the rules of
// its style sheet, that only grow at their ends. Changes are drawn on the next turn of the event
// loop, and no more often than the drawing costs allow (at most a tenth of the time goes to
// drawing), so a job writing many lines a second stays fast. The body keeps its last
// maxLines() lines: older ones are folded whole paragraphs at a time into a line saying how many
// were left out, so a long run costs the same memory and drawing time at its end as at its
// start. A line appended as kept (an error the reader must be able to find) is never folded, nor
// is the paragraph that holds it.
class HtmlPanel : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HtmlPanel(QWidget *parent = nullptr);

    const QStringList &lines() const { return m_lines; }
    const QStringList &styles() const { return m_styles; }
    void appendLine(const QString &html, bool keep = false);
    void appendStyle(const QString &rule);
    void clearLines();
    void clearStyles();

    int maxLines() const { return m_maxLines; }
    void setMaxLines(int value);
    // Lines folded since the last clearLines().
    qint64 droppedLines() const { return m_dropped; }
    // Whether the line at that index of lines() stands for folded lines.
    bool isFold(qsizetype index) const { return m_marks.value(index) > 0; }

    // Scrolls to the end once what is pending has been drawn.
    void scrollToEnd();
    // Draws what is pending now.
    void render();
    // The whole page as drawn: style sheet and body.
    QString page() const;

private:
    void changed();
    void dropOldLines();

    QStringList m_lines;
    // Beside each line: -1 kept, 0 foldable, or the count of lines a fold line stands for.
    QList<qint64> m_marks;
    QStringList m_styles;
    int m_maxLines = 3000;
    qint64 m_foldable = 0; // lines that may still be folded (about: see dropOldLines)
    qint64 m_dropped = 0;
    bool m_scrollPending = false;
    bool m_followEnd = false; // since scrollToEnd(), until the reader scrolls
    bool m_dirty = false;
    QTimer *m_timer = nullptr;
    QElapsedTimer m_sinceRender;
    qint64 m_renderCost = 0; // ms the last drawing took
};
