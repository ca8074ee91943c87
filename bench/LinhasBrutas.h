#pragma once

// The raw C API reading a statement's whole result as a program would: every column of every
// row as text.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdio>
#include <sqlite3.h>

// The statement prepared with its values bound: texts as text, anything else as an integer.
inline sqlite3_stmt *PrepararBruto(sqlite3 *db, const QString &sql, const QList<QVariant> &valores)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        std::printf("erro: %s\n", sqlite3_errmsg(db));
    for (int i = 0; i < valores.size(); ++i) {
        if (valores[i].typeId() == QMetaType::QString) {
            const QByteArray t = valores[i].toString().toUtf8();
            sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, i + 1, valores[i].toLongLong());
        }
    }
    return st;
}

// Answers the number of rows.
inline int LinhasBrutas(sqlite3 *db, const QString &sql, const QList<QVariant> &valores = {})
{
    sqlite3_stmt *st = PrepararBruto(db, sql, valores);
    int n = 0;
    QString ultimo;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            ultimo = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}

// Statements prepared once per connection and reset for each use, as our database layer keeps
// them: a baseline that prepared every call again would measure SQLite's parser against a cache.
class PreparadosBrutos
{
public:
    explicit PreparadosBrutos(sqlite3 *db = nullptr)
        : m_db(db)
    {
    }
    PreparadosBrutos(const PreparadosBrutos &) = delete;
    PreparadosBrutos &operator=(const PreparadosBrutos &) = delete;
    ~PreparadosBrutos() { Finalizar(); }

    void Banco(sqlite3 *db)
    {
        Finalizar();
        m_db = db;
    }
    // The statement of that text, reset and without bindings.
    sqlite3_stmt *operator()(const char *sql)
    {
        sqlite3_stmt *&st = m_preparados[QByteArray(sql)];
        if (!st) {
            if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
                std::printf("erro: %s\n", sqlite3_errmsg(m_db));
        } else {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
        return st;
    }
    // Run before the connection is closed.
    void Finalizar()
    {
        for (sqlite3_stmt *st : std::as_const(m_preparados))
            sqlite3_finalize(st);
        m_preparados.clear();
    }

private:
    sqlite3 *m_db = nullptr;
    QHash<QByteArray, sqlite3_stmt *> m_preparados;
};
