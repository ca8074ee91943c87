/*
 * Maximises a top-level window whose frame exceeds the free area of its screen, and leaves the
 * others alone.
 */
#include "platform/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

bool fitWindowToScreen(QWidget *window)
{
    if (!window->isWindow() || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return false;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect free = screen->availableGeometry();
    QSize size = window->frameGeometry().size();
    // Before the window is first mapped its frame is not known yet: count a title bar.
    if (size == window->size() && !(window->windowFlags() & Qt::FramelessWindowHint))
        size.rheight() += window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    if (size.width() <= free.width() && size.height() <= free.height())
        return false;
    // A minimum above the free area would stop the window from shrinking to it, and a fixed
    // maximum would work against maximising, so both are loosened before the state changes.
    window->setMinimumSize(window->minimumSize().boundedTo(free.size()));
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return true;
}
