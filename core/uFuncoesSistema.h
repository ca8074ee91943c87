#pragma once

// Free functions that touch the machine rather than the business: counters, folders,
// attachments, file-type icons, product pictures, addresses as text and the city lists.

#include "core/uLimitesDownload.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class ImageList;
class QAbstractItemView;
class TKVListItem;

// ---- Counters of tb_GeneratorID (columns tb_Pessoa, tb_Produto, tb_Orcamento) -------------

// The stored value of the counter plus 1 (a NULL counter is stored as 0 first); nothing else
// is stored. An empty table answers 0. Engine errors, and a name that is no counter column,
// throw DatabaseError. With tabelaIDs, the table whose auto-increment key the record will get,
// the answer is never below the key that table hands out next: the number a form shows before
// saving is the one the record is saved with, also when rows were added without the counter.
qint64 ObterProximoID(const QString &tabela, const QString &tabelaIDs = QString());
// Stores the value as the counter's last value. False on an engine error, an unknown counter
// and when no row was changed (the table lost its row).
bool AtualizarGeradorID(const QString &tabela, qint64 valor);
// Hands out the next value and stores it in one statement, so two workstations never get the
// same number (budget numbering). Throws DatabaseError when nothing could be stored.
qint64 GerarProximoID(const QString &tabela);

// ---- Folders --------------------------------------------------------------------------------

enum TDiretorioSistema {
    dsExecutavel = 0, // the executable's folder
    dsDocumentos = 1, // documents + "Corvane/Tavolite"
    dsDadosComuns = 2, // shared data + "Corvane/Tavolite"
    dsTemp = 3, // local data + "Temp"
    dsImgProdutos = 4, // DiretorioImgProdutos of the settings
    dsProjeto = 5, // DiretorioProjeto
    dsComprovante = 6, // DiretorioComprovante
    dsDocDigitalizado = 7, // DiretorioDocDigitalizado
};

// Codes of ObterPastaEspecial.
inline constexpr int CSIDL_PERSONAL = 5;
inline constexpr int CSIDL_LOCAL_APPDATA = 28;
inline constexpr int CSIDL_COMMON_APPDATA = 35;

// The folder with a trailing separator added when it has none; an empty text stays empty.
QString ComSeparador(const QString &pasta);
// The folder of a kind 0 to 7, ending with a separator; empty text for any other kind.
QString DiretorioSistema(int tipo);
// Documents, the per-user data folder (XDG cache) and the shared data folder (XDG data) for
// the codes above, without a trailing separator; empty text for other codes.
QString ObterPastaEspecial(int codigo, bool criar);

// ---- Files ----------------------------------------------------------------------------------

// A file name that stays in the folder it is joined to: not empty, not "." or "..", without a
// separator or a control character.
bool NomeSimples(const QString &nome);
// Copies the file to the folder of that kind as novoNome + the source's extension, replacing a
// file of that name, under the wait window. A new name with a path in it is refused.
bool CopiarArquivoParaDiretorio(const QString &origem, const QString &novoNome, int tipo);
// The same into any folder (made when missing); an empty folder is refused.
bool CopiarArquivoParaPasta(const QString &origem, const QString &novoNome, const QString &pasta);
// Name prefixes of the files the system stores in its folders.
inline constexpr char PrefixoImgProduto[] = "LibImg_"; // product pictures
inline constexpr char PrefixoDocDigital[] = "DocDigital_"; // scanned documents
inline constexpr char PrefixoProjeto[] = "Projeto_"; // project drawings
inline constexpr char PrefixoFoto[] = "Foto_"; // assembly photos
inline constexpr char PrefixoComprovante[] = "Comprovante_"; // receipts
inline constexpr char PrefixoLogotipo[] = "logotipo_"; // company logo
inline constexpr char PrefixoBackground[] = "background_"; // main-window background
// An attachment: copied as prefixo + a new lower-case GUID + the source's extension; nome
// receives the stored file name (without folder).
bool CopiarAnexo(const QString &origem, const QString &prefixo, int tipo, QString &nome);
bool CopiarAnexoParaPasta(const QString &origem, const QString &prefixo, const QString &pasta, QString &nome);
// Index into ImgListaFormatosArquivos by the file's extension.
int IndiceIconeArquivo(const QString &arquivo);
// Appends the PNG file to the list; throws std::runtime_error when it cannot be read.
void AdicionarPngLista(const QString &arquivo, ImageList &lista);
void LimparListaPng(ImageList &lista);

// ---- Pictures -------------------------------------------------------------------------------

