#include "platform/DatabaseRecovery.h"

#include "platform/Database.h"
#include "platform/DatabasePages.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <unordered_set>

namespace {

using Value = DatabasePages::Value;
using Row = DatabasePages::Row;
using Damage = DatabasePages::Damage;
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

bool run(sqlite3 *db, const QString &sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

struct SchemaObject
{
    QString type, name, sql;
    quint32 root = 0;
};

// A row of the schema table: type, name, table, root page, statement.
bool schemaRow(const Row &r, SchemaObject &o)
{
    if (r.values.size() != 5)
        return false;
    const Value &type = r.values[0], &name = r.values[1], &table = r.values[2], &root = r.values[3], &sql = r.values[4];
    if (type.type != Value::Text || name.type != Value::Text || name.bytes.isEmpty() || table.type != Value::Text
        || (root.type != Value::Integer && root.type != Value::Null)
        || (sql.type != Value::Text && sql.type != Value::Null))
        return false;
    static const QSet<QByteArray> types = {"table", "index", "view", "trigger"};
    if (!types.contains(type.bytes))
        return false;
    o.type = QString::fromUtf8(type.bytes);
    o.name = QString::fromUtf8(name.bytes);
    o.sql = QString::fromUtf8(sql.bytes);
    o.root = root.type == Value::Integer && root.integer > 0 && root.integer <= 0xFFFFFFFF ? quint32(root.integer) : 0;
    return true;
}

enum class Affinity { Integer, Text, Blob, Real, Numeric };

// The engine's rules for a declared column type.
Affinity affinityOf(const QString &declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return Affinity::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return Affinity::Text;
    if (t.isEmpty() || t.contains(QLatin1String("BLOB")))
        return Affinity::Blob;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return Affinity::Real;
    return Affinity::Numeric;
}

// A text the engine would have stored as a number in a numeric column.
bool looksNumeric(const QByteArray &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

struct Range
{
    qint64 lower, upper; // lower excluded, upper included
};

struct TableInfo
{
    QString name;
    quint32 root = 0;
    bool rootKnown = false;
    bool created = false; // in the new file, to receive rows
    bool shadow = false; // kept by a virtual table, made again rather than copied
    bool sequence = false; // the engine's table of auto-increment counters
    bool withoutRowid = false;
    bool damaged = false;
    QStringList columns;
    std::vector<Affinity> affinity;
    std::vector<bool> notNull;
    int ipk = -1; // the column that is the row's key
    QString rowidName;
    std::vector<Damage> damage;
    std::unordered_set<qint64> keys;
    qint64 fromScan = 0;
    std::map<size_t, sqlite3_stmt *> inserts;

    // Whether the row could be one of this table's: no more columns than it has, the key column
    // left to the row's key, and every value of a kind the column's type lets through.
    bool fits(const Row &r) const
    {
        const size_t n = r.values.size();
        if (n == 0 || n > size_t(columns.size()))
            return false;
        for (size_t i = 0; i < n; ++i) {
            const Value &v = r.values[i];
            if (int(i) == ipk) {
                if (v.type != Value::Null)
                    return false;
                continue;
            }
            if (v.type == Value::Null) {
                if (notNull[i])
                    return false;
                continue;
            }
            switch (affinity[i]) {
            case Affinity::Text:
                if (v.type == Value::Integer || v.type == Value::Real)
                    return false;
                break;
            case Affinity::Integer:
            case Affinity::Real:
            case Affinity::Numeric:
                if (v.type == Value::Text && looksNumeric(v.bytes))
                    return false;
                break;
            case Affinity::Blob:
                break;
            }
        }
        return true;
    }
    // Whether the key lies where this table's b-tree could not be read.
    bool inDamage(qint64 key) const
    {
        if (!rootKnown)
            return true;
        for (const Damage &d : damage)
            if ((!d.lower || key > *d.lower) && (!d.upper || key <= *d.upper))
                return true;
        return false;
    }
};

void bindValue(sqlite3_stmt *st, int i, const Value &v)
{
    switch (v.type) {
    case Value::Null:
        sqlite3_bind_null(st, i);
        break;
    case Value::Integer:
        sqlite3_bind_int64(st, i, v.integer);
        break;
    case Value::Real:
        sqlite3_bind_double(st, i, v.real);
        break;
    case Value::Text:
        sqlite3_bind_text(st, i, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
        break;
    case Value::Blob:
        sqlite3_bind_blob(st, i, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
        break;
    }
}

// The values as SQL literals, so that a row kept apart can be put back by hand.
QString literals(const Row &r)
{
    QStringList out;
    for (const Value &v : r.values) {
        switch (v.type) {
        case Value::Null:
            out << QStringLiteral("NULL");
            break;
        case Value::Integer:
            out << QString::number(v.integer);
            break;
        case Value::Real:
            out << QString::number(v.real, 'g', 17);
            break;
        case Value::Text:
            out << QLatin1Char('\'') + QString::fromUtf8(v.bytes).replace(QLatin1Char('\''), QLatin1String("''"))
                    + QLatin1Char('\'');
            break;
        case Value::Blob:
            out << QStringLiteral("X'") + QString::fromLatin1(v.bytes.toHex()) + QLatin1Char('\'');
            break;
        }
    }
    return out.join(QStringLiteral(", "));
}

class Recovery
{
public:
    Recovery(const DatabasePages &pages, sqlite3 *dst, const RecoveryOptions &options)
        : m_pages(pages)
        , m_dst(dst)
        , m_options(options)
    {
    }
    ~Recovery()
    {
        for (TableInfo &t : m_tables)
            for (auto &[n, st] : t.inserts)
                sqlite3_finalize(st);
        sqlite3_finalize(m_unassignedInsert);
    }

    std::vector<TableInfo> m_tables;
    std::map<QString, qint64> m_sequence;
    qint64 m_unassigned = 0;

    void describe(TableInfo &t)
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_dst, ("PRAGMA table_info(" + quoted(t.name) + ")").toUtf8().constData(), -1, &st,
                               nullptr)
            != SQLITE_OK) {
            sqlite3_finalize(st);
            return;
        }
        int keyColumns = 0, keyAt = -1;
        bool integerKey = false;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
            const QString type = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 2)));
            if (sqlite3_column_int(st, 5) > 0) {
                ++keyColumns;
                keyAt = int(t.columns.size());
                integerKey = type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
            t.columns << name;
            t.affinity.push_back(affinityOf(type));
            t.notNull.push_back(sqlite3_column_int(st, 3) != 0);
        }
        sqlite3_finalize(st);
        if (keyColumns == 1 && integerKey && !t.withoutRowid)
            t.ipk = keyAt;
        for (const char *name : {"rowid", "_rowid_", "oid"}) {
            if (!t.columns.contains(QLatin1String(name), Qt::CaseInsensitive)) {
                t.rowidName = QLatin1String(name);
                break;
            }
        }
    }

    // A row read as one of t's: into its table when it fits and its key is new there; a row
    // the new file refuses (a key or unique value taken, a value its column does not accept) is
    // kept apart.
    void take(TableInfo &t, const Row &r, bool fromScan)
    {
        if (t.shadow)
            return;
        if (t.sequence) {
            if (r.values.size() == 2 && r.values[0].type == Value::Text && r.values[1].type == Value::Integer) {
                qint64 &seq = m_sequence[QString::fromUtf8(r.values[0].bytes)];
                seq = std::max(seq, r.values[1].integer);
            }
            return;
        }
        if (t.keys.count(r.rowid))
            return; // a stale copy of a row already taken
        if (t.created && insert(t, r)) {
            t.keys.insert(r.rowid);
            if (fromScan)
                ++t.fromScan;
            return;
        }
        keepApart(t.name, r);
    }

    void keepApart(const QString &table, const Row &r)
    {
        if (!m_unassignedInsert) {
            const QString name = quoted(m_options.unassignedTable);
            run(m_dst,
                QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, tabela TEXT, "
                               "pagina INTEGER, chave INTEGER, colunas INTEGER, valores TEXT)")
                    .arg(name));
            sqlite3_prepare_v2(m_dst,
                               QStringLiteral("INSERT INTO %1 (tabela, pagina, chave, colunas, valores) "
                                              "VALUES (?, ?, ?, ?, ?)")
                                   .arg(name)
                                   .toUtf8()
                                   .constData(),
                               -1, &m_unassignedInsert, nullptr);
            if (!m_unassignedInsert)
                return;
        }
        const QByteArray tableName = table.toUtf8();
        if (table.isEmpty())
            sqlite3_bind_null(m_unassignedInsert, 1);
        else
            sqlite3_bind_text(m_unassignedInsert, 1, tableName.constData(), int(tableName.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(m_unassignedInsert, 2, r.page);
        sqlite3_bind_int64(m_unassignedInsert, 3, r.rowid);
        sqlite3_bind_int64(m_unassignedInsert, 4, qint64(r.values.size()));
        const QByteArray values = literals(r).toUtf8();
        sqlite3_bind_text(m_unassignedInsert, 5, values.constData(), int(values.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(m_unassignedInsert) == SQLITE_DONE)
            ++m_unassigned;
        sqlite3_reset(m_unassignedInsert);
    }

    // The table a page no b-tree reaches belongs to: one whose b-tree is damaged where the
    // page's keys lie and whose columns fit every row; rows closer to its full width win. None
    // when no table or several fit alike.
    TableInfo *owner(const std::vector<Row> &rows)
    {
        TableInfo *best = nullptr;
        int bestScore = -1;
        bool tie = false;
        for (TableInfo &t : m_tables) {
            if (!t.damaged || (!t.created && !t.shadow && !t.sequence))
                continue;
            int score = 0;
            bool fits = true;
            for (const Row &r : rows) {
                if (!t.fits(r) || !t.inDamage(r.rowid)) {
                    fits = false;
                    break;
                }
                if (r.values.size() == size_t(t.columns.size()))
                    ++score;
            }
            if (!fits)
                continue;
            if (score > bestScore) {
                best = &t;
                bestScore = score;
                tie = false;
            } else if (score == bestScore) {
                tie = true;
            }
        }
        return tie ? nullptr : best;
    }

    // Rows that can only be of tables whose trees were read whole: those trees reached every row
    // they hold, so the page is a copy left behind (a freed page where the list of free pages is
    // lost, or a page of a write that never committed).
    bool staleCopy(const std::vector<Row> &rows) const
    {
        return std::any_of(m_tables.begin(), m_tables.end(), [&](const TableInfo &t) {
            return !t.damaged && t.rootKnown && !t.withoutRowid
                && std::all_of(rows.begin(), rows.end(), [&](const Row &r) { return t.fits(r); });
        });
    }

private:
    bool insert(TableInfo &t, const Row &r)
    {
        const size_t n = r.values.size();
        if (n > size_t(t.columns.size()))
            return false;
        sqlite3_stmt *&st = t.inserts[n];
        const bool keyListed = t.ipk >= 0 && size_t(t.ipk) < n;
        if (!st) {
            QStringList names, marks;
            if (t.ipk < 0) {
                names << t.rowidName;
                marks << QStringLiteral("?");
            } else if (!keyListed) {
                names << quoted(t.columns.at(t.ipk));
                marks << QStringLiteral("?");
            }
            for (size_t i = 0; i < n; ++i) {
                names << quoted(t.columns.at(int(i)));
                marks << QStringLiteral("?");
            }
            const QString sql = QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                                    .arg(quoted(t.name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
            if (sqlite3_prepare_v2(m_dst, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
                sqlite3_finalize(st);
                st = nullptr;
                return false;
            }
        }
        int at = 1;
        if (!keyListed)
            sqlite3_bind_int64(st, at++, r.rowid);
        for (size_t i = 0; i < n; ++i, ++at) {
            if (int(i) == t.ipk)
                sqlite3_bind_int64(st, at, r.rowid);
            else
                bindValue(st, at, r.values[i]);
        }
        const bool done = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(m_dst) > 0;
        sqlite3_reset(st);
        return done;
    }

    const DatabasePages &m_pages;
    sqlite3 *m_dst;
    const RecoveryOptions &m_options;
    sqlite3_stmt *m_unassignedInsert = nullptr;
};

// Rows of a table the page reader does not walk (one kept in an index b-tree), read through the
// engine as far as it gets.
bool copyThroughEngine(const QString &source, sqlite3 *dst, TableInfo &t)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Connection src(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK)
        return false;
    sqlite3_stmt *rd = nullptr;
    if (sqlite3_prepare_v2(raw, ("SELECT * FROM " + quoted(t.name)).toUtf8().constData(), -1, &rd, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(rd);
        return false;
    }
    const int n = sqlite3_column_count(rd);
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    sqlite3_stmt *wr = nullptr;
    sqlite3_prepare_v2(dst,
                       QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (%2)")
                           .arg(quoted(t.name), marks.join(QLatin1Char(',')))
                           .toUtf8()
                           .constData(),
                       -1, &wr, nullptr);
    int step = SQLITE_DONE;
    qint64 count = 0;
    while (wr && (step = sqlite3_step(rd)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i)
            sqlite3_bind_value(wr, i + 1, sqlite3_column_value(rd, i));
        if (sqlite3_step(wr) == SQLITE_DONE)
            t.keys.insert(count++);
        sqlite3_reset(wr);
    }
    sqlite3_finalize(wr);
    sqlite3_finalize(rd);
    return wr && step == SQLITE_DONE;
}

// Keys of the unreadable ranges that no readable page held. Bounds the tree left open are closed
// by the rows found and, above, by the table's auto-increment counter; without that counter the
// count cannot be known.
void countLost(const TableInfo &t, std::optional<qint64> counter, RecoveryReport::Table &out)
{
    std::vector<qint64> keys(t.keys.begin(), t.keys.end());
    std::sort(keys.begin(), keys.end());
    const qint64 minKey = keys.empty() ? 1 : keys.front();
    const qint64 maxKey = keys.empty() ? 0 : keys.back();
    std::vector<Range> ranges;
    std::vector<Damage> damage = t.damage;
    if (!t.rootKnown)
        damage = {Damage {0, std::nullopt, std::nullopt}};
    for (const Damage &d : damage) {
        Range r;
        r.lower = d.lower ? *d.lower : std::min<qint64>(0, minKey - 1);
        if (d.upper) {
            r.upper = *d.upper;
        } else {
            if (!counter)
                out.lostUnknown = true;
            r.upper = std::max(maxKey, counter.value_or(maxKey));
        }
        if (r.upper > r.lower)
            ranges.push_back(r);
    }
    std::sort(ranges.begin(), ranges.end(), [](const Range &a, const Range &b) { return a.lower < b.lower; });
    std::vector<Range> merged;
    for (const Range &r : ranges) {
        if (!merged.empty() && r.lower <= merged.back().upper)
            merged.back().upper = std::max(merged.back().upper, r.upper);
        else
            merged.push_back(r);
    }
    qint64 lost = 0;
    for (const Range &r : merged) {
        const auto from = std::upper_bound(keys.begin(), keys.end(), r.lower);
        const auto to = std::upper_bound(keys.begin(), keys.end(), r.upper);
        const quint64 span = quint64(r.upper) - quint64(r.lower);
        const quint64 found = quint64(to - from);
        const quint64 missing = span > found ? span - found : 0;
        // Keys that far apart were never dense: the gap says nothing of rows.
        if (missing > 1000000) {
            out.lostUnknown = true;
            continue;
        }
        lost += qint64(missing);
    }
    out.lost = lost;
}

// The table leaves of the file that no tree read so far reached and that are not free, with their
// readable rows; the overflow pages they read are marked in read.
void forEachLooseLeaf(const DatabasePages &pages, const std::vector<bool> &used, const std::vector<bool> &free,
                      std::vector<bool> &read, const std::function<void(quint32, const std::vector<Row> &)> &fn)
{
    for (quint32 n = 2; n <= pages.pageCount(); ++n) {
        if (used[n] || free[n] || pages.pageType(n) != 13)
            continue;
        std::vector<Row> rows;
        int bad = 0;
        pages.readLeaf(n, rows, bad, read);
        fn(n, rows);
    }
}

} // namespace

bool RecoveryReport::complete() const
{
    if (unassigned > 0)
        return false;
    return std::none_of(tables.begin(), tables.end(), [](const Table &t) { return t.lost > 0 || t.lostUnknown; });
}

bool Database::recoverInto(const QString &source, const QString &target, QString *error)
{
    return recoverDatabase(source, target, error);
}

bool recoverDatabase(const QString &source, const QString &target, QString *error, RecoveryReport *report,
                     const RecoveryOptions &options)
{
    auto fail = [&](const QString &msg) {
        if (error)
            *error = msg;
        return false;
    };
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("Arquivo não encontrado: %1").arg(source));
    {
        // Opened for writing and read once, so that the journal of an interrupted write is played
        // back before the pages are read; a file the engine cannot read is read as it lies.
        sqlite3 *raw = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(source).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_exec(raw, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_close_v2(raw);
    }
    DatabasePages pages;
    QString reason;
    if (!pages.open(source, &reason))
        return fail(reason);
    const quint32 count = pages.pageCount();
    std::vector<bool> used(count + 1, false), free(count + 1, false);
    for (const quint32 p : pages.freePages())
        free[p] = true;

    // The schema: from the first page's tree; where that is damaged, also from schema pages it no
    // longer reaches, and at last from the schema this program makes.
    std::vector<SchemaObject> schema;
    QSet<QString> names;
    const auto addObject = [&](const SchemaObject &o) {
        if (names.contains(o.name.toLower()))
            return;
        names.insert(o.name.toLower());
        schema.push_back(o);
    };
    // The first page's tree is read even under a damaged header: its own page header is apart.
    std::vector<Damage> schemaDamage;
    pages.walkTable(
        1,
        [&](const Row &r) {
            SchemaObject o;
            if (schemaRow(r, o))
                addObject(o);
        },
        schemaDamage, used);
    const bool schemaDamaged = !pages.headerValid() || !schemaDamage.empty();
    if (schemaDamaged) {
        std::vector<bool> seen = used;
        forEachLooseLeaf(pages, used, free, seen, [&](quint32 n, const std::vector<Row> &rows) {
            std::vector<SchemaObject> found;
            for (const Row &r : rows) {
                SchemaObject o;
                if (!schemaRow(r, o))
                    break;
                found.push_back(o);
            }
            if (rows.empty() || found.size() != rows.size())
                return;
            used[n] = true;
            for (const SchemaObject &o : found)
                addObject(o);
        });
        if (!options.fallbackSchema.isEmpty()) {
            sqlite3 *raw = nullptr;
            sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            Connection memory(raw, sqlite3_close_v2);
            // Statement by statement: one the engine refuses here leaves the others.
            const QByteArray script = options.fallbackSchema.toUtf8();
            const char *next = script.constData();
            while (next && *next) {
                sqlite3_stmt *st = nullptr;
                const char *tail = nullptr;
                if (sqlite3_prepare_v2(raw, next, -1, &st, &tail) == SQLITE_OK && st)
                    sqlite3_step(st);
                sqlite3_finalize(st);
                if (!tail || tail == next)
                    break;
                next = tail;
            }
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(raw, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL", -1, &st,
                                   nullptr)
                == SQLITE_OK) {
                while (sqlite3_step(st) == SQLITE_ROW) {
                    const auto text = [&](int i) {
                        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
                    };
                    addObject({text(0), text(1), text(2), 0});
                }
            }
            sqlite3_finalize(st);
        }
    }

    if (!Database::createEmpty(target, error))
        return false;
    sqlite3 *rawDst = nullptr;
    sqlite3_open_v2(QFile::encodeName(target).constData(), &rawDst, SQLITE_OPEN_READWRITE, nullptr);
    Connection dstGuard(rawDst, sqlite3_close_v2);
    sqlite3 *dst = rawDst;
    run(dst, QStringLiteral("BEGIN"));

    Recovery rec(pages, dst, options);
    static const QRegularExpression virtualTable(QStringLiteral("^\\s*CREATE\\s+VIRTUAL\\s+TABLE"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression withoutRowid(QStringLiteral("\\)\\s*WITHOUT\\s+ROWID\\s*$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const auto inTarget = [&](const QString &name) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(dst, "SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", -1, &st, nullptr);
        const QByteArray n = name.toUtf8();
        sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
        return found;
    };
    // Virtual tables first: they make their own tables, which are then known as theirs.
    for (const SchemaObject &o : schema)
        if (o.type == QLatin1String("table") && virtualTable.match(o.sql).hasMatch())
            run(dst, o.sql);
    for (const SchemaObject &o : schema) {
        if (o.type != QLatin1String("table") || virtualTable.match(o.sql).hasMatch())
            continue;
        TableInfo t;
        t.name = o.name;
        t.root = o.root;
        t.rootKnown = o.root >= 1;
        t.damaged = !t.rootKnown;
        if (o.name.compare(QLatin1String("sqlite_sequence"), Qt::CaseInsensitive) == 0) {
            t.sequence = true;
            t.columns = QStringList {QStringLiteral("name"), QStringLiteral("seq")};
            t.affinity = {Affinity::Text, Affinity::Integer};
            t.notNull = {true, true};
        } else if (o.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) {
            continue;
        } else {
            t.withoutRowid = withoutRowid.match(o.sql).hasMatch();
            if (inTarget(o.name))
                t.shadow = true;
            else
                t.created = run(dst, o.sql);
            rec.describe(t);
        }
        rec.m_tables.push_back(std::move(t));
    }
    // Indexes before the rows: a row that breaks a unique rule is kept apart, not lost.
    for (const SchemaObject &o : schema)
        if (o.type == QLatin1String("index") && !o.sql.isEmpty())
            run(dst, o.sql);

    // Every table through its own b-tree.
    for (TableInfo &t : rec.m_tables) {
        if (!t.rootKnown)
            continue;
        if (t.withoutRowid) {
            if (!t.shadow && !copyThroughEngine(source, dst, t))
                t.damaged = true;
            continue;
        }
        pages.walkTable(
            t.root, [&](const Row &r) { rec.take(t, r, false); }, t.damage, used);
        t.damaged = !t.damage.empty();
    }
    // The table leaves no b-tree reached: rows of damaged trees, or of no table at all. Free
    // pages hold deleted rows and are left out.
    forEachLooseLeaf(pages, used, free, used, [&](quint32 n, const std::vector<Row> &rows) {
        used[n] = true;
        if (rows.empty())
            return;
        if (TableInfo *t = rec.owner(rows)) {
            for (const Row &r : rows)
                rec.take(*t, r, true);
        } else if (!rec.staleCopy(rows)) {
            for (const Row &r : rows)
                rec.keepApart(QString(), r);
        }
    });

    // A full-text index is built again from the table it indexes, before its triggers exist.
    for (const SchemaObject &o : schema) {
        if (o.type != QLatin1String("table") || !virtualTable.match(o.sql).hasMatch()
            || !o.sql.contains(QLatin1String("fts5"), Qt::CaseInsensitive))
            continue;
        run(dst, QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(quoted(o.name)));
    }
    for (const SchemaObject &o : schema)
        if ((o.type == QLatin1String("view") || o.type == QLatin1String("trigger")) && !o.sql.isEmpty())
            run(dst, o.sql);
    // Auto-increment counters go on from where they were, so no key is handed out twice.
    {
        sqlite3_stmt *up = nullptr, *ins = nullptr;
        sqlite3_prepare_v2(dst, "UPDATE sqlite_sequence SET seq = MAX(seq, ?2) WHERE name = ?1", -1, &up, nullptr);
        sqlite3_prepare_v2(dst,
                           "INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2 WHERE NOT EXISTS "
                           "(SELECT 1 FROM sqlite_sequence WHERE name = ?1)",
                           -1, &ins, nullptr);
        for (const auto &[name, seq] : rec.m_sequence) {
            const QByteArray n = name.toUtf8();
            for (sqlite3_stmt *w : {up, ins}) {
                if (!w)
                    continue;
                sqlite3_bind_text(w, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(w, 2, seq);
                sqlite3_step(w);
                sqlite3_reset(w);
            }
        }
        sqlite3_finalize(up);
        sqlite3_finalize(ins);
    }
    run(dst, QStringLiteral("PRAGMA user_version = %1").arg(pages.userVersion()));
    if (!run(dst, QStringLiteral("COMMIT"))) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(dst));
        dstGuard.reset();
        QFile::remove(target);
        return fail(message);
    }

    if (report) {
        *report = RecoveryReport();
        report->schemaDamaged = schemaDamaged;
        report->unassigned = rec.m_unassigned;
        report->unassignedTable = options.unassignedTable;
        for (const TableInfo &t : rec.m_tables) {
            if (t.shadow || t.sequence)
                continue;
            RecoveryReport::Table out;
            out.name = t.name;
            out.rows = qint64(t.keys.size());
            out.fromScan = t.fromScan;
            out.damaged = t.damaged;
            if (t.damaged) {
                if (t.withoutRowid) {
                    out.lostUnknown = true;
                } else {
                    const auto seq = rec.m_sequence.find(t.name);
                    countLost(t, seq == rec.m_sequence.end() ? std::nullopt : std::optional<qint64>(seq->second), out);
                }
            }
            report->tables.push_back(out);
        }
    }
    return true;
}
