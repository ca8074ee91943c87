#pragma once

#include "platform/ReportPage.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>

class ReportDataset;
struct ReportTemplate;

// Lays a template out over the datasets and variables, once, into pages of drawing steps.
class ReportLayout
{
public:
    using Datasets = QHash<QString, ReportDataset *>; // keys in upper case
    using Variables = QHash<QString, QVariant>; // keys in upper case
    using ImageCache = QHash<QString, QImage>;

    ReportLayout(const ReportTemplate &tpl, const Datasets &datasets, const Variables &variables, ImageCache &images);
    ~ReportLayout();
    QList<ReportPage> run();
    // What could not be worked out in the last run (a division by zero, a text where a number
    // was needed): each as "expression": reason. Such a value prints empty.
    QStringList errors() const;

    // The first expression of the template that does not parse, as "expression": reason; empty
    // when all do.
    static QString checkTemplate(const ReportTemplate &tpl);

    // pt_BR text of a value in one of the template formats (moeda, inteiro, quantidade, data,
    // numeroN, maiusculo).
    static QString formatValue(const QVariant &value, const QString &format);
    static bool isFormat(const QString &format);

private:
    struct Engine;
    Engine *d;
};
