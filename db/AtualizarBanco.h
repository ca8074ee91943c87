#pragma once

#include <QString>

class Database;

// Brings the structure of a file made by an older version up to this version's: each step the
// file lacks runs its schema script (filling what it adds from the rows already there) and
// records its version, in one transaction, so a step cut off leaves the file as it was and a
// step another station took first is not run twice. Every row is kept. A file of an unknown
// (0) or newer version is left alone. False, with the cause in erro, when a step failed.
// The connection carries the program's SQL functions (SEMACENTO) when it is called.
bool AtualizarBancoDados(Database &db, QString *erro = nullptr);
