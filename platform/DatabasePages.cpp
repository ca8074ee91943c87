/*
 * Decodes SQLite's file format from a mapping of the whole file. open has to succeed first: it
 * fixes the page size, usable size, page count and text encoding that the other methods compute
 * with. A table is read by walk, which goes down the b-tree and hands leaves to readLeaf; that
 * calls readCell for each cell, which joins the payload with its overflow pages and passes it to
 * decodeRecord. The caller's used vector ties the calls together, since walk and readCell refuse a
 * page already marked in it.
 */
#include "platform/DatabasePages.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {

constexpr int LeafTable = 13;
constexpr int InteriorTable = 5;
constexpr int LeafIndex = 10;
constexpr int InteriorIndex = 2;
// Deeper than any b-tree a file of 2^32 pages can hold.
constexpr int MaxDepth = 40;
// The engine's own limit on the columns of a table.
constexpr int MaxColumns = 32767;

quint32 be32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

int be16(const uchar *p)
{
    return (int(p[0]) << 8) | int(p[1]);
}

// A variable-length integer at p, at most end - p bytes; 0 when it runs past end.
int varint(const uchar *p, const uchar *end, qint64 &out)
{
    // Each of the first eight bytes gives seven bits, its top bit saying that more follow; a ninth
    // gives all eight, for 64 in total. The bytes 81 00 make (1 << 7) | 0 = 128 and return length
    // 2.
    quint64 v = 0;
    for (int i = 0; i < 9; ++i) {
        if (p + i >= end)
            return 0;
        if (i == 8) {
            v = (v << 8) | p[i];
            out = qint64(v);
            return 9;
        }
        v = (v << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) {
            out = qint64(v);
            return i + 1;
        }
    }
    return 0;
}

// Bytes a value takes in the record body, or -1 for a type that cannot be. Types 8 and 9 stand for
// the integers 0 and 1 and take none; from 12 on, even is a blob and odd a text, so 22 and 23 both
// give 5.
qint64 serialLength(qint64 type)
{
    static const int sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < 0)
        return -1;
    if (type <= 9)
        return sizes[type];
    if (type < 12)
        return -1; // reserved
    return (type - 12) / 2;
}

} // namespace

DatabasePages::~DatabasePages()
{
    if (m_data)
        m_file.unmap(const_cast<uchar *>(m_data));
}

bool DatabasePages::open(const QString &path, QString *error)
{
    const auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Não foi possível ler \"%1\": %2").arg(path, m_file.errorString()));
    m_size = m_file.size();
    if (m_size < 512)
        return fail(QStringLiteral("O arquivo \"%1\" não tem nenhuma página legível.").arg(path));
    m_data = m_file.map(0, m_size);
    if (!m_data)
        return fail(QStringLiteral("Não foi possível ler \"%1\": %2").arg(path, m_file.errorString()));

    const uchar *h = m_data;
    int size = be16(h + 16);
    // 65536 does not fit the two-byte field, so the format writes it as 1.
    if (size == 1)
        size = 65536;
    const bool sizeValid = size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
    m_headerValid = std::equal(h, h + 16, reinterpret_cast<const uchar *>("SQLite format 3\0")) && sizeValid
        && h[20] < 128 && h[21] == 64 && h[22] == 32 && h[23] == 32;
    if (m_headerValid) {
        m_pageSize = size;
        m_usable = size - h[20];
        const quint32 encoding = be32(h + 56);
        m_encoding = encoding >= 1 && encoding <= 3 ? int(encoding) : 1;
    } else {
        // The size whose pages read best as b-tree pages, among those that read about as well
        // as the best one: a multiple of the true size reads as well but finds fewer pages.
        std::vector<std::pair<int, double>> scores;
        double best = 0;
        // Entry i of scores belongs to size 512 << i, so the loop stops at the first size too big
        // for the file and leaves no gaps.
        for (int s = 512; s <= 65536; s *= 2) {
            if (m_size < s)
                break;
            m_pageSize = m_usable = s;
            m_pageCount = quint32(std::min<qint64>(m_size / s, 0xFFFFFFFE));
            const int valid = scorePageSize(s);
            const quint32 sampled = std::min<quint32>(m_pageCount, 4000);
            const double ratio = sampled ? double(valid) / sampled : 0;
            scores.emplace_back(valid, ratio);
            best = std::max(best, ratio);
        }
        int chosen = 0, chosenCount = 0;
        for (size_t i = 0; i < scores.size(); ++i) {
            // With 90 good pages of 100 at 1024 and 45 of 50 at 2048, both ratios are 0.9 and pass
            // the limit of 0.675; the count of 90 then picks 1024.
            if (scores[i].first > chosenCount && scores[i].second >= best * 0.75) {
                chosen = 512 << i;
                chosenCount = scores[i].first;
            }
        }
        if (!chosen)
            return fail(QStringLiteral("O arquivo \"%1\" não tem nenhuma página legível.").arg(path));
        m_pageSize = m_usable = chosen;
        m_encoding = 1;
    }
    // The loop leaves the count of its last candidate behind, so it is worked out again. A partial
    // page at the end is dropped, and the cap leaves room for vectors of m_pageCount + 1 entries.
    m_pageCount = quint32(std::min<qint64>(m_size / m_pageSize, 0xFFFFFFFE));
    return true;
}

