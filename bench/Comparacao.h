#pragma once

// What every benchmark prints: for each figure ours, the baseline doing the same work, and
// their ratio, on one line.

#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <cstdio>
#include <functional>

inline double Mediana(QList<double> valores)
{
    if (valores.isEmpty())
        return 0;
    std::sort(valores.begin(), valores.end());
    const qsizetype m = valores.size() / 2;
    return valores.size() % 2 ? valores.at(m) : (valores.at(m - 1) + valores.at(m)) / 2;
}

// One figure; unidade is printed after both values ("ms", "KiB").
inline void ImprimirComparacao(const char *figura, double nosso, double base, const char *unidade = "ms")
{
    std::printf("  %-34s Tavolite %10.2f %-3s  base %10.2f %-3s  razão %5.2fx\n", figura, nosso, unidade, base, unidade,
                base > 0 ? nosso / base : 0.0);
    std::fflush(stdout);
}

// A figure whose reference does other work (a window against the queries it runs, a whole
// decode against a reduced one): both are printed for scale, with no ratio.
inline void ImprimirReferencia(const char *figura, double nosso, const char *referencia, double valor,
                               const char *unidade = "ms")
{
    std::printf("  %-34s Tavolite %10.2f %-3s  (referência, outro trabalho: %s %.2f %s)\n", figura, nosso, unidade,
                referencia, valor, unidade);
    std::fflush(stdout);
}

// Two times in nanoseconds printed in milliseconds, flagged when ours is at or above the goal.
inline void ImprimirComparacaoMeta(const char *figura, qint64 nosso, qint64 base, double metaMs)
{
    ImprimirComparacao(figura, nosso / 1e6, base / 1e6);
    if (nosso / 1e6 >= metaMs)
        std::printf("  ^ ACIMA DA META DE %.0f ms\n", metaMs);
}

// The best of that many runs of the step, in nanoseconds.
inline qint64 MelhorTempo(int rodadas, const std::function<void()> &passo)
{
    qint64 melhor = -1;
    for (int r = 0; r < rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        passo();
        const qint64 ns = t.nsecsElapsed();
        if (melhor < 0 || ns < melhor)
            melhor = ns;
    }
    return melhor;
}
