/*
 * Decodes a picture file straight to the size it will be shown at, and draws a placeholder when
 * that fails. LerImagemReduzida sets the target size on the reader before reading, so the
 * reduction is part of the decoding. ImagemReduzidaOuAusente joins the two: a null image from the
 * reader selects the drawn one.
 */
#include "core/uImagemReduzida.h"

#include "core/uErros.h"
#include "core/uLog.h"

#include <QDir>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>

QImage LerImagemReduzida(const QString &Arquivo, const QSize &Caixa)
{
    const QString oQue = QStringLiteral("Leitura da imagem %1").arg(QDir::toNativeSeparators(Arquivo));
    if (Arquivo.isEmpty() || !QFileInfo::exists(Arquivo)) {
        RegistrarFalha(lcCore(), oQue, QStringLiteral("arquivo não encontrado"));
        return {};
    }
    QImageReader leitor(Arquivo);
    leitor.setAutoTransform(true);
    QSize original = leitor.size();
    if (original.isValid() && Caixa.isValid()) {
        // The scaled size is of the picture as stored; a quarter turn swaps the box.
        const bool girada = leitor.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const QSize caixa = girada ? Caixa.transposed() : Caixa;
        // One side over the limit is enough to scale: 4000 x 3000 in a box of 200 x 200 becomes
        // 200 x 150. A smaller picture keeps its size.
        if (original.width() > caixa.width() || original.height() > caixa.height())
            original.scale(caixa, Qt::KeepAspectRatio);
        // A very long strip can round down to nothing: 5000 x 10 in a box of 100 x 100 gives 100 x
        // 0, which is raised to 100 x 1.
        leitor.setScaledSize(original.expandedTo(QSize(1, 1)));
    }
    QImage imagem = leitor.read();
    if (imagem.isNull())
        RegistrarFalha(lcCore(), oQue, leitor.errorString());
    return imagem;
}

QPixmap ImagemAusente(const QSize &Tamanho)
{
    const QSize t = Tamanho.expandedTo(QSize(16, 16));
    QPixmap p(t);
    p.fill(QColor(0xE4, 0xE4, 0xE4));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 2));
    const int lado = qMin(t.width(), t.height()) / 3;
    // From 48 pixels of height on, the square moves up 8 pixels to leave room for the caption
    // below it.
    const QRect quadro(t.width() / 2 - lado / 2, t.height() / 2 - lado / 2 - (t.height() >= 48 ? 8 : 0), lado, lado);
    g.drawRect(quadro);
    g.drawLine(quadro.topLeft(), quadro.bottomRight());
    g.drawLine(quadro.topRight(), quadro.bottomLeft());
    if (t.height() >= 48) {
        QFont f = g.font();
        // A height of 120 gives 10 points; 48 would give 4 and is raised to 6, and 240 would give
        // 20 and is held at 14.
        f.setPointSizeF(qBound(6.0, t.height() / 12.0, 14.0));
        g.setFont(f);
        g.setPen(QColor(0x70, 0x70, 0x70));
        g.drawText(QRect(0, quadro.bottom() + 4, t.width(), t.height() - quadro.bottom() - 4),
                   Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Imagem não encontrada"));
    }
    return p;
}

QPixmap ImagemReduzidaOuAusente(const QString &Arquivo, const QSize &Caixa)
{
    const QImage imagem = LerImagemReduzida(Arquivo, Caixa);
    return imagem.isNull() ? ImagemAusente(Caixa) : QPixmap::fromImage(imagem);
}