// Works on the page size and count that open has just put in the members. Page 1 is left out of
// the sample. A table leaf counts only if every cell decodes; the other kinds need just a
// plausible page header. The marks are shared by the whole sample, so two leaves claiming one
// overflow page do not both count.
int DatabasePages::scorePageSize(int size) const
{
    Q_UNUSED(size);
    int valid = 0;
    const quint32 sampled = std::min<quint32>(m_pageCount, 4000);
    std::vector<bool> read(m_pageCount + 1, false);
    for (quint32 n = 2; n <= sampled; ++n) {
        const int type = pageType(n);
        if (type == LeafTable) {
            std::vector<Row> rows;
            int bad = 0;
            if (readLeaf(n, rows, bad, read) && bad == 0)
                ++valid;
        } else if (type == InteriorTable || type == LeafIndex || type == InteriorIndex) {
            ++valid;
        }
    }
    return valid;
}

quint32 DatabasePages::userVersion() const
{
    return m_headerValid ? be32(m_data + 60) : 0;
}

const uchar *DatabasePages::page(quint32 n) const
{
    if (n < 1 || n > m_pageCount)
        return nullptr;
    return m_data + qint64(n - 1) * m_pageSize;
}

// More than the type byte is checked, because readLeaf and walk read the whole cell pointer array
// without bounds tests of their own once this returns a type.
int DatabasePages::pageType(quint32 n) const
{
    const uchar *p = page(n);
    if (!p)
        return 0;
    const int type = p[headerOffset(n)];
    if (type != LeafTable && type != InteriorTable && type != LeafIndex && type != InteriorIndex)
        return 0;
    // The cell pointers must lie inside the page, after the header.
    const int h = headerOffset(n);
    const int headerSize = (type == LeafTable || type == LeafIndex) ? 8 : 12;
    const int cells = be16(p + h + 3);
    int content = be16(p + h + 5);
    if (content == 0)
        content = 65536;
    if (h + headerSize + 2 * cells > m_usable || content > m_usable || content < h + headerSize + 2 * cells)
        return 0;
    return type;
}

std::vector<quint32> DatabasePages::freePages() const
{
    std::vector<quint32> pages;
    if (!m_headerValid)
        return pages;
    std::vector<bool> seen(m_pageCount + 1, false);
    quint32 trunk = be32(m_data + 32);
    // A trunk page holds the next trunk's number, a count and then that many leaf numbers. The
    // seen marks end a list that loops back on itself.
    while (trunk >= 2 && trunk <= m_pageCount && !seen[trunk]) {
        seen[trunk] = true;
        pages.push_back(trunk);
        const uchar *p = page(trunk);
        const quint32 count = std::min<quint32>(be32(p + 4), quint32((m_usable - 8) / 4));
        for (quint32 i = 0; i < count; ++i) {
            const quint32 leaf = be32(p + 8 + 4 * i);
            if (leaf >= 2 && leaf <= m_pageCount && !seen[leaf]) {
                seen[leaf] = true;
                pages.push_back(leaf);
            }
        }
        trunk = be32(p);
    }
    return pages;
}

