#pragma once

// The connection "BD" of the running test, one value of a query of the test's own (invalid
// without rows) and the rows of a table that match a condition.

#include <QString>
#include <QVariant>

class Database;

Database &BDTeste();
QVariant ValorSQL(const QString &sql);
int ContarLinhas(const QString &tabela, const QString &onde = QStringLiteral("1"));
