#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// Reads an SQLite file page by page without the engine, for the repair of a file the engine
// refuses: a table's rows through its b-tree as far as its pages can be read, and the rows of any
// table-leaf page found in the file. Every read is bounded by the file itself (page count from
// the file size, chains cut at the first page met twice, payloads checked against their page),
// so a damaged or hostile file ends a walk early but never hangs or overruns it.
class DatabasePages
{
public:
    struct Value
    {
        enum Type { Null, Integer, Real, Text, Blob };
        Type type = Null;
        qint64 integer = 0;
        double real = 0;
        QByteArray bytes; // text in UTF-8, or the blob
    };
    struct Row
    {
        qint64 rowid = 0;
        quint32 page = 0; // the leaf it was read from
        std::vector<Value> values;
    };
    // A part of a table that could not be read, with the keys its rows had when the page above
    // it tells them: lower excluded, upper included; absent where the page above is lost too.
    struct Damage
    {
        quint32 page = 0;
        std::optional<qint64> lower, upper;
    };

    DatabasePages() = default;
    ~DatabasePages();
    DatabasePages(const DatabasePages &) = delete;
    DatabasePages &operator=(const DatabasePages &) = delete;

    // Maps the file. The page size comes from the header, or, when the header is damaged, from
    // the size whose pages read best as b-tree pages. False when nothing can be read.
    bool open(const QString &path, QString *error = nullptr);
    bool headerValid() const { return m_headerValid; }
    int pageSize() const { return m_pageSize; }
    quint32 pageCount() const { return m_pageCount; }
    // Of a sound header; 0 otherwise.
    quint32 userVersion() const;

    // Pages on the free list (stale copies of deleted rows); empty when the header is damaged.
    std::vector<quint32> freePages() const;

    using RowHandler = std::function<void(const Row &)>;
    // Walks the table b-tree rooted at root: every row of every readable leaf goes to onRow, in
    // key order; the parts that could not be read go to damage. Every page met (b-tree and
    // overflow) is marked in used, which must hold pageCount() + 1 entries.
    void walkTable(quint32 root, const RowHandler &onRow, std::vector<Damage> &damage, std::vector<bool> &used) const;

    // Whether page n is a table leaf; its readable rows are added to rows and the count of cells
    // that could not be read to bad. The overflow pages read are marked in used (pageCount() + 1
    // entries), and a cell whose chain meets a marked page is not read: no page is read twice.
    bool readLeaf(quint32 n, std::vector<Row> &rows, int &bad, std::vector<bool> &used) const;
    // The type byte of page n (0 when out of the file).
    int pageType(quint32 n) const;

private:
    const uchar *page(quint32 n) const;
    int headerOffset(quint32 n) const { return n == 1 ? 100 : 0; }
    bool readCell(quint32 n, int offset, Row &row, std::vector<bool> &used) const;
    bool decodeRecord(const QByteArray &payload, Row &row) const;
    void walk(quint32 n, std::optional<qint64> lower, std::optional<qint64> upper, int depth, const RowHandler &onRow,
              std::vector<Damage> &damage, std::vector<bool> &used) const;
    int scorePageSize(int size) const;

    QFile m_file;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
    int m_pageSize = 0;
    int m_usable = 0;
    quint32 m_pageCount = 0;
    bool m_headerValid = false;
    int m_encoding = 1; // 1 UTF-8, 2 UTF-16le, 3 UTF-16be
};
