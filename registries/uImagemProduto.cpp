/*
 * Chooses, prepares and stores product pictures, and supplies them to lists. TImagemProduto holds
 * the choice made in an editor: one of its Obter methods, Padrao or Reaproveitar sets it,
 * ReferenciaSalvar gives the reference to store, CopiarAposSalvar puts the file in the product
 * folder, and ApagarTemporarios comes last because the chosen file may itself be temporary.
 * TImagensPagina serves list pages, turning references into image list positions and keeping
 * decoded pictures in a bounded cache.
 */
#include "registries/uImagemProduto.h"

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uImagensPadrao.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLoading.h"
#include "core/uLog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

// Side in pixels that prepared pictures are resized to, for both width and height.
constexpr int LadoImagem = 64;

const QStringList &ExtensoesImagem()
{
    static const QStringList e {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                QStringLiteral("png")};
    return e;
}

// Lower case lets the result be compared with the accepted list: a file name FOTO.JPG gives "jpg".
QString ExtensaoURL(const QString &endereco)
{
    return QFileInfo(NomeArquivoURL(endereco, QStringLiteral("/"))).suffix().toLower();
}

} // namespace

QString NovaReferenciaImagem()
{
    return GerarGUID(true, QString::fromLatin1(PrefixoImgProduto));
}

QString ArquivoImagemProduto(const QString &referencia)
{
    return DiretorioSistema(dsImgProdutos) + referencia + QStringLiteral(".png");
}

// A default.png in the product folder takes precedence; the built-in picture is used when that
// file is missing or cannot be read.
QPixmap PixmapPadraoProduto()
{
    QPixmap p(ArquivoImagemProduto(QStringLiteral("default")));
    return p.isNull() ? ImgListaProdutosPadrao().pixmap(0) : p;
}

QPixmap PixmapProduto(const QString &referencia)
{
    if (!referencia.isEmpty()) {
        const QPixmap p(ArquivoImagemProduto(referencia));
        if (!p.isNull())
            return p;
    }
    return PixmapPadraoProduto();
}

bool ValidarURLImagem(const QString &endereco)
{
    return ExtensoesImagem().contains(ExtensaoURL(endereco));
}

// Converts to PNG, then resizes. An empty result means failure, and the user has already been told
// why, so callers just stop.
QString TImagemProduto::Preparar(const QString &arquivo)
{
    QString png;
    const QString ext = QFileInfo(arquivo).suffix().toLower();
    if (!ExtensoesImagem().contains(ext) || !ConverterImagemParaPng(arquivo, png)) {
        MsgFalha(
            lcRegistries(), QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao fazer a conversão do arquivo."),
            ExtensoesImagem().contains(ext) ? UltimaFalha() : QStringLiteral("o formato .%1 não é aceito").arg(ext));
        return QString();
    }
    // When the conversion hands back the same path, the file is the caller's own and must stay off
    // the deletion list, or ApagarTemporarios would delete the user's picture.
    if (png != arquivo)
        ArqsDeletar << png;
    QString redimensionado;
    try {
        if (!RedimensionarPng(png, LadoImagem, LadoImagem, redimensionado)) {
            MsgFalha(lcRegistries(), QStringLiteral("Erro"),
                     QStringLiteral("Ocorreu um erro ao fazer o redimensionamento do arquivo."), UltimaFalha());
            return QString();
        }
    } catch (const std::exception &e) {
        // A file that is no picture at all: the reader's own reason.
        MsgFalha(lcRegistries(), QStringLiteral("Erro"),
                 QStringLiteral("Ocorreu um erro ao fazer o redimensionamento do arquivo."), CausaErro(e));
        return QString();
    }
    ArqsDeletar << redimensionado;
    return redimensionado;
}

