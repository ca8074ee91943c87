#pragma once

#include <QString>

// Where the version history is read: the file beside the executable or the maker's site.
enum TTipoAtualizacao { atLocal, atServer };

// This program's version and the newest one the maker's web service announces.
class TAtualizacaoSistema
{
public:
    int CodigoVersaoAtual() const { return FCodigoVersaoAtual; }
    QString DataVersaoAtual() const { return FDataVersaoAtual; }
    int CodigoVersaoServer() const { return FCodigoVersaoServer; }
    QString DataVersaoServer() const { return FDataVersaoServer; } // dd/MM/yyyy
    QString VersaoServer() const { return FVersaoServer; }
    QString URLDownloadServer() const { return FURLDownloadServer; }

    // "CodeVersion" (an integer) and "DateVersion" of the version block.
    bool LoadInfoAtual();
    // The service's answer; false on any failure (logged).
    bool LoadInfoServer();
    // Both, the service only when this program's own were read.
    bool LoadInfoTodos();

private:
    int FCodigoVersaoAtual = 0;
    QString FDataVersaoAtual;
    int FCodigoVersaoServer = 0;
    QString FDataVersaoServer;
    QString FVersaoServer;
    QString FURLDownloadServer;
};

// An update is offered when the service has a newer build or the database's structure version
// is not the one this program expects.
bool AtualizacaoDisponivel(int codigoServer, int codigoAtual, int estruturaEsperada, int estruturaInstalada);
// The offer's question: the plain one, or the one about the database's structure.
QString PerguntaAtualizacao(bool mesmaEstrutura, const QString &versao, const QString &data);

// The setup the update downloads: the temporary folder + "tavolite_setup.exe".
QString ArquivoSetupAtualizacao();
// The longest setup and the longest time its download may take.
inline constexpr qint64 TamanhoMaximoSetup = 512LL * 1024 * 1024;
inline constexpr int TempoMaximoSetupMs = 60 * 60 * 1000;
