/*
 * Queues entries in a libzip handle and does the real work in commit(). The add methods only
 * register sources; zip_close then pulls each file through FileSource::callback, which notes in
 * the writer the first file that fails so that commit() can name it. The finished temporary
 * archive goes to verify(), where several ZipReader objects test it in parallel, and is then
 * flushed and renamed. The lock taken by open() spans all of this and ends in commit() or
 * discard(). Calls must run in the order open(), then comment and entries, then commit().
 */
#include "platform/ZipWriter.h"

#include "platform/FileSystem.h"
#include "platform/ZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

// Share of the progress the writing takes; reading the archive back takes the rest.
constexpr double ParteEscrita = 0.8;

// Copies the text into a QString, because the string libzip returns belongs to the error object
// and goes away when the caller finishes that object.
QString libzipMessage(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// Flushes a written file to disk. commit() needs this before the rename: otherwise a power cut
// could leave the final name pointing at data that was never stored.
bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Flushes the folder, since a rename is a change to the folder and not to the file. The result is
// ignored: the archive is already in place by then, so there is nothing to undo.
void syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// The data of a file entry, read only while the archive is written, so that its start can be
// reported and a file that cannot be read (or changes size meanwhile) names itself.
struct ZipWriter::FileSource
{
    ZipWriter *owner = nullptr;
    QString entry;
    QString path;
    // -1 while closed. CLOSE sets it back, so the destructor does not close the same descriptor
    // twice.
    int fd = -1;
    // The size promised to libzip: first set by addFile, refreshed by STAT, compared on OPEN, and
    // the limit that READ does not pass.
    qint64 size = 0;
    qint64 done = 0;
    time_t mtime = 0;
    zip_error_t error;

    FileSource() { zip_error_init(&error); }
    ~FileSource()
    {
        if (fd >= 0)
            ::close(fd);
        zip_error_fini(&error);
    }

    // Keeps the error for libzip to collect through ZIP_SOURCE_ERROR and returns the -1 that
    // libzip takes as failure, so a case can end with "return s->failed(...)".
    zip_int64_t failed(int zipError, int sysError)
    {
        zip_error_set(&error, zipError, sysError);
        // The first failing file is kept; a later failure changes the error but not the name
        // commit() reports.
        if (owner->m_failedFile.isEmpty()) {
            owner->m_failedFile = path;
            owner->m_failedEntry = entry;
        }
        return -1;
    }

    // Entry point libzip calls for each step of a source. The meaning of data, len and the
    // returned number depends on cmd: READ returns a byte count, STAT and ERROR the size they
    // filled in, the others 0 on success.
    static zip_int64_t callback(void *userdata, void *data, zip_uint64_t len, zip_source_cmd_t cmd)
    {
        auto *s = static_cast<FileSource *>(userdata);
        switch (cmd) {
        case ZIP_SOURCE_OPEN: {
            struct stat st;
            s->fd = ::open(QFile::encodeName(s->path).constData(), O_RDONLY | O_CLOEXEC);
            if (s->fd < 0)
                return s->failed(ZIP_ER_OPEN, errno);
            // fstat looks at the descriptor just opened, so the size compared is that of the very
            // file READ will use, even if the path has been replaced since STAT.
            if (::fstat(s->fd, &st) != 0 || st.st_size != s->size)
                return s->failed(ZIP_ER_CHANGED, 0);
            // Starts the count again, so a source that is opened a second time is read from its
            // beginning.
            s->done = 0;
            if (s->owner->onFileStarted)
                s->owner->onFileStarted(s->entry, s->path);
            return 0;
        }
        case ZIP_SOURCE_READ: {
            // Exactly the size the headers announce: a file cut short while it was read fails.
            const zip_uint64_t want = qMin<zip_uint64_t>(len, zip_uint64_t(s->size - s->done));
            // With a size of 10000 and blocks of 8192, want is 8192, then 1808, then 0; returning
            // 0 is how libzip learns that the data has ended. Bytes appended to the file after
            // OPEN are therefore not read.
            zip_uint64_t got = 0;
            while (got < want) {
                const ssize_t n = ::read(s->fd, static_cast<char *>(data) + got, want - got);
                // A signal interrupted the call before any byte arrived; the read is repeated and
                // got keeps what is already in the buffer.
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    return s->failed(ZIP_ER_READ, errno);
                // End of file before the announced size: the file shrank after OPEN.
                if (n == 0)
                    return s->failed(ZIP_ER_CHANGED, 0);
                got += zip_uint64_t(n);
            }
            s->done += qint64(got);
            return zip_int64_t(got);
        }
        case ZIP_SOURCE_CLOSE:
            if (s->fd >= 0)
                ::close(s->fd);
            s->fd = -1;
            return 0;
        case ZIP_SOURCE_STAT: {
            if (len < sizeof(zip_stat_t))
                return -1;
            // Taken again as the archive is written: the file may have changed since it was listed.
            struct stat now;
            if (::stat(QFile::encodeName(s->path).constData(), &now) != 0)
                return s->failed(ZIP_ER_OPEN, errno);
            // OPEN compares against this refreshed size, so a file that changed between addFile
            // and commit() is still accepted; a change between STAT and OPEN is not.
            s->size = now.st_size;
            s->mtime = now.st_mtime;
            auto *st = static_cast<zip_stat_t *>(data);
            zip_stat_init(st);
            st->size = zip_uint64_t(s->size);
            st->mtime = s->mtime;
            // libzip uses just the fields whose bits are set here; the others count as unknown.
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&s->error, data, len);
        case ZIP_SOURCE_FREE:
            // libzip owns the object once the source exists, so this is its normal end; the
            // destructor closes a descriptor still open.
            delete s;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // The list of commands ends with -1. Seeking is not among them, so libzip reads the
            // source from start to end.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

ZipWriter::ZipWriter() = default;

ZipWriter::~ZipWriter()
{
    // After a successful commit() m_zip is null, so this leaves the placed archive alone.
    discard();
}

// Appends to the full name, so the temporary file lies in the target's folder and the rename stays
// within one file system. For "a.bkvx" the archive is built as "a.bkvx.parcial" and its lock is
// "a.bkvx.parcial.trava"; removeAbandoned relies on both forms.
QString ZipWriter::temporaryPath(const QString &path)
{
    return path + QStringLiteral(".parcial");
}

// Returns false so that callers can store the message and leave in one statement.
bool ZipWriter::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool ZipWriter::open(const QString &path)
{
    // Must come before m_path changes, because discard() works out the temporary file to delete
    // from m_path.
    discard();
    m_error.clear();
    m_failedFile.clear();
    m_failedEntry.clear();
    m_entries = 0;
    m_path = path;
    const QString temp = temporaryPath(path);
    // The archive itself is only created when it is committed, so its folder may still be on
    // its way; the lock beside it needs the folder now.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Held until the archive is placed or dropped: removeAbandoned leaves its files alone.
    if (!m_lock.tryLock(temp + QLatin1String(LockSuffix))) {
        // Saved at once, before the string calls below can change errno. Zero means no system
        // error, which is reported as another process holding the lock.
        const int e = errno;
        return fail(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                        .arg(path, e ? FileSystem::errorText(e) : QStringLiteral("outro processo o está gravando")));
    }
    // Clears what a killed writer left under this name. It has to follow the lock, or it could
    // delete the file another process is writing.
    QFile::remove(temp);
    int code = 0;
    m_zip = zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!m_zip) {
        // zip_open hands back a bare code when it fails, so an error object is built around it
        // just to get the text.
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const QString msg = libzipMessage(&e);
        zip_error_fini(&e);
        return fail(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(path, msg));
    }
    return true;
}

bool ZipWriter::setComment(const QByteArray &comment)
{
    if (!m_zip)
        return fail(QStringLiteral("O arquivo compactado não está aberto."));
    // The size is tested before the cast to 16 bits, which would wrap: 65536 bytes would be passed
    // as 0.
    if (comment.size() > 0xFFFF || zip_set_archive_comment(m_zip, comment.constData(), zip_uint16_t(comment.size())) != 0)
        return fail(QStringLiteral("Comentário inválido para o arquivo compactado."));
    return true;
}

// Fixes compression and encryption on one entry as it is added, which is why a later change of
// level or password leaves earlier entries as they were.
bool ZipWriter::configureEntry(qint64 index)
{
    const zip_uint64_t i = zip_uint64_t(index);
    // Levels outside the range are brought into it: 12 deflates at 9, and -1 stores.
    if (zip_set_file_compression(m_zip, i, m_level <= 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 zip_uint32_t(qBound(0, m_level, 9)))
        != 0)
        return fail(QString::fromLocal8Bit(zip_strerror(m_zip)));
    if (!m_password.isEmpty() && zip_file_set_encryption(m_zip, i, ZIP_EM_TRAD_PKWARE, m_password.constData()) != 0)
        return fail(QString::fromLocal8Bit(zip_strerror(m_zip)));
    return true;
}

// Takes over the source in either case: zip_file_add owns it on success, and it is freed here on
// failure. For a file source that free reaches the callback's FREE command, which deletes the
// FileSource.
bool ZipWriter::addSource(const QString &entryName, void *source)
{
    auto *src = static_cast<zip_source_t *>(source);
    const QByteArray name = QString(entryName).replace(QLatin1Char('\\'), QLatin1Char('/')).toUtf8();
    const zip_int64_t index = zip_file_add(m_zip, name.constData(), src, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(src);
        return fail(QStringLiteral("Não foi possível incluir \"%1\": %2")
                        .arg(entryName, QString::fromLocal8Bit(zip_strerror(m_zip))));
    }
    ++m_entries;
    return configureEntry(index);
}

bool ZipWriter::addFile(const QString &entryName, const QString &sourcePath)
{
    if (!m_zip)
        return fail(QStringLiteral("O arquivo compactado não está aberto."));
    if (!ZipReader::isSafeName(entryName))
        return fail(QStringLiteral("Nome de item inválido: \"%1\"").arg(entryName));
    const QFileInfo info(sourcePath);
    if (!info.isFile()) {
        m_failedFile = sourcePath;
        m_failedEntry = entryName;
        return fail(QStringLiteral("Arquivo não encontrado: %1").arg(sourcePath));
    }
    auto *s = new FileSource;
    // The source points back at this writer, so the writer must outlive the libzip handle; the
    // destructor's discard() sees to that.
    s->owner = this;
    s->entry = entryName;
    s->path = sourcePath;
    s->size = info.size();
    s->mtime = time_t(info.lastModified().toSecsSinceEpoch());
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *src = zip_source_function_create(&FileSource::callback, s, &error);
    // No source was made, so libzip will not send FREE and the object is deleted by hand.
    if (!src) {
        delete s;
        const QString msg = libzipMessage(&error);
        zip_error_fini(&error);
        return fail(msg);
    }
    zip_error_fini(&error);
    return addSource(entryName, src);
}

bool ZipWriter::addData(const QString &entryName, const QByteArray &data)
{
    if (!m_zip)
        return fail(QStringLiteral("O arquivo compactado não está aberto."));
    if (!ZipReader::isSafeName(entryName))
        return fail(QStringLiteral("Nome de item inválido: \"%1\"").arg(entryName));
    // libzip frees the copy once the archive is written or dropped.
    void *copy = std::malloc(size_t(qMax<qsizetype>(1, data.size())));
    // At least one byte was requested, so null means lack of memory even for empty data, where
    // malloc(0) may itself return null.
    if (!copy)
        return fail(QStringLiteral("Memória insuficiente."));
    std::memcpy(copy, data.constData(), size_t(data.size()));
    // The final 1 passes ownership of the copy to the source; when the call fails, ownership stays
    // here and the copy is freed below.
    zip_source_t *src = zip_source_buffer(m_zip, copy, zip_uint64_t(data.size()), 1);
    if (!src) {
        std::free(copy);
        return fail(QString::fromLocal8Bit(zip_strerror(m_zip)));
    }
    return addSource(entryName, src);
}

bool ZipWriter::addDirectory(const QString &entryName)
{
    if (!m_zip)
        return fail(QStringLiteral("O arquivo compactado não está aberto."));
    if (!ZipReader::isSafeName(entryName))
        return fail(QStringLiteral("Nome de item inválido: \"%1\"").arg(entryName));
    // A ZIP folder is recognised by its final slash: "bd\img" becomes "bd/img/".
    QString name = QString(entryName).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    const zip_int64_t index = zip_dir_add(m_zip, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        return fail(QStringLiteral("Não foi possível incluir a pasta \"%1\": %2")
                        .arg(entryName, QString::fromLocal8Bit(zip_strerror(m_zip))));
    ++m_entries;
    // A folder entry carries no data: nothing to compress, and libzip does not encrypt it.
    return true;
}

bool ZipWriter::commit()
{
    if (!m_zip)
        return fail(QStringLiteral("O arquivo compactado não está aberto."));
    // libzip writes no file for an archive without entries, so there would be nothing to verify or
    // rename.
    if (m_entries == 0) {
        discard();
        return fail(QStringLiteral("Nenhum item a gravar no arquivo compactado."));
    }
    const QString temp = temporaryPath(m_path);
    // libzip reports at steps of about 0.002, that is 0.2% of the writing. Half written is told as
    // 0.5 * 0.8 = 0.4, leaving 0.8 to 1.0 for verify().
    zip_register_progress_callback_with_state(
        m_zip, 0.002,
        [](zip_t *, double fraction, void *self) {
            auto *w = static_cast<ZipWriter *>(self);
            if (w->onProgress)
                w->onProgress(fraction * ParteEscrita);
        },
        nullptr, this);
    // A non-zero answer makes zip_close stop with ZIP_ER_CANCELLED.
    zip_register_cancel_callback_with_state(
        m_zip,
        [](zip_t *, void *self) -> int {
            auto *w = static_cast<ZipWriter *>(self);
            return w->isCancelled && w->isCancelled() ? 1 : 0;
        },
        nullptr, this);
    // Reads, compresses and writes every queued entry. If it fails the handle stays valid, so the
    // error can still be read from it and discard() has to release it.
    if (zip_close(m_zip) != 0) {
        zip_error_t *error = zip_get_error(m_zip);
        // The codes and the text are copied out here because the error belongs to m_zip, which
        // discard() destroys.
        const int code = zip_error_code_zip(error);
        const int sys = zip_error_code_system(error);
        QString msg = QString::fromLocal8Bit(zip_strerror(m_zip));
        // The causes go from the most specific down: a cancel, then a source file that failed,
        // then a system error, blamed on the target. Anything else keeps libzip's own text.
        if (code == ZIP_ER_CANCELLED)
            msg = QStringLiteral("Operação cancelada.");
        else if (!m_failedFile.isEmpty())
            msg = QStringLiteral("Falha ao ler o arquivo \"%1\": %2").arg(m_failedFile, msg);
        else if (zip_error_system_type(error) == ZIP_ET_SYS && sys != 0)
            msg = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                      .arg(m_path, FileSystem::errorText(sys));
        discard();
        return fail(msg);
    }
    // zip_close has freed the handle. From here on discard() would no longer delete the temporary
    // file, so each failure below removes it and releases the lock itself.
    m_zip = nullptr;

    // Read back what reached the disk before it takes the final name, on a few threads: each
    // reader of its own takes the largest entries left first.
    QString motivo;
    if (!verify(temp, &motivo)) {
        QFile::remove(temp);
        m_lock.unlock(true);
        return fail(QStringLiteral("O arquivo gravado não pôde ser conferido: %1").arg(motivo));
    }
    // The order matters: data on disk first, then the rename, which swaps an existing target in
    // one step. Up to that moment the old archive is intact.
    if (!syncFile(temp) || ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(m_path).constData()) != 0) {
        const QString msg = FileSystem::errorText(errno);
        QFile::remove(temp);
        m_lock.unlock(true);
        return fail(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(m_path, msg));
    }
    syncFolder(QFileInfo(m_path).absolutePath());
    // Released only after the rename, so that removeAbandoned in another process cannot mistake
    // the temporary archive for an abandoned one.
    m_lock.unlock(true);
    if (onProgress)
        onProgress(1.0);
    return true;
}

// Lists the archive once, shares its entries out by weight and tests each share with a separate
// reader, since a libzip handle must not be used by several threads at once. The calling thread
// works as thread 0.
bool ZipWriter::verify(const QString &temp, QString *reason)
{
    ZipReader index;
    if (!index.open(temp, m_password)) {
        *reason = index.errorString();
        return false;
    }
    QList<ZipReader::Entry> entries = index.entries();
    index.close();
    std::sort(entries.begin(), entries.end(),
              [](const ZipReader::Entry &a, const ZipReader::Entry &b) {
                  return a.size + a.compressedSize > b.size + b.compressedSize;
              });
    // Half the cores, between 1 and 4: 1 core gives 1 thread, 6 give 3, 16 give 4.
    const int threads = qBound(1, QThread::idealThreadCount() / 2, 4);
    QList<QList<int>> parts(threads);
    QList<qint64> load(threads, 0);
    qint64 total = 0;
    // Each entry goes to the thread with the least work so far. Weights 90, 60, 50 and 10 on two
    // threads give 90 to the first, 60 and 50 to the second, then 10 to the first: about 100
    // against 110.
    for (const ZipReader::Entry &e : std::as_const(entries)) {
        const auto lightest = std::min_element(load.begin(), load.end()) - load.begin();
        parts[lightest] << e.index;
        // The extra 1 gives empty entries and folders a weight too, so they are spread instead of
        // piling up on one thread.
        load[lightest] += e.size + e.compressedSize + 1; // decrypting and inflating
        total += e.size;
    }
    std::atomic<qint64> read {0};
    std::atomic<bool> failed {false};
    QStringList reasons(threads);
    const auto run = [&](int t) {
        ZipReader r;
        qint64 mine = 0;
        // One failure stops the other readers at their next block. The caller's isCancelled is
        // asked by thread 0 alone, so it need not be thread-safe.
        r.isCancelled = [&] { return failed.load() || (isCancelled && t == 0 && isCancelled()); };
        r.onRead = [&](qint64 bytes) {
            // A reader reports its running total, so only the growth is added to the shared count:
            // reports of 100 and then 250 add 100 and 150.
            read += bytes - mine;
            mine = bytes;
            // Only the committing thread tells the progress.
            if (t == 0 && onProgress && total > 0)
                onProgress(ParteEscrita + (1.0 - ParteEscrita) * double(read.load()) / double(total));
        };
        if (!r.open(temp, m_password) || !r.test(parts.at(t))) {
            reasons[t] = r.errorString();
            failed = true;
        }
    };
    std::vector<std::thread> others;
    for (int t = 1; t < threads; ++t)
        others.emplace_back(run, t);
    // The committing thread takes the first share itself; the joins must follow before reasons and
    // the captured locals are used or destroyed.
    run(0);
    for (std::thread &th : others)
        th.join();
    // Readers stopped by another's failure end with the cancel text, so it is skipped while
    // looking for the real cause. The comparison is by exact text and must match what the reader
    // says.
    for (const QString &r : std::as_const(reasons))
        if (!r.isEmpty() && r != QStringLiteral("Operação cancelada.")) {
            *reason = r;
            return false;
        }
    // Only cancel texts were found, so the stop was asked for by the caller.
    if (failed) {
        *reason = QStringLiteral("Operação cancelada.");
        return false;
    }
    return true;
}

// Can be called at any time, also twice. zip_discard frees the handle and its sources without
// writing, and the null check keeps a path whose archive is already placed from being touched.
void ZipWriter::discard()
{
    if (m_zip) {
        zip_discard(m_zip);
        m_zip = nullptr;
        QFile::remove(temporaryPath(m_path));
    }
    m_lock.unlock(true);
}

QStringList ZipWriter::removeAbandoned(const QString &folder, const QString &archivePattern)
{
    const QDir dir(folder);
    const QString parcial = QStringLiteral(".parcial");
    QStringList removed;
    // The second pattern catches names with something after ".parcial", which covers libzip's own
    // temporary files and the lock files.
    const QStringList names = dir.entryList({archivePattern + parcial, archivePattern + parcial + QStringLiteral(".*")},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        // Cuts the name after its last ".parcial", so "a.bkvx.parcial.Xy12" and "a.bkvx.parcial"
        // lead to the same lock.
        const QString owner = name.left(name.lastIndexOf(parcial) + parcial.size());
        // Lock files are left for the second loop, once the archives they guard have been dealt
        // with.
        if (name == owner + QLatin1String(LockSuffix))
            continue;
        // A writer still at work holds the lock of its archive.
        FileSystem::FileLock lock;
        if (!lock.tryLock(dir.filePath(owner + QLatin1String(LockSuffix))))
            continue;
        if (QFile::remove(dir.filePath(name)))
            removed << dir.filePath(name);
        // True only when the temporary archive itself is gone; one that could not be deleted is
        // still there.
        lock.unlock(!QFileInfo::exists(dir.filePath(owner)));
    }
    // Lock files whose archive is gone.
    for (const QString &name : dir.entryList({archivePattern + parcial + QLatin1String(LockSuffix)},
                                             QDir::Files | QDir::Hidden | QDir::System)) {
        FileSystem::FileLock lock;
        // A lock that cannot be taken belongs to a live writer and stays.
        if (lock.tryLock(dir.filePath(name)))
            lock.unlock(true);
    }
    return removed;
}
