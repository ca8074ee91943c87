#pragma once

#include "platform/ReportPage.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class QDialog;
class QPrinter;
class QWidget;
class ReportDataset;
struct ReportTemplate;

// What a report asks of the person: the printer dialog and the preview window. One seam, so
// tests answer without a real modal window.
class ReportInteraction
{
public:
    virtual ~ReportInteraction() = default;
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent) = 0;
    virtual void showPreview(QDialog &preview) = 0;
};
void setReportInteraction(ReportInteraction *interaction); // nullptr: the real dialogs

// How a PDF is written (see PdfExport for which settings Qt's writer can honour).
struct PdfSettings
{
    bool compressed = true;
    int quality = 95;
    bool printOptimized = false;
    QString title;
    QString author;
    QString subject;
};

// The report: a template (see resources/templates/FORMATO.md) laid out once over named
// datasets and variables, then painted to the preview, a printer or a PDF file.
class Report : public QObject
{
    Q_OBJECT
public:
    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    // Templates are plain text; the password is kept for callers written for protected ones.
    void setPassword(const QString &password) { m_password = password; }
    QString password() const { return m_password; }

    // False, with errorString(), when the file is missing, unreadable or not a template.
    // Variables set before are dropped, as each load starts a new print.
    bool loadFromFile(const QString &path);
    bool loadFromData(const QByteArray &data);
    bool isLoaded() const { return bool(m_template); }
    QString fileName() const { return m_fileName; }
    QString errorString() const { return m_error; }

    // Datasets are owned by the caller and looked up by name, case-insensitively.
    void addDataset(ReportDataset *dataset);
    ReportDataset *dataset(const QString &name) const;

    // A text written as a quoted expression ('d''Ávila') is taken as the text it quotes;
    // anything else (numbers, booleans, texts of several lines) is taken as it is.
    void setVariable(const QString &name, const QVariant &value);
    QVariant variable(const QString &name) const;
    void clearVariables();
    static QString unquote(const QString &text);

    // Lays the pages out (again, when a variable or a dataset changed since).
    bool prepare();
    const QList<ReportPage> &pages() const { return m_pages; }
    // Values the last layout could not work out (printed empty), each as "expression": reason;
    // also written to the log.
    QStringList warnings() const { return m_warnings; }
    int pageCount() const { return int(m_pages.size()); }
    QImage renderPage(int index, double dpi) const;

    void showPreview(QWidget *parent = nullptr);
    // Asks for a printer and prints the pages; false when cancelled or nothing could print.
    bool print(QWidget *parent = nullptr);
    // Writes the pages to a PDF without asking anything; false (with errorString()) when the
    // file could not be written. An existing file is replaced only when the new one is whole.
    bool exportPdf(const QString &path, const PdfSettings &settings);

private:
    quint64 datasetsRevision() const;

    QString m_password;
    QString m_fileName;
    QString m_error;
    std::shared_ptr<ReportTemplate> m_template;
    QHash<QString, ReportDataset *> m_datasets;
    QHash<QString, QVariant> m_variables;
    QHash<QString, QImage> m_images;
    QList<ReportPage> m_pages;
    QStringList m_warnings;
    bool m_prepared = false;
    quint64 m_preparedRevision = 0;
};
