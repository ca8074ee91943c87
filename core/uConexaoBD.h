#pragma once

#include <QString>
#include <functional>

class Database;
struct RecoveryReport;

// The one connection of the process to the database file.
class TConexaoBD
{
public:
    QString Banco; // name every query finds the connection by ("BD")
    QString Senha; // kept for the interface: the file format carries no password
    QString ArquivoDados; // full path of the database file
    // Brings the structure of a file made by an older version up to this one's on connecting.
    // Handed over by the program at start-up (the schema scripts live outside the layers);
    // false, with the cause, when it failed: the connection then fails too.
    std::function<bool(Database &, QString *)> AtualizarEstrutura;
    // The schema this version makes (its CREATE statements), by which a repair reads the tables of
    // a file whose own schema is lost. Handed over by the program at start-up, as above.
    std::function<QString()> EsquemaAtual;

    // False when the file cannot be opened for work; the precise reason is then in UltimoErro()
    // and in the log.
    bool ConectarBD();
    QString UltimoErro() const { return FUltimoErro; }
    void DesconectarBD();
    int MaxConnections() const;
    void Otimizar();
    // Whether the file may be repaired: a file of ours, not protected against writing, held by
    // no other program (this one's connection closed). False with the reason.
    bool PodeReparar(QString *motivo = nullptr) const;
    // Checks the file (PodeReparar first: a refused file is left as it was); a damaged one is
    // rebuilt from every readable row into a new file, checked, and put in place by one rename;
    // a sound one is compacted. False when it could not be repaired, with the reason in
    // relatorio (the engine's report of a file it rebuilt, "ok" for a sound one). The figures of
    // a rebuilt file (rows per table, lost and kept apart) go to figuras, which is left empty for
    // a sound one. Runs with the connection closed; reopens it when it was open.
    bool RepararBD(QString *relatorio = nullptr, RecoveryReport *figuras = nullptr);
    static int VersaoInstaladaBD();
    // Programs connected to the file now.
    int QtdeConectados() const;

    Database &Base();

private:
    QString FUltimoErro;
};

TConexaoBD &ConexaoBD();

// Fixed texts of the start-up.
inline constexpr const char *SenhaBancoDados = "tvbdkv2019";
inline constexpr const char *NomeArquivoBD = "bd_tavolite.ABS";
