/*
 * Wraps Linux system calls for callers that hold QString paths. Failures come back as an errno
 * value, -1 or false, except from the two sync calls, which report nothing. Both rename operations
 * go through one raw renameat2 helper; its codes can be sorted with isUnsupported or turned into
 * Portuguese with errorText. The lock class keeps its state in a descriptor and the path it was
 * opened with.
 */
#include "platform/FileSystem.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif
#ifndef RENAME_EXCHANGE
#define RENAME_EXCHANGE (1 << 1)
#endif

namespace FileSystem {

namespace {

// The result is a temporary: its constData() is valid only within the full expression that makes
// the call, so don't store the pointer.
QByteArray nativo(const QString &path)
{
    return QFile::encodeName(path);
}

// Called through syscall: older C libraries have no wrapper for it.
int renameat2Raw(const QString &from, const QString &to, unsigned flags)
{
#ifdef SYS_renameat2
    if (::syscall(SYS_renameat2, AT_FDCWD, nativo(from).constData(), AT_FDCWD, nativo(to).constData(), flags) == 0)
        return 0;
    return errno;
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    Q_UNUSED(flags);
    // Same code as a kernel without the call gives, so callers need only one fallback path.
    return ENOSYS;
#endif
}

} // namespace

QString errorText(int errnum)
{
    switch (errnum) {
    case ENOSPC:
        return QStringLiteral("o disco está cheio (não há espaço livre)");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("a cota de disco do usuário se esgotou (não há espaço livre)");
#endif
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão de gravação");
    case EROFS:
        return QStringLiteral("o disco está protegido contra gravação");
    case ENOENT:
        return QStringLiteral("o arquivo ou a pasta não existe");
    case EXDEV:
        return QStringLiteral("as pastas estão em discos diferentes");
    case EBUSY:
        return QStringLiteral("a pasta está em uso");
    case EIO:
        return QStringLiteral("erro de leitura ou gravação no disco");
    default:
        return QString::fromLocal8Bit(std::strerror(errnum));
    }
}

bool isUnsupported(int errnum)
{
    // Written as comparisons because EOPNOTSUPP and ENOTSUP are the same number on Linux, which a
    // switch would reject as duplicate labels. Zero gives false, so a success passes straight
    // through renameNoReplace.
    return errnum == EINVAL || errnum == ENOSYS || errnum == EOPNOTSUPP || errnum == ENOTSUP;
}

int exchange(const QString &a, const QString &b)
{
    return renameat2Raw(a, b, RENAME_EXCHANGE);
}

int renameNoReplace(const QString &from, const QString &to)
{
    const int r = renameat2Raw(from, to, RENAME_NOREPLACE);
    if (!isUnsupported(r))
        return r;
    // Without the flag: a check, then the rename (no other writer works in these folders).
    struct stat st;
    // lstat rather than stat: a symbolic link whose target is gone still occupies the name and
    // must count as existing.
    if (::lstat(nativo(to).constData(), &st) == 0)
        return EEXIST;
    return ::rename(nativo(from).constData(), nativo(to).constData()) == 0 ? 0 : errno;
}

void syncFolder(const QString &path)
{
    const int fd = ::open(nativo(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void syncFileSystem(const QString &path)
{
    const int fd = ::open(nativo(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

qint64 freeBytes(const QString &path)
{
    struct statvfs s;
    if (::statvfs(nativo(path).constData(), &s) != 0)
        return -1;
    // Blocks open to unprivileged users times the fragment size: 1000 blocks of 4096 bytes give
    // 4096000. The cast comes first so the product is computed in 64 bits.
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

bool sameFileSystem(const QString &a, const QString &b)
{
    struct stat sa;
    struct stat sb;
    // False also when either path can't be examined, so it doesn't prove that the file systems
    // differ.
    return ::stat(nativo(a).constData(), &sa) == 0 && ::stat(nativo(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

bool isWritableFolder(const QString &folder)
{
    return ::access(nativo(folder).constData(), W_OK | X_OK) == 0;
}

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::tryLock(const QString &path)
{
    // A lock already held is given up first, even if the new attempt then fails.
    unlock();
    // O_CLOEXEC matters here: a program started meanwhile would inherit the descriptor and keep
    // the lock alive after this process ended.
    const int fd = ::open(nativo(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

void FileLock::unlock(bool removeFile)
{
    if (m_fd < 0)
        return;
    // Removed while still held, so nobody takes a lock on a name about to vanish.
    if (removeFile)
        ::unlink(nativo(m_path).constData());
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    // Marks the object as holding nothing, so a second unlock or the destructor returns at once.
    m_fd = -1;
    m_path.clear();
}

} // namespace FileSystem
