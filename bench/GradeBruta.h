#pragma once

// The raw baseline of a list: a statement's rows through the C API into a plain Qt grid, one
// item per column of every row, as a list shows them.

#include "bench/LinhasBrutas.h"

#include <QTableWidget>

// Values bound as PrepararBruto does; answers the number of rows.
inline int LinhasNaGradeBruta(sqlite3 *db, QTableWidget &grade, const QString &sql, const QList<QVariant> &valores = {})
{
    sqlite3_stmt *st = PrepararBruto(db, sql, valores);
    grade.setUpdatesEnabled(false);
    grade.setRowCount(0);
    const int colunas = sqlite3_column_count(st);
    if (grade.columnCount() < colunas)
        grade.setColumnCount(colunas);
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        grade.insertRow(n);
        for (int c = 0; c < colunas; ++c)
            grade.setItem(
                n, c,
                new QTableWidgetItem(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)))));
        ++n;
    }
    sqlite3_finalize(st);
    grade.setUpdatesEnabled(true);
    return n;
}
