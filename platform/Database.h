#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

class QDate;

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

// An error raised by the database engine; carries the engine's message.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message, int code = 0);
    QString message() const { return m_message; }
    int code() const { return m_code; }
    // The cause in plain Portuguese for the user (what the engine refused), with the engine's
    // own text after it; a trigger's RAISE text and our own messages as they are.
    QString description() const;

private:
    QString m_message;
    int m_code;
};

class ConnectionSlots;

// One SQLite connection. Opens existing Tavolite files only and registers itself by name,
// so that every query of the process finds the same connection.
class Database
{
public:
    static constexpr int ApplicationId = 0x54564C54; // "TVLT"

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing file; a missing, foreign or damaged file fails with a message.
    bool open(const QString &path, QString *error = nullptr);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

    // Registry of named connections ("BD" for the whole program).
    void registerAs(const QString &name);
    static Database *find(const QString &name);
    static Database &named(const QString &name); // throws when absent or closed

    // Runs one or more statements without parameters.
    void exec(const QString &sql);
    qint64 lastInsertId() const;
    int changes() const;

    int maxConnections() const { return m_maxConnections; }
    // Programs allowed on the file at once; open() beyond it fails.
    void setMaxConnections(int value) { m_maxConnections = value; }
    // Programs holding this file open now, this one included (0 when closed).
    int connectedCount() const;
    // Programs holding the file at path open now, counted from outside: a connection of this
    // process counts only while open.
    static int connectionsOn(const QString &path, int maxConnections = 500);

    // Nesting depth of the open transactions (0: none).
    int transactionDepth() const { return m_depth; }

    // Scalar SQL functions; the callback receives the arguments as variants.
    using Function = std::function<QVariant(const QVariantList &)>;
    void registerFunction(const QString &name, int argCount, Function fn);

    void vacuum();
    // Prepared statements kept for reuse by their SQL text (Statement::Reuse); finalized on close.
    void clearStatementCache();
    int cachedStatementCount() const { return m_cachedCount; }

    // "ok" when healthy, otherwise the engine's report.
    QString integrityCheck();

    // Creates a new, empty Tavolite file (used by the creation tool and the repair).
    static bool createEmpty(const QString &path, QString *error = nullptr);
    // Creates a new Tavolite file and runs script in it, marking and filling it in one
    // transaction; on failure no file is left. Refused when the file exists.
    static bool createWithScript(const QString &path, const QString &script, QString *error = nullptr);
    // True for a file that holds no table at all: zero bytes, or an SQLite file without tables
    // that is ours or not marked yet (what a creation cut off half-way leaves behind).
    static bool isBlank(const QString &path);
    // Copies every readable row of a damaged file into a fresh file at target.
    static bool recoverInto(const QString &source, const QString &target, QString *error = nullptr);

private:
    friend class Transaction;
    friend class Statement;
    void beginLevel();
    void commitLevel();
    void rollbackLevel();
    void execCached(const QString &sql);
    [[noreturn]] void raise(int rc) const;
    struct CachedStatement
    {
        sqlite3_stmt *stmt;
        quint64 serial;
    };
    // The kept statements of one SQL text. A statement in use holds on to its slot, so it hands
    // itself back without a second lookup; only slots nobody holds are ever removed.
    struct CachedSlot
    {
        std::vector<CachedStatement> list;
        int inUse = 0;
    };
    CachedSlot &cacheSlot(const QString &sql);
    void giveBack(CachedSlot &slot, const CachedStatement &statement);

    sqlite3 *m_db = nullptr;
    QString m_path;
    QString m_name;
    int m_depth = 0;
    int m_maxConnections = 500;
    std::unique_ptr<ConnectionSlots> m_slots;
    std::vector<std::unique_ptr<Function>> m_functions;
    std::unordered_map<QString, CachedSlot> m_cache;
    int m_cachedCount = 0;
};

// A prepared statement with named parameters (":NAME"). Values are always bound.
class Statement
{
public:
    // Reuse: take the prepared statement from the connection's cache and hand it back (reset)
    // when destroyed, so a statement of one shape is prepared once. Parameters a use leaves
    // unbound are NULL, as in a fresh statement.
    enum ReuseTag { Reuse };

    Statement(Database &db, const QString &sql);
    Statement(Database &db, const QString &sql, ReuseTag);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds by name; the leading ':' may be left out. Unknown names raise an error.
    Statement &bind(const QString &name, const QVariant &value);
    Statement &bind(int index, const QVariant &value); // from 1
    Statement &bindInt(int index, qint64 value); // the same without a variant, for loops
    bool hasParameter(const QString &name) const;
    int parameterCount() const;
    QString parameterName(int index) const; // from 1, without ':'

    // Steps once; true while a row is available.
    bool next();
    // Runs to completion (for statements without rows).
    void exec();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    QString columnDeclType(int i) const; // upper case, empty for expressions
    int columnIndex(const QString &name) const; // case-insensitive, first match, -1 when absent
    QVariant value(int i) const;
    QVariant value(const QString &name) const; // throws when the column is absent
    bool isNull(int i) const;

    // Typed reads of the current row without a QVariant, for loops over many cells: one call
    // to the engine per cell, valid until the next step.
    enum ColumnType { NullColumn, IntegerColumn, FloatColumn, TextColumn, BlobColumn };
    class Cell
    {
    public:
        ColumnType type() const { return m_type; }
        qint64 toInt() const;
        double toDouble() const;
        QString toText() const; // the engine's text of any value
        // A date stored as "yyyy-mm-dd" (its first ten characters), read without making a
        // string: long lists read dates by the hundred thousand. Null for NULL or other text.
        QDate toDate() const;

    private:
        friend class Statement;
        sqlite3_value *m_value = nullptr;
        ColumnType m_type = NullColumn;
    };
    Cell cell(int i) const;
    // The columns of several names (UTF-8, case-insensitive, first match, -1 when absent) in
    // one pass over the result's columns.
    void columnIndexes(const QByteArray *names, int count, int *indexes) const;
    // Changes whenever the columns may have changed (the statement prepared anew, also by the
    // engine after a schema change; read it after next()): what a caller learnt of the columns
    // holds while the shape stays. 0 when it cannot tell.
    quint64 shape() const;

private:
    void prepare(const QString &sql);
    void noteBound(int index)
    {
        if (index >= 1 && index <= 64)
            m_bound |= quint64(1) << (index - 1);
    }

    Database &m_db;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_done = false;
    sqlite3 *m_handle = nullptr; // connection the statement was prepared on
    Database::CachedSlot *m_slot = nullptr; // where the statement goes back to, when reused
    quint64 m_bound = 0; // parameters bound in this use (bit i-1 for parameter i)
    bool m_unboundNulled = false;
    quint64 m_serial = 0; // of the preparation
};

// Scope guard of one user action: BEGIN at depth 0, a savepoint inside another transaction.
// Rolls back unless commit() was called.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();
    void rollback();

private:
    Database &m_db;
    bool m_open = true;
};
