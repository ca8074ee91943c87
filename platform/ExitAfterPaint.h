#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>

// Installed on the application, ends the process as soon as a window the test accepts has been
// painted (after the paint and its flush): start-up benchmarks time a launch to a first paint.
class ExitAfterPaint : public QObject
{
public:
    explicit ExitAfterPaint(std::function<bool(const QWidget &)> accepts)
        : m_accepts(std::move(accepts))
    {
    }
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            const auto &w = *static_cast<QWidget *>(object);
            if (w.isWindow() && m_accepts(w))
                QMetaObject::invokeMethod(
                    this,
                    [] {
                        std::fflush(nullptr);
                        std::_Exit(0);
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(const QWidget &)> m_accepts;
};
