#pragma once

#include "core/uKVSystemLog.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class TConfigSys;

// The backup archive (".bkvx"): a ZIP archive with every entry under the traditional PKWARE
// encryption of one fixed password, the backup's date and time as its comment, "config.ini" at
// the top and each data folder's files under that folder's own last name.

QByteArray SenhaBackup();
// The backup's date and time as the locale writes it ("10/12/2026 18:09:56"); the date alone at
// exactly midnight.
QString TextoDataHoraBackup(const QDateTime &momento);
// The archive's file name for that text: "/" and ":" become "-", blanks "_", then ".bkvx".
QString NomeArquivoBackup(const QString &textoDataHora);
// The last name of a folder ("/a/orcamento_pdf/" -> "orcamento_pdf"): the entry folder its files
// lie under in the archive.
QString NomePastaBackup(const QString &pasta);

// One data folder of the backup, in the order written, with its log texts.
struct TGrupoBackup
{
    QString Pasta;
    QString TextoVazio;
    QString TextoInexistente; // empty: a missing folder is told as empty
    QString TextoErro;
};
// The data folders of these settings, in order (the settings file comes first, apart).
QVector<TGrupoBackup> GruposBackup(const TConfigSys &config);
// Folders the backup makes when missing before it starts.
QStringList PastasCriadasBackup(const TConfigSys &config);
inline constexpr const char *TextoErroConfigBackup = "Erro ao adicionar arquivo de configuração";

// Removes what backups killed before they ended left behind: temporary archives in
// pastaBackup ("*.bkvx.parcial", "*.bkvx.parcial.*") and database copies in pastaTemporaria.
// A backup still running (here or on another workstation) keeps its files. Answers what was
// removed (each also written to the log).
QStringList RemoverSobrasBackup(const QString &pastaBackup, const QString &pastaTemporaria);

// The connection guard of backup, restore and repair: they need the database file to
// themselves. With other programs connected, tells mensagem (#1 = how many others) and answers
// false; nothing else happens.
bool ConexoesLivres(const QString &titulo, const QString &mensagem);
// The guard's text for backup and restore.
inline constexpr const char *TextoConexoesBackup
    = "Não é possível realizar o backup, pois no momento existem #1 usuário(s) conectado(s) na rede. \r\nPara "
      "prosseguir com o backup, desconecte o(s) usuário(s) ativo(s).";

// What a running backup or restore tells its window, called on the job's thread in order.
struct TEventosArquivo
{
    std::function<void(const QString &texto, TMsgType tipo, TMsgStatus status)> SubLinha;
    std::function<void(const QString &nome)> Arquivo; // a file being added or extracted
    std::function<void(int percentual)> Progresso; // called when the whole percentage changes
    std::function<void(const QString &nome)> Falha; // the file that failed
};

// The archive part of a backup (the window closes and reopens the connection around it). The
// database goes in as a consistent copy made through the engine, never as the live file with
// its journal; the archive is written under a temporary name, read back and only then given
// its name, so a backup with any failure leaves no archive and counts an error.
class TBackupSistema
{
public:
    QString PastaBackup;
    QString TextoDataHora; // TextoDataHoraBackup of the backup's moment
    QString ArquivoConfig; // "config.ini"
    QString ArquivoBD; // the database file, wherever it lies among the groups
    QVector<TGrupoBackup> Grupos;
    QStringList PastasCriar;
    QString PastaTemporaria; // where the database copy waits for the archive
    TEventosArquivo Eventos;

    int Erros = 0;
    QString Arquivo; // the archive's full path
    QString Causa; // of the first error

    // Everything but Eventos for a backup of these settings at that moment: their settings file,
    // data folders and folders to make, the program's temporary folder.
    void Configurar(const TConfigSys &config, const QString &arquivoBD, const QDateTime &momento);
    // Runs on the job's thread.
    void Executar();

private:
    void Erro(const QString &texto, const QString &causa);
};
