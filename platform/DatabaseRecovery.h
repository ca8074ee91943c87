#pragma once

#include <QString>
#include <vector>

// What a recovery read of each table of a damaged file.
struct RecoveryReport
{
    struct Table
    {
        QString name;
        qint64 rows = 0; // in the rebuilt file
        qint64 fromScan = 0; // of those, found on pages the table's b-tree no longer reached
        qint64 lost = 0; // keys of the unreadable parts that no readable page held
        bool lostUnknown = false; // unreadable parts whose rows cannot be counted
        bool damaged = false;
    };
    std::vector<Table> tables; // every table of the file, in the order of its schema
    qint64 unassigned = 0; // rows of no known table, kept in unassignedTable
    QString unassignedTable;
    bool schemaDamaged = false;
    // Nothing lost and nothing left without its table.
    bool complete() const;
};

struct RecoveryOptions
{
    // The schema to read the tables by where the file's own is lost (CREATE statements).
    QString fallbackSchema;
    // Where rows that match no table are kept.
    QString unassignedTable = QStringLiteral("tb_RegistrosRecuperados");
};

// Copies every readable row of a damaged file into a fresh Tavolite file at target: each table's
// rows through its b-tree, and the rows of table pages its b-tree no longer reaches (found by a
// scan of the file's pages and matched to the table by their columns); rows matching no table are
// kept apart rather than dropped. The file is read page by page, not through the engine, so a
// damaged header, first page or truncated file still gives what is readable. False, with the
// reason, when nothing could be read or the new file not written.
bool recoverDatabase(const QString &source, const QString &target, QString *error = nullptr,
                     RecoveryReport *report = nullptr, const RecoveryOptions &options = RecoveryOptions());
