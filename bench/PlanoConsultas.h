#pragma once

// The query plan of every SELECT a step runs on a connection, as the engine will run it: the
// statements are caught as they start and each is explained once (EXPLAIN QUERY PLAN).

#include <QByteArray>
#include <QList>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

inline void ImprimirPlanos(sqlite3 *db, const std::function<void()> &passo)
{
    QList<QByteArray> consultas;
    const auto anotar = [](unsigned, void *lista, void *, void *texto) -> int {
        const QByteArray sql = QByteArray(static_cast<const char *>(texto)).trimmed();
        auto *l = static_cast<QList<QByteArray> *>(lista);
        if (sql.startsWith("SELECT") && !l->contains(sql))
            l->append(sql);
        return 0;
    };
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, anotar, &consultas);
    passo();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    for (const QByteArray &sql : std::as_const(consultas)) {
        std::printf("    %s\n", sql.constData());
        sqlite3_stmt *st = nullptr;
        const QByteArray plano = "EXPLAIN QUERY PLAN " + sql;
        if (sqlite3_prepare_v2(db, plano.constData(), -1, &st, nullptr) != SQLITE_OK) {
            std::printf("      (sem plano: %s)\n", sqlite3_errmsg(db));
            continue;
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            std::printf("      %s\n", reinterpret_cast<const char *>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
    }
    std::fflush(stdout);
}
