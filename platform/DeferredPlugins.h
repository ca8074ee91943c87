#pragma once

// Qt looks through its plugin folders (image formats above all) the first time a picture is
// read, and that scan cost a start-up more than anything else before its first window. While
// deferred, pictures are read by the formats built into Qt (PNG, BMP, XPM ...); the scan comes
// with the next picture read after resumePluginScan. Styles, the platform and its theme are
// loaded with the application object, before any deferral.
void deferPluginScan();
// Back to Qt's plugin folders; does nothing when nothing was deferred.
void resumePluginScan();
bool pluginScanDeferred();

// Defers the scan for its lifetime (and no longer).
class DeferredPluginScan
{
public:
    DeferredPluginScan() { deferPluginScan(); }
    ~DeferredPluginScan() { resumePluginScan(); }
    DeferredPluginScan(const DeferredPluginScan &) = delete;
    DeferredPluginScan &operator=(const DeferredPluginScan &) = delete;
};
