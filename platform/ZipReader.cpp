/*
 * Lists the entries of a zip archive through libzip and streams their content to a callback, to
 * memory or to disk. open() must succeed first: it fills two lists in step, one with what callers
 * see of an entry and one with how it is stored, both indexed by libzip's own entry number. The
 * reading methods end in readTo(), which lets libzip decode an entry or hands it to a decrypting
 * and inflating loop of its own. Failures pass through fail(), which keeps a code and a message
 * for the caller, while failEntry() first decides whether bad data means a wrong password or
 * damage.
 */
#include "platform/ZipReader.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iconv.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

namespace {

// Reading and inflating work in blocks of this size, so their buffers do not grow with the entry;
// cancelling is asked about once per block read.
constexpr qint64 TamanhoBloco = 256 * 1024;
// Encrypted entries whose password check is tried before an entry that fails to inflate is
// called damaged rather than opened with a wrong password.
constexpr int ConferenciasSenha = 16;

// The cast matters where char is signed: bytes from 0x80 up would compare as negative and pass for
// ASCII.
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
    // The target encoding comes first in this call. Without the code page, Latin-1 stands in, as
    // it gives one character for whatever byte it meets.
    iconv_t cd = iconv_open("UTF-8", "CP850");
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QByteArray in = bytes;
    // UTF-8 needs at most four bytes per character, so the output cannot run out. The single byte
    // 0x82 ("é") gets 8 bytes of room, uses 2 and leaves dstLeft at 6, so 2 bytes are read back.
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

// Tries the encodings from the surest to the least sure: plain ASCII, flagged UTF-8, unflagged
// bytes that happen to be valid UTF-8, then the DOS code page. A name libzip cannot give becomes
// empty.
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
    // The decoder does its work when the result is turned into a QString, so hasError() means
    // something only after this line.
    const QString asUtf8 = utf8.decode(bytes);
    if ((strict && std::strcmp(strict, raw) == 0) || !utf8.hasError())
        return asUtf8;
    return fromCp850(bytes);
}

// The traditional PKWARE encryption's three keys, stepped through the CRC table inline.
class ZipCryptoKeys
{
public:
    // These bytes stand before the data of each entry encrypted this way and must be decrypted
    // first, since they step the keys too.
    static constexpr int HeaderSize = 12;
    // The password is mixed in byte by byte, which leaves the keys ready for the start of one
    // entry. Each entry needs a fresh object.
    explicit ZipCryptoKeys(const QByteArray &password)
        : m_table(get_crc_table())
    {
        for (char c : password)
            update(uchar(c));
    }
    // Works in place. The keys carry over from call to call, so the blocks of an entry must come
    // in order and without gaps.
    void decrypt(uchar *p, size_t n)
    {
        for (size_t i = 0; i < n; ++i) {
            // With t held to 16 bits the product is at most 65535 * 65534, which still fits 32
            // unsigned bits.
            const quint32 t = (m_k2 | 2) & 0xFFFF;
            const uchar c = uchar(p[i] ^ uchar((t * (t ^ 1)) >> 8));
            // The keys are stepped with the decrypted byte, not the one read.
            update(c);
            p[i] = c;
        }
    }

private:
    // The order is part of the cipher: the second key takes the new first one, and the third the
    // new second one. The arithmetic is meant to wrap at 32 bits.
    void update(uchar c)
    {
        m_k0 = quint32(m_table[(m_k0 ^ c) & 0xFF]) ^ (m_k0 >> 8);
        m_k1 = (m_k1 + (m_k0 & 0xFF)) * 134775813u + 1;
        m_k2 = quint32(m_table[(m_k2 ^ (m_k1 >> 24)) & 0xFF]) ^ (m_k2 >> 8);
    }
    // Belongs to zlib and is not freed here.
    const z_crc_t *m_table;
    quint32 m_k0 = 0x12345678u;
    quint32 m_k1 = 0x23456789u;
    quint32 m_k2 = 0x34567890u;
};

} // namespace

