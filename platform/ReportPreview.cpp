/*
 * Shows the report's pages in a dialog, one rendered picture at a time. The constructor builds the
 * toolbar and the scroll area, and wires the page buttons to setPage and the zoom box to
 * zoomChosen, which turns a choice into a factor for setZoom. setPage and setZoom clamp their
 * value, store it in m_page or m_zoom and call render, which rebuilds the picture, the page label
 * and the enabled state of the page buttons from those two and the report.
 */
#include "platform/ReportPreview.h"

#include "platform/Report.h"
#include "platform/WindowFit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr double ScreenDpi = 96.0;
const double Zooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
} // namespace

ReportPreview::ReportPreview(Report &report, QWidget *parent)
    : QDialog(parent)
    , m_report(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("Visualização de Impressão"));
    resize(980, 900);

    auto *bar = new QHBoxLayout;
    auto button = [&](const char *name, QStyle::StandardPixmap icon, const QString &tip) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(tip);
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    auto *print = new QPushButton(
        QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)),
        QStringLiteral("Imprimir"), this);
    print->setObjectName(QStringLiteral("BtnImprimir"));
    bar->addWidget(print);
    bar->addSpacing(16);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("CombZoom"));
    for (double z : Zooms)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(qRound(z * 100)), z);
    // Negative data marks the choices that depend on the window size; zoomChosen tells -1 from -2
    // by comparing with -1.5.
    m_zoomBox->addItem(QStringLiteral("Largura da página"), -1.0);
    m_zoomBox->addItem(QStringLiteral("Página inteira"), -2.0);
    bar->addWidget(m_zoomBox);
    bar->addSpacing(16);
    m_first = button("BtnPrimeira", QStyle::SP_MediaSkipBackward, QStringLiteral("Primeira página"));
    m_previous = button("BtnAnterior", QStyle::SP_MediaSeekBackward, QStringLiteral("Página anterior"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("LblPagina"));
    m_pageLabel->setMinimumWidth(110);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageLabel);
    m_next = button("BtnProxima", QStyle::SP_MediaSeekForward, QStringLiteral("Próxima página"));
    m_last = button("BtnUltima", QStyle::SP_MediaSkipForward, QStringLiteral("Última página"));
    bar->addStretch();
    auto *close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setObjectName(QStringLiteral("BtnFechar"));
    bar->addWidget(close);

    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("ScrPagina"));
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_area->setBackgroundRole(QPalette::Dark);
    m_area->setStyleSheet(QStringLiteral("QScrollArea{background:#7a7f87;}"));
    // No parent is given here: setWidget below hands the label to the scroll area, which then owns
    // it.
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("ImgPagina"));
    m_picture->setStyleSheet(QStringLiteral("background:#7a7f87;"));
    m_area->setWidget(m_picture);
    // render sizes the label to the picture; a resizable widget would be fitted to the viewport
    // instead.
    m_area->setWidgetResizable(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_area, 1);

    connect(print, &QPushButton::clicked, this, [this] { m_report.print(this); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_first, &QToolButton::clicked, this, [this] { setPage(0); });
    connect(m_previous, &QToolButton::clicked, this, [this] { setPage(m_page - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { setPage(m_page + 1); });
    connect(m_last, &QToolButton::clicked, this, [this] { setPage(m_report.pageCount() - 1); });
    // Index 2 is 100%, matching the initial m_zoom. It is set before the connect so that
    // zoomChosen does not run, and the render call below draws the first page.
    m_zoomBox->setCurrentIndex(2);
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, &ReportPreview::zoomChosen);
    render();
}

void ReportPreview::showEvent(QShowEvent *event)
{
    // A page's height is more than a laptop's screen: there the preview takes the whole screen.
    fitWindowToScreen(this);
    QDialog::showEvent(event);
}

void ReportPreview::setPage(int index)
{
    // qMax keeps the upper bound at 0 when there are no pages, so m_page becomes 0; otherwise a
    // step past either end stops at the first or last page.
    m_page = qBound(0, index, qMax(0, m_report.pageCount() - 1));
    render();
    m_area->verticalScrollBar()->setValue(0);
}

void ReportPreview::setZoom(double zoom)
{
    m_zoom = qBound(0.1, zoom, 4.0);
    render();
}

void ReportPreview::zoomChosen(int index)
{
    const double choice = m_zoomBox->itemData(index).toDouble();
    // Without pages there is nothing to fit, and at(m_page) below would be out of range, so a fit
    // choice falls back to 100%.
    if (choice > 0 || m_report.pageCount() == 0) {
        setZoom(choice > 0 ? choice : 1.0);
        return;
    }
    // Page size in pixels at zoom 1: an A4 width of 210 mm is about 5953 units, so about 794
    // pixels. The 40 taken off the viewport below are the 20-pixel margins render puts on both
    // sides; a viewport 834 pixels wide thus gives a width zoom of about 1.0.
    const QSizeF page = m_report.pages().at(m_page).size / ReportUnits::PerInch * ScreenDpi;
    const QSize room = m_area->viewport()->size() - QSize(40, 40);
    const double byWidth = room.width() / page.width();
    setZoom(choice < -1.5 ? qMin(byWidth, room.height() / page.height()) : byWidth);
}

void ReportPreview::render()
{
    const int count = m_report.pageCount();
    m_pageLabel->setText(count ? QStringLiteral("Página %1 de %2").arg(m_page + 1).arg(count)
                               : QStringLiteral("Nenhuma página"));
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
    if (!count) {
        m_picture->clear();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Rendered in device pixels: zoom 1.5 on a screen of ratio 2 asks for 288 dpi.
    const QImage page = m_report.renderPage(m_page, ScreenDpi * m_zoom * ratio);
    // The sheet on a grey desk, with a soft shadow, as paper looks.
    const int margin = 20;
    QImage canvas(page.size() + QSize(2 * margin, 2 * margin) * ratio, QImage::Format_RGB32);
    canvas.fill(QColor(0x7a, 0x7f, 0x87));
    {
        // The block ends the painter before canvas is converted to a pixmap.
        QPainter p(&canvas);
        // The shadow goes first, 4 pixels down and right, so the page then covers it except for a
        // strip at the right and bottom.
        p.fillRect(QRect(QPoint(margin * ratio + 4, margin * ratio + 4), page.size()), QColor(0, 0, 0, 90));
        p.drawImage(QPoint(margin * ratio, margin * ratio), page);
    }
    QPixmap pix = QPixmap::fromImage(canvas);
    // With the ratio set, the pixmap's size in logical pixels is its device size divided by ratio,
    // and the label takes that size.
    pix.setDevicePixelRatio(ratio);
    m_picture->setPixmap(pix);
    m_picture->resize(pix.deviceIndependentSize().toSize());
}
