/*
 * Paints a picture in one of two modes, fixed at construction. setPixmap stores it and asks for a
 * repaint, and paintEvent fills the background and draws the picture over it.
 */
#include "core/forms/uImagemPrincipal.h"

#include <QPainter>

TImagemPrincipal::TImagemPrincipal(TModo modo, QWidget *parent)
    : QWidget(parent)
    , FModo(modo)
{
    setSizePolicy(QSizePolicy::Expanding, modo == Rodape ? QSizePolicy::Fixed : QSizePolicy::Expanding);
}

void TImagemPrincipal::setPixmap(const QPixmap &pixmap)
{
    FImagem = pixmap;
    // The footer takes the picture's height in logical pixels: 120 at a pixel ratio of 2 gives 60.
    // Without a picture it collapses to 0.
    if (FModo == Rodape)
        setFixedHeight(FImagem.isNull() ? 0 : int(FImagem.height() / FImagem.devicePixelRatio()));
    update();
}

bool TImagemPrincipal::CarregarArquivo(const QString &arquivo)
{
    QPixmap p;
    if (!p.load(arquivo))
        return false;
    setPixmap(p);
    return true;
}

QSize TImagemPrincipal::sizeHint() const
{
    return FModo == Rodape ? QSize(200, height()) : QSize(640, 400);
}

void TImagemPrincipal::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    if (FModo == Rodape) {
        g.fillRect(rect(), QColor(0x1d, 0x4f, 0x86));
        if (!FImagem.isNull())
            g.drawPixmap(rect(), FImagem);
        return;
    }
    g.fillRect(rect(), QColor(0xee, 0xf2, 0xf7));
    if (FImagem.isNull())
        return;
    QSize tamanho = FImagem.size() / FImagem.devicePixelRatio();
    // Only shrinks, never enlarges: 1600x800 in an 800x600 widget becomes 800x400, drawn 100 from
    // the top.
    if (tamanho.width() > width() || tamanho.height() > height())
        tamanho.scale(size(), Qt::KeepAspectRatio);
    const QRect alvo(QPoint((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2), tamanho);
    g.drawPixmap(alvo, FImagem);
}
