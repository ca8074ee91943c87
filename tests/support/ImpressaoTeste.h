#pragma once

// The report's preview and printer answered without a window: previews are counted (and the
// pages they show), prints go to a PDF file of the test's choosing.

#include "platform/Report.h"

#include <QString>

class ImpressaoRoteiro : public ReportInteraction
{
public:
    // Installs itself as the report's interaction for its lifetime.
    ImpressaoRoteiro();
    ~ImpressaoRoteiro() override;

    bool choosePrinter(QPrinter &printer, QWidget *parent) override;
    void showPreview(QDialog &preview) override;

    int previews = 0;
    int paginasVistas = 0; // of the last preview
    int impressoes = 0;
    QString arquivoImpressao; // empty: the printer dialog is cancelled
};
