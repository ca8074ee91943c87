#include "platform/CsvReader.h"

#include <cstring>

namespace {

constexpr qint64 BlockSize = 64 * 1024;

// Whether the bytes are UTF-8, the state of a sequence cut at a block's end kept in pending
// (continuation bytes still expected).
bool ValidUtf8(const char *data, qint64 size, int &pending)
{
    for (qint64 i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (pending > 0) {
            if ((c & 0xC0) != 0x80)
                return false;
            --pending;
        } else if (c < 0x80) {
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            pending = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            pending = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            pending = 3;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

CsvReader::CsvReader(const QString &path)
    : m_file(path)
    , m_cp1252("windows-1252")
{
}

CsvReader::~CsvReader() = default;

bool CsvReader::open()
{
    m_error.clear();
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    const QByteArray head = m_file.peek(3);
    if (head.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Utf8;
        m_start = 3;
    } else if (head.startsWith("\xFF\xFE")) {
        m_encoding = Utf16LE;
        m_start = 2;
    } else if (head.startsWith("\xFE\xFF")) {
        m_encoding = Utf16BE;
        m_start = 2;
    } else {
        // Without a mark the whole file decides, once: a single byte that is no UTF-8 makes it
        // Windows-1252.
        m_encoding = Utf8;
        int pending = 0;
        QByteArray block(BlockSize, Qt::Uninitialized);
        for (;;) {
            const qint64 n = m_file.read(block.data(), BlockSize);
            if (n < 0) {
                m_error = m_file.errorString();
                return false;
            }
            if (n == 0)
                break;
            if (!ValidUtf8(block.constData(), n, pending)) {
                m_encoding = Windows1252;
                break;
            }
        }
        if (m_encoding == Utf8 && pending > 0)
            m_encoding = Windows1252;
    }
    if (!m_cp1252.isValid() && m_encoding == Windows1252) {
        m_error = QStringLiteral("codificação Windows-1252 indisponível");
        return false;
    }
    return rewind();
}

bool CsvReader::setDelimiter(QChar delimiter)
{
    const char16_t c = delimiter.unicode();
    if (c >= 0x80 || c == u'"' || c == u'\r' || c == u'\n' || c == 0)
        return false;
    m_delimiter = delimiter;
    return true;
}

bool CsvReader::rewind()
{
    if (!m_file.isOpen())
        return false;
    m_utf16 = QStringDecoder(m_encoding == Utf16BE ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    m_buffer.clear();
    m_position = 0;
    m_eof = false;
    m_line = 0;
    m_record = 0;
    m_firstLine = m_lastLine = 0;
    m_badQuote = -1;
    if (!m_file.seek(m_start)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

// One more block of the file at the buffer's end, as UTF-8 when the file is UTF-16; false on a
// read error. At the end of the file sets m_eof.
bool CsvReader::readBlock()
{
    QByteArray block(BlockSize, Qt::Uninitialized);
    const qint64 n = m_file.read(block.data(), BlockSize);
    if (n < 0) {
        m_error = m_file.errorString();
        return false;
    }
    if (n == 0) {
        m_eof = true;
        return true;
    }
    block.truncate(n);
    if (m_encoding == Utf16LE || m_encoding == Utf16BE)
        m_buffer += QString(m_utf16(block)).toUtf8();
    else
        m_buffer += block;
    return true;
}

// Where the line starting at from ends (its "\n", "\r\n" or "\r"; the buffer's size for a last
// line without one), the whole line read into the buffer; -1 on a read error.
qsizetype CsvReader::lineEnd(qsizetype from)
{
    qsizetype i = from;
    for (;;) {
        const char *d = m_buffer.constData();
        const qsizetype n = m_buffer.size();
        for (; i < n; ++i) {
            const char c = d[i];
            if (c == '\n' || (c == '\r' && (i + 1 < n || m_eof)))
                return i;
            if (c == '\r')
                break; // a "\n" may follow in the next block
        }
        if (m_eof)
            return n;
        if (!readBlock())
            return -1;
    }
}

// The start of the line after the one that ends at end.
qsizetype CsvReader::afterLine(qsizetype end) const
{
    if (end >= m_buffer.size())
        return end;
    if (m_buffer.at(end) == '\r' && end + 1 < m_buffer.size() && m_buffer.at(end + 1) == '\n')
        return end + 2;
    return end + 1;
}

QString CsvReader::decode(const char *data, qsizetype size)
{
    if (m_encoding == Windows1252)
        return m_cp1252.decode(QByteArrayView(data, size));
    return QString::fromUtf8(data, size);
}

bool CsvReader::next(QStringList &fields)
{
    fields.clear();
    m_badQuote = -1;
    if (!m_file.isOpen() || !m_error.isEmpty())
        return false;
    if (m_position >= BlockSize) {
        m_buffer.remove(0, m_position);
        m_position = 0;
    }
    qsizetype end;
    for (;;) { // blank lines
        end = lineEnd(m_position);
        if (end < 0)
            return false;
        if (end > m_position)
            break;
        if (end >= m_buffer.size())
            return false; // the end of the file
        m_position = afterLine(end);
        ++m_line;
    }
    const char delimiter = char(m_delimiter.unicode());
    const qsizetype firstEnd = end;
    m_firstLine = m_line + 1;
    int lines = 1;
    int spanning = -1; // the first field that holds a line break
    qsizetype i = m_position;
    const auto bad = [&](int field) {
        fields.clear();
        m_badQuote = field;
        m_lastLine = m_firstLine;
        m_line = m_firstLine;
        m_position = afterLine(firstEnd);
        ++m_record;
        return true;
    };
    for (;;) {
        if (i < end && m_buffer.at(i) == '"') {
            const qsizetype fieldStart = i;
            QByteArray value;
            qsizetype j = i + 1;
            for (;;) {
                const char *d = m_buffer.constData();
                const auto *quote = static_cast<const char *>(std::memchr(d + j, '"', size_t(end - j)));
                if (!quote) {
                    // The field goes on in the next line, if there is one and the bound allows.
                    if (end >= m_buffer.size() || lines > MaxExtraLines)
                        return bad(int(fields.size()));
                    const qsizetype next = afterLine(end);
                    value.append(d + j, next - j);
                    if (spanning < 0)
                        spanning = int(fields.size());
                    ++lines;
                    j = next;
                    end = lineEnd(j);
                    if (end < 0)
                        return false;
                    continue;
                }
                const qsizetype k = quote - d;
                if (k + 1 < end && d[k + 1] == '"') {
                    value.append(d + j, k + 1 - j);
                    j = k + 2;
                    continue;
                }
                value.append(d + j, k - j);
                i = k + 1;
                if (i == end || d[i] == delimiter) {
                    fields.append(decode(value.constData(), value.size()));
                    break;
                }
                // Text after the closing quote: a stray quote, not a quoted field. On its own line it
                // is read as written; a field that ran on to a later line was never meant.
                if (lines > 1)
                    return bad(spanning);
                const auto *stop = static_cast<const char *>(std::memchr(d + i, delimiter, size_t(end - i)));
                const qsizetype e = stop ? stop - d : end;
                fields.append(decode(d + fieldStart, e - fieldStart));
                i = e;
                break;
            }
        } else {
            const char *d = m_buffer.constData();
            const auto *stop = static_cast<const char *>(std::memchr(d + i, delimiter, size_t(end - i)));
            const qsizetype e = stop ? stop - d : end;
            fields.append(decode(d + i, e - i));
            i = e;
        }
        if (i >= end)
            break;
        ++i; // the delimiter
    }
    if (lines > 1 && m_expected > 0 && fields.size() != m_expected)
        return bad(spanning);
    m_lastLine = m_firstLine + lines - 1;
    m_line = m_lastLine;
    m_position = afterLine(end);
    ++m_record;
    return true;
}
