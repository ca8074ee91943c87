#pragma once

#include <QString>

// Small file-system operations the ordinary Qt calls do not give: the two-folder exchange in
// one step, a rename that never replaces, a lock held by an open file, the free room of a
// file system and the system's error numbers told in Portuguese.
namespace FileSystem {

// The text for an errno value; a full disk and an exceeded quota are named as such.
QString errorText(int errnum);

// Exchanges two existing paths in one step (renameat2 with RENAME_EXCHANGE): either both have
// changed places or neither has. 0, or the errno; EINVAL, ENOSYS or EOPNOTSUPP where the file
// system cannot do it (isUnsupported).
int exchange(const QString &a, const QString &b);
bool isUnsupported(int errnum);
// Renames from to a path that must not exist (EEXIST when it does). 0 or the errno.
int renameNoReplace(const QString &from, const QString &to);
// Makes a folder's entries (a rename, a new file) reach the disk.
void syncFolder(const QString &path);
// Makes everything written on the file system of path reach the disk (one call for a whole
// unpacked tree).
void syncFileSystem(const QString &path);

// Bytes the user may still write on the file system of path; -1 when unknown.
qint64 freeBytes(const QString &path);
// Whether both paths lie on one file system (both must exist).
bool sameFileSystem(const QString &a, const QString &b);
// Whether this process may create entries in folder.
bool isWritableFolder(const QString &folder);

// An exclusive lock on a file (created when missing), held while the object lives or until
// unlock(); another process's tryLock on the same file fails meanwhile. Any process can tell
// an abandoned lock file (its owner gone) from a live one.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool tryLock(const QString &path);
    // Releases the lock; with removeFile the lock file goes too.
    void unlock(bool removeFile = false);
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    QString m_path;
};

} // namespace FileSystem
