#include "budgets/uMiniaturaFoto.h"

#include <QImageReader>

QImage MiniaturaFoto(const QString &Arquivo, const QSize &Tamanho)
{
    QImageReader leitor(Arquivo);
    leitor.setAutoTransform(true);
    QSize original = leitor.size();
    if (!original.isValid())
        return QImage();
    // The box is taken before the turn, so a portrait photo fits the box upright.
    const bool deitada = leitor.transformation() & QImageIOHandler::TransformationRotate90;
    QSize caixa = deitada ? Tamanho.transposed() : Tamanho;
    if (original.width() > caixa.width() || original.height() > caixa.height()) {
        original.scale(caixa, Qt::KeepAspectRatio);
        leitor.setScaledSize(original.expandedTo(QSize(1, 1)));
    }
    return leitor.read();
}