// A file that already passes the PNG dimension check is used in place, without a temporary copy.
// On failure the method returns before touching the fields, so the earlier choice stays.
QString TImagemProduto::ObterLocal(const QString &arquivo)
{
    QString escolhido = arquivo;
    if (!ValidarDimensaoPng(LadoImagem, LadoImagem, arquivo)) {
        escolhido = Preparar(arquivo);
        if (escolhido.isEmpty())
            return QString();
    }
    ArquivoPNG = escolhido;
    GuidLib = false;
    GuidRef = NovaReferenciaImagem();
    return escolhido;
}

QString TImagemProduto::ObterURL(const QString &endereco)
{
    // Saved under a name of ours: nothing of the address reaches a path but its checked extension.
    const QString ext = ExtensaoURL(endereco);
    QString baixado;
    bool baixou = false;
    if (ExtensoesImagem().contains(ext)) {
        // The download may take up to its time limit: the user sees it is under way.
        TLoading espera;
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Baixando a imagem"));
        baixou = BaixarArquivoURL(endereco, GerarGUID(true, QStringLiteral("url_")) + QLatin1Char('.') + ext,
                                  TLimitesDownload {8 * 1024 * 1024, 30000}, baixado);
        espera.Close();
    }
    if (!baixou) {
        MsgFalha(lcRegistries(), QStringLiteral("Erro"),
                 QStringLiteral("Ocorreu um erro ao fazer o download do arquivo."),
                 ext.isEmpty() ? QStringLiteral("endereço sem arquivo de imagem") : UltimaFalha());
        return QString();
    }
    // Listed before Preparar runs, so the download is cleaned up even when the conversion fails.
    ArqsDeletar << baixado;
    const QString pronto = Preparar(baixado);
    if (pronto.isEmpty())
        return QString();
    GuidLib = false;
    ArquivoPNG = pronto;
    GuidRef = NovaReferenciaImagem();
    return pronto;
}

// GuidRef is left alone: with GuidLib set, ReferenciaSalvar takes the reference from the file name
// instead.
void TImagemProduto::ObterBiblioteca(const QString &arquivo)
{
    GuidLib = true;
    ArquivoPNG = arquivo;
}

// When editing, a fresh reference is what brings the default picture back: no file gets copied
// under it, so PixmapProduto finds none and falls back. The file of the old reference stays, as
// other products may share it.
void TImagemProduto::Padrao(bool editando)
{
    ArquivoPNG.clear();
    GuidLib = false;
    if (editando)
        GuidRef = NovaReferenciaImagem();
}

// Points at the file already stored under GuidRef, so saving yields the same reference and
// CopiarAposSalvar finds nothing to copy.
void TImagemProduto::Reaproveitar()
{
    GuidLib = true;
    ArquivoPNG = ArquivoImagemProduto(GuidRef);
}

// A library file abc.png gives "abc", so the product shares that picture. For a new product
// outside the library each call makes another reference; call it once and pass the same value to
// CopiarAposSalvar.
QString TImagemProduto::ReferenciaSalvar(bool novo) const
{
    if (GuidLib)
        return QFileInfo(ArquivoPNG).completeBaseName();
    return novo ? NovaReferenciaImagem() : GuidRef;
}

void TImagemProduto::CopiarAposSalvar(const QString &referencia) const
{
    if (ArquivoPNG.isEmpty())
        return;
    // Copying a library file onto itself changes nothing; a failed copy only shows the default.
    if (QFileInfo(ArquivoPNG).canonicalFilePath() == QFileInfo(ArquivoImagemProduto(referencia)).canonicalFilePath())
        return;
    // A failed copy is only logged, because the product has already been saved by now.
    if (!CopiarArquivoParaDiretorio(ArquivoPNG, referencia, dsImgProdutos))
        RegistrarFalha(lcRegistries(), QStringLiteral("Cópia da imagem do produto"), UltimaFalha());
}

void TImagemProduto::ApagarTemporarios()
{
    for (const QString &arquivo : std::as_const(ArqsDeletar))
        if (QFile::exists(arquivo))
            QFile::remove(arquivo);
    ArqsDeletar.clear();
}

