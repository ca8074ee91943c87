#pragma once

// The connection "BD" of the running test, one value of a query of the test's own (invalid
// without rows) and the rows of a table that match a condition.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class Database;

Database &BDTeste();
QVariant ValorSQL(const QString &sql);
int ContarLinhas(const QString &tabela, const QString &onde = QStringLiteral("1"));
// The plan of every SELECT that passo runs on the connection, each text once, as the engine runs
// it: one string per statement, "SQL => detail; detail; ...".
QStringList PlanosConsultas(const std::function<void()> &passo);
