// Product pictures: conversion to PNG, dimension check and resampling.

#include "core/uErros.h"
#include "core/uFuncoesSistema.h"
#include "core/uLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>

// RedimensionarPng catches this as a std::exception and turns it into a logged failure and a false
// result. Code sees the type itself only when it calls RedimensionarImagemPng directly.
ETipoCorPng::ETipoCorPng()
    : std::runtime_error("Somente imagens coloridas (RGB ou RGB com transparência) podem ser redimensionadas.")
{
}

// Byte 25 of a PNG file is the colour type of its IHDR chunk.
static int TipoCorArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The first 26 bytes are enough: an 8-byte signature, the 4-byte chunk length, the name IHDR
    // at 12 to 15, width and height at 16 to 23, the bit depth at 24 and the colour type at 25.
    // The picture itself is not decoded.
    const QByteArray cabecalho = f.read(26);
    if (cabecalho.size() < 26 || !cabecalho.startsWith("\x89PNG\r\n\x1a\n") || cabecalho.mid(12, 4) != "IHDR")
        return -1;
    // Going through quint8 keeps a byte above 127 positive, so it cannot be mistaken for the -1
    // that means "not a readable PNG".
    return quint8(cabecalho.at(25));
}

TImagemPng TImagemPng::Carregar(const QString &arquivo)
{
    TImagemPng p;
    // The colour type comes from the file and not from the loaded QImage, whose memory format need
    // not match what the file stores.
    const int tipo = TipoCorArquivo(arquivo);
    if (tipo < 0 || !p.Imagem.load(arquivo, "PNG"))
        throw std::runtime_error(QStringLiteral("Não foi possível ler a imagem %1.").arg(arquivo).toStdString());
    p.TipoCor = TTipoCorPng(tipo);
    return p;
}

// Judges a picture by its format in memory. One-bit formats count as palette, and pngCinzaAlfa is
// never the answer: what is neither palette nor grey is told apart by its alpha channel alone.
TTipoCorPng TImagemPng::TipoCorDe(const QImage &imagem)
{
    switch (imagem.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return pngPaleta;
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return pngCinza;
    default:
        return imagem.hasAlphaChannel() ? pngRGBAlfa : pngRGB;
    }
}

bool TImagemPng::Salvar(const QString &arquivo) const
{
    // The encoder works from the QImage alone; TipoCor is not consulted, so changing that field
    // does not change what is written.
    return Imagem.save(arquivo, "PNG");
}

