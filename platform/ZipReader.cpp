#include "platform/ZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace {

constexpr qint64 TamanhoBloco = 256 * 1024;
// Encrypted entries whose password check is tried before an entry that fails to inflate is
// called damaged rather than opened with a wrong password.
constexpr int ConferenciasSenha = 16;

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

// Names written without the UTF-8 flag by Windows archivers are in the DOS code page.
QString fromCp850(const QByteArray &bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP850");
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QByteArray in = bytes;
    QByteArray out(in.size() * 4 + 4, '\0');
    char *src = in.data();
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == size_t(-1))
        return QString::fromLatin1(bytes);
    return QString::fromUtf8(out.constData(), out.size() - qsizetype(dstLeft));
}

QString decodeName(zip_t *za, zip_uint64_t index)
{
    const char *raw = zip_get_name(za, index, ZIP_FL_ENC_RAW);
    if (!raw)
        return QString();
    const QByteArray bytes(raw);
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    // Strict reading converts an unflagged name from CP437; an unchanged name was flagged UTF-8.
    const char *strict = zip_get_name(za, index, ZIP_FL_ENC_STRICT);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(bytes);
    if ((strict && std::strcmp(strict, raw) == 0) || !utf8.hasError())
        return asUtf8;
    return fromCp850(bytes);
}

} // namespace

ZipReader::ZipReader() = default;

ZipReader::~ZipReader()
{
    close();
}

bool ZipReader::fail(Error code, const QString &message)
{
    m_errorCode = code;
    m_error = message;
    return false;
}

bool ZipReader::isSafeName(const QString &name)
{
    const QString n = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')))
        return false;
    if (n.size() >= 2 && n.at(1) == QLatin1Char(':'))
        return false;
    for (QChar c : n)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    const QStringList parts = n.split(QLatin1Char('/'));
    for (const QString &p : parts)
        if (p == QLatin1String(".."))
            return false;
    return true;
}

bool ZipReader::open(const QString &path, const QByteArray &password)
{
    close();
    m_errorCode = NoError;
    m_error.clear();
    m_bytesRead = 0;
    m_path = path;
    m_password = password;
    if (!QFileInfo(path).isFile())
        return fail(NotFound, QStringLiteral("Arquivo não encontrado: %1").arg(path));
    int code = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const QString msg = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        if (code == ZIP_ER_OPEN || code == ZIP_ER_READ)
            return fail(ReadFailed, QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(path, msg));
        return fail(Damaged, QStringLiteral("O arquivo \"%1\" está danificado ou não é um arquivo compactado (%2).")
                                 .arg(QFileInfo(path).fileName(), msg));
    }
    if (!password.isEmpty())
        zip_set_default_password(m_zip, password.constData());
    const zip_int64_t n = zip_get_num_entries(m_zip, 0);
    m_entries.reserve(int(qMax<zip_int64_t>(0, n)));
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &st) != 0) {
            const QString msg = QString::fromLocal8Bit(zip_strerror(m_zip));
            close();
            return fail(Damaged, QStringLiteral("O arquivo \"%1\" está danificado (%2).").arg(path, msg));
        }
        Entry e;
        e.index = int(i);
        e.name = decodeName(m_zip, zip_uint64_t(i)).replace(QLatin1Char('\\'), QLatin1Char('/'));
        e.directory = e.name.endsWith(QLatin1Char('/'));
        e.encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        e.size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
        if (st.valid & ZIP_STAT_MTIME)
            e.modified = QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(m_zip, zip_uint64_t(i), 0, &opsys, &attributes) == 0
            && opsys == ZIP_OPSYS_UNIX)
            e.symlink = ((attributes >> 16) & S_IFMT) == S_IFLNK;
        m_entries.append(e);
    }
    return true;
}

void ZipReader::close()
{
    if (m_zip) {
        zip_discard(m_zip);
        m_zip = nullptr;
    }
    m_entries.clear();
}

QByteArray ZipReader::comment() const
{
    if (!m_zip)
        return QByteArray();
    int len = 0;
    const char *c = zip_get_archive_comment(m_zip, &len, ZIP_FL_ENC_RAW);
    return c ? QByteArray(c, len) : QByteArray();
}

int ZipReader::indexOf(const QString &name) const
{
    const QString n = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const Entry &e : m_entries)
        if (e.name == n)
            return e.index;
    return -1;
}

