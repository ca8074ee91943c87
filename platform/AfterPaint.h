#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

// Installed on the application, runs an action once, queued after the first paint of a window
// the predicate accepts (after the paint and its flush), and then stops watching: work the
// user need not wait for starts once the window they wait for is on the screen.
class AfterPaint : public QObject
{
public:
    AfterPaint(std::function<bool(const QWidget &)> accepts, std::function<void()> action)
        : m_accepts(std::move(accepts))
        , m_action(std::move(action))
    {
    }
    // Watches the application's windows; the object deletes itself once its action has run, or
    // goes with its owner (whose action it would run) before that.
    static void install(std::function<bool(const QWidget &)> accepts, std::function<void()> action,
                        QObject *owner = nullptr)
    {
        auto *watcher = new AfterPaint(std::move(accepts), std::move(action));
        watcher->setParent(owner);
        QCoreApplication::instance()->installEventFilter(watcher);
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && object->isWidgetType()) {
            const auto &w = *static_cast<QWidget *>(object);
            if (w.isWindow() && m_accepts(w)) {
                m_done = true;
                QCoreApplication::instance()->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_action();
                        deleteLater();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<bool(const QWidget &)> m_accepts;
    std::function<void()> m_action;
    bool m_done = false;
};
