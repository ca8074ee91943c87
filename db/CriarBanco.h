#pragma once

#include <QString>

// Creates a new Tavolite database file with every table and seed row.
// Used by the creation tool and by the tests; the program itself never creates tables.
bool CriarBancoDados(const QString &arquivo, QString *erro = nullptr);