// Height comes before width here and in RedimensionarPng, while RedimensionarImagemPng takes width
// first. Swapped arguments compile without a warning.
bool ValidarDimensaoPng(int altura, int largura, const QString &arquivo)
{
    if (QFileInfo(arquivo).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        return false;
    QImageReader leitor(arquivo, "PNG");
    // The whole picture is decoded, not just its header, so a file whose size fits but whose data
    // cannot be read is refused too.
    const QImage imagem = leitor.read();
    return !imagem.isNull() && imagem.height() == altura && imagem.width() == largura;
}

bool ConverterImagemParaPng(const QString &arquivo, QString &destino)
{
    // Cleared first, so every return of false leaves the caller with an empty path.
    destino.clear();
    const QString ext = QFileInfo(arquivo).suffix().toLower();
    const char *formato = nullptr;
    QString sufixo;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        formato = "JPEG";
    else if (ext == QLatin1String("bmp"))
        formato = "BMP";
    else if (ext == QLatin1String("png")) {
        // A colour PNG is taken as it is (a file that is no PNG too: reading it tells why later);
        // a grey or palette one is written again in colour, the only kinds the resampling takes.
        const int tipo = TipoCorArquivo(arquivo);
        if (tipo != pngCinza && tipo != pngPaleta && tipo != pngCinzaAlfa) {
            // Here destino is the caller's own file and not a copy in the temporary folder, so it
            // must not be deleted as if it were temporary.
            destino = arquivo;
            return true;
        }
        formato = "PNG";
        // The suffix keeps the new name apart from the source: foto.png becomes foto_cor.png, even
        // when the source already lies in the temporary folder.
        sufixo = QStringLiteral("_cor");
    } else
        return false;
    const QString oQue = QStringLiteral("Conversão de %1").arg(QDir::toNativeSeparators(arquivo));
    QImageReader leitor(arquivo, formato);
    QImage imagem = leitor.read();
    if (imagem.isNull()) {
        RegistrarFalha(lcCore(), oQue, leitor.errorString());
        return false;
    }
    // A grey JPEG or a palette BMP would be written as a grey or palette PNG.
    imagem = imagem.convertToFormat(imagem.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QString pasta = DiretorioSistema(dsTemp);
    // Only the last extension is dropped, so foto.v2.jpg gives foto.v2.png. The folder is joined
    // as it is and has to end in a separator.
    const QString alvo = pasta + QFileInfo(arquivo).completeBaseName() + sufixo + QStringLiteral(".png");
    if (!QDir().mkpath(pasta) || !imagem.save(alvo, "PNG")) {
        RegistrarFalha(lcCore(), oQue,
                       QStringLiteral("não foi possível gravar %1").arg(QDir::toNativeSeparators(alvo)));
        return false;
    }
    destino = alvo;
    return true;
}

// Bilinear resampling: each target pixel is the weighted mean of a 2 by 2 block of source pixels.
// The picture is replaced only at the end, so an exception leaves it as it was.
void RedimensionarImagemPng(TImagemPng &imagem, int largura, int altura)
{
    if (imagem.TipoCor != pngRGB && imagem.TipoCor != pngRGBAlfa)
        throw ETipoCorPng();
    if (largura <= 0 || altura <= 0 || imagem.Imagem.isNull())
        throw std::invalid_argument("a imagem está vazia");
    const bool alfa = imagem.TipoCor == pngRGBAlfa;
    // ARGB32 holds one QRgb per pixel, which the pointer casts on the scan lines below depend on.
    const QImage origem = imagem.Imagem.convertToFormat(QImage::Format_ARGB32);
    const int w = origem.width(), h = origem.height();
    QImage destino(largura, altura, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);

    // A source one pixel wide (or high) has no second column to weigh: every target column
    // takes that one, and the neighbour index stays inside the picture.
    const double razaoX = w > 1 ? double(largura) / (w - 1) : 0;
    // From 3 source rows to 4 target rows the ratio is 4 / 2 = 2, so target rows 0 to 3 read from
    // source positions 0, 0.5, 1 and 1.5.
    const double razaoY = h > 1 ? double(altura) / (h - 1) : 0;
    for (int y = 0; y < altura; ++y) {
        const double sy = razaoY > 0 ? y / razaoY : 0;
        // sy is never negative, so the cast rounds down and fy stays from 0 up to, but not
        // including, 1.
        const int y0 = int(sy);
        const double fy = sy - y0;
        const double py[2] = {1 - fy, fy};
        const int ys[2] = {qMin(y0, h - 1), qMin(y0 + 1, h - 1)};
        auto *linha = reinterpret_cast<QRgb *>(destino.scanLine(y));
        for (int x = 0; x < largura; ++x) {
            const double sx = razaoX > 0 ? x / razaoX : 0;
            const int x0 = int(sx);
            const double fx = sx - x0;
            const double px[2] = {1 - fx, fx};
            const int xs[2] = {qMin(x0, w - 1), qMin(x0 + 1, w - 1)};
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < 2; ++j) {
                const auto *fonte = reinterpret_cast<const QRgb *>(origem.constScanLine(ys[j]));
                for (int i = 0; i < 2; ++i) {
                    const QRgb p = fonte[xs[i]];
                    // The four weights add up to 1. With fx 0.5 and fy 0, the two pixels of the
                    // upper row count half each and the lower row nothing.
                    const double peso = px[i] * py[j];
                    r += qRed(p) * peso;
                    g += qGreen(p) * peso;
                    b += qBlue(p) * peso;
                    a += qAlpha(p) * peso;
                }
            }
            // nearbyint in the default rounding mode sends an exact half to the even neighbour.
            auto canal = [](double v) { return qBound(0, int(std::nearbyint(v)), 255); };
            linha[x] = qRgba(canal(r), canal(g), canal(b), alfa ? canal(a) : 255);
        }
    }
    imagem.Imagem = destino;
}

bool RedimensionarPng(const QString &arquivo, int altura, int largura, QString &destino)
{
    // Loading stays outside the try: an unreadable file throws to the caller, while a failure in
    // resampling or saving is logged and answered with false.
    TImagemPng imagem = TImagemPng::Carregar(arquivo);
    try {
        RedimensionarImagemPng(imagem, largura, altura);
        const QString pasta = DiretorioSistema(dsTemp);
        const QString alvo = pasta + QFileInfo(arquivo).completeBaseName() + QStringLiteral("_resize.png");
        if (!QDir().mkpath(pasta) || !imagem.Salvar(alvo))
            throw std::runtime_error(
                QStringLiteral("não foi possível gravar %1").arg(QDir::toNativeSeparators(alvo)).toStdString());
        // Set only once the file is written; after a failure destino keeps whatever the caller had
        // in it.
        destino = alvo;
        return true;
    } catch (const std::exception &e) {
        RegistrarFalha(lcCore(), QStringLiteral("Redimensionamento de %1").arg(QDir::toNativeSeparators(arquivo)),
                       CausaErro(e));
        return false;
    }
}
