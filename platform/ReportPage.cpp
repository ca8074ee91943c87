/*
 * Replays the drawing steps of a laid-out page onto a QPainter in list order, so later steps cover
 * earlier ones. Positions, fonts and line breaks arrive ready in the steps. With a reduction
 * given, pictures pass through its cache first, and keeping the same one between pages lets them
 * share the results.
 */
#include "platform/ReportPage.h"

#include <QAbstractTextDocumentLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>

static QImage reducedImage(const ReportStep &s, ReportImageReduction &r)
{
    // Pixels the picture needs at its printed size: a rect 1440 units wide is 2 inches, so 300
    // pixels at 150 dpi. A width up to 1.2 times that, here 360, passes unchanged.
    const QSize most = (s.rect.size() * r.dpi / ReportUnits::PerInch).toSize();
    if (s.image.width() <= most.width() * 1.2)
        return s.image;
    // cacheKey identifies the pixel data, so copies of one QImage in several steps share an entry,
    // while another printed size gets its own.
    const QString key = QStringLiteral("%1/%2x%3").arg(s.image.cacheKey()).arg(most.width()).arg(most.height());
    auto it = r.reduced.constFind(key);
    if (it == r.reduced.constEnd())
        it = r.reduced.insert(key, s.image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return *it;
}

void paintReportPage(QPainter &painter, const ReportPage &page, ReportImageReduction *reduction)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const ReportStep &s : page.steps) {
        switch (s.kind) {
        case ReportStep::Text:
            painter.setFont(s.font);
            painter.setPen(s.color);
            for (const ReportTextLine &l : s.lines)
                painter.drawText(l.baseline, l.text);
            break;
        case ReportStep::Rect:
            // A QPen of width 0 would still draw a hairline, so a rectangle without outline needs
            // Qt::NoPen.
            painter.setPen(s.penWidth > 0 ? QPen(s.color, s.penWidth, s.penStyle) : QPen(Qt::NoPen));
            if (s.fill.isValid() && s.fillEnd.isValid()) {
                QLinearGradient g(s.rect.topLeft(), s.rect.bottomLeft());
                g.setColorAt(0, s.fill);
                g.setColorAt(1, s.fillEnd);
                painter.setBrush(g);
            } else {
                // NoBrush has to be set too, or the brush of an earlier step would fill this one.
                painter.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
            }
            if (s.radius > 0)
                painter.drawRoundedRect(s.rect, s.radius, s.radius);
            else
                painter.drawRect(s.rect);
            break;
        case ReportStep::Line:
            painter.setPen(QPen(s.color, s.penWidth, s.penStyle, Qt::FlatCap));
            painter.drawLine(s.rect.topLeft(), s.rect.bottomRight());
            break;
        case ReportStep::Image:
            painter.drawImage(s.rect, reduction ? reducedImage(s, *reduction) : s.image);
            break;
        case ReportStep::Rich: {
            painter.save();
            painter.translate(s.rect.topLeft());
            painter.scale(ReportUnits::PerRichPixel, ReportUnits::PerRichPixel);
            const double h = s.rect.height() / ReportUnits::PerRichPixel;
            // Lengths are document pixels from here on. With documentTop 300 and a rect 1500 units
            // high, h is 200, so rows 300 to 500 land in the rect and the clip cuts off the rest.
            painter.translate(0, -s.documentTop);
            const QRectF clip(0, s.documentTop, s.rect.width() / ReportUnits::PerRichPixel, h);
            painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = clip;
            s.document->documentLayout()->draw(&painter, ctx);
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}
