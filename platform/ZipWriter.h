#pragma once

#include "platform/FileSystem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

struct zip;

// Writes a new ZIP archive (libzip). The archive is built under a temporary name beside the
// target; commit() writes it, reads every entry back (CRC, and the password when one is set)
// and only then renames it into place, so a target never holds a half-written or unreadable
// archive. Entry names are UTF-8 and flagged as such when they are not plain ASCII.
//
//   ZipWriter zip;
//   zip.setPassword("segredo");          // traditional PKWARE encryption of every entry
//   zip.setCompressionLevel(1);          // fastest
//   if (!zip.open(arquivo) || !zip.addFile("bd/bd.db", origem) || !zip.commit())
//       fail(zip.errorString());
//
// The file callbacks run on the thread that calls commit().
class ZipWriter
{
public:
    ZipWriter();
    ~ZipWriter(); // discards an archive not committed
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // Starts a new archive that commit() places at path (replacing a file of that name).
    bool open(const QString &path);
    bool isOpen() const { return m_zip != nullptr; }
    QString path() const { return m_path; }

    // For the entries added after it; empty: no encryption.
    void setPassword(const QByteArray &password) { m_password = password; }
    // 0 stores; 1 (fastest) to 9 deflate. Applies to the entries added after it.
    void setCompressionLevel(int level) { m_level = level; }
    // 8-bit text of at most 65535 bytes.
    bool setComment(const QByteArray &comment);

    // The file is read when commit() writes the archive.
    bool addFile(const QString &entryName, const QString &sourcePath);
    bool addData(const QString &entryName, const QByteArray &data);
    // A folder entry ("name/").
    bool addDirectory(const QString &entryName);
    int entryCount() const { return m_entries; }

    // Called as an entry's data starts being written (file entries only).
    std::function<void(const QString &entryName, const QString &sourcePath)> onFileStarted;
    // Fraction 0..1 of the writing done.
    std::function<void(double fraction)> onProgress;
    // Asked now and then while writing; true stops it (the archive is then discarded).
    std::function<bool()> isCancelled;

    // Writes, verifies and places the archive. False (with the reason) leaves no file behind.
    bool commit();
    // Drops the archive being built.
    void discard();

    QString errorString() const { return m_error; }
    // The source file whose reading failed the last commit; empty when another cause failed it.
    QString failedFile() const { return m_failedFile; }
    QString failedEntry() const { return m_failedEntry; }

    // Where the archive is built before commit() places it.
    static QString temporaryPath(const QString &path);
    // Removes what writers killed before commit() left in folder for archives matching
    // archivePattern ("*.bkvx"): the temporary archives and libzip's own temporary files.
    // A writer still at work (in any process) keeps its files. Answers the files removed.
    static QStringList removeAbandoned(const QString &folder, const QString &archivePattern);
    static constexpr const char *LockSuffix = ".trava";

private:
    struct FileSource;
    friend struct FileSource;
    bool fail(const QString &message);
    bool configureEntry(qint64 index);
    bool addSource(const QString &entryName, void *source);
    bool verify(const QString &temp, QString *reason);

    zip *m_zip = nullptr;
    FileSystem::FileLock m_lock;
    QString m_path;
    QByteArray m_password;
    int m_level = 6;
    int m_entries = 0;
    QString m_error;
    QString m_failedFile;
    QString m_failedEntry;
};
