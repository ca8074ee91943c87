#pragma once

#include <QDateTime>
#include <QString>

// The safety copy taken before a repair: "backup_vx_reparar_" + yyyymmdd_hhnnss + the database
// file's extension, in "backup_tavolite" of the documents folder (not the configured backup
// folder).
QString PastaCopiaSeguranca();
QString NomeCopiaSeguranca(const QDateTime &momento, const QString &arquivoBD);

// Copies the database file into pasta under that name, replacing a file of the same name only
// once the new copy is complete. The copy goes through the engine, so it is one consistent state
// with no journal left out; a file the engine cannot read is copied as it lies, its side files
// with it. False, with the reason, when no complete copy was made.
bool CopiarArquivoReparo(const QString &origem, const QString &pasta, const QString &nome, QString *erro = nullptr);