ZipReader::ZipReader() = default;

ZipReader::~ZipReader()
{
    close();
}

// Returns false so that callers can report and leave in one statement. A later failure replaces an
// earlier one, and a successful read does not clear it; open() does.
bool ZipReader::fail(Error code, const QString &message)
{
    m_errorCode = code;
    m_error = message;
    return false;
}

// Judges the text of the name alone, with backslashes read as slashes. "a\..\b", "/a" and "C:x"
// are refused, while "a/..b" passes because only a whole part equal to ".." counts. The empty last
// part of a folder name such as "a/" is accepted.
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

// Closes the archive opened before, so entry numbers and lists from it no longer apply. The
// password is not checked here; checkPassword() or the first read does that.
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
    // The consistency flag makes libzip compare the archive's directory with the headers of the
    // entries and refuse an archive where they disagree.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_zip) {
        // A failed zip_open() leaves only a number, so a temporary error object turns it into
        // text. The text belongs to that object and is copied before it is released.
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const QString msg = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        if (code == ZIP_ER_OPEN || code == ZIP_ER_READ)
            return fail(ReadFailed, QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(path, msg));
        return fail(Damaged, QStringLiteral("O arquivo \"%1\" está danificado ou não é um arquivo compactado (%2).")
                                 .arg(QFileInfo(path).fileName(), msg));
    }
    // Without a default password libzip answers ZIP_ER_NOPASSWD for an encrypted entry, which
    // classify() counts as a password problem.
    if (!password.isEmpty())
        zip_set_default_password(m_zip, password.constData());
    const zip_int64_t n = zip_get_num_entries(m_zip, 0);
    m_entries.reserve(int(qMax<zip_int64_t>(0, n)));
    m_storage.reserve(int(qMax<zip_int64_t>(0, n)));
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &st) != 0) {
            // The text belongs to the archive and has to be copied before close() frees it.
            const QString msg = QString::fromLocal8Bit(zip_strerror(m_zip));
            close();
            return fail(Damaged, QStringLiteral("O arquivo \"%1\" está danificado (%2).").arg(path, msg));
        }
        Entry e;
        // Each round adds one item to both lists or gives up altogether, so this number is also
        // the position in m_entries and m_storage. Skipping an entry here would shift those that
        // follow.
        e.index = int(i);
        // Stored with forward slashes, the form indexOf() gives the name it looks for; a slash at
        // the end marks a folder.
        e.name = decodeName(m_zip, zip_uint64_t(i)).replace(QLatin1Char('\\'), QLatin1Char('/'));
        e.directory = e.name.endsWith(QLatin1Char('/'));
        e.encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        // A field counts only when its bit in "valid" says that libzip filled it in.
        e.size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
        if (st.valid & ZIP_STAT_CRC)
            e.crc = st.crc;
        if (st.valid & ZIP_STAT_MTIME)
            e.modified = QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
        // An unknown method or encryption is kept as -1, which matches none of the tests in
        // readTo(), so such an entry goes through libzip.
        m_storage.append({(st.valid & ZIP_STAT_COMP_METHOD) ? int(st.comp_method) : -1,
                          (st.valid & ZIP_STAT_ENCRYPTION_METHOD) ? int(st.encryption_method) : -1,
                          (st.valid & ZIP_STAT_MTIME) ? qint64(st.mtime) : 0});
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, whose
        // type bits 0xA000 mean a symbolic link. On other systems those bits have no such meaning.
        if (zip_file_get_external_attributes(m_zip, zip_uint64_t(i), 0, &opsys, &attributes) == 0
            && opsys == ZIP_OPSYS_UNIX)
            e.symlink = ((attributes >> 16) & S_IFMT) == S_IFLNK;
        m_entries.append(e);
    }
    return true;
}

