#pragma once

// The raw C API reading a statement's whole result as a program would: every column of every
// row as text.

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdio>
#include <sqlite3.h>

// Texts are bound as text, anything else as an integer; answers the number of rows.
inline int LinhasBrutas(sqlite3 *db, const QString &sql, const QList<QVariant> &valores = {})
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
