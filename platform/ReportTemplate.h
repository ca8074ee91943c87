#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QSizeF>
#include <QString>
#include <memory>

// A report template as read from its file (see resources/templates/FORMATO.md). Sizes and
// switches stay as text: they may name variables or fields and are worked out at layout time.
struct TemplateObject
{
    enum Kind { Text, Image, Line, Rect, RichText };
    Kind kind = Text;
    QString x, y, width, height; // mm, or "n%" of the band's width / height
    QString text; // Text: the text; Image and RichText: the file path
    QString visible;
    QString fontFamily;
    QString fontSize; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color;
    QColor fill;
    QColor gradient; // fill fades from top (fill) to bottom (this colour)
    QColor borderColor;
    QString borders; // "todas" or a list of cima, baixo, esquerda, direita
    double borderWidth = 0.5; // points
    Qt::PenStyle penStyle = Qt::SolidLine;
    double radius = 0; // mm
    int hAlign = Qt::AlignLeft;
    int vAlign = Qt::AlignTop;
    bool grow = false; // taller when its text needs it (and the band with it)
    bool stretch = false; // as tall as its band
    bool html = false;
    bool wrap = true;
    double padding = 0.6; // mm
};

struct TemplateBand;

// A break in a data band's rows: header before the first row of each value, footer after its last.
struct TemplateGroup
{
    QString condition;
    std::shared_ptr<TemplateBand> header;
    std::shared_ptr<TemplateBand> footer;
};

struct TemplateBand
{
    QString type;
    QString height; // mm
    QString visible;
    bool newPage = false;
    QColor fill;
    QList<TemplateObject> objects;

    // Data bands
    QString dataset;
    std::shared_ptr<TemplateBand> header; // repeated on every page the rows reach
    std::shared_ptr<TemplateBand> footer; // after the last row
    QList<TemplateGroup> groups; // outermost first
    QColor zebra;
    bool printWhenEmpty = false;
    bool keepTogether = false; // header, rows and footer start a new page rather than split

    // Label sheets: rows become cells across the page
    bool labels = false;
    QString labelWidth, labelHeight, labelColumns, labelGuides;
    bool labelSizeInPixels = false; // sizes in 96-dpi screen pixels instead of mm
    bool labelCentered = false; // the grid centred on the sheet, as label stock is cut
};

struct TemplateSection
{
    QString name;
    QString visible;
    QString orientation; // "retrato", "paisagem", or an expression answering R or P
    QString paper = QStringLiteral("A4"); // a paper name, or an expression answering one
    QString paperWidth, paperHeight; // mm, portrait; both given: a paper of that size (labels)
    double margins[4] = {15, 12, 15, 12}; // left, top, right, bottom (mm)
    std::shared_ptr<TemplateBand> pageHeader;
    std::shared_ptr<TemplateBand> pageFooter;
    QList<TemplateBand> flow;
};

struct ReportTemplate
{
    QString title;
    QString folder; // where the template was read from: relative picture and RTF paths start there
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9;
    QList<TemplateSection> sections;

    // False with a reason when the document is not a template.
    bool parse(const QJsonObject &root, QString *error);

    // Paper sizes by name (A3, A4, A5, A6, Carta or Letter, Oficio or Legal), portrait, in mm;
    // an empty size for an unknown name.
    static QSizeF paperSize(const QString &name);
};
