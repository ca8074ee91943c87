// Start-up: the real program launched on a prepared data folder until its first dialog
// (the first-run choice) has been painted, against the anchor bench_ancora_inicio (an empty
// main window opening the same SQLite file). Both run as separate processes, by turns; the
// medians count.
#include "bench/Comparacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QProcessEnvironment Ambiente(const QString &raiz)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *var : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString pasta = raiz + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(pasta);
        env.insert(QString::fromLatin1(var), pasta);
    }
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TAVOLITE_SAIR_APOS_DIALOGO"), QStringLiteral("1"));
    return env;
}

// Milliseconds from the launch to the end of the process; -1 when it failed.
double Rodar(const QProcessEnvironment &env, const QString &programa, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(programa, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s falhou (código %d)\n", qPrintable(programa), p.exitCode());
        return -1;
    }
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rodadas = argc > 1 ? qMax(1, atoi(argv[1])) : 9;
    QTemporaryDir dir;
    const QProcessEnvironment env = Ambiente(dir.path());
    QProcess criar;
    criar.setProcessEnvironment(env);
    criar.start(QStringLiteral(TAVOLITE_CRIARBD), {QStringLiteral("--pasta-padrao")});
    if (!criar.waitForFinished(60000) || criar.exitCode() != 0) {
        std::fprintf(stderr, "tavolite-criarbd falhou\n");
        return 1;
    }
    const QString banco
        = env.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/Corvane/Tavolite/doc_geral/bd/bd_tavolite.ABS");
    const QString tavolite = QStringLiteral(TAVOLITE_EXE);
    const QString ancora = QStringLiteral(ANCORA_EXE);

    // One launch each first: the disk cache and the font cache are then warm for both.
    if (Rodar(env, tavolite, {}) < 0 || Rodar(env, ancora, {banco}) < 0)
        return 1;
    QList<double> nosso, base;
    for (int i = 0; i < rodadas; ++i) {
        nosso << Rodar(env, tavolite, {});
        base << Rodar(env, ancora, {banco});
    }
    std::printf("Início até o primeiro diálogo pintado (%d rodadas, medianas):\n", rodadas);
    ImprimirComparacao("abrir até o 1º diálogo", Mediana(nosso), Mediana(base));
    return 0;
}
