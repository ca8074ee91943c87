#pragma once

#include <QString>

// The settings of this workstation ("config.ini") and the folders derived from them.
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

    void CarregarConfig(bool AcessaConfigRel);
    void SalvarConfig(bool AcessaConfigRel);

    // Full path of "config.ini".
    static QString ArquivoConfig();
};

TConfigSys &ConfigSys();
