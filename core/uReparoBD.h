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

struct RecoveryReport;

// One line per table of a rebuilt file: its rows in the repaired file and those lost; todas for
// every table that holds or lost rows (the log), otherwise only the tables whose pages were
// damaged. Rows kept apart, for want of their table, close the list.
QString FigurasReparo(const RecoveryReport &figuras, bool todas);
// What the user is told when a repair ends: the success text when no row was lost (with the
// figures of a rebuilt file), otherwise a warning that names the tables, gives their figures and
// suggests restoring the latest backup, with the path of the safety copy.
QString MensagemReparo(const RecoveryReport &figuras, const QString &copia);
