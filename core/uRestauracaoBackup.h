#pragma once

#include "core/uBackupSistema.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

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
//
// Nothing is extracted over the live data: the archive is unpacked into a work folder beside
// the data folder (on its file system), every entry's CRC checked, the database's structure
// checked. Then the restored folder and the one in use change places in one step (the budget
// PDFs' folder first, the data folder last); where the file system cannot exchange two folders
// at once, by three renames. A journal in the settings folder, written before anything is
// touched, lets the next start finish or undo a restore that was cut off at any point
// (ResolverRestauracaoPendente): the data in use are always the previous or the restored ones,
// never a mix. The previous data are kept beside the data folder, in
// "<pasta>_dados_anteriores/<momento>" (the last three), outside what a backup takes. When the
// folder that holds the data folder cannot be written, the groups change places one by one
// inside the data folder instead, under the same journal.
//
// Refused whole, before anything is touched: an archive with an entry that would leave its
// folder (absolute, "..", a link), a wrong password, an archive without the database, a disk
// without room for it, folders that cannot be written.
class TRestauracaoBackup
{
public:
    QString Arquivo;
    QString DataHorario; // the archive's comment, to name the restore at the next start
    QString PastaDestino; // the data folder to restore into ("Extrair Para:")
    QString PastaOrcPDF; // the budget PDFs' folder named by the archive; empty: PastaOrcPDFLocal
    QString PastaOrcPDFLocal; // this installation's, also when the archive's cannot be made here
    QString NomeArquivoBD; // the database file's name in the "bd" folder
    QDateTime Momento; // names the copies of the previous data
    TEventosArquivo Eventos;

    QString Causa; // why Executar, Desfazer or Concluir failed
    QStringList PastasAnteriores; // where the previous data were kept; none when there were none
    bool Interrompida = false; // stopped by the test seam as a killed process would stop

    // Runs on the job's thread. False with Causa; the data in use are then as they were.
    bool Executar();
    // Puts the previous data back (reopening the restored database failed) and drops the work
    // folders. False when a rename failed: Causa says where the data are, the journal stays and
    // the next start tries again.
    bool Desfazer();
    // Leaves the restored data in place for good: keeps the previous ones aside (the last three),
    // drops the work folders and the journal. False with Causa when a step failed; the journal
    // then stays and the next start finishes it.
    bool Concluir();

    // Kept copies of previous data, per folder of copies.
    static constexpr int CopiasMantidas = 3;

    struct Par
    {
        QString Papel; // names the steps: "dados", a group's or the PDFs' entry folder
        QString Pasta; // the folder in use
        QString Nova; // the restored one, inside Trabalho (the previous one after the switch)
        QString Trabalho; // work folder, on the file system of Pasta
        QString Anteriores; // folder of the kept copies
        QString Guardar; // where this switch's previous data go, inside Anteriores
        bool Extras = false; // the whole data folder: what the archive does not bring stays in use
    };

private:
    friend struct TRestauracaoPendente ResolverRestauracaoPendente();
    QList<Par> FPares;
    QString FDestino; // the data folder, links resolved
    QString FId; // marks this restore's folders
    QString FFase; // the journal's; empty: nothing of this restore is on disk
    bool Falhar(const QString &causa);
    bool DesfazerTudo();
    bool GravarDiario(const QString &fase);
    void RemoverTrabalho();
    struct Lugares
    {
        QString Nova; // empty: not found
        QString Antiga; // empty: none
        QString Trocando;
    };
    Lugares Localizar(const Par &p) const;
    int Trocar(const Par &p);
    int Completar(const Par &p, bool concluindo);
    int Reverter(const Par &p);
    QString Marca(const QString &pasta) const;
};

// Test seam: asked before each step of a restore's switch, with the step's name ("diario",
// "extrair", "trocar:dados", "colocar:dados", "anteriores:dados" ...). 0 goes on; an errno
// fails the step as the system would; PassoInterrompido stops the restore right there, as a
// killed process would stop (nothing undone, the journal left for the next start).
using TFalhaRestauracao = std::function<int(const QString &passo)>;
void DefinirFalhaRestauracao(TFalhaRestauracao falha); // empty: no failure
inline constexpr int PassoInterrompido = -1;

// A restore cut off in an earlier run, resolved at start-up before the database is opened.
struct TRestauracaoPendente
{
    bool Havia = false; // a journal was found
    bool Concluida = false; // the restored data stay in use (else the previous ones do)
    bool Falhou = false; // neither could be done: Mensagem says where the data are
    QString PastaDados; // the data folder in use after it (the restore's, once concluded)
    QString Mensagem; // what to tell the user, in Portuguese
};
// Finishes a restore whose switch to the restored data took place, undoes any other; the
// partial work folders are removed. Havia false when there was nothing to do.
TRestauracaoPendente ResolverRestauracaoPendente();
// The journal's file (in the settings folder).
QString ArquivoDiarioRestauracao();
