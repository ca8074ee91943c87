#pragma once

#include <QtGlobal>

// Limits of a download: its size in bytes and the whole time it may take, in milliseconds.
struct TLimitesDownload
{
    qint64 Bytes = 10 * 1024 * 1024;
    int TempoMs = 60000;
};
