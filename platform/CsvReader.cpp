#include "platform/CsvReader.h"

#include <csv.h>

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

// Blanks belong to the values: the reader's user decides about trimming.
int NoSpace(unsigned char)
{
    return 0;
}

} // namespace

CsvReader::CsvReader(const QString &path)
    : m_file(path)
    , m_parser(std::make_unique<csv_parser>())
    , m_cp1252("windows-1252")
{
}

CsvReader::~CsvReader()
{
    if (m_parserReady)
        csv_free(m_parser.get());
}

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
    if (m_parserReady)
        csv_free(m_parser.get());
    m_parserReady = csv_init(m_parser.get(), 0) == 0;
    if (!m_parserReady) {
        m_error = QStringLiteral("sem memória para ler o arquivo");
        return false;
    }
    csv_set_delim(m_parser.get(), static_cast<unsigned char>(m_delimiter.unicode()));
    csv_set_quote(m_parser.get(), CSV_QUOTE);
    csv_set_space_func(m_parser.get(), NoSpace);
    m_utf16 = QStringDecoder(m_encoding == Utf16BE ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    m_fields.clear();
    m_ready.clear();
    m_record = 0;
    m_eof = false;
    if (!m_file.seek(m_start)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

bool CsvReader::next(QStringList &fields)
{
    while (m_ready.empty()) {
        if (m_eof || !m_error.isEmpty() || !feed())
            return false;
    }
    fields = std::move(m_ready.front());
    m_ready.pop_front();
    ++m_record;
    return true;
}

// Parses one more block; at the end of the file closes the last record. False when nothing more
// can come.
bool CsvReader::feed()
{
    if (!m_parserReady)
        return false;
    QByteArray block(BlockSize, Qt::Uninitialized);
    const qint64 n = m_file.read(block.data(), BlockSize);
    if (n < 0) {
        m_error = m_file.errorString();
        return false;
    }
    if (n == 0) {
        m_eof = true;
        csv_fini(m_parser.get(), fieldDone, recordDone, this);
        return !m_ready.empty();
    }
    block.truncate(n);
    if (m_encoding == Utf16LE || m_encoding == Utf16BE)
        block = QString(m_utf16(block)).toUtf8();
    if (csv_parse(m_parser.get(), block.constData(), size_t(block.size()), fieldDone, recordDone, this)
        != size_t(block.size())) {
        m_error = QString::fromUtf8(csv_strerror(csv_error(m_parser.get())));
        return false;
    }
    return true;
}

QString CsvReader::decodeField(const char *data, size_t size)
{
    if (m_encoding == Windows1252)
        return m_cp1252.decode(QByteArrayView(data, qsizetype(size)));
    return QString::fromUtf8(data, qsizetype(size));
}

void CsvReader::fieldDone(void *data, size_t size, void *self)
{
    auto *r = static_cast<CsvReader *>(self);
    r->m_fields.append(r->decodeField(static_cast<const char *>(data), size));
}

void CsvReader::recordDone(int, void *self)
{
    auto *r = static_cast<CsvReader *>(self);
    r->m_ready.push_back(std::move(r->m_fields));
    r->m_fields = QStringList();
}