// Overflow pages stay marked even when the cell is given up later, and row is meaningful only when
// this returns true.
bool DatabasePages::readCell(quint32 n, int offset, Row &row, std::vector<bool> &used) const
{
    const uchar *p = page(n);
    const uchar *end = p + m_usable;
    if (offset < headerOffset(n) + 8 || offset >= m_usable)
        return false;
    const uchar *c = p + offset;
    qint64 size = 0;
    int len = varint(c, end, size);
    if (!len || size < 0 || size > qint64(m_pageCount) * m_pageSize)
        return false;
    c += len;
    len = varint(c, end, row.rowid);
    if (!len)
        return false;
    c += len;
    // How much of the payload lies on the page; the rest is in the chain of overflow pages.
    const qint64 usable = m_usable;
    // A payload over most keeps a part here sized so that the overflow pages fill up, or least if
    // that part would not fit. With 4096 usable bytes most is 4061 and least 489: 5000 bytes keep
    // 489 + 4511 % 4092 = 908, leaving 4092 for one full page, while 4500 give k = 4500 and so
    // keep 489.
    const qint64 most = usable - 35;
    const qint64 least = ((usable - 12) * 32 / 255) - 23;
    qint64 local = size;
    if (size > most) {
        const qint64 k = least + ((size - least) % (usable - 4));
        local = k <= most ? k : least;
    }
    if (c + local + (local < size ? 4 : 0) > end)
        return false;
    QByteArray payload;
    // size comes from the file, so no more than 16 MiB is set aside before the bytes are really
    // found.
    payload.reserve(qsizetype(std::min<qint64>(size, 1 << 24)));
    payload.append(reinterpret_cast<const char *>(c), qsizetype(local));
    if (local < size) {
        quint32 next = be32(c + local);
        while (payload.size() < size) {
            if (next < 2 || next > m_pageCount || used[next])
                return false;
            used[next] = true;
            const uchar *o = page(next);
            const qint64 take = std::min<qint64>(size - payload.size(), usable - 4);
            payload.append(reinterpret_cast<const char *>(o + 4), qsizetype(take));
            next = be32(o);
        }
    }
    if (!decodeRecord(payload, row))
        return false;
    row.page = n;
    return true;
}

