// Backup and restore of a data folder of 200 MiB in 500 files, 50 MiB of them the database,
// against Info-ZIP on the same folder in the same run: the backup (consistent copy of the
// database, encrypted archive at the fastest level, read back before it takes its name) against
// "zip -r -1 -P", the restore (staged extraction with CRC checks, the database's integrity check,
// the switch of the folders) against "unzip -P" of the same archive into an empty folder.
// Goals: both within 1.5x. Without zip/unzip installed the baselines are skipped.
//
//   build/bench/bench_backup [rounds]     (default 3; the best of each is printed)
#include "bench/Comparacao.h"
#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uRestauracaoBackup.h"
#include "db/CriarBanco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr int Arquivos = 499; // and the database
// A lower bound: EncherBanco stops at the first multiple of 1,000 rows at which the file has
// reached it.
constexpr qint64 TamanhoBanco = 50 * MiB;
constexpr qint64 TamanhoTotal = 200 * MiB;

// Half the files like pictures (no redundancy left), half like PDFs and drawings (text that
// compresses).
QByteArray Conteudo(int i, qint64 tamanho)
{
    QByteArray b(tamanho, Qt::Uninitialized);
    if (i % 2 == 0) {
        // Seeded by the file's index, so each picture has its own noise and a repeated run writes
        // the same.
        QRandomGenerator g(quint32(i) + 1);
        g.fillRange(reinterpret_cast<quint32 *>(b.data()), b.size() / 4);
    } else {
        QByteArray linha;
        qsizetype p = 0;
        int n = 0;
        while (p < b.size()) {
            linha = QByteArrayLiteral("BT /F1 10 Tf 72 ") + QByteArray::number((n * 37 + i) % 700)
                + QByteArrayLiteral(" Td (Quadro de distribuição QD-") + QByteArray::number(n++)
                + QByteArrayLiteral(" disjuntor tripolar 63A curva C) Tj ET\n");
            // The last line is cut to the space left, so the text ends exactly at the requested
            // size.
            const qsizetype k = qMin(linha.size(), b.size() - p);
            memcpy(b.data() + p, linha.constData(), size_t(k));
            p += k;
        }
    }
    return b;
}

// Adds a table of filler rows to the database that CriarBancoDados has made, until the file is
// large enough. The result is that of the final COMMIT.
bool EncherBanco(const QString &arquivo)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(arquivo).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_exec(db, "CREATE TABLE t_volume (ID INTEGER PRIMARY KEY, texto TEXT, valor REAL)", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t_volume (texto, valor) VALUES (?, ?)", -1, &st, nullptr);
    int i = 0;
    // The size comes from the disk, so rows still held in SQLite's page cache do not count yet.
    // The second condition keeps the row count a multiple of 1,000.
    while (QFileInfo(arquivo).size() < TamanhoBanco || i % 1000 != 0) {
        const QByteArray t = QByteArrayLiteral("Cliente ") + QByteArray::number(i)
            + QByteArrayLiteral(" - orçamento de painel elétrico com barramento de cobre, item ")
            + QByteArray::number(i * 7919 % 100003);
        sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 2, i * 1.25);
        sqlite3_step(st);
        sqlite3_reset(st);
        // Commits in batches of 20,000 rows, which bounds the open transaction and lets the size
        // check above see the growth.
        if (++i % 20000 == 0) {
            sqlite3_exec(db, "COMMIT; BEGIN", nullptr, nullptr, nullptr);
        }
    }
    // Finalized before the close, because sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(st);
    const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Runs a program in the given folder and waits without a time limit. Failing to start, crashing
