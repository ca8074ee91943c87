#pragma once

#include "platform/AfterPaint.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Installed on the application, ends the process as soon as a window the test accepts has been
// painted (after the paint and its flush): start-up benchmarks time a launch to a first paint.
// Before it ends it writes its peak resident memory ("VmHWM: ... kB" of /proc/self/status) to
// standard output, for the benchmark to compare.
class ExitAfterPaint : public AfterPaint
{
public:
    explicit ExitAfterPaint(std::function<bool(const QWidget &)> accepts)
        : AfterPaint(std::move(accepts), [] {
            if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
                char linha[256];
                while (std::fgets(linha, sizeof linha, status))
                    if (std::strncmp(linha, "VmHWM:", 6) == 0)
                        std::fputs(linha, stdout);
                std::fclose(status);
            }
            std::fflush(nullptr);
            std::_Exit(0);
        })
    {
    }
};
