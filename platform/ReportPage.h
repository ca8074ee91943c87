#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;
class QTextDocument;

// Laid-out pages: every position and size in report units (1/720 inch, a tenth of a point),
// so fonts take whole pixel sizes and the same page paints alike on screen, paper and PDF.
namespace ReportUnits {
constexpr double PerInch = 720.0;
constexpr double PerMm = PerInch / 25.4;
constexpr double PerPoint = 10.0;
// Rich text is laid out at 96 dpi; this turns its pixels into report units.
constexpr double PerRichPixel = PerInch / 96.0;
} // namespace ReportUnits

struct ReportTextLine
{
    QPointF baseline;
    QString text;
};

struct ReportStep
{
    enum Kind { Text, Rect, Line, Image, Rich };
    Kind kind = Text;
    QRectF rect; // Line: from topLeft to bottomRight
    QFont font; // Text
    QColor color = Qt::black; // text, pen
    QColor fill; // Rect (invalid: none)
    QColor fillEnd; // Rect: when valid, the fill fades to it from top to bottom
    double penWidth = 0; // Rect, Line (units; 0: no outline)
    Qt::PenStyle penStyle = Qt::SolidLine;
    double radius = 0; // Rect
    QList<ReportTextLine> lines; // Text
    QImage image; // Image, already scaled for its place
    std::shared_ptr<QTextDocument> document; // Rich
    double documentTop = 0; // Rich: first document pixel row shown in rect
};

struct ReportPage
{
    QSizeF size; // units
    bool landscape = false;
    QList<ReportStep> steps;
};

// Pictures drawn smaller than they are get reduced to dpi of their printed size, each picture
// once for all the pages that show it at that size (a PDF then holds it once).
struct ReportImageReduction
{
    double dpi = 150;
    QHash<QString, QImage> reduced; // by picture and printed size
};

// Paints one page with the painter already scaled so that one unit is one logical pixel.
void paintReportPage(QPainter &painter, const ReportPage &page, ReportImageReduction *reduction = nullptr);
