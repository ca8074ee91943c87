#include "core/uRotuloElidido.h"

#include <QResizeEvent>

TRotuloElidido::TRotuloElidido(QWidget *parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

void TRotuloElidido::DefinirTexto(const QString &texto)
{
    FTexto = texto;
    updateGeometry();
    Elidir();
}

QSize TRotuloElidido::minimumSizeHint() const
{
    // Room for a few characters, never for the whole text.
    return {fontMetrics().horizontalAdvance(QStringLiteral("Wwww…")), QLabel::minimumSizeHint().height()};
}

QSize TRotuloElidido::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(FTexto) + m.left() + m.right() + 2 * margin(), QLabel::sizeHint().height()};
}

void TRotuloElidido::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    Elidir();
}

void TRotuloElidido::Elidir()
{
    const int largura = contentsRect().width() - 2 * margin();
    // Measured as sizeHint measures, so a label given its hint shows the whole text.
    const QString visivel = fontMetrics().horizontalAdvance(FTexto) <= largura
        ? FTexto
        : fontMetrics().elidedText(FTexto, Qt::ElideRight, largura);
    setText(visivel);
    setToolTip(visivel == FTexto ? QString() : FTexto);
}
