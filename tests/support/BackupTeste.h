#pragma once

// Data folders for the backup, restore and repair tests: sample files in each group, every file
// of a folder read back to compare, and archives made through the real backup.

#include "tests/support/PastaTeste.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

// The set-up of a backup, restore or repair window's test: a data folder of its own (database
// open), the clock at momento and restarts counted instead of done; all put back when it goes.
class CenarioBackupTeste
{
public:
    explicit CenarioBackupTeste(const QDateTime &momento);
    ~CenarioBackupTeste();
    CenarioBackupTeste(const CenarioBackupTeste &) = delete;
    CenarioBackupTeste &operator=(const CenarioBackupTeste &) = delete;

    PastaTeste pasta;
    int reinicios = 0;
};

// Sample files in the data folders of the settings in use (ConfigSys()): accented names, a
// hidden file, a sub-folder, budget PDFs; a row in the test database ("BD" open).
void PreencherPastaDadosTeste();
// Every file under pasta (hidden ones too) by its relative path, with its bytes.
QMap<QString, QByteArray> LerArvoreTeste(const QString &pasta);
// The backup of the settings in use (the connection stays open), at the clock's moment;
// answers the archive's path (empty when it failed, the test failed then too).
QString CriarBackupTeste();
// An archive like a backup's (the test database, the backup's password and comment) with one
// more entry of that raw name, a link when asked: what the backup itself never writes.
QString ArquivoBackupComItemTeste(const QString &arquivo, const QByteArray &nome, bool link);
// How many of the products PreencherPastaDadosTeste adds the database file holds (read-only;
// -1 when it cannot be read).
int ContarProdutosTeste(const QString &arquivoBD);
// What a restore of the data folder dados (and of the PDFs' folder pdfs) may leave behind besides
// its copies of previous data: its journal, work folders, halfway renames and marks.
QStringList SobrasRestauracaoTeste(const QString &dados, const QString &pdfs);
