#pragma once

// The program's log. One category per layer, each named "tavolite.<layer>", so a filter rule
// (QT_LOGGING_RULES="tavolite.registries.debug=true") reaches one layer; the platform layer has
// its own in platform/MessageLog.h. Every failure the code meets goes to the log as a warning:
//
//   qCWarning(lcRegistries).noquote() << "Importação de produtos:" << causa;
//
// The names are kept here, one table for all layers, so that a higher layer never declares a
// category a lower one would need.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcCore) // mapping, SQL helper, connection, settings, helpers
Q_DECLARE_LOGGING_CATEGORY(lcForms) // what the user was told (MsgFalha), form bases, main window
Q_DECLARE_LOGGING_CATEGORY(lcRegistries) // persons, auxiliary tables, addresses, products, services
Q_DECLARE_LOGGING_CATEGORY(lcBudgets) // budgets, boards, their reports, labels and DOCX
Q_DECLARE_LOGGING_CATEGORY(lcFinance) // payables, receivables, installments, statement

// The log file of this user: <settings folder>/log/tavolite.log, rotated at 1 MiB, four older
// files kept ("tavolite.1.log" the newest of them).
QString ArquivoLog();
// Called once by main(): every message of the process goes to the log file and to standard
// error. False when the file cannot be written (the messages still reach standard error).
bool IniciarLog();
