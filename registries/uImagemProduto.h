#pragma once

#include "platform/ImageList.h"

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Product pictures: 64 x 64 PNG files in the product-image folder named by the product's
// ImgReferencia ("LibImg_" + a GUID, or the name of a file other products already use).

// "LibImg_" followed by a new lower-case GUID.
QString NovaReferenciaImagem();
// The folder's file of a reference (folder + reference + ".png"), existing or not.
QString ArquivoImagemProduto(const QString &referencia);
// The product's own picture, or the default one when its file is missing.
QPixmap PixmapProduto(const QString &referencia);
// "default.png" of the folder, or the built-in product picture when the folder has none.
QPixmap PixmapPadraoProduto();

// An address whose last segment names a ".jpg", ".jpeg", ".bmp" or ".png" file (in any case).
bool ValidarURLImagem(const QString &endereco);

// The picture state of a product form: what the next save stores and copies.
class TImagemProduto
{
public:
    QString ArquivoPNG; // file to copy into the folder at the next save; empty: nothing to copy
    QString GuidRef; // reference of an edited product whose picture is not a library one
    bool GuidLib = false; // the picture is a file of the folder: its name becomes the reference
    QStringList ArqsDeletar; // temporary files, removed when the form closes with nothing unsaved

    // Each source answers the file to show, or an empty text after telling the user why; then
    // the state is as it was.
    QString ObterLocal(const QString &arquivo);
    QString ObterURL(const QString &endereco);
    void ObterBiblioteca(const QString &arquivo);
    // Back to the default picture; an edited product then points to no file.
    void Padrao(bool editando);
    // Reuse for a new product of the loaded one's picture.
    void Reaproveitar();

    // The reference to store at save.
    QString ReferenciaSalvar(bool novo) const;
    // After a successful save: the chosen file copied into the folder under the reference.
    void CopiarAposSalvar(const QString &referencia) const;
    void ApagarTemporarios();

private:
    // Converted to PNG and resized to 64 x 64; empty after telling the user.
    QString Preparar(const QString &arquivo);
};

// The library of pictures: "file¦product name" of each distinct picture and name of the
// products whose file exists, by name; the filter matches the name or the tags.
QStringList ListarImagensBiblioteca(const QString &filtro);

// The pictures of a list's page in its image list: image 0 is the default picture, each other
// picture file gets one index per load. Pictures once read are kept for later loads in a cache
// bounded by the bytes of their pixels, keyed by the file's name, size and time: a long browse
// holds memory flat, and a file replaced under the same name is read again.
class TImagensPagina
{
public:
    // About 2,000 pictures of 64 x 64: forty pages of distinct pictures.
    static constexpr qsizetype LimitePadrao = 32 * 1024 * 1024;

    explicit TImagensPagina(ImageList &lista, qsizetype limiteBytes = LimitePadrao);
    // A new page: the list holds the default picture alone.
    void Iniciar();
    // The index of the product's picture; the default's when its file is missing.
    int Indice(const QString &referencia);
    // Files tried on disk so far (a picture in the cache is not read again).
    int Leituras() const { return FLeituras; }
    // Bytes of pixels held between pages, never above LimiteCache.
    qsizetype CustoCache() const { return FCache.totalCost(); }
    qsizetype LimiteCache() const { return FCache.maxCost(); }
    int ImagensCache() const { return int(FCache.count()); }
    void EsvaziarCache() { FCache.clear(); }

private:
    ImageList &FLista;
    QHash<QString, int> FIndices; // reference -> index of this page
    QCache<QString, QPixmap> FCache; // file name, size and time -> picture at the list's size
    int FLeituras = 0;
};
