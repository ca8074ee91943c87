/*
 * Works on SQLite databases as whole files: it classifies them by their header, copies them, tests
 * them and swaps one for another. inspect decides from raw bytes, and check goes on to the engine
 * only when that says Ours. backupTo copies through two engine connections, while copyRaw and
 * replace use plain file operations. The functions share no state, but those three all go through
 * sideSuffixes to deal with the companion files as well.
 */
#include "platform/DatabaseFile.h"

#include "platform/Database.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

QString engineMessage(sqlite3 *db, int rc)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Best effort: a failed open or fsync goes unreported, so callers carry on either way. With folder
// set, O_DIRECTORY makes the open fail on anything that is not a directory.
void syncPath(const QString &path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

namespace DatabaseFile {

const char *const *sideSuffixes()
{
    static const char *const suffixes[] = {"-journal", "-wal", "-shm", nullptr};
    return suffixes;
}

Kind inspect(const QString &path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile())
        return Kind::Missing;
    if (!f.open(QIODevice::ReadOnly))
        return Kind::NotDatabase;
    const QByteArray header = f.read(100);
    // The explicit length of 16 keeps the closing zero byte in the comparison. A file shorter than
    // 100 bytes stops at the first test, so the id bytes at 68 to 71 are there to read.
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return Kind::NotDatabase;
    // Application id: big-endian at offset 68.
    const quint32 id = (quint32(uchar(header[68])) << 24) | (quint32(uchar(header[69])) << 16)
        | (quint32(uchar(header[70])) << 8) | quint32(uchar(header[71]));
    return id == quint32(Database::ApplicationId) ? Kind::Ours : Kind::Foreign;
}

bool backupTo(const QString &source, const QString &target, QString *error)
{
    if (!QFileInfo(source).isFile())
        return fail(error, QStringLiteral("Arquivo não encontrado: %1").arg(source));
    // The failure path below deletes target and its side files, so a file already there has to be
    // turned away before anything is opened.
    if (QFileInfo::exists(target))
        return fail(error, QStringLiteral("O arquivo já existe: %1").arg(target));
    // Opened for writing when allowed, so that a journal left by an interrupted write is played
    // back before the copy: the copy is then what the file really holds.
    sqlite3 *raw = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still hand out a connection, which has to be closed before raw is used
        // again; closing null does nothing.
        sqlite3_close_v2(raw);
        raw = nullptr;
        rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    }
    Connection src(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK)
        return fail(error, engineMessage(raw, rc));
    sqlite3_busy_timeout(raw, 15000);
    sqlite3 *rawDst = nullptr;
    rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &rawDst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr);
    Connection dst(rawDst, sqlite3_close_v2);
    QString message;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(rawDst, 15000);
        sqlite3_backup *b = sqlite3_backup_init(rawDst, "main", raw, "main");
        if (!b) {
            rc = sqlite3_errcode(rawDst);
            message = engineMessage(rawDst, rc);
        } else {
            // All pages in one step: one read transaction on the source from start to end.
            rc = sqlite3_backup_step(b, -1);
            // Finish frees the backup object, so it runs whatever the step returned. Its code
            // replaces SQLITE_DONE, which leaves SQLITE_OK as the single sign of success for the
            // tests below.
            const int finish = sqlite3_backup_finish(b);
            if (rc == SQLITE_DONE)
                rc = finish;
            else
                message = QString::fromUtf8(sqlite3_errstr(rc));
            if (rc != SQLITE_OK && message.isEmpty())
                message = engineMessage(rawDst, rc);
        }
    } else {
        message = engineMessage(rawDst, rc);
    }
    dst.reset();
    src.reset();
    if (rc != SQLITE_OK) {
        QFile::remove(target);
        for (const char *const *s = sideSuffixes(); *s; ++s)
            QFile::remove(target + QLatin1String(*s));
        // The engine says "database or disk is full" for both: here it can only be the disk.
        if ((rc & 0xff) == SQLITE_FULL)
            message = QStringLiteral("%1 ao copiar o banco de dados para \"%2\"")
                          .arg(FileSystem::errorText(ENOSPC), target);
        return fail(error, message);
    }
    syncPath(target, false);
    return true;
}

QString check(const QString &path)
{
    switch (inspect(path)) {
    case Kind::Missing:
        return QStringLiteral("Arquivo não encontrado: %1").arg(path);
    case Kind::Foreign:
        return QStringLiteral("O arquivo não é um banco de dados do Tavolite.");
    case Kind::NotDatabase:
        return QStringLiteral("O arquivo não é um banco de dados ou está danificado.");
    case Kind::Ours:
        break;
    }
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Connection db(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK)
        return engineMessage(raw, rc);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK)
        return engineMessage(raw, sqlite3_errcode(raw));
    QStringList lines;
    int step;
    while ((step = sqlite3_step(st)) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (step != SQLITE_DONE)
        lines << engineMessage(raw, step);
    return lines.join(QLatin1Char('\n'));
}

bool replace(const QString &replacement, const QString &target, QString *error)
{
    // The new content is flushed before the rename; the other way round, a power cut could leave
    // target's name on a file with missing data.
    syncPath(replacement, false);
    for (const char *const *s = sideSuffixes(); *s; ++s) {
        const QString side = target + QLatin1String(*s);
        if (QFileInfo::exists(side) && !QFile::remove(side))
            return fail(error, QStringLiteral("Não foi possível remover \"%1\".").arg(side));
    }
    // rename works within one file system, so replacement has to lie on the same one as target.
    if (::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(error, QStringLiteral("Não foi possível substituir \"%1\": %2")
                               .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    // The rename is a change to the folder, so the folder is flushed as well to make it last.
    syncPath(QFileInfo(target).absolutePath(), true);
    return true;
}

bool copyRaw(const QString &source, const QString &target, QString *error)
{
    if (QFileInfo::exists(target))
        return fail(error, QStringLiteral("O arquivo já existe: %1").arg(target));
    QStringList made;
    const auto copyOne = [&](const QString &from, const QString &to) {
        QFile in(from);
        if (!in.copy(to))
            return fail(error, QStringLiteral("Não foi possível copiar \"%1\": %2").arg(from, in.errorString()));
        // Only finished copies are listed, so undoing a failure leaves alone a file that was
        // already at one of the target names, which QFile::copy refuses to overwrite.
        made << to;
        syncPath(to, false);
        return true;
    };
    bool ok = copyOne(source, target);
    for (const char *const *s = sideSuffixes(); ok && *s; ++s)
        if (QFileInfo::exists(source + QLatin1String(*s)))
            ok = copyOne(source + QLatin1String(*s), target + QLatin1String(*s));
    if (!ok)
        for (const QString &f : std::as_const(made))
            QFile::remove(f);
    return ok;
}

} // namespace DatabaseFile
