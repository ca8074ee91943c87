#pragma once

#include "platform/Database.h"
#include "platform/ImageList.h"
#include "platform/XmlStore.h"

#include <QObject>
#include <QString>

class QWidget;

// Options of the one PDF export of the system; the report layer applies them to every PDF.
struct TOpcoesExportarPDF
{
    bool UseFileCache = true;
    bool ShowProgress = true;
    bool OverwritePrompt = false;
    bool Background = false;
    bool HTMLTags = true;
    bool Outline = false;
    bool Transparency = false;
    bool PdfA = false;
    // Protection flags: the reader may print, modify, copy and annotate.
    bool PermiteImprimir = true;
    bool PermiteModificar = true;
    bool PermiteCopiar = true;
    bool PermiteAnotar = true;
    // Taken from the settings by CarregarConfig.
    bool Compressed = true;
    int Quality = 95;
    bool PrintOptimized = false;
    // Set by the main window when it is created.
    QString Author;
    QString Subject;
};

// Folder dialog with a fixed title, OK and "Cancelar", hidden folders shown.
struct TSeletorPasta
{
    QString Title;
    // True with the chosen folder when the user confirmed.
    bool Execute(QWidget *pai, QString &pasta) const;
};

// Holder of the components the whole system shares by name. Lives until the process ends.
class TdtmPrincipal : public QObject
{
    Q_OBJECT
public:
    explicit TdtmPrincipal(QObject *parent = nullptr);
    ~TdtmPrincipal() override;

    // The database component; registered as "BD" by TConexaoBD::ConectarBD.
    Database AbsBaseDados;
    TOpcoesExportarPDF FrxExportarPDF;
    // Choice of the data folder (start-up and the first-run choice).
    TSeletorPasta RzSelDirDocGeral {QStringLiteral("Selecione a pasta doc_geral")};

    // Images shared by the forms, by list and index.
    ImageList ImgLista16;
    ImageList ImgLista24;
    ImageList ImgLista32;
    ImageList ImgLista48;
    ImageList ImgLista64;
    ImageList ImgListaFormatosArquivos;
    ImageList ImgListaProdutos; // product pictures are added at run time
    ImageList AlphaImgListaPopMenu {16, {}};

    // Named values in an XML file whose location each caller chooses.
    XmlStore XMLStorage;
};

// Created on first use (the entry sequence creates it first of all).
TdtmPrincipal &dtmPrincipal();
