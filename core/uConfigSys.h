#pragma once

#include <QString>
#include <functional>

// The settings of this workstation ("config.ini") and the folders derived from them, plus the
// header values every workstation shares (settings table of the database).
class TConfigSys
{
public:
    TConfigSys();

    QString DirDocGeral;
    QString DiretorioBackup;
    QString DiretorioOrcPDF;
    QString DiretorioOrcDOCX;
    QString DiretorioDocDigitalizado;
    QString DiretorioComprovante;
    QString DiretorioProjeto;
    QString DiretorioImgProdutos;
    QString DiretorioBD;
    QString DiretorioImgLogotipo;
    QString DiretorioImgFoto;
    QString DiretorioTemplate;
    QString DiretorioExtratoMovFinanceira;
    bool PerguntarBackup = false;
    bool AtualizarIniciar = false;
    bool NotificarIniciar = false;
    bool ComprimirPDF = false;
    bool OtimizarPDF = false;
    int QualidadePDF = 0;
    QString CartaApresentacaoRTF;
    QString TemplateOrcamento;
    bool AtualizarQtdeConectadoRede = false;
    bool ConverterPDFDocx = false;
    QString TemplateDocx;
    // Header values kept in the shared settings table.
    QString NomeMontadora;
    QString Cabecalho;
    int LogoEsquerda = 0;
    QString ImgLogo;
    QString ImgArqBackground;

    // Reads "config.ini" (creating it when missing) and derives the folders; with
    // AcessaConfigRel also reads the header values from the database "BD" (its errors reach
    // the caller). When the settings folder cannot be created the program restarts once with
    // more rights; when that start fails too, or the file cannot be created, the user is told
    // and the process ends with an error. False is only seen where a test replaced the ending.
    bool CarregarConfig(bool AcessaConfigRel);
    // Writes every key of "config.ini"; with AcessaConfigRel also the header values. A write
    // that fails is told to the user and answers false.
    bool SalvarConfig(bool AcessaConfigRel);
    // Writes the header values to the settings table only; a failure is told and answers false.
    bool SalvarConfigRel();

    // Full path of "config.ini".
    static QString ArquivoConfig();
    // The user's documents folder and the common data folder, each + "Corvane/Tavolite/".
    static QString PastaDocumentos();
    static QString PastaDados();
};

TConfigSys &ConfigSys();

// Ends the process when the settings cannot be created (std::exit by default); tests replace it.
using TAcaoEncerrarConfig = std::function<void(int codigo)>;
void DefinirAcaoEncerrarConfig(TAcaoEncerrarConfig acao); // empty: the real ending
