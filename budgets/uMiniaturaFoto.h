#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The picture of a file decoded straight at the size it is shown (the JPEG decoder scales while
// decoding), turned as the camera recorded it. A null image when the file is missing or is no
// picture the platform reads.
QImage MiniaturaFoto(const QString &Arquivo, const QSize &Tamanho);
