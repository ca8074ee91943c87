/*
 * Wraps one SQLite file for a Qt program: it opens and checks the file, limits how many programs
 * may hold it, and runs SQL on it with Qt values. A Database owns the engine handle, and
 * statements, transactions and SQL functions all work through that handle. A Statement may be
 * borrowed from the connection's cache by its SQL text and goes back there when destroyed, so the
 * Database has to outlive it. Transactions share one depth counter on the connection and must end
 * in the reverse order of their start. Engine failures travel as DatabaseError, while opening and
 * creating files report false with a message.
 */
#include "platform/Database.h"

#include "platform/MessageLog.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>

DatabaseError::DatabaseError(const QString &message, int code)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_code(code)
{
}

// Looks the code up twice, first whole and then cut to its low byte, which holds the primary code.
// A code of 0, used for the program's own messages, matches nothing, so the message comes back
// unchanged.
QString DatabaseError::description() const
{
    if (m_code == SQLITE_CONSTRAINT_TRIGGER)
        return m_message; // the text the database's own rule gives
    // Extended codes first, then the primary ones.
    static const std::pair<int, const char *> causes[] = {
        {SQLITE_CONSTRAINT_UNIQUE, "já existe um registro com o mesmo valor"},
        {SQLITE_CONSTRAINT_PRIMARYKEY, "já existe um registro com o mesmo valor"},
        {SQLITE_CONSTRAINT_NOTNULL, "um campo obrigatório ficou sem valor"},
        {SQLITE_CONSTRAINT_FOREIGNKEY, "o registro está ligado a outro registro"},
        {SQLITE_CONSTRAINT_CHECK, "um valor não é aceito pelo banco de dados"},
        {SQLITE_CONSTRAINT, "o banco de dados recusou o valor"},
        {SQLITE_BUSY, "o banco de dados está ocupado por outra estação; tente novamente"},
        {SQLITE_LOCKED, "o banco de dados está ocupado por outra estação; tente novamente"},
        {SQLITE_READONLY, "o banco de dados não pode ser gravado"},
        {SQLITE_PERM, "o banco de dados não pode ser gravado"},
        {SQLITE_FULL, "não há espaço livre no disco"},
        {SQLITE_IOERR, "falha de leitura ou gravação no disco"},
        {SQLITE_CANTOPEN, "falha de leitura ou gravação no disco"},
        {SQLITE_CORRUPT, "o arquivo do banco de dados está danificado"},
        {SQLITE_NOTADB, "o arquivo do banco de dados está danificado"},
    };
    // SQLITE_CONSTRAINT_UNIQUE is 2067 and matches in the first pass. A disk write error is 778,
    // which is not listed, but 778 & 0xff = 10 is SQLITE_IOERR and matches in the second.
    for (const int code : {m_code, m_code & 0xff}) {
        for (const auto &[known, text] : causes) {
            if (known != code)
                continue;
            const QString cause = QString::fromUtf8(text);
            return m_message.isEmpty() ? cause : cause + QStringLiteral(" (") + m_message + QLatin1Char(')');
        }
    }
    return m_message;
}

// SQLite keeps no count of the programs using a file. Each running program holds a write
// lock on one byte of a side file; the kernel drops it when the program ends, even by a crash.
// Locks of the open file (not of the process) keep a second connection of the same process
// from sharing or, on close, dropping the first one's byte.
#ifdef F_OFD_SETLK
static constexpr int LockSet = F_OFD_SETLK;
static constexpr int LockGet = F_OFD_GETLK;
#else
static constexpr int LockSet = F_SETLK;
static constexpr int LockGet = F_GETLK;
#endif