ZipReader::Error ZipReader::classify(int zipError, bool encrypted) const
{
    switch (zipError) {
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_NOPASSWD:
        return WrongPassword;
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return ReadFailed;
    case ZIP_ER_CANCELLED:
        return Cancelled;
    case ZIP_ER_CRC:
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_ZLIB:
        // The traditional encryption checks one byte of the password: a wrong one gets past it
        // now and then and only shows as data that does not inflate.
        return encrypted ? WrongPassword : Damaged;
    default:
        return Damaged;
    }
}

bool ZipReader::checkPassword()
{
    if (!m_zip)
        return fail(NotFound, QStringLiteral("O arquivo compactado não está aberto."));
    int tried = 0;
    for (const Entry &e : std::as_const(m_entries)) {
        if (!e.encrypted || e.directory)
            continue;
        zip_file_t *f = zip_fopen_index(m_zip, zip_uint64_t(e.index), 0);
        if (!f) {
            const int code = zip_error_code_zip(zip_get_error(m_zip));
            const Error kind = classify(code, false);
            if (kind == WrongPassword)
                return fail(WrongPassword, m_password.isEmpty()
                                               ? QStringLiteral("O arquivo compactado pede uma senha.")
                                               : QStringLiteral("A senha do arquivo compactado está incorreta."));
            return fail(kind, QStringLiteral("Não foi possível abrir \"%1\": %2")
                                  .arg(e.name, QString::fromLocal8Bit(zip_strerror(m_zip))));
        }
        zip_fclose(f);
        if (++tried >= ConferenciasSenha)
            break;
    }
    return true;
}

bool ZipReader::readTo(int index, const std::function<bool(const char *, qint64)> &sink)
{
    if (!m_zip)
        return fail(NotFound, QStringLiteral("O arquivo compactado não está aberto."));
    if (index < 0 || index >= m_entries.size())
        return fail(NotFound, QStringLiteral("Item não encontrado no arquivo compactado."));
    const Entry &e = m_entries.at(index);
    const auto failed = [&](int code, const QString &libzipText) {
        Error kind = classify(code, e.encrypted);
        if (kind == WrongPassword && code != ZIP_ER_WRONGPASSWD && code != ZIP_ER_NOPASSWD) {
            // Data that does not inflate: a wrong password when other entries say so, damage
            // when several others pass the check, either when too few can tell.
            int others = 0;
            for (const Entry &o : std::as_const(m_entries)) {
                if (o.index == e.index || !o.encrypted || o.directory)
                    continue;
                zip_file_t *f = zip_fopen_index(m_zip, zip_uint64_t(o.index), 0);
                if (!f)
                    return fail(WrongPassword, QStringLiteral("A senha do arquivo compactado está incorreta."));
                zip_fclose(f);
                if (++others >= 2)
                    return fail(Damaged, QStringLiteral("O item \"%1\" do arquivo compactado está danificado (%2).")
                                             .arg(e.name, libzipText));
            }
            return fail(WrongPassword,
                        QStringLiteral("A senha do arquivo compactado está incorreta, ou o item \"%1\" está danificado.")
                            .arg(e.name));
        }
        switch (kind) {
        case WrongPassword:
            return fail(kind, m_password.isEmpty() ? QStringLiteral("O arquivo compactado pede uma senha.")
                                                   : QStringLiteral("A senha do arquivo compactado está incorreta."));
        case Cancelled:
            return fail(kind, QStringLiteral("Operação cancelada."));
        case ReadFailed:
            return fail(kind, QStringLiteral("Não foi possível ler \"%1\": %2").arg(e.name, libzipText));
        default:
            return fail(kind,
                        QStringLiteral("O item \"%1\" do arquivo compactado está danificado (%2).").arg(e.name, libzipText));
        }
    };
    zip_file_t *f = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!f)
        return failed(zip_error_code_zip(zip_get_error(m_zip)), QString::fromLocal8Bit(zip_strerror(m_zip)));
    std::unique_ptr<char[]> buffer(new char[TamanhoBloco]);
    qint64 total = 0;
    for (;;) {
        if (isCancelled && isCancelled()) {
            zip_fclose(f);
            return fail(Cancelled, QStringLiteral("Operação cancelada."));
        }
        const zip_int64_t n = zip_fread(f, buffer.get(), zip_uint64_t(TamanhoBloco));
        if (n < 0) {
            const int code = zip_error_code_zip(zip_file_get_error(f));
            const QString text = QString::fromLocal8Bit(zip_file_strerror(f));
            zip_fclose(f);
            return failed(code, text);
        }
        if (n == 0)
            break;
        total += n;
        m_bytesRead += n;
        if (!sink(buffer.get(), n)) {
            zip_fclose(f);
            return false;
        }
    }
    const int rc = zip_fclose(f);
    if (rc != 0)
        return failed(rc, QString());
    if (total != e.size)
        return failed(ZIP_ER_INCONS, QStringLiteral("tamanho diferente do registrado"));
    return true;
}

