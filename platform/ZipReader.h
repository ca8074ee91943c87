#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

struct zip;

// Reads a ZIP archive (libzip): its comment, its entries, an entry into memory or into a file.
// Every read goes to the entry's end, so its CRC is always checked. Entry names are decoded as
// UTF-8 when flagged or valid as such, otherwise in the DOS code page of Brazilian Windows
// (850), and use "/" between folders.
class ZipReader
{
public:
    enum Error {
        NoError,
        NotFound, // no such archive, or no such entry
        ReadFailed, // the file system refused a read
        Damaged, // not a ZIP archive, truncated, bad CRC
        WrongPassword, // no password, or not the archive's
        UnsafeEntry, // an absolute path, "..", a link
        WriteFailed, // extracting: the target could not be written
        Cancelled,
    };

    struct Entry
    {
        int index = -1;
        QString name; // "/" between folders; a folder ends with "/"
        bool directory = false;
        bool symlink = false;
        bool encrypted = false;
        qint64 size = 0;
        qint64 compressedSize = 0;
        quint32 crc = 0;
        QDateTime modified;
    };

    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    // Opens the archive; the password is used for every encrypted entry. A damaged central
    // directory (a truncated file) fails here.
    bool open(const QString &path, const QByteArray &password = QByteArray());
    void close();
    bool isOpen() const { return m_zip != nullptr; }

    // The archive comment as stored (8-bit).
    QByteArray comment() const;
    const QList<Entry> &entries() const { return m_entries; }
    // The entry of that name ("/" or "\" between folders), -1 when absent.
    int indexOf(const QString &name) const;

    // Whether the password opens the archive's encrypted entries (checked on a few of them:
    // the one-byte check of the traditional encryption lets a wrong password through one time
    // in 256). False with WrongPassword or another error.
    bool checkPassword();

    // The whole entry in memory, CRC checked. False with the error.
    bool read(int index, QByteArray *data);
    bool read(const QString &name, QByteArray *data);
    // Writes the entry to targetPath (its folders made), CRC checked; a failed extraction
    // leaves no file at targetPath.
    bool extract(int index, const QString &targetPath);
    // Extracts into folder under the entry's own name; an unsafe name is refused.
    bool extractInto(int index, const QString &folder, QString *written = nullptr);
    // Reads every entry through (CRC, password). onEntry, when set, is told each entry first.
    bool test(const std::function<void(const Entry &)> &onEntry = {});
    // The same for those entries only.
    bool test(const QList<int> &indexes);

    // Asked between blocks while reading; true stops with Cancelled.
    std::function<bool()> isCancelled;
    // Told the bytes of entry data read so far (bytesRead()) after each block.
    std::function<void(qint64 bytesRead)> onRead;
    // Bytes of entry data read, for progress across calls.
    qint64 bytesRead() const { return m_bytesRead; }

    Error error() const { return m_errorCode; }
    QString errorString() const { return m_error; }

    // A relative name that stays inside the folder it is extracted into: not empty, not
    // absolute (nor a drive), no "..", no control character.
    static bool isSafeName(const QString &name);

private:
    using Sink = std::function<bool(const char *, qint64)>;
    bool fail(Error code, const QString &message);
    bool readTo(int index, const Sink &sink);
    bool readTraditional(int index, const Sink &sink);
    bool failEntry(const Entry &e, int zipError, const QString &libzipText);
    Error classify(int zipError, bool encrypted) const;

    struct Storage
    {
        int method = 0;
        int encryption = 0;
        qint64 mtime = 0;
    };

    zip *m_zip = nullptr;
    QString m_path;
    QByteArray m_password;
    QList<Entry> m_entries;
    QList<Storage> m_storage;
    qint64 m_bytesRead = 0;
    Error m_errorCode = NoError;
    QString m_error;
};