// Owns at most one locked byte of the side file, at offset m_slot, for as long as the object
// lives. The file's contents are never read or written; only the locks on its byte positions
// count.
class ConnectionSlots
{
public:
    ConnectionSlots(const QString &dbPath, int maxSlots)
        : m_max(maxSlots)
    {
        const QByteArray path = QFile::encodeName(dbPath + QStringLiteral(".conexoes"));
        // A write lock needs a descriptor open for writing. O_CLOEXEC keeps a program started from
        // this one from inheriting the descriptor and holding the slot after this one ends.
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // Without a side file nothing can be counted: held() then answers true and count() answers
        // 1, so the connection is let in without a limit.
        if (m_fd < 0)
            return;
        // Takes the first free byte. The lock call does not wait, so a byte held elsewhere fails
        // at once and the next is tried; with bytes 0 and 1 held, this connection gets slot 2.
        for (int i = 0; i < m_max; ++i) {
            if (lockByte(i, LockSet, F_WRLCK) == 0) {
                m_slot = i;
                break;
            }
        }
    }
    // False when every slot is held: the file has reached its connection limit.
    bool held() const { return m_fd < 0 || m_slot >= 0; }
    ~ConnectionSlots()
    {
        // Closing the descriptor is what gives the slot back; there is no separate unlock.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int count() const
    {
        if (m_fd < 0)
            return 1;
        // Our own slot is added by hand and skipped in the scan, so it counts exactly once.
        return (m_slot >= 0 ? 1 : 0) + heldBy(m_fd, m_max, m_slot);
    }
    // Slots of the side file open as fd held by other connections (skip: our own).
    static int heldBy(int fd, int max, int skip = -1)
    {
        int n = 0;
        for (int i = 0; i < max; ++i) {
            if (i == skip)
                continue;
            // The zeroed start matters: locks of the open file require l_pid to be 0, or the call
            // is refused.
            struct flock fl = {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            fl.l_start = i;
            fl.l_len = 1;
            // The query takes no lock. The kernel sets l_type to F_UNLCK when the byte could be
            // locked, and otherwise describes the lock in the way, which means another connection
            // holds it.
            if (::fcntl(fd, LockGet, &fl) == 0 && fl.l_type != F_UNLCK)
                ++n;
        }
        return n;
    }

private:
    int lockByte(int i, int cmd, short type) const
    {
        struct flock fl = {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = i;
        fl.l_len = 1;
        return ::fcntl(m_fd, cmd, &fl);
    }
    // -1 means the side file could not be opened.
    int m_fd = -1;
    // -1 means no slot was obtained; otherwise from 0 to m_max - 1.
    int m_slot = -1;
    int m_max;
};

namespace {

// The map does not own the connections; the Database destructor takes its own entries out, so no
// entry outlives its object.
QHash<QString, Database *> &registry()
{
    static QHash<QString, Database *> map;
    return map;
}

// With a handle the text is that of its latest failed call, so it must be read before another call
// on the same connection. rc serves only when there is no handle.
QString engineMessage(sqlite3 *db, int rc)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

QVariant fromSqliteValue(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return QVariant();
    }
}

// Bridge between the engine's C callback and the std::function given to registerFunction(), which
// arrives as the user data pointer. The arguments become variants and the result goes back as
// NULL, integer, real or text.
void callFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    auto *fn = static_cast<Database::Function *>(sqlite3_user_data(ctx));
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args << fromSqliteValue(argv[i]);
    // A C++ exception must not unwind through the engine's C code. It is turned into an SQL error
    // here, so the statement that called the function fails with this text.
    try {
        const QVariant r = (*fn)(args);
        if (!r.isValid() || r.isNull()) {
            sqlite3_result_null(ctx);
            return;
        }
        switch (r.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            sqlite3_result_int64(ctx, r.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_result_double(ctx, r.toDouble());
            break;
        // Types not listed above go back as UTF-8 text. SQLITE_TRANSIENT makes the engine copy the
        // bytes, since s is gone when this block ends.
        default: {
            const QByteArray s = r.toString().toUtf8();
            sqlite3_result_text(ctx, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
        }
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

} // namespace

Database::Database() = default;

Database::~Database()
{
    close();
    // Searches by pointer rather than by m_name: one connection may be registered under several
    // names, and a name may since have passed to another connection.
    for (auto it = registry().begin(); it != registry().end();) {
        if (it.value() == this)
            it = registry().erase(it);
        else
            ++it;
    }
}

// Checks run from cheap to specific: the file exists, opens, can be written, its folder can be
// written, it bears our mark, and a connection slot is free. A failure at any step leaves the
// object closed.
bool Database::open(const QString &path, QString *error)
{
    close();
    // Closes the half-open handle as well, since the engine usually hands one out even when
    // opening fails. Callers build the message before this runs, so an engine text is already
    // copied.
    auto fail = [&](const QString &msg) {
        if (error)
            *error = msg;
        if (m_db) {
            sqlite3_close_v2(m_db);
            m_db = nullptr;
        }
        return false;
    };
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("Arquivo não encontrado: %1").arg(path));
    // Never create: the program only opens files made by the creation tool.
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK)
        return fail(engineMessage(m_db, rc));
    // A file the program may not write would only fail at the first save, losing the user's work.
    if (sqlite3_db_readonly(m_db, "main") == 1)
        return fail(QStringLiteral("O arquivo de banco de dados está protegido contra gravação: %1").arg(path));
    // SQLite writes its journal beside the file: a folder the program cannot write would fail
    // the first save just the same.
    {
        // The probe is created under a unique name and removes itself at the end of this block.
        QTemporaryFile probe(QFileInfo(path).absolutePath() + QStringLiteral("/.tavolite-XXXXXX"));
        if (!probe.open())
            return fail(QStringLiteral("A pasta do banco de dados está protegida contra gravação: %1")
                            .arg(QFileInfo(path).absolutePath()));
    }
    // description() depends on this: without extended codes a duplicate value and a missing one
    // would both arrive as plain SQLITE_CONSTRAINT.
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to 15 seconds for another program's lock before a call fails with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 15000);
    m_path = path;
    // Opening reads almost nothing, so a file that is no database at all is noticed only by these
    // first statements. A failure here may close the handle while a Statement still lives;
    // sqlite3_close_v2 puts off the real close until that statement is finalized.
    try {
        Statement id(*this, QStringLiteral("PRAGMA application_id"));
        if (!id.next() || id.value(0).toInt() != ApplicationId)
            return fail(QStringLiteral("O arquivo não é um banco de dados do Tavolite."));
        id.reset();
        // Reading the schema catches a damaged header or first pages.
        Statement schema(*this, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        schema.next();
        // Foreign keys declared in the tables are not enforced on this connection while this
        // setting stands.
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    } catch (const DatabaseError &e) {
        return fail(e.message());
    }
    // Taken last, so that a file refused by the checks above gets no side file and uses up no
    // slot.
    m_slots = std::make_unique<ConnectionSlots>(path, m_maxConnections);
    if (!m_slots->held()) {
        m_slots.reset();
        return fail(QStringLiteral("O limite de %1 conexões ao banco de dados foi atingido.").arg(m_maxConnections));
    }
    return true;
}

// Also runs at the start of open() and in the destructor, so a second call must do nothing.
// Functions registered on the old handle do not carry over: they have to be registered again after
// the next open().
void Database::close()
{
    if (!m_db)
        return;
    clearStatementCache();
    m_slots.reset();
    // A Statement still alive keeps the old connection in being until it is finalized. Its
    // destructor sees that the handle has changed and finalizes instead of returning to the cache.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_depth = 0;
}

// A name already taken passes to this connection.
void Database::registerAs(const QString &name)
{
    m_name = name;
    registry().insert(name, this);
}

// May return a connection that is closed; named() refuses those.
Database *Database::find(const QString &name)
{
    return registry().value(name, nullptr);
}

Database &Database::named(const QString &name)
{
    Database *db = find(name);
    if (!db || !db->isOpen())
        throw DatabaseError(QStringLiteral("Banco de dados \"%1\" não está conectado.").arg(name));
    return *db;
}

void Database::raise(int rc) const
{
    throw DatabaseError(engineMessage(m_db, rc), rc);
}

// Stops at the first statement that fails. Those before it keep their effect unless a transaction
// around them is rolled back.
void Database::exec(const QString &sql)
{
    if (!m_db)
        throw DatabaseError(QStringLiteral("Banco de dados não está conectado."));
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : engineMessage(m_db, rc);
        sqlite3_free(err);
        throw DatabaseError(msg, rc);
    }
}

qint64 Database::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

int Database::connectedCount() const
{
    return m_db && m_slots ? m_slots->count() : 0;
}

// Opens the side file without creating it, so asking leaves no trace; no side file means nobody is
// counted. Only the first maxConnections bytes are looked at, so a lower value than the programs
// use may count too few.
int Database::connectionsOn(const QString &path, int maxConnections)
{
    const QByteArray side = QFile::encodeName(path + QStringLiteral(".conexoes"));
    const int fd = ::open(side.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int n = ConnectionSlots::heldBy(fd, maxConnections);
    ::close(fd);
    return n;
}

// The engine is told that the function is deterministic, so it may reuse a result: fn must give
// the same answer for the same arguments. The connection must be open.
void Database::registerFunction(const QString &name, int argCount, Function fn)
{
    if (!m_db)
        throw DatabaseError(QStringLiteral("Banco de dados não está conectado."));
    // The engine keeps the bare pointer, so each function lives in its own heap object, whose
    // address stays the same when the vector grows.
    m_functions.push_back(std::make_unique<Function>(std::move(fn)));
    const int rc
        = sqlite3_create_function_v2(m_db, name.toUtf8().constData(), argCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                     m_functions.back().get(), callFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raise(rc);
}

// Finalizes the idle statements only. One in use is not in any list, and its slot must stay
// because the Statement points to it; the map's elements keep their addresses when others are
// added or removed.
void Database::clearStatementCache()
{
    for (auto &[sql, slot] : m_cache) {
        for (const CachedStatement &st : slot.list)
            sqlite3_finalize(st.stmt);
        slot.list.clear();
    }
    // Statements in use keep their slots.
    std::erase_if(m_cache, [](const auto &entry) { return entry.second.inUse == 0; });
    m_cachedCount = 0;
}

// Creates an empty slot for a text seen for the first time.
Database::CachedSlot &Database::cacheSlot(const QString &sql)
{
    return m_cache[sql];
}

void Database::giveBack(CachedSlot &slot, const CachedStatement &statement)
{
    // A bounded cache: the program has a few hundred statement shapes at most.
    if (m_cachedCount >= 400)
        clearStatementCache();
    slot.list.push_back(statement);
    ++m_cachedCount;
}

// The engine refuses VACUUM inside a transaction, so no Transaction may be open.
void Database::vacuum()
{
    exec(QStringLiteral("VACUUM"));
}

// Each problem found comes as a row of its own; they are joined one per line.
QString Database::integrityCheck()
{
    Statement st(*this, QStringLiteral("PRAGMA integrity_check"));
    QStringList lines;
    while (st.next())
        lines << st.value(0).toString();
    return lines.join(QLatin1Char('\n'));
}

// The frames of every write are prepared once and kept, as the statements they frame.
void Database::execCached(const QString &sql)
{
    Statement st(*this, sql, Statement::Reuse);
    st.exec();
}

// "SAVEPOINT tv_1", "RELEASE tv_1"...: the usual depths are made once.
static QString levelStatement(bool release, int depth)
{
    // Row 0 holds the savepoints and row 1 the releases, so the bool release picks the row and
    // depth the text. Depths from 16 on are built at each call.
    static const auto made = [] {
        std::array<QStringList, 2> r;
        for (int i = 0; i < 16; ++i) {
            r[0] << QStringLiteral("SAVEPOINT tv_%1").arg(i);
            r[1] << QStringLiteral("RELEASE tv_%1").arg(i);
        }
        return r;
    }();
    if (depth < made[release].size())
        return made[release].at(depth);
    return (release ? QStringLiteral("RELEASE tv_%1") : QStringLiteral("SAVEPOINT tv_%1")).arg(depth);
}

// The counter goes up only after the statement has succeeded, so a failed start leaves the depth
// as it was. Two nested guards run BEGIN IMMEDIATE and then SAVEPOINT tv_1, ending at depth 2.
void Database::beginLevel()
{
    // IMMEDIATE takes the write lock at the start, so the wait for another program happens here
    // and not at the first write in the middle of the work.
    if (m_depth == 0)
        execCached(QStringLiteral("BEGIN IMMEDIATE"));
    else
        execCached(levelStatement(false, m_depth));
    ++m_depth;
}

// The depth goes down first because a level is named by the depth at which it began: from depth 2
// this runs RELEASE tv_1, from depth 1 COMMIT. Only the COMMIT makes the changes permanent.
void Database::commitLevel()
{
    --m_depth;
    try {
        if (m_depth == 0)
            execCached(QStringLiteral("COMMIT"));
        else
            execCached(levelStatement(true, m_depth));
    } catch (...) {
        ++m_depth; // still open: the guard rolls it back
        throw;
    }
}

void Database::rollbackLevel()
{
    --m_depth;
    if (m_depth == 0) {
        // After some errors, such as a full disk, the engine may already have rolled back by
        // itself; a ROLLBACK would then fail for want of a transaction.
        if (!sqlite3_get_autocommit(m_db))
            exec(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so the RELEASE is needed
        // to end the level. The arg() call fills both places with the same number.
        exec(QStringLiteral("ROLLBACK TO tv_%1; RELEASE tv_%1").arg(m_depth));
    }
}

bool Database::createEmpty(const QString &path, QString *error)
{
    return createWithScript(path, QString(), error);
}

// The script runs inside the BEGIN and COMMIT added here, so it must not start or end a
// transaction of its own.
bool Database::createWithScript(const QString &path, const QString &script, QString *error)
{
    if (QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("O arquivo já existe: %1").arg(path);
        return false;
    }
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    char *err = nullptr;
    if (rc == SQLITE_OK) {
        // The number is filled in before the script is joined, so a %1 in the script is left
        // alone. The line break and semicolon before COMMIT end a last line that is a comment or
        // lacks its semicolon.
        const QByteArray sql = (QStringLiteral("BEGIN IMMEDIATE; PRAGMA application_id = %1;\n").arg(ApplicationId)
                                + script + QStringLiteral("\n;COMMIT;"))
                                   .toUtf8();
        rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err);
    }
    QString message;
    // Read before the close, because the engine's message belongs to the handle.
    if (rc != SQLITE_OK)
        message = err ? QString::fromUtf8(err) : engineMessage(db, rc);
    sqlite3_free(err);
    sqlite3_close_v2(db);
    if (rc == SQLITE_OK)
        return true;
    if (error)
        *error = message;
    for (const char *side : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(side));
    return false;
}

bool Database::isBlank(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (info.size() == 0)
        return true;
    sqlite3 *db = nullptr;
    // Opened for writing so that the journal of a creation cut off is rolled back first.
    bool blank = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // Runs a query for one integer and finalizes it on success and failure alike; out is
        // untouched when there is no row.
        const auto scalar = [db](const char *sql, sqlite3_int64 &out) {
            sqlite3_stmt *st = nullptr;
            const bool ok
                = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
            if (ok)
                out = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
            return ok;
        };
        sqlite3_int64 objects = -1, id = -1;
        // Every entry of sqlite_master counts, indexes and views included. An id of 0 is a file
        // not yet marked. A query that fails makes the answer false, so an unreadable file is
        // never taken for blank.
        blank = scalar("SELECT COUNT(*) FROM sqlite_master", objects) && scalar("PRAGMA application_id", id)
            && objects == 0 && (id == 0 || id == ApplicationId);
    }
    sqlite3_close_v2(db);
    return blank;
}

// ---------------------------------------------------------------------------

Statement::Statement(Database &db, const QString &sql)
    : m_db(db)
{
    prepare(sql);
}

Statement::Statement(Database &db, const QString &sql, ReuseTag)
    : m_db(db)
{
    if (!db.handle())
        throw DatabaseError(QStringLiteral("Banco de dados não está conectado."));
    Database::CachedSlot &slot = db.cacheSlot(sql);
    // The list holds only idle statements. When the same SQL is already running, as in nested
    // loops, the list may be empty and a second statement is prepared; later both go back to the
    // same slot.
    if (!slot.list.empty()) {
        const Database::CachedStatement cached = slot.list.back();
        slot.list.pop_back();
        --db.m_cachedCount;
        m_stmt = cached.stmt;
        m_serial = cached.serial;
        m_handle = db.handle();
    } else {
        prepare(sql);
    }
    // Claimed only once the statement exists: a constructor that throws runs no destructor, so an
    // earlier count would never be taken back.
    m_slot = &slot;
    ++slot.inUse;
}

void Statement::prepare(const QString &sql)
{
    Database &db = m_db;
    if (!db.handle())
        throw DatabaseError(QStringLiteral("Banco de dados não está conectado."));
    m_handle = db.handle();
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    // Compiles only the first instruction; tail then points at the text left after it. A text of
    // blanks or comments alone succeeds but gives no statement.
    const int rc = sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK)
        db.raise(rc);
    if (!m_stmt)
        throw DatabaseError(QStringLiteral("Comando SQL vazio."));
    // Numbers the preparations of the whole process from 1, atomically because connections may be
    // used from different threads. shape() builds on it.
    static std::atomic<quint64> preparations = 0;
    m_serial = ++preparations;
    // Blanks and semicolons may follow, so "SELECT 1; " passes. "SELECT 1; SELECT 2" is refused,
    // and so is a comment after the semicolon.
    while (tail && *tail && (*tail == ' ' || *tail == '\n' || *tail == '\r' || *tail == '\t' || *tail == ';'))
        ++tail;
    if (tail && *tail) {
        // Needed before the throw, as the destructor of a half-built Statement does not run.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DatabaseError(QStringLiteral("Um comando preparado aceita uma só instrução SQL."));
    }
}

Statement::~Statement()
{
    // Goes back to the cache only if it came through Reuse and the connection is still the one it
    // was prepared on. Otherwise it is finalized, which also covers a database closed or reopened
    // in the meantime.
    if (m_stmt && m_slot && m_db.handle() == m_handle) {
        // Ends the run even when rows are left unread, so that an idle statement holds no read
        // lock on the file.
        sqlite3_reset(m_stmt);
        // The values stay bound: the next use sets to NULL whatever it leaves out (next()).
        if (sqlite3_bind_parameter_count(m_stmt) > 64)
            sqlite3_clear_bindings(m_stmt);
        // Still held while handed back: a clear of the full cache keeps this slot.
        m_db.giveBack(*m_slot, {m_stmt, m_serial});
        --m_slot->inUse;
        return;
    }
    if (m_slot)
        --m_slot->inUse;
    sqlite3_finalize(m_stmt);
}

// Gives a bare name the ':' prefix: "ID" becomes ":ID", while ":ID", "@ID" and "$ID" stay as they
// are.
static QString normalisedParam(const QString &name)
{
    if (name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('@')) || name.startsWith(QLatin1Char('$')))
        return name;
    return QLatin1Char(':') + name;
}

bool Statement::hasParameter(const QString &name) const
{
    return sqlite3_bind_parameter_index(m_stmt, normalisedParam(name).toUtf8().constData()) > 0;
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

QString Statement::parameterName(int index) const
{
    // The name comes with its prefix character, which n + 1 skips; a plain "?" parameter has no
    // name and gives an empty string.
    const char *n = sqlite3_bind_parameter_name(m_stmt, index);
    return n ? QString::fromUtf8(n + 1) : QString();
}

Statement &Statement::bind(const QString &name, const QVariant &value)
{
    const int idx = sqlite3_bind_parameter_index(m_stmt, normalisedParam(name).toUtf8().constData());
    if (idx <= 0)
        throw DatabaseError(QStringLiteral("Parâmetro \"%1\" não encontrado no comando.").arg(name));
    return bind(idx, value);
}

Statement &Statement::bindInt(int index, qint64 value)
{
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        m_db.raise(rc);
    noteBound(index);
    return *this;
}

// Null and invalid variants become NULL, an invalid QDate among them. The engine refuses a bind on
// a statement that has been stepped and not reset, so call reset() before binding for another run.
Statement &Statement::bind(int index, const QVariant &value)
{
    int rc;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        // Dates are stored as text such as "2024-03-15", the form Cell::toDate() reads; a date and
        // time becomes "2024-03-15 08:05:00", without milliseconds.
        case QMetaType::QDate:
            rc = sqlite3_bind_text(m_stmt, index, value.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT);
            break;
        case QMetaType::QDateTime:
            rc = sqlite3_bind_text(
                m_stmt, index, value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8().constData(),
                -1, SQLITE_TRANSIENT);
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            rc = sqlite3_bind_blob(m_stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray s = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, s.constData(), int(s.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        m_db.raise(rc);
    noteBound(index);
    return *this;
}

// Once the rows have ended or a step has failed, it keeps answering false until reset(), since
// another step could start the statement over.
bool Statement::next()
{
    if (m_done)
        return false;
    if (m_slot && !m_unboundNulled) {
        // A kept statement may hold the values of its last use: the parameters this use left
        // out are NULL, as in a fresh statement.
        const int n = sqlite3_bind_parameter_count(m_stmt);
        // Bit i - 1 stands for parameter i, so binding only parameter 3 leaves m_bound at 4 and
        // sets all others to NULL. Statements with more than 64 parameters do not fit the mask;
        // the destructor clears their bindings instead, so the limit must be the same there and in
        // noteBound().
        if (n <= 64)
            for (int i = 1; i <= n; ++i)
                if (!(m_bound & (quint64(1) << (i - 1))))
                    sqlite3_bind_null(m_stmt, i);
        m_unboundNulled = true;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    m_done = true;
    if (rc != SQLITE_DONE) {
        // Frees the failed statement's hold on the connection before the error is thrown.
        sqlite3_reset(m_stmt);
        m_db.raise(rc);
    }
    return false;
}

void Statement::exec()
{
    while (next()) { }
}

// Bound values survive, as does the record of them, so a loop may bind again only what changes
// between runs.
void Statement::reset()
{
    sqlite3_reset(m_stmt);
    m_done = false;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QString Statement::columnDeclType(int i) const
{
    const char *t = sqlite3_column_decltype(m_stmt, i);
    return t ? QString::fromUtf8(t).toUpper() : QString();
}

int Statement::columnIndex(const QString &name) const
{
    // A scan without building anything: statements are short-lived and have few columns.
    const QByteArray wanted = name.toUtf8();
    int i = -1;
    columnIndexes(&wanted, 1, &i);
    return i;
}

quint64 Statement::shape() const
{
    // The lower 12 bits hold how often the engine prepared the statement again, the rest the
    // serial: serial 3 prepared again twice gives 3 * 4096 + 2 = 12290. From 4095 on the count
    // could run into the serial, so 0 is returned.
    constexpr int Most = 4095;
    // The last argument 0 reads the counter without setting it back; clearing it would let an old
    // shape appear again.
    const int reprepared = sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    return reprepared >= Most ? 0 : m_serial * (Most + 1) + quint64(reprepared);
}

// Goes through the columns once and stops as soon as every name is found. The same name asked for
// twice gets the same column in both places.
void Statement::columnIndexes(const QByteArray *names, int count, int *indexes) const
{
    std::fill(indexes, indexes + count, -1);
    const int n = columnCount();
    int left = count;
    for (int c = 0; c < n && left > 0; ++c) { // first column of a repeated name wins
        const char *column = sqlite3_column_name(m_stmt, c);
        for (int k = 0; k < count; ++k)
            if (indexes[k] < 0 && sqlite3_stricmp(column, names[k].constData()) == 0) {
                indexes[k] = c;
                --left;
            }
    }
}

bool Statement::isNull(int i) const
{
    return sqlite3_column_type(m_stmt, i) == SQLITE_NULL;
}

QVariant Statement::value(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i)));
    default:
        return QVariant();
    }
}

// The type is noted before any read, because asking for the text of a number converts the value
// and may change the type the engine reports.
Statement::Cell Statement::cell(int i) const
{
    Cell c;
    c.m_value = sqlite3_column_value(m_stmt, i);
    switch (sqlite3_value_type(c.m_value)) {
    case SQLITE_INTEGER:
        c.m_type = IntegerColumn;
        break;
    case SQLITE_FLOAT:
        c.m_type = FloatColumn;
        break;
    case SQLITE_TEXT:
        c.m_type = TextColumn;
        break;
    case SQLITE_BLOB:
        c.m_type = BlobColumn;
        break;
    default:
        c.m_type = NullColumn;
    }
    return c;
}

qint64 Statement::Cell::toInt() const
{
    return m_value ? sqlite3_value_int64(m_value) : 0;
}

double Statement::Cell::toDouble() const
{
    return m_value ? sqlite3_value_double(m_value) : 0;
}

QString Statement::Cell::toText() const
{
    const char *t = m_value ? reinterpret_cast<const char *>(sqlite3_value_text(m_value)) : nullptr;
    return t ? QString::fromUtf8(t, sqlite3_value_bytes(m_value)) : QString();
}

// Reads the digits straight from the engine's buffer, so "2024-03-15 10:20:00" gives 2024, 3 and
// 15 and the time is ignored. A date that does not exist, such as 2024-02-31, comes out invalid.
QDate Statement::Cell::toDate() const
{
    if (m_type == NullColumn)
        return QDate();
    const auto *t = reinterpret_cast<const char *>(sqlite3_value_text(m_value));
    const int n = t ? sqlite3_value_bytes(m_value) : 0;
    // Reads qtde digits from position de into v and fails on any other character; "03" goes 0,
    // then 0 * 10 + 3 = 3.
    const auto digitos = [t](int de, int qtde, int &v) {
        v = 0;
        for (int i = de; i < de + qtde; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return false;
            v = v * 10 + (t[i] - '0');
        }
        return true;
    };
    int ano = 0, mes = 0, dia = 0;
    // The length is tested first, as it keeps every index below inside the text; it is 0 when
    // there is no text.
    if (n >= 10 && t[4] == '-' && t[7] == '-' && digitos(0, 4, ano) && digitos(5, 2, mes) && digitos(8, 2, dia))
        return QDate(ano, mes, dia);
    // Any other form is left to Qt, which gives a null date for text such as "15/03/2024".
    return t ? QDate::fromString(QString::fromUtf8(t, qMin(n, 10)), Qt::ISODate) : QDate();
}

QVariant Statement::value(const QString &name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DatabaseError(QStringLiteral("Campo \"%1\" não encontrado.").arg(name));
    return value(i);
}

// ---------------------------------------------------------------------------

Transaction::Transaction(Database &db)
    : m_db(db)
{
    // If this throws, no level was opened and the destructor does not run, so there is nothing to
    // undo.
    m_db.beginLevel();
}

Transaction::~Transaction()
{
    if (m_open) {
        try {
            m_db.rollbackLevel();
        } catch (const std::exception &e) {
            // A destructor cannot throw: the reason at least reaches the log.
            qCWarning(lcPlatform).noquote() << QStringLiteral("Falha ao desfazer a transação:") << e.what();
        }
    }
}

void Transaction::commit()
{
    if (!m_open)
        return;
    // m_open is cleared only after success: a commit that throws leaves the level open, and the
    // destructor rolls it back.
    m_db.commitLevel();
    m_open = false;
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    // Cleared before the call, so that a rollback that throws is not tried a second time by the
    // destructor.
    m_open = false;
    m_db.rollbackLevel();
}
