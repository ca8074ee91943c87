// Start-up: the real program launched on a prepared data folder of a daily install (an
// AdminMaster with a login) until its first dialog, the login, has been painted, against the
// anchor bench_ancora_inicio (an empty main window opening the same SQLite file). Both run as
// separate processes, by turns; the medians of the time and of the peak resident memory count.
#include "bench/Comparacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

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

struct Rodada
{
    double ms = -1; // from the launch to the end of the process; -1 when it failed
    double kib = 0; // peak resident memory the process reported
};

Rodada Rodar(const QProcessEnvironment &env, const QString &programa, const QStringList &args)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(programa, args);
    Rodada r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s falhou (código %d)\n", qPrintable(programa), p.exitCode());
        return r;
    }
    r.ms = t.nsecsElapsed() / 1e6;
    const QByteArray saida = p.readAllStandardOutput();
    const qsizetype i = saida.indexOf("VmHWM:");
    if (i >= 0)
        r.kib = saida.mid(i + 6).trimmed().split(' ').value(0).toDouble();
    return r;
}

// The rows of a daily install: an employee who is the AdminMaster, with a login.
bool GravarAdminMaster(const QString &banco)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(banco.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    const bool ok = sqlite3_exec(db,
                                 "BEGIN;"
                                 "INSERT INTO tb_Pessoa (tipoPessoa, nome, nome_NAOACENTO, ativo)"
                                 " VALUES ('PF', 'ANA SOUZA', 'ANA SOUZA', 1);"
                                 "INSERT INTO tb_Funcionario (pessoaID) VALUES (last_insert_rowid());"
                                 "INSERT INTO tb_LoginAcesso (funcionarioID, usuarioAcesso, senhaAcesso,"
                                 " permissoesAcesso) SELECT MAX(ID), 'ana', 'x', '' FROM tb_Pessoa;"
                                 "INSERT INTO tb_AdminMaster (pessoaID) SELECT MAX(ID) FROM tb_Pessoa;"
                                 "COMMIT;",
                                 nullptr, nullptr, nullptr)
        == SQLITE_OK;
    sqlite3_close(db);
    return ok;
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
    if (!GravarAdminMaster(banco)) {
        std::fprintf(stderr, "AdminMaster não gravado\n");
        return 1;
    }
    const QString tavolite = QStringLiteral(TAVOLITE_EXE);
    const QString ancora = QStringLiteral(ANCORA_EXE);

    // One launch each first: the disk cache and the font cache are then warm for both.
    if (Rodar(env, tavolite, {}).ms < 0 || Rodar(env, ancora, {banco}).ms < 0)
        return 1;
    QList<double> nosso, base, memNosso, memBase;
    for (int i = 0; i < rodadas; ++i) {
        const Rodada n = Rodar(env, tavolite, {});
        const Rodada b = Rodar(env, ancora, {banco});
        if (n.ms < 0 || b.ms < 0)
            return 1;
        nosso << n.ms;
        base << b.ms;
        memNosso << n.kib;
        memBase << b.kib;
    }
    std::printf("Início até o login pintado (%d rodadas, medianas):\n", rodadas);
    ImprimirComparacao("abrir até o login", Mediana(nosso), Mediana(base));
    ImprimirComparacao("memória residente máxima", Mediana(memNosso), Mediana(memBase), "KiB");
    return 0;
}