// Each entry is the file path, "¦" and the product name. DISTINCT covers the name too, so one
// picture used by two differently named products appears twice; references whose file is gone are
// left out.
QStringList ListarImagensBiblioteca(const QString &filtro)
{
    TClausulaSQL sql = QStringLiteral("SELECT DISTINCT imgReferencia AS IMG, nomeItem AS DESCRICAO,"
                                      " nomeItem_NAOACENTO AS ORDEM FROM tb_Prod_Servico WHERE tipoItem = 'P'"
                                      " AND imgReferencia <> ''");
    const QString t = RemoverAcentos(filtro.trimmed());
    // The parentheses keep the OR between name and tags inside the other conditions; without them
    // a tag match would also let in rows that are not products.
    if (!t.isEmpty())
        sql += " AND (" + TKVSQL::Like(QStringLiteral("nomeItem_NAOACENTO"), t, lkTodos, false, false) + " OR "
            + TKVSQL::Like(QStringLiteral("tags"), t, lkTodos, false, false) + ")";
    sql += QStringLiteral(" ORDER BY ORDEM");
    const TKVListItem r = TKVSQL::SQLComando(sql);
    QStringList lista;
    for (int i = 1; i <= r.CountItem(); ++i) {
        const QString arquivo = ArquivoImagemProduto(r.GetItemList(i, QStringLiteral("IMG")));
        if (QFile::exists(arquivo))
            lista << arquivo + QStringLiteral("¦") + r.GetItemList(i, QStringLiteral("DESCRICAO"));
    }
    return lista;
}

TImagensPagina::TImagensPagina(ImageList &lista, qsizetype limiteBytes)
    : FLista(lista)
    , FCache(limiteBytes)
{
}

// Must run before Indice, which relies on the empty reference being mapped to the default picture.
// FCache is kept, so pictures decoded for one page serve the next.
void TImagensPagina::Iniciar()
{
    FLista.clear();
    FIndices.clear();
    FIndices.insert(QString(), FLista.add(QStringLiteral("default"), PixmapPadraoProduto()));
}

// Looks first in this page's index, then in the cache, and reads the disk last. A reference
// repeated on the page therefore gets the same position and is added once.
int TImagensPagina::Indice(const QString &referencia)
{
    const auto achado = FIndices.constFind(referencia);
    if (achado != FIndices.constEnd())
        return *achado;
    const QFileInfo arquivo(ArquivoImagemProduto(referencia));
    // Size and modification time are part of the key, so a picture replaced under the same name is
    // read again instead of coming from the cache.
    const QString chave = arquivo.filePath() + u'|' + QString::number(arquivo.size()) + u'|'
        + QString::number(arquivo.lastModified().toMSecsSinceEpoch());
    QPixmap imagem;
    if (const QPixmap *guardada = FCache.object(chave)) {
        imagem = *guardada;
    } else {
        ++FLeituras;
        if (arquivo.exists())
            imagem.load(arquivo.filePath());
        if (imagem.isNull()) {
            // A missing file is the default picture, also for the rest of this page.
            const int padrao = FIndices.value(QString());
            FIndices.insert(referencia, padrao);
            return padrao;
        }
        // Only larger pictures are scaled, keeping their proportions: with a side of 64, 128 by 64
        // becomes 64 by 32.
        const int lado = FLista.size();
        if (imagem.width() > lado || imagem.height() > lado)
            imagem = imagem.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The cache cost is the decoded size: 64 by 64 at 32 bits is 64 * 64 * 4 = 16384 bytes.
        const qsizetype bytes = qsizetype(imagem.width()) * imagem.height() * qMax(1, imagem.depth() / 8);
        // QCache owns the copy and deletes it at once if its cost exceeds the whole limit, so the
        // code below uses imagem and never the cached pointer.
        FCache.insert(chave, new QPixmap(imagem), qMax<qsizetype>(1, bytes));
    }
    const int indice = FLista.add(referencia, imagem);
    FIndices.insert(referencia, indice);
    return indice;
}
