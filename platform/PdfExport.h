#pragma once

#include "platform/Report.h"

#include <QString>

// The PDF export settings shared by every printing command, and the export itself.
class PdfExport
{
public:
    bool compressed = true;
    int quality = 95;
    bool printOptimized = false;
    QString author;
    QString subject;
    QString fileName; // a relative name is taken inside defaultPath
    QString defaultPath;
    // Kept for callers written for an exporter with its own windows; this one never asks
    // anything and replaces an existing file.
    bool showDialog = false;
    bool showProgress = false;
    bool overwritePrompt = false;

    QString targetPath() const;
    // Prepares the report when needed and writes the file; false when it could not be written.
    bool exportReport(Report &report);
    QString errorString() const { return m_error; }

private:
    QString m_error;
};