bool ZipReader::read(int index, QByteArray *data)
{
    QByteArray out;
    if (index >= 0 && index < m_entries.size())
        out.reserve(qsizetype(m_entries.at(index).size));
    if (!readTo(index, [&](const char *p, qint64 n) {
            out.append(p, qsizetype(n));
            return true;
        }))
        return false;
    if (data)
        *data = std::move(out);
    return true;
}

bool ZipReader::read(const QString &name, QByteArray *data)
{
    const int index = indexOf(name);
    if (index < 0)
        return fail(NotFound, QStringLiteral("\"%1\" não existe no arquivo compactado.").arg(name));
    return read(index, data);
}

bool ZipReader::extract(int index, const QString &targetPath)
{
    const QFileInfo target(targetPath);
    if (!QDir().mkpath(target.absolutePath()))
        return fail(WriteFailed, QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(target.absolutePath()));
    // Written beside the target and renamed once complete and checked.
    QFile out(targetPath + QStringLiteral(".parcial"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(WriteFailed, QStringLiteral("Não foi possível gravar \"%1\": %2").arg(targetPath, out.errorString()));
    const bool ok = readTo(index, [&](const char *p, qint64 n) {
        if (out.write(p, n) == n)
            return true;
        return fail(WriteFailed, QStringLiteral("Não foi possível gravar \"%1\": %2").arg(targetPath, out.errorString()));
    });
    if (ok && m_entries.at(index).modified.isValid())
        out.setFileTime(m_entries.at(index).modified, QFileDevice::FileModificationTime);
    out.close();
    if (!ok || out.error() != QFileDevice::NoError) {
        if (ok)
            fail(WriteFailed, QStringLiteral("Não foi possível gravar \"%1\": %2").arg(targetPath, out.errorString()));
        out.remove();
        return false;
    }
    if (::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(targetPath).constData()) != 0) {
        const QString msg = QString::fromLocal8Bit(std::strerror(errno));
        out.remove();
        return fail(WriteFailed, QStringLiteral("Não foi possível gravar \"%1\": %2").arg(targetPath, msg));
    }
    return true;
}

bool ZipReader::extractInto(int index, const QString &folder, QString *written)
{
    if (index < 0 || index >= m_entries.size())
        return fail(NotFound, QStringLiteral("Item não encontrado no arquivo compactado."));
    const Entry &e = m_entries.at(index);
    if (!isSafeName(e.name) || e.symlink)
        return fail(UnsafeEntry, QStringLiteral("O item \"%1\" do arquivo compactado aponta para fora da pasta de "
                                                "destino e foi recusado.")
                                     .arg(e.name));
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString target = QDir::cleanPath(base + QLatin1Char('/') + e.name);
    if (!target.startsWith(base + QLatin1Char('/')))
        return fail(UnsafeEntry, QStringLiteral("O item \"%1\" do arquivo compactado aponta para fora da pasta de "
                                                "destino e foi recusado.")
                                     .arg(e.name));
    if (written)
        *written = target;
    if (e.directory) {
        if (!QDir().mkpath(target))
            return fail(WriteFailed, QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(target));
        return true;
    }
    return extract(index, target);
}

bool ZipReader::test(const std::function<void(const Entry &)> &onEntry)
{
    if (!m_zip)
        return fail(NotFound, QStringLiteral("O arquivo compactado não está aberto."));
    for (const Entry &e : std::as_const(m_entries)) {
        if (onEntry)
            onEntry(e);
        if (e.directory)
            continue;
        if (!readTo(e.index, [](const char *, qint64) { return true; }))
            return false;
    }
    return true;
}