// PNG colour types, as the file's header stores them.
enum TTipoCorPng {
    pngCinza = 0,
    pngRGB = 2,
    pngPaleta = 3,
    pngCinzaAlfa = 4,
    pngRGBAlfa = 6,
};

// A picture with the colour type of the PNG file it came from.
struct TImagemPng
{
    QImage Imagem;
    TTipoCorPng TipoCor = pngRGBAlfa;

    // Throws std::runtime_error when the file cannot be read as PNG.
    static TImagemPng Carregar(const QString &arquivo);
    // The colour type that saving a picture of this format writes.
    static TTipoCorPng TipoCorDe(const QImage &imagem);
    bool Salvar(const QString &arquivo) const;
};

// Raised by RedimensionarImagemPng for colour types other than RGB and RGB with alpha.
class ETipoCorPng : public std::runtime_error
{
public:
    ETipoCorPng();
};

bool ValidarDimensaoPng(int altura, int largura, const QString &arquivo);
// A ".jpg", ".jpeg" or ".bmp", or a grey or palette ".png", written as a colour PNG (RGB, or RGB
// with alpha) in the temporary folder as its base name (+ "_cor" for a PNG) + ".png"; any other
// ".png" is taken unchanged (destino = arquivo).
bool ConverterImagemParaPng(const QString &arquivo, QString &destino);
// Bilinear resampling in place, 8 bits per channel, colour type kept.
void RedimensionarImagemPng(TImagemPng &imagem, int largura, int altura);
// Saves the resampled file as the temporary folder + name + "_resize.png".
bool RedimensionarPng(const QString &arquivo, int altura, int largura, QString &destino);

// ---- Addresses and texts --------------------------------------------------------------------

qint64 HexParaInteiro(const QString &texto);
// "%XY" gives the byte XY and "+" a blank; the bytes are read as UTF-8. A "%" not followed by
// two hexadecimal digits stays as it is.
QString DecodificarURL(const QString &texto);
// The decoded part after the last delimiter; empty when that part is no plain file name (it
// holds "/" or "\" or a control character, or is "." or "..").
QString NomeArquivoURL(const QString &endereco, const QString &delimitadores);
// Downloads into the temporary folder under the address's file name; false on any failure.
bool BaixarArquivoURL(const QString &endereco, QString &arquivoLocal);
// Downloads into the temporary folder as nomeLocal, a plain file name the caller makes (never
// one taken from the address); stops and fails past the limits, leaving no file. False on any
// failure, with the cause in UltimaFalha(). progresso (optional) hears the bytes received and
// the size (-1 while unknown) as they arrive.
bool BaixarArquivoURL(const QString &endereco, const QString &nomeLocal, const TLimitesDownload &limites,
                      QString &arquivoLocal,
                      const std::function<void(qint64 recebido, qint64 total)> &progresso = {});
// The folder picker, starting at the initial folder when it exists.
bool SelecionarPasta(const QString &inicial, QString &escolhida);
// Unit 0 centimetres, 1 millimetres (96 pixels per inch); any other unit is taken as pixels.
double ConverterParaPixel(int unidade, double comprimento);
// A one-line text in single quotes with its quotes doubled; a text of several lines unchanged.
QString CitarTextoLinhaUnica(const QString &texto);

// ---- Grid fonts -----------------------------------------------------------------------------

enum TEstiloFonte {
    fsNegrito = 1,
    fsItalico = 2,
    fsSublinhado = 4,
    fsRiscado = 8,
};

// The grid's own font bold; cells and headers regular.
void FormatarFonteGrid(QAbstractItemView *grid);
// The grid's own font (kept in its property "FonteGrid") takes the first style; cells and
// headers the second. Styles are sums of TEstiloFonte.
void DefinirFonteGrid(QAbstractItemView *grid, int estiloGrid, int estiloColuna);

// ---- Addresses and cities -------------------------------------------------------------------

// One row: ID, CEP, LOGRADOURO_NOME, ENDERECO_NOME, ENDERECO_COMPLETO, BAIRRO_NOME, CIDADE_NOME,
// ESTADO_NOME, UF_NOME, UF_COMPLETA, PAIS_NOME; no row when a place of the address is missing.
TKVListItem ObterEnderecoCompleto(int id);

// City identifiers (as text) and "city - UF", in the same order.
extern QStringList ListaCidadesID;
extern QStringList ListaCidadesNome;
void CarregarListaCidades();
// Loads the lists when they are not loaded yet; forms call it before reading them.
void GarantirListaCidades();
void LiberarListaCidades();
