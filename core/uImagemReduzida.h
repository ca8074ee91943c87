#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// Photos decoded at the size they are shown: a 12-megapixel picture for a grid cell or a viewer
// is never decoded whole.

// The picture of the file fitted within Caixa, proportions kept and never enlarged, decoded at
// that size (the file's orientation applied). A null image when the file is missing or cannot
// be read; the cause is logged.
QImage LerImagemReduzida(const QString &Arquivo, const QSize &Caixa);

// What stands in for a photo whose file is missing: a grey box with a crossed picture and
// "Imagem não encontrada".
QPixmap ImagemAusente(const QSize &Tamanho);

// LerImagemReduzida, or ImagemAusente of the box's size when the file cannot be read.
QPixmap ImagemReduzidaOuAusente(const QString &Arquivo, const QSize &Caixa);
