#pragma once

#include <QObject>
#include <QString>
#include <memory>

class Database;
class ImageList;
class PdfExport;
class QWidget;
class Report;
class ReportDataset;
class TPMOpcaoComb;
class XmlStore;

// Folder dialog with a fixed title, OK and "Cancelar", hidden folders shown.
struct TSeletorPasta
{
    QString Title;
    // True with the chosen folder when the user confirmed.
    bool Execute(QWidget *pai, QString &pasta) const;
};

// Holder of the components the whole system shares by name. Lives until the process ends.
// The components live in the .cpp and are reached through references, so this header pulls in
// none of their headers: a file that uses one includes that component's header.
class TdtmPrincipal : public QObject
{
    Q_OBJECT
    struct Componentes;
    std::unique_ptr<Componentes> m_componentes; // made before the references below are bound

public:
    explicit TdtmPrincipal(QObject *parent = nullptr);
    ~TdtmPrincipal() override;

    // The database component; registered as "BD" by TConexaoBD::ConectarBD.
    Database &AbsBaseDados;

    // The one report of the system, the PDF export settings every printing command shares, and
    // the in-memory tables the templates read, each under its report name.
    Report &FrxGeral;
    PdfExport &FrxExportarPDF;
    ReportDataset &VTOrcamento;
    ReportDataset &VTOrcamentoItens;
    ReportDataset &VTOrcamentoCondComercial;
    ReportDataset &VTAgenda;
    ReportDataset &VTCotacao;
    ReportDataset &VTEtiqueta;
    ReportDataset &VTExtratoFinanceiro;
    ReportDataset &VTEtiquetasTransp;

    // Sets the template password and loads the file into FrxGeral; a template that cannot be
    // loaded is told to the user and answers false.
    bool CarregarTemplate(const QString &arquivo);

    // Choice of the data folder (start-up and the first-run choice).
    TSeletorPasta RzSelDirDocGeral {QStringLiteral("Selecione a pasta doc_geral")};

    // Images shared by the forms, by list and index.
    ImageList &ImgLista16;
    ImageList &ImgLista24;
    ImageList &ImgLista32;
    ImageList &ImgLista48;
    ImageList &ImgLista64;
    ImageList &ImgListaFormatosArquivos;
    ImageList &ImgListaProdutos; // product pictures are added at run time
    ImageList &AlphaImgListaPopMenu;

    // Named values in an XML file whose location each caller chooses.
    XmlStore &XMLStorage;

    // The search popup of combo boxes; made on first use, once the application object exists.
    TPMOpcaoComb &PMOpcaoComb();

private:
    TPMOpcaoComb *m_pmOpcaoComb = nullptr;
};

// The fixed password of the report templates.
inline constexpr char SenhaTemplate[] = "Tv#R3l4t0r10s!26";

// Created on first use (the entry sequence creates it first of all).
TdtmPrincipal &dtmPrincipal();