// May be called repeatedly. The archive is dropped without writing anything, and the last error
// stays, so a failing open() can close first and report afterwards.
void ZipReader::close()
{
    if (m_zip) {
        zip_discard(m_zip);
        m_zip = nullptr;
    }
    m_entries.clear();
    m_storage.clear();
}

// Gives the bytes as stored, leaving the decoding to the caller. An empty result means no comment
// or no open archive.
QByteArray ZipReader::comment() const
{
    if (!m_zip)
        return QByteArray();
    int len = 0;
    const char *c = zip_get_archive_comment(m_zip, &len, ZIP_FL_ENC_RAW);
    return c ? QByteArray(c, len) : QByteArray();
}

// Compares case exactly and takes the first of several entries with the same name.
int ZipReader::indexOf(const QString &name) const
{
    const QString n = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const Entry &e : m_entries)
        if (e.name == n)
            return e.index;
    return -1;
}

// Whether the entry is encrypted changes the answer only for data that fails its checks. Codes not
// named here, such as ZIP_ER_INCONS and ZIP_ER_EOF, count as damage.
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

// Opening an encrypted entry is enough for libzip to test the password, so no content is read.
// Several entries are tried because a wrong password can pass the short check of one by chance. An
// archive with no encrypted entries passes.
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
            // Told as not encrypted, so that only libzip's own password codes are reported as a
            // wrong password here.
            const Error kind = classify(code, false);
            if (kind == WrongPassword)
                return fail(WrongPassword, m_password.isEmpty()
                                               ? QStringLiteral("O arquivo compactado pede uma senha.")
                                               : QStringLiteral("A senha do arquivo compactado está incorreta."));
            return fail(kind, QStringLiteral("Não foi possível abrir \"%1\": %2")
                                  .arg(e.name, QString::fromLocal8Bit(zip_strerror(m_zip))));
        }
        zip_fclose(f);
        // With 40 encrypted entries, the loop ends after 16 have opened.
        if (++tried >= ConferenciasSenha)
            break;
    }
    return true;
}

// Callers pass the code and a copy of the text, because opening other entries below replaces the
// archive's own error.
bool ZipReader::failEntry(const Entry &e, int code, const QString &libzipText)
{
    Error kind = classify(code, e.encrypted);
    if (kind == WrongPassword && code != ZIP_ER_WRONGPASSWD && code != ZIP_ER_NOPASSWD) {
        // Data that does not inflate: a wrong password when other entries say so, damage when
        // several others pass the check, either when too few can tell.
        int others = 0;
        // With three encrypted entries of which one fails its CRC, two others that open make it
        // damage. With just one other, the count stops at 1 and the message names both causes.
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
        return fail(kind, QStringLiteral("O item \"%1\" do arquivo compactado está danificado (%2).").arg(e.name, libzipText));
    }
}

