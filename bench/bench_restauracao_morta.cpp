// A restore killed (SIGKILL) at moments spread over its whole run, each followed by what the next
// start does: every group of the data folder, the budget PDFs and the database must then all be
// the previous data or all the restored ones, and nothing of the work may be left. Prints how
// many runs ended on each side, and the mixes and leftovers found (both must be 0); the exit
// code is 1 when any was found. Also prints the time of a whole restore.
//
//   build/bench/bench_restauracao_morta [rounds]     (default 24)
#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uRestauracaoBackup.h"
#include "db/CriarBanco.h"
#include "tests/support/BackupTeste.h"
#include "tests/support/PastaTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

QString Dados()
{
    // cleanPath drops a trailing slash, so the suffix that repor appends names a folder beside
    // this one, not one inside it.
    return QDir::cleanPath(ConfigSys().DirDocGeral);
}

QString PDFs()
{
    return QDir::cleanPath(ConfigSys().DiretorioOrcPDF);
}

bool Escrever(const QString &arquivo, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size();
}

QByteArray Ler(const QString &arquivo)
{
    QFile f(arquivo);
    // The text for a file that cannot be opened matches neither state, so Estado reports a lost
    // marker as a mix.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
}

// Opens and closes its own connection, so none stays open on a file that Copiar or the child
// process replaces later. The handle is closed even when opening failed, as SQLite asks.
bool Sql(const QString &banco, const char *comando)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(banco).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, comando, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QByteArray EstadoBanco(const QString &banco)
{
    sqlite3 *db = nullptr;
    QByteArray v = "(ilegível)";
    sqlite3_stmt *st = nullptr;
    // Opened read-only so that looking at a missing database does not create it. If a step fails,
    // v keeps its placeholder, which matches neither state.
    if (sqlite3_open_v2(QFile::encodeName(banco).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT v FROM t_estado", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        v = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
    // The text belongs to the statement, so it was copied into v before this call frees it.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

const char *const Grupos[]
    = {"doc_comprovante", "doc_digitalizado", "doc_img_produto", "doc_projeto", "logotipoimg", "doc_img_foto"};

// Marks every group, the PDFs and the database with estado; the groups get files of some size so
// that the restore takes a while.
bool Marcar(const QByteArray &estado, bool comVolume)
{
    for (const char *g : Grupos) {
        const QString pasta = Dados() + QLatin1Char('/') + QLatin1String(g);
        if (!Escrever(pasta + QStringLiteral("/estado.txt"), estado))
            return false;
        // Six files of 2 MiB in each of the six groups come to 72 MiB. Without comVolume only the
        // markers are rewritten, and the files from an earlier call stay.
        for (int i = 0; comVolume && i < 6; ++i) {
            QByteArray b(2 * MiB, Qt::Uninitialized);
            // A fixed seed for each file gives the same bytes on every run. The count is in 32-bit
            // words, hence the division by 4.
            QRandomGenerator(quint32(i) + 7).fillRange(reinterpret_cast<quint32 *>(b.data()), b.size() / 4);
            if (!Escrever(pasta + QStringLiteral("/lote/arquivo_%1.jpg").arg(i), b))
                return false;
        }
    }
    const QString banco = Dados() + QStringLiteral("/bd/") + QString::fromLatin1(NomeArquivoBD);
    // estado is put straight into the SQL text, so it must not contain a quote; the callers pass
    // fixed words.
    return Escrever(PDFs() + QStringLiteral("/estado.txt"), estado)
        && Sql(banco, QByteArray("UPDATE t_estado SET v = '" + estado + "'").constData());
}

// "anterior", "restaurado", or "mistura" with what each part holds.
QByteArray Estado()
{
    // Eight parts are compared with the first: the six groups, the PDFs and the database. One that
    // differs is enough for a mix.
    QList<QByteArray> partes;
    for (const char *g : Grupos)
        partes << Ler(Dados() + QLatin1Char('/') + QLatin1String(g) + QStringLiteral("/estado.txt"));
    partes << Ler(PDFs() + QStringLiteral("/estado.txt"));
    partes << EstadoBanco(Dados() + QStringLiteral("/bd/") + QString::fromLatin1(NomeArquivoBD));
    for (const QByteArray &p : std::as_const(partes))
        if (p != partes.constFirst())
            return "mistura: " + partes.join(' ');
    return partes.constFirst();
}

QStringList Sobras()
{
    return SobrasRestauracaoTeste(Dados(), PDFs());
}

bool Copiar(const QString &de, const QString &para)
{
    // If the target were still there, cp would put the copy inside it instead of in its place.
    QDir(para).removeRecursively();
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), de, para}) == 0;
}