// A record is a header, made of its own length and one type per column, followed by the values in
// the same order. The first loop adds up the lengths and the sum is matched with the payload, so
// the second can read values without further bounds tests.
bool DatabasePages::decodeRecord(const QByteArray &payload, Row &row) const
{
    const uchar *start = reinterpret_cast<const uchar *>(payload.constData());
    const uchar *end = start + payload.size();
    qint64 headerSize = 0;
    const int len = varint(start, end, headerSize);
    if (!len || headerSize < len || headerSize > payload.size())
        return false;
    std::vector<qint64> types;
    const uchar *h = start + len;
    const uchar *headerEnd = start + headerSize;
    qint64 body = 0;
    while (h < headerEnd) {
        qint64 t = 0;
        const int l = varint(h, headerEnd, t);
        if (!l)
            return false;
        h += l;
        const qint64 bytes = serialLength(t);
        if (bytes < 0 || int(types.size()) >= MaxColumns)
            return false;
        body += bytes;
        if (body > payload.size())
            return false;
        types.push_back(t);
    }
    // A record fills its payload exactly.
    if (headerSize + body != payload.size())
        return false;
    // readLeaf passes the same row for cell after cell; clearing before resizing puts every Value
    // back to its defaults.
    row.values.clear();
    row.values.resize(types.size());
    const uchar *b = headerEnd;
    for (size_t i = 0; i < types.size(); ++i) {
        const qint64 t = types[i];
        const qint64 bytes = serialLength(t);
        Value &v = row.values[i];
        if (t == 0) {
            v.type = Value::Null;
        } else if (t <= 6) {
            // Later bytes are shifted in below the sign: FF FE starts at -1 and becomes -2.
            qint64 x = qint8(b[0]); // sign from the first byte
            for (qint64 k = 1; k < bytes; ++k)
                x = qint64(quint64(x) << 8) | b[k];
            v.type = Value::Integer;
            v.integer = x;
        } else if (t == 7) {
            quint64 x = 0;
            for (int k = 0; k < 8; ++k)
                x = (x << 8) | b[k];
            double d;
            static_assert(sizeof d == sizeof x);
            std::memcpy(&d, &x, sizeof d);
            v.type = Value::Real;
            v.real = d;
        } else if (t == 8 || t == 9) {
            v.type = Value::Integer;
            v.integer = t - 8;
        } else if (t % 2 == 0) {
            v.type = Value::Blob;
            v.bytes = QByteArray(reinterpret_cast<const char *>(b), qsizetype(bytes));
        } else {
            v.type = Value::Text;
            const QByteArray raw(reinterpret_cast<const char *>(b), qsizetype(bytes));
            if (m_encoding == 1) {
                v.bytes = raw;
            } else {
                QStringDecoder decode(m_encoding == 2 ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
                v.bytes = QString(decode(raw)).toUtf8();
            }
        }
        b += bytes;
    }
    return true;
}

bool DatabasePages::readLeaf(quint32 n, std::vector<Row> &rows, int &bad, std::vector<bool> &used) const
{
    if (pageType(n) != LeafTable)
        return false;
    const uchar *p = page(n);
    const int h = headerOffset(n);
    const int cells = be16(p + h + 3);
    Row row;
    for (int i = 0; i < cells; ++i) {
        if (readCell(n, be16(p + h + 8 + 2 * i), row, used))
            rows.push_back(row);
        else
            ++bad;
    }
    return true;
}

void DatabasePages::walkTable(quint32 root, const RowHandler &onRow, std::vector<Damage> &damage,
                              std::vector<bool> &used) const
{
    walk(root, std::nullopt, std::nullopt, 0, onRow, damage, used);
}

// Goes down depth first, left to right. lower and upper are the key limits from the pages above,
// and each part given up is recorded with them, so the caller knows which keys may be missing.
void DatabasePages::walk(quint32 n, std::optional<qint64> lower, std::optional<qint64> upper, int depth,
                         const RowHandler &onRow, std::vector<Damage> &damage, std::vector<bool> &used) const
{
    // A page out of the file, met before (a cycle, or a page two trees claim) or too deep.
    if (n < 1 || n > m_pageCount || used[n] || depth > MaxDepth) {
        damage.push_back({n, lower, upper});
        return;
    }
    const int type = pageType(n);
    if (type == LeafTable) {
        // Marked before its cells are read, so an overflow chain leading back to this page is
        // refused.
        used[n] = true;
        std::vector<Row> rows;
        int bad = 0;
        readLeaf(n, rows, bad, used);
        for (const Row &r : rows) {
            // A key outside the range the page above gives is not this table's row.
            if ((lower && r.rowid <= *lower) || (upper && r.rowid > *upper))
                ++bad;
            else
                onRow(r);
        }
        if (bad)
            damage.push_back({n, lower, upper});
        return;
    }
    if (type != InteriorTable) {
        damage.push_back({n, lower, upper});
        return;
    }
    used[n] = true;
    const uchar *p = page(n);
    const uchar *end = p + m_usable;
    const int h = headerOffset(n);
    const int cells = be16(p + h + 3);
    std::vector<std::pair<quint32, qint64>> children;
    children.reserve(cells);
    std::optional<qint64> previous = lower;
    for (int i = 0; i < cells; ++i) {
        const int offset = be16(p + h + 12 + 2 * i);
        qint64 key = 0;
        // An interior cell is a four-byte child page number followed by the key. All cells are
        // checked before any child is visited, so a page with keys out of order sends no rows to
        // onRow.
        if (offset < h + 12 || offset + 4 >= m_usable || !varint(p + offset + 4, end, key)
            || (previous && key < *previous) || (upper && key > *upper)) {
            // The page's keys cannot be trusted: what lies under it is found by the leaf scan.
            damage.push_back({n, lower, upper});
            return;
        }
        children.emplace_back(be32(p + offset), key);
        previous = key;
    }
    std::optional<qint64> from = lower;
    // With keys 10 and 20 and no outer limits, the children get up to 10 and 11 to 20; the last
    // child, whose number is in the page header, gets what lies above 20.
    for (const auto &[child, key] : children) {
        walk(child, from, key, depth + 1, onRow, damage, used);
        from = key;
    }
    walk(be32(p + h + 8), from, upper, depth + 1, onRow, damage, used);
}