// and a non-zero exit code all answer false, with the program's error output printed.
bool Rodar(const QString &programa, const QStringList &args, const QString &pasta)
{
    QProcess p;
    p.setWorkingDirectory(pasta);
    // With no input to read, a program that asks a question gets end of file instead of leaving
    // the benchmark waiting.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programa, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::printf("  %s falhou: %s\n", qPrintable(programa), p.readAllStandardError().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and becomes one round.
    const int rodadas = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    QTemporaryDir raiz;
    const QString base = raiz.path();
    // Qt takes its standard folders on Linux from HOME and the XDG variables, so these are set
    // before the first call to ConfigSys; the run then works under the temporary folder and not in
    // the user's own data.
    qputenv("HOME", (base + QStringLiteral("/home")).toUtf8());
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (base + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (base + QStringLiteral("/home/Documents")).toUtf8());
    QDir().mkpath(base + QStringLiteral("/home/Documents"));

    TConfigSys &c = ConfigSys();
    c.CarregarConfig(false);
    // Every group under the data folder, so that Info-ZIP archives the very same files.
    c.DiretorioOrcPDF = c.DirDocGeral + QStringLiteral("orcamento_pdf/");
    c.SalvarConfig(false);
    c.CarregarConfig(false);
    QDir().mkpath(c.DiretorioBD);
    QDir().mkpath(c.DiretorioBackup);
    const QString banco = c.DiretorioBD + QString::fromLatin1(NomeArquivoBD);
    QString erro;
    std::printf("Preparando a pasta de dados (%lld MiB em %d arquivos, banco de %lld MiB)...\n", TamanhoTotal / MiB,
                Arquivos + 1, TamanhoBanco / MiB);
    std::fflush(stdout);
    // The order matters: the schema is created first, then EncherBanco opens that same file and
    // adds its volume table.
    if (!CriarBancoDados(banco, &erro) || !EncherBanco(banco)) {
        std::printf("banco não criado: %s\n", qPrintable(erro));
        return 1;
    }
    const QStringList pastas {c.DiretorioDocDigitalizado, c.DiretorioProjeto, c.DiretorioComprovante,
                              c.DiretorioImgProdutos, c.DiretorioImgFoto, c.DiretorioOrcPDF};
    // Uses the database's real size, which may exceed its target, to keep the total near 200 MiB.
    // With exactly 50 MiB of database each file would get 315,203 bytes.
    const qint64 porArquivo = (TamanhoTotal - QFileInfo(banco).size()) / Arquivos;
    for (int i = 0; i < Arquivos; ++i) {
        // Six folders by seven lots spread the files over 42 directories. File 8 goes to the third
        // folder, lote_1, as a .jpg; the extension follows the same parity that Conteudo uses to
        // choose noise or text.
        const QString pasta = pastas.at(i % pastas.size()) + QStringLiteral("lote_%1/").arg(i % 7);
        QDir().mkpath(pasta);
        QFile f(pasta + QStringLiteral("arquivo_%1%2").arg(i).arg(i % 2 ? QStringLiteral(".pdf") : QStringLiteral(".jpg")));
        if (!f.open(QIODevice::WriteOnly) || f.write(Conteudo(i, porArquivo)) != porArquivo) {
            std::printf("arquivo de teste não gravado\n");
            return 1;
        }
    }
    ConexaoBD().ArquivoDados = banco;

    // ---- backup
    QString arquivo;
    const qint64 nossoBackup = MelhorTempo(rodadas, [&] {
        TBackupSistema backup;
        backup.TextoDataHora = TextoDataHoraBackup(QDateTime::currentDateTime());
        backup.PastaBackup = c.DiretorioBackup;
        backup.ArquivoConfig = TConfigSys::ArquivoConfig();
        backup.ArquivoBD = banco;
        backup.Grupos = GruposBackup(c);
        backup.PastaTemporaria = DiretorioSistema(dsTemp);
        backup.Executar();
        if (backup.Erros)
            std::printf("  backup falhou: %s\n", qPrintable(backup.Causa));
        // Keeps just the newest archive, which the restore below needs. If two rounds give the
        // same path, that file is already the new archive and must stay.
        if (!arquivo.isEmpty() && arquivo != backup.Arquivo)
            QFile::remove(arquivo);
        arquivo = backup.Arquivo;
    });
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    const QString pastaDados = TConfigSys::PastaDados();
    const QString saidaZip = base + QStringLiteral("/infozip.zip");
    // Stays 0 when zip is not installed, and ImprimirComparacao then prints a ratio of 0.00.
    qint64 baseBackup = 0;
    if (!zip.isEmpty())
        baseBackup = MelhorTempo(rodadas, [&] {
            // zip updates an archive that already exists, so the previous round's is removed to
            // make each round write a whole one.
            QFile::remove(saidaZip);
            // The two relative names are resolved in pastaDados, the working folder. The password
            // is the one the backup uses.
            Rodar(zip,
                  {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-1"), QStringLiteral("-P"),
                   QString::fromLatin1(SenhaBackup()), saidaZip, QStringLiteral("config.ini"),
                   QStringLiteral("doc_geral")},
                  pastaDados);
        });
    std::printf("Backup de %lld MiB (arquivo de %lld MiB; Info-ZIP %lld MiB):\n", TamanhoTotal / MiB,
                QFileInfo(arquivo).size() / MiB, QFileInfo(saidaZip).size() / MiB);
    ImprimirComparacao("backup vs zip -r -1 -P", nossoBackup / 1e6, baseBackup / 1e6);

    // ---- restore
    int n = 0;
    // Each round restores into a folder of its own. The counter carries on into the unzip rounds:
    // with three rounds, restauracao_1 to restauracao_3 are followed by unzip_4 to unzip_6.
    const qint64 nossaRestauracao = MelhorTempo(rodadas, [&] {
        const QString destino = base + QStringLiteral("/restauracao_%1/doc_geral").arg(++n);
        TRestauracaoBackup r;
        r.Arquivo = arquivo;
        r.PastaDestino = destino;
        r.PastaOrcPDF = destino + QStringLiteral("/orcamento_pdf");
        r.PastaOrcPDFLocal = r.PastaOrcPDF;
        r.NomeArquivoBD = QString::fromLatin1(NomeArquivoBD);
        r.Momento = QDateTime::currentDateTime();
        if (!r.Executar())
            std::printf("  restauração falhou: %s\n", qPrintable(r.Causa));
        // Inside the timed step, so its cost counts as part of the restore.
        r.Concluir();
    });
    qint64 baseRestauracao = 0;
    if (!unzip.isEmpty())
        baseRestauracao = MelhorTempo(rodadas, [&] {
            const QString destino = base + QStringLiteral("/unzip_%1").arg(++n);
            // Extracts the archive made by our backup, not the one zip wrote, so both sides read
            // the same bytes. The new folder leaves nothing to overwrite.
            Rodar(unzip, {QStringLiteral("-q"), QStringLiteral("-P"), QString::fromLatin1(SenhaBackup()), arquivo,
                          QStringLiteral("-d"), destino},
                  base);
        });
    ImprimirComparacao("restauração vs unzip -P", nossaRestauracao / 1e6, baseRestauracao / 1e6);
    if (zip.isEmpty() || unzip.isEmpty())
        std::printf("  (zip/unzip do Info-ZIP não instalados: scripts/dependencias.sh os instala)\n");
    return 0;
}