// The restore as it runs in the child process, so that it can be killed without taking the bench
// down. It succeeds only when both Executar and Concluir do, and a kill may fall in either.
int Filho(const QString &arquivo)
{
    ConfigSys().CarregarConfig(false);
    TRestauracaoBackup r;
    r.Arquivo = arquivo;
    r.DataHorario = QStringLiteral("backup de referência");
    r.PastaDestino = ConfigSys().DirDocGeral;
    r.PastaOrcPDFLocal = ConfigSys().DiretorioOrcPDF;
    r.NomeArquivoBD = QString::fromLatin1(NomeArquivoBD);
    r.Momento = QDateTime::currentDateTime();
    if (!r.Executar() || !r.Concluir()) {
        std::fprintf(stderr, "restauração falhou: %s\n", qPrintable(r.Causa));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The bench starts its own executable with this argument. The test comes before any
    // preparation, or each child would run a whole bench.
    if (argc > 2 && QByteArray(argv[1]) == "--filho")
        return Filho(QString::fromLocal8Bit(argv[2]));

    // An argument that is not a number reads as 0 and becomes one round.
    const int rodadas = argc > 1 ? qMax(1, atoi(argv[1])) : 24;
    QTemporaryDir raiz;
    const QString base = raiz.path();
    ApontarPastasUsuario(base);
    TConfigSys &c = ConfigSys();
    c.CarregarConfig(false);
    QDir().mkpath(c.DiretorioBD);
    QDir().mkpath(c.DiretorioBackup);
    const QString banco = c.DiretorioBD + QString::fromLatin1(NomeArquivoBD);
    QString erro;
    // The order of these steps sets the two sides: the data is marked "restaurado" and backed up,
    // then marked "anterior" and copied as the model for each round. Restoring the backup
    // therefore turns "anterior" into "restaurado".
    if (!CriarBancoDados(banco, &erro)
        || !Sql(banco, "CREATE TABLE t_estado (v TEXT); INSERT INTO t_estado VALUES ('restaurado')")
        || !Marcar("restaurado", true)) {
        std::printf("pasta de dados não preparada: %s\n", qPrintable(erro));
        return 1;
    }
    TBackupSistema backup;
    backup.Configurar(c, banco, QDateTime::currentDateTime());
    backup.Executar();
    if (backup.Erros) {
        std::printf("backup falhou: %s\n", qPrintable(backup.Causa));
        return 1;
    }
    if (!Marcar("anterior", false) || !Copiar(Dados(), base + QStringLiteral("/modelo_dados"))
        || !Copiar(PDFs(), base + QStringLiteral("/modelo_pdfs"))) {
        std::printf("estado anterior não preparado\n");
        return 1;
    }
    const auto repor = [&] {
        // Folders set aside by an earlier round are removed first, so they are not counted as
        // leftovers of the next one.
        QDir(Dados() + QStringLiteral("_dados_anteriores")).removeRecursively();
        QDir(PDFs() + QStringLiteral("_dados_anteriores")).removeRecursively();
        return Copiar(base + QStringLiteral("/modelo_dados"), Dados())
            && Copiar(base + QStringLiteral("/modelo_pdfs"), PDFs());
    };
    // The caller owns the process returned and deletes it. The child's error output goes to the
    // bench's own.
    const auto filho = [&] {
        auto *p = new QProcess;
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--filho"), backup.Arquivo});
        return p;
    };

    // A whole run first: its time spreads the kills.
    QElapsedTimer t;
    t.start();
    QProcess *inteiro = filho();
    inteiro->waitForFinished(-1);
    const qint64 duracao = t.elapsed();
    delete inteiro;
    std::printf("Restauração inteira: %lld ms, terminou em \"%s\"\n", duracao, Estado().constData());
    // The rounds mean something only if an undisturbed restore ends fully restored and leaves
    // nothing behind.
    if (Estado() != "restaurado" || !Sobras().isEmpty()) {
        std::printf("a restauração sem interrupção não deixou os dados restaurados\n");
        return 1;
    }

    int anteriores = 0, restaurados = 0, misturas = 0, comSobras = 0;
    for (int i = 1; i <= rodadas; ++i) {
        if (!repor()) {
            std::printf("não foi possível repor os dados anteriores\n");
            return 1;
        }
        QProcess *p = filho();
        p->waitForStarted();
        // The kills fall at equal steps strictly inside the run: with 1000 ms and 24 rounds, at
        // 40, 80 and so on up to 960 ms.
        QThread::msleep(static_cast<unsigned long>(duracao * i / (rodadas + 1)));
        p->kill();
        // The child must be gone before its work is resolved, or the two would touch the same
        // folders at once.
        p->waitForFinished(-1);
        delete p;
        // The next start.
        const TRestauracaoPendente pendente = ResolverRestauracaoPendente();
        const QByteArray estado = Estado();
        const QStringList sobras = Sobras();
        if (estado == "anterior")
            ++anteriores;
        else if (estado == "restaurado")
            ++restaurados;
        else
            ++misturas;
        if (!sobras.isEmpty())
            ++comSobras;
        // Nothing is added after the state when no restore was pending, as when the kill came
        // before the work began or after it ended.
        std::printf("  morta a %5lld ms: %-10s %s%s\n", duracao * i / (rodadas + 1), estado.constData(),
                    pendente.Havia ? (pendente.Concluida ? "(concluída no início)" : "(desfeita no início)") : "",
                    sobras.isEmpty() ? ""
                                     : qPrintable(QStringLiteral(" sobras: ") + sobras.join(QStringLiteral(", "))));
    }
    std::printf("Rodadas: %d; dados anteriores: %d; restaurados: %d; misturas: %d; com sobras: %d\n", rodadas,
                anteriores, restaurados, misturas, comSobras);
    return misturas == 0 && comSobras == 0 ? 0 : 1;
}