// The sink gets each block as it is decoded, before the size and CRC of the whole are known. What
// it received counts only if this returns true. The block is valid only during the call.
bool ZipReader::readTo(int index, const Sink &sink)
{
    if (!m_zip)
        return fail(NotFound, QStringLiteral("O arquivo compactado não está aberto."));
    if (index < 0 || index >= m_entries.size())
        return fail(NotFound, QStringLiteral("Item não encontrado no arquivo compactado."));
    const Entry &e = m_entries.at(index);
    const Storage &s = m_storage.at(index);
    // libzip decrypts the traditional encryption a byte per call into zlib: our own loop is
    // several times faster, and reading back every backup depends on it.
    if (s.encryption == ZIP_EM_TRAD_PKWARE && !m_password.isEmpty()
        && (s.method == ZIP_CM_DEFLATE || s.method == ZIP_CM_STORE))
        return readTraditional(index, sink);
    // libzip decrypts and inflates what is left, and compares the CRC itself when the data ends; a
    // mismatch arrives as a negative count.
    zip_file_t *f = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!f)
        return failEntry(e, zip_error_code_zip(zip_get_error(m_zip)), QString::fromLocal8Bit(zip_strerror(m_zip)));
    std::unique_ptr<char[]> buffer(new char[TamanhoBloco]);
    qint64 total = 0;
    for (;;) {
        if (isCancelled && isCancelled()) {
            zip_fclose(f);
            return fail(Cancelled, QStringLiteral("Operação cancelada."));
        }
        const zip_int64_t n = zip_fread(f, buffer.get(), zip_uint64_t(TamanhoBloco));
        if (n < 0) {
            // The code and text live in the open entry, so they are taken before it is closed.
            const int code = zip_error_code_zip(zip_file_get_error(f));
            const QString text = QString::fromLocal8Bit(zip_file_strerror(f));
            zip_fclose(f);
            return failEntry(e, code, text);
        }
        if (n == 0)
            break;
        total += n;
        // Runs on over all entries since open(), so onRead can show progress for a whole archive.
        m_bytesRead += n;
        if (onRead)
            onRead(m_bytesRead);
        // No fail() here: a sink that stops the reading sets its own reason, as the one in
        // extract() does.
        if (!sink(buffer.get(), n)) {
            zip_fclose(f);
            return false;
        }
    }
    const int rc = zip_fclose(f);
    if (rc != 0)
        return failEntry(e, rc, QString());
    if (total != e.size)
        return failEntry(e, ZIP_ER_INCONS, QStringLiteral("tamanho diferente do registrado"));
    return true;
}

