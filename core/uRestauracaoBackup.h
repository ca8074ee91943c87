#pragma once

#include "core/uBackupSistema.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What a backup archive says of itself, read from the archive in memory: its date and time
// (the comment) and the data folders of the installation that made it (its "config.ini").
struct TInformacoesBackup
{
    bool Lido = false;
    QString Causa; // why it could not be read
    QString DataHorario;
    QString DirDocGeral; // empty when the archive has no "config.ini" or names no folder
    QString PastaOrcPDF;
};
TInformacoesBackup LerInformacoesArquivoBackup(const QString &arquivo);

// The archive part of a restore (the window closes and reopens the connection around it).
// Nothing is extracted over the live data: each folder group goes first into a new folder beside
// its target, every entry's CRC checked, the database's structure checked; only then the
// groups change places with the folders in use by renames, the previous ones kept in
// "restauracao_tavolite_<momento>/anterior" beside them. Any failure puts everything back as it
// was. Refused whole: an archive with an entry that would leave its folder (absolute, "..", a
// link), a wrong password, an archive without the database.
class TRestauracaoBackup
{
public:
    QString Arquivo;
    QString PastaDestino; // the data folder to restore into ("Extrair Para:")
    QString PastaOrcPDF; // the budget PDFs' folder named by the archive; empty: PastaOrcPDFLocal
    QString PastaOrcPDFLocal; // this installation's, also when the archive's cannot be made here
    QString NomeArquivoBD; // the database file's name in the "bd" folder
    QDateTime Momento; // names the folders of the previous data
    TEventosArquivo Eventos;

    QString Causa; // why Executar failed
    QStringList PastasAnteriores; // where the previous data were kept; none when there were none

    // Runs on the job's thread. False with Causa; the data in use are then as they were.
    bool Executar();
    // Puts the previous data back (reopening the restored database failed) and drops the work
    // folders. False when a rename failed: Causa says where the data are, and they stay.
    bool Desfazer();
    // Leaves the restored data in place for good and drops what the job made aside.
    void Concluir();

private:
    struct Grupo
    {
        QString Nome; // entry folder
        QString Destino; // folder it is restored as
        QString Raiz; // work folder beside Destino
    };
    struct Troca
    {
        Grupo grupo;
        bool tinhaAnterior = false;
        bool novoNoLugar = false;
    };
    QList<Grupo> GruposRestauracao() const;
    bool Falhar(const QString &causa);
    void RemoverRaizes();
    QList<Troca> FTrocas;
    QStringList FRaizes;
};
