#pragma once

// Bounds for a pathological input: a reader must answer in time and within memory. Both bounds
// are generous safety nets (a slow machine passes); a hang or a runaway allocation fails.

#include <QString>
#include <memory>

// While alive, a watchdog ends the test program with the case's name once the time is up, so
// a hang fails at once instead of holding the suite until its own time-out.
class LimiteTempo
{
public:
    explicit LimiteTempo(const QString &caso, int segundos = 120);
    ~LimiteTempo();

private:
    struct Vigia;
    std::unique_ptr<Vigia> m_vigia;
};

// The largest resident size the process has had so far, in MiB.
long PicoMemoriaMiB();
// Generous bound for the peak of a test program that reads pathological inputs.
constexpr long LimiteMemoriaMiB = 1024;
