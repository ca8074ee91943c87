/*
 * Parks the application's library paths in one shared record and empties them until they are put
 * back.
 */
#include "platform/DeferredPlugins.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct Deferral
{
    bool active = false;
    QStringList paths;
};

Deferral &state()
{
    static Deferral d;
    return d;
}

} // namespace

void deferPluginScan()
{
    Deferral &d = state();
    // A second call would save the emptied list over the real one.
    if (d.active)
        return;
    d.paths = QCoreApplication::libraryPaths();
    d.active = true;
    QCoreApplication::setLibraryPaths({});
}

void resumePluginScan()
{
    Deferral &d = state();
    if (!d.active)
        return;
    d.active = false;
    QCoreApplication::setLibraryPaths(d.paths);
}

bool pluginScanDeferred()
{
    return state().active;
}