// Relies on readTo() for a valid index, a password and a stored or deflated entry. The data comes
// from libzip still encrypted and compressed, so decrypting, inflating and checking the CRC are
// all done here.
bool ZipReader::readTraditional(int index, const Sink &sink)
{
    const Entry &e = m_entries.at(index);
    const Storage &s = m_storage.at(index);
    zip_file_t *f = zip_fopen_index(m_zip, zip_uint64_t(index), ZIP_FL_ENCRYPTED);
    if (!f)
        return failEntry(e, zip_error_code_zip(zip_get_error(m_zip)), QString::fromLocal8Bit(zip_strerror(m_zip)));
    // Closes the entry on each of the many ways out below.
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> guard(f, zip_fclose);
    // zip_fread() may give less than asked, so this repeats until the block is full. A short count
    // therefore means the end of the data, and -1 an error.
    const auto readRaw = [&](uchar *to, qint64 want) -> qint64 {
        qint64 got = 0;
        while (got < want) {
            const zip_int64_t n = zip_fread(f, to + got, zip_uint64_t(want - got));
            if (n < 0)
                return -1;
            if (n == 0)
                break;
            got += n;
        }
        return got;
    };

    ZipCryptoKeys keys(m_password);
    uchar header[ZipCryptoKeys::HeaderSize];
    if (readRaw(header, sizeof header) != qint64(sizeof header))
        return failEntry(e, ZIP_ER_EOF, QStringLiteral("fim inesperado dos dados"));
    // All twelve bytes are decrypted although only the last is looked at, as the keys must have
    // passed them before the data.
    keys.decrypt(header, sizeof header);
    // The last byte of the header checks the password: the high byte of the CRC, or of the DOS
    // time when the sizes follow the data.
    struct tm t;
    const time_t mtime = time_t(s.mtime);
    localtime_r(&mtime, &t);
    // Rebuilds the high byte of the DOS time, five bits of hour and the top three of the minute:
    // 14:35 gives 112 | 4 = 116. Local time is used because DOS times have no zone.
    const uchar timeCheck = uchar((t.tm_hour << 3) | (t.tm_min >> 3));
    const uchar check = header[sizeof header - 1];
    // Either value is accepted, since the entry's flag for the form in use is not consulted. For a
    // CRC of 0xA1B2C3D4 the first is 0xA1.
    if (check != uchar(e.crc >> 24) && check != timeCheck)
        return failEntry(e, ZIP_ER_WRONGPASSWD, QString());

    const bool deflated = s.method == ZIP_CM_DEFLATE;
    z_stream z = {};
    // Negative window bits select bare deflate data, as zip entries carry no zlib header.
    if (deflated && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return failEntry(e, ZIP_ER_ZLIB, QStringLiteral("zlib"));
    // Holds null for a stored entry, so inflateEnd() is not called on a stream that was never set
    // up.
    std::unique_ptr<z_stream, void (*)(z_stream *)> zGuard(deflated ? &z : nullptr,
                                                           [](z_stream *p) { inflateEnd(p); });
    std::unique_ptr<uchar[]> in(new uchar[TamanhoBloco]);
    std::unique_ptr<uchar[]> out(new uchar[TamanhoBloco]);
    qint64 total = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    // Stored data has no end mark of its own; it ends with the input.
    bool ended = !deflated;
    // The CRC covers the plain content, so it is updated here, after decrypting and inflating, and
    // before the sink sees the block.
    const auto deliver = [&](const uchar *p, qint64 n) {
        crc = crc32_z(crc, p, size_t(n));
        total += n;
        m_bytesRead += n;
        if (onRead)
            onRead(m_bytesRead);
        return sink(reinterpret_cast<const char *>(p), n);
    };
    for (;;) {
        if (isCancelled && isCancelled())
            return fail(Cancelled, QStringLiteral("Operação cancelada."));
        const qint64 n = readRaw(in.get(), TamanhoBloco);
        if (n < 0)
            return failEntry(e, zip_error_code_zip(zip_file_get_error(f)), QString::fromLocal8Bit(zip_file_strerror(f)));
        if (n == 0)
            break;
        keys.decrypt(in.get(), size_t(n));
        if (!deflated) {
            if (!deliver(in.get(), n))
                return false;
            continue;
        }
        z.next_in = in.get();
        z.avail_in = uInt(n);
        // One block of input may inflate to many blocks of output, hence the inner loop. Bytes
        // after the end of the deflate stream are not inflated.
        while (z.avail_in > 0 && !ended) {
            z.next_out = out.get();
            z.avail_out = uInt(TamanhoBloco);
            const int rc = inflate(&z, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that zlib could not go on with what it had, so it is not
            // treated as bad data.
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return failEntry(e, ZIP_ER_COMPRESSED_DATA, QStringLiteral("dados compactados inválidos"));
            const qint64 produced = TamanhoBloco - qint64(z.avail_out);
            if (produced > 0 && !deliver(out.get(), produced))
                return false;
            ended = rc == Z_STREAM_END;
            // Without this an input that makes no progress would keep the loop turning.
            if (rc == Z_BUF_ERROR && produced == 0)
                break;
        }
    }
    // Output still held back by zlib once the input ended.
    while (deflated && !ended) {
        // Needed when the last input was used up just as the output block filled. Each round must
        // deliver something or reach the end of the stream; otherwise the data was cut short.
        z.next_out = out.get();
        z.avail_out = uInt(TamanhoBloco);
        const int rc = inflate(&z, Z_FINISH);
        const qint64 produced = TamanhoBloco - qint64(z.avail_out);
        if (produced > 0 && !deliver(out.get(), produced))
            return false;
        if (rc == Z_STREAM_END)
            ended = true;
        else if (produced == 0)
            return failEntry(e, ZIP_ER_COMPRESSED_DATA, QStringLiteral("dados compactados incompletos"));
    }
    if (total != e.size)
        return failEntry(e, ZIP_ER_INCONS, QStringLiteral("tamanho diferente do registrado"));
    // For an encrypted entry a wrong CRC can also come from a wrong password, so failEntry() tries
    // other entries before it decides.
    if (quint32(crc) != e.crc)
        return failEntry(e, ZIP_ER_CRC, QStringLiteral("CRC"));
    return true;
}

// The caller's array is replaced only after all checks passed and is left alone on failure. With a
// null pointer the entry is still read and checked.
bool ZipReader::read(int index, QByteArray *data)
{
    QByteArray out;
    // The test protects only the lookup of the size; a bad index is reported by readTo().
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

// The target gets its new content only at the final rename. A failure before that removes the
// partial file and leaves an older target as it was.
bool ZipReader::extract(int index, const QString &targetPath)
{
    const QFileInfo target(targetPath);
    if (!QDir().mkpath(target.absolutePath()))
        return fail(WriteFailed, QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(target.absolutePath()));
    // Written beside the target and renamed once complete and checked. Written unbuffered, so
    // the system's own reason of a failed write (a full disk) is the one told.
    const QString partial = targetPath + QStringLiteral(".parcial");
    const QByteArray partialName = QFile::encodeName(partial);
    const auto writeFailed = [&](int errnum) {
        return fail(
            WriteFailed,
            QStringLiteral("Não foi possível gravar \"%1\": %2").arg(targetPath, FileSystem::errorText(errnum)));
    };
    // Leftovers of an interrupted run are truncated. The leading colons reach the system call
    // instead of the method of the same name.
    const int fd = ::open(partialName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return writeFailed(errno);
    int writeError = 0;
    const bool ok = readTo(index, [&](const char *p, qint64 n) {
        // write() may take only part of the block or be interrupted by a signal, so it goes on
        // from where it stopped.
        while (n > 0) {
            const ssize_t w = ::write(fd, p, size_t(n));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0) {
                writeError = errno;
                return writeFailed(writeError);
            }
            p += w;
            n -= w;
        }
        return true;
    });
    // A write held back by the system may fail only at closing, so that result counts too, unless
    // an earlier error is already known.
    if (::close(fd) != 0 && ok && writeError == 0)
        writeError = errno;
    if (!ok || writeError != 0) {
        // The reading or the sink has already set its message if ok is false; only a failed close
        // still needs one.
        if (ok)
            writeFailed(writeError);
        ::unlink(partialName.constData());
        return false;
    }
    // Set after the last write, which would change the time again, and before the rename. Append
    // mode keeps the content. A time that cannot be set does not fail the extraction.
    if (m_entries.at(index).modified.isValid()) {
        QFile out(partial);
        if (out.open(QIODevice::Append))
            out.setFileTime(m_entries.at(index).modified, QFileDevice::FileModificationTime);
    }
    if (::rename(partialName.constData(), QFile::encodeName(targetPath).constData()) != 0) {
        // Kept at once, because unlink() may change errno.
        const int e = errno;
        ::unlink(partialName.constData());
        return writeFailed(e);
    }
    return true;
}

// Refuses links and names that isSafeName() rejects, then checks the resulting path as well before
// anything is created.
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
    // The slash at the end matters: with base "/d/out", "/d/out/a.txt" passes, while "/d/outro"
    // does not. An entry named "." resolves to the base itself and is refused.
    if (!target.startsWith(base + QLatin1Char('/')))
        return fail(UnsafeEntry, QStringLiteral("O item \"%1\" do arquivo compactado aponta para fora da pasta de "
                                                "destino e foi recusado.")
                                     .arg(e.name));
    // Set before the writing starts, so it is filled in even if that fails.
    if (written)
        *written = target;
    if (e.directory) {
        if (!QDir().mkpath(target))
            return fail(WriteFailed, QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(target));
        return true;
    }
    return extract(index, target);
}

// Reads each entry into a sink that discards the data, which is enough to run the size and CRC
// checks. onEntry is told of folders too, and the first failure ends the test.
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

// Each index is checked when its turn comes, so entries before a bad one have already been read.
// An empty list passes.
bool ZipReader::test(const QList<int> &indexes)
{
    if (!m_zip)
        return fail(NotFound, QStringLiteral("O arquivo compactado não está aberto."));
    for (int i : indexes) {
        if (i < 0 || i >= m_entries.size())
            return fail(NotFound, QStringLiteral("Item não encontrado no arquivo compactado."));
        if (!m_entries.at(i).directory && !readTo(i, [](const char *, qint64) { return true; }))
            return false;
    }
    return true;
}
