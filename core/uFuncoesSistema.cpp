/*
 * Hands out record numbers from a counter table, resolves the application's folders, copies and
 * downloads files into them, and serves URL text, grid fonts and address and city queries. A
 * folder kind becomes a path in DiretorioSistema; the copy and download routines join that path to
 * a name NomeSimples has accepted, and answer a refused name with false after recording the cause.
 * Counter work runs in a transaction on the connection named BD. The city lists and their loaded
 * flag are the state kept here between calls, so GarantirListaCidades has to run before the lists
 * are read.
 */
#include "core/uFuncoesSistema.h"

#include "core/uConfigSys.h"
#include "core/uDialogos.h"
#include "core/uDownloadArquivo.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVSQL.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "core/uOrdemNome.h"
#include "platform/Database.h"
#include "platform/ImageList.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableView>
#include <QTreeView>
#include <QUrl>
#include <limits>
#include <memory>

QStringList ListaCidadesID;
QStringList ListaCidadesNome;
// Kept apart from the lists themselves, because a city table without rows also leaves them empty;
// testing for emptiness would repeat the query on each call.
static bool GListaCidadesCarregada = false;

namespace {

Database &BD()
{
    return Database::named(QStringLiteral("BD"));
}

// The counter's name goes into the statement text, so only the table's own columns pass.
QString ColunaContador(const QString &tabela)
{
    static const QStringList colunas
        = {QStringLiteral("tb_Pessoa"), QStringLiteral("tb_Produto"), QStringLiteral("tb_Orcamento")};
    // The match ignores case but the answer is the spelling in this list, so "TB_PESSOA" comes
    // back as "tb_Pessoa". A column name cannot be a bound parameter, which is why the callers
    // insert this result with arg(). A new counter needs its column added here.
    for (const QString &c : colunas)
        if (c.compare(tabela, Qt::CaseInsensitive) == 0)
            return c;
    throw DatabaseError(QStringLiteral("no such column: %1").arg(tabela));
}

// The source's extension as it was, with its dot ("" when it has none).
QString Extensao(const QString &arquivo)
{
    const QString nome = QFileInfo(arquivo).fileName();
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    // The dot must not be the first character: "a.tar.gz" gives ".gz", while ".perfil" counts as a
    // name without extension and gives "".
    return ponto > 0 ? nome.mid(ponto) : QString();
}

// Sets all four attributes, on or off, so a style replaces the previous one instead of adding to
// it; family and size pass through. Style 5 (1 + 4) gives bold and underlined, and clears italic
// and strike-out.
QFont ComEstilo(QFont fonte, int estilo)
{
    fonte.setBold(estilo & fsNegrito);
    fonte.setItalic(estilo & fsItalico);
    fonte.setUnderline(estilo & fsSublinhado);
    fonte.setStrikeOut(estilo & fsRiscado);
    return fonte;
}

} // namespace

// Callers join the accepted name to a folder by plain concatenation, so this test is what keeps
// the result inside that folder. Both kinds of slash are refused on every platform, even where a
// backslash would be a legal character in a name.
bool NomeSimples(const QString &nome)
{
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return false;
    for (const QChar c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

// ---- Counters -------------------------------------------------------------------------------

qint64 ObterProximoID(const QString &tabela, const QString &tabelaIDs)
{
    const QString c = ColunaContador(tabela);
    Database &db = BD();
    Transaction tx(db);
    // NULL + 1 is NULL in SQL and MAX skips NULLs, so without this step a counter never used would
    // read as 0 instead of 1.
    db.exec(QStringLiteral("UPDATE tb_GeneratorID SET %1 = 0 WHERE %1 IS NULL").arg(c));
    Statement st(db, QStringLiteral("SELECT MAX(%1 + 1) AS ID FROM tb_GeneratorID").arg(c));
    // MAX over no rows still returns one row, holding NULL, which becomes 0 here.
    qint64 id = st.next() ? st.value(0).toLongLong() : 0;
    // An answer of 0 stands for an empty counter table and must not be raised. Otherwise the
    // larger number wins: a counter at 41 offers 42, but a sequence at 50 offers 51, so 51 is
    // returned. SQLite adds the sequence row at the first insert into an AUTOINCREMENT table;
    // until then the counter's number stands.
    if (!tabelaIDs.isEmpty() && id > 0) {
        Statement seq(db, QStringLiteral("SELECT seq + 1 FROM sqlite_sequence WHERE name = :TABELA"));
        seq.bind(QStringLiteral("TABELA"), tabelaIDs);
        if (seq.next())
            id = qMax(id, seq.value(0).toLongLong());
    }
    tx.commit();
    return id;
}

// The value is the last number used, not the next one: storing 41 makes ObterProximoID offer 42,
// unless its sequence check raises it. The column lookup sits inside the try, so an unknown
// counter ends as false here, whereas the other two counter functions let the exception out.
bool AtualizarGeradorID(const QString &tabela, qint64 valor)
{
    try {
        const QString c = ColunaContador(tabela);
        Database &db = BD();
        Transaction tx(db);
        // Without a WHERE, every row of the table takes the value, which keeps the MAX in
        // ObterProximoID in step with it.
        Statement st(db, QStringLiteral("UPDATE tb_GeneratorID SET %1 = :VALOR").arg(c));
        st.bind(QStringLiteral("VALOR"), valor);
        st.exec();
        if (db.changes() == 0) {
            RegistrarFalha(lcCore(), QStringLiteral("Contador de %1").arg(tabela),
                           QStringLiteral("a tabela de contadores está vazia"));
            return false;
        }
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        RegistrarFalha(lcCore(), QStringLiteral("Contador de %1").arg(tabela), CausaErro(e));
        return false;
    }
}

// Unlike ObterProximoID, this uses the number up: each successful call moves the counter on, even
// if the caller then saves nothing. A counter at 7 is stored as 8 and 8 is returned; a NULL
// counter gives 1. The subquery limits the update to the row with the lowest ID.
qint64 GerarProximoID(const QString &tabela)
{
    const QString c = ColunaContador(tabela);
    Database &db = BD();
    Transaction tx(db);
    Statement st(db,
                 QStringLiteral("UPDATE tb_GeneratorID SET %1 = COALESCE(%1, 0) + 1 "
                                "WHERE ID = (SELECT MIN(ID) FROM tb_GeneratorID) RETURNING %1")
                     .arg(c));
    if (!st.next())
        throw DatabaseError(QStringLiteral("A tabela de contadores (tb_GeneratorID) está vazia."));
    const qint64 id = st.value(0).toLongLong();
    // Runs the statement to its end before the commit, since SQLite refuses to commit while a
    // writing statement is still active. The id was read beforehand because stepping on leaves the
    // returned row.
    while (st.next()) { }
    tx.commit();
    return id;
}

// ---- Folders --------------------------------------------------------------------------------

QString ComSeparador(const QString &pasta)
{
    // An empty path stays empty because adding a slash would turn it into the root folder;
    // CopiarArquivoParaPasta relies on this to refuse a folder that is not set.
    if (pasta.isEmpty() || pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QDir::separator()))
        return pasta;
    return pasta + QLatin1Char('/');
}

QString ObterPastaEspecial(int codigo, bool criar)
{
    QStandardPaths::StandardLocation local;
    switch (codigo) {
    case CSIDL_PERSONAL:
        local = QStandardPaths::DocumentsLocation;
        break;
    case CSIDL_LOCAL_APPDATA:
        local = QStandardPaths::GenericCacheLocation;
        break;
    case CSIDL_COMMON_APPDATA:
        local = QStandardPaths::GenericDataLocation;
        break;
    default:
        return QString();
    }
    QString pasta = QStandardPaths::writableLocation(local);
    // Stops at one character so that the root "/" survives.
    while (pasta.size() > 1 && pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    if (criar)
        QDir().mkpath(pasta);
    return pasta;
}

// The image, project, receipt and scanned-document folders are read from the settings on each
// call, so a changed setting takes effect at once. One left blank gives an empty text, just like
// an unknown kind.
QString DiretorioSistema(int tipo)
{
    switch (tipo) {
    case dsExecutavel:
        return ComSeparador(QCoreApplication::applicationDirPath());
    case dsDocumentos:
        return TConfigSys::PastaDocumentos();
    case dsDadosComuns:
        return TConfigSys::PastaDados();
    case dsTemp:
        return ObterPastaEspecial(CSIDL_LOCAL_APPDATA, false) + QStringLiteral("/Temp/");
    case dsImgProdutos:
        return ComSeparador(ConfigSys().DiretorioImgProdutos);
    case dsProjeto:
        return ComSeparador(ConfigSys().DiretorioProjeto);
    case dsComprovante:
        return ComSeparador(ConfigSys().DiretorioComprovante);
    case dsDocDigitalizado:
        return ComSeparador(ConfigSys().DiretorioDocDigitalizado);
    default:
        return QString();
    }
}

// ---- Files ----------------------------------------------------------------------------------

bool CopiarArquivoParaDiretorio(const QString &origem, const QString &novoNome, int tipo)
{
    return CopiarArquivoParaPasta(origem, novoNome, DiretorioSistema(tipo));
}

bool CopiarArquivoParaPasta(const QString &origem, const QString &novoNome, const QString &pastaDestino)
{
    const QString oQue = QStringLiteral("Cópia de %1").arg(QDir::toNativeSeparators(origem));
    const QString pasta = ComSeparador(pastaDestino);
    if (pasta.isEmpty() || !NomeSimples(novoNome)) {
        RegistrarFalha(lcCore(), oQue, QStringLiteral("pasta ou nome de destino inválido"));
        return false;
    }
    if (!QFileInfo(origem).isFile()) {
        RegistrarFalha(lcCore(), oQue, QStringLiteral("o arquivo não foi encontrado"));
        return false;
    }
    // Shown only after the quick checks, so a refused copy does not open the wait window.
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    const QString destino = pasta + novoNome + Extensao(origem);
    // Stays empty as long as all goes well and decides the result at the end. Source and
    // destination being the same path skips the copy and counts as success.
    QString causa;
    if (!QDir().mkpath(pasta)) {
        causa = QStringLiteral("não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(pasta));
    } else if (QFileInfo(destino).absoluteFilePath() != QFileInfo(origem).absoluteFilePath()) {
        // Written beside the old file and swapped in at the end: a failed copy keeps the old one.
        QFile entrada(origem);
        QSaveFile saida(destino);
        if (!entrada.open(QIODevice::ReadOnly))
            causa = entrada.errorString();
        else if (!saida.open(QIODevice::WriteOnly))
            causa = saida.errorString();
        // Copies in blocks of 1 << 20 = 1,048,576 bytes, so memory use does not grow with the
        // file: 2.5 MiB takes three passes. An open error above leaves causa filled and skips the
        // loop, and an empty source goes straight to the commit.
        while (causa.isEmpty() && !entrada.atEnd()) {
            const QByteArray bloco = entrada.read(1 << 20);
            // Nothing read before the end of the file means a read error; without this test the
            // loop would never finish.
            if (bloco.isEmpty())
                causa = entrada.errorString();
            else if (saida.write(bloco) != bloco.size())
                causa = saida.errorString();
        }
        // Only commit puts the new content under the final name. After an earlier error it is not
        // called, and QSaveFile discards its temporary file when it goes out of scope.
        if (causa.isEmpty() && !saida.commit())
            causa = saida.errorString();
    }
    espera.Close();
    if (causa.isEmpty())
        return true;
    RegistrarFalha(lcCore(), oQue, causa);
    return false;
}

bool CopiarAnexo(const QString &origem, const QString &prefixo, int tipo, QString &nome)
{
    return CopiarAnexoParaPasta(origem, prefixo, DiretorioSistema(tipo), nome);
}

bool CopiarAnexoParaPasta(const QString &origem, const QString &prefixo, const QString &pasta, QString &nome)
{
    // Generated once and used for both the copy and the reported name; a second call would give
    // another GUID and nome would point to no file.
    const QString base = GerarGUID(true, prefixo);
    if (!CopiarArquivoParaPasta(origem, base, pasta))
        return false;
    // Adds the extension by the same rule as the copy did, so the two names agree. On failure nome
    // keeps what the caller had in it.
    nome = base + Extensao(origem);
    return true;
}

int IndiceIconeArquivo(const QString &arquivo)
{
    static const QHash<QString, int> indices = {
        {".RAR", 2},  {".ZIP", 3},  {".BMP", 4},  {".CSV", 5},   {".DOC", 6},   {".DOCX", 7},  {".DWG", 8},
        {".JPEG", 9}, {".JPG", 9},  {".PDF", 10}, {".PNG", 11},  {".PPS", 12},  {".PPTX", 14}, {".PPT", 13},
        {".RTF", 15}, {".TXT", 16}, {".XLS", 17}, {".XLSX", 18}, {".7ZIP", 19},
    };
    // Upper-casing makes the lookup ignore case: "planta.Jpeg" finds ".JPEG" and gives 9. An
    // unlisted or absent extension gives 1.
    return indices.value(Extensao(arquivo).toUpper(), 1);
}

void AdicionarPngLista(const QString &arquivo, ImageList &lista)
{
    QImage imagem;
    if (!imagem.load(arquivo, "PNG"))
        throw std::runtime_error(QStringLiteral("Não foi possível ler a imagem %1.").arg(arquivo).toStdString());
    // The list name drops only the last extension, so "mesa.v2.png" is added as "mesa.v2".
    lista.add(QFileInfo(arquivo).completeBaseName(), QPixmap::fromImage(imagem));
}

void LimparListaPng(ImageList &lista)
{
    lista.clear();
}

// ---- Addresses and texts --------------------------------------------------------------------

qint64 HexParaInteiro(const QString &texto)
{
    QString t = texto.toUpper();
    // Accepts the suffix notation for hexadecimal: "1FH" and "1F" both give 1 * 16 + 15 = 31.
    if (t.endsWith(QLatin1Char('H')))
        t.chop(1);
    // Unsigned, so that more than 16 digits wrap around in a defined way and keep the low 64 bits;
    // "FFFFFFFFFFFFFFFF" comes back as -1. A character that is no digit gives 0 for the whole
    // text, the same answer as for "0" or an empty one.
    quint64 valor = 0;
    for (const QChar c : t) {
        int digito;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digito = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digito = c.unicode() - 'A' + 10;
        else
            return 0;
        valor = valor * 16 + quint64(digito);
    }
    return qint64(valor);
}

static bool DigitoHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

QString DecodificarURL(const QString &texto)
{
    // Bytes are collected first and decoded together at the end, because one character may span
    // several escapes: "%C3%A7" is two bytes but a single "ç".
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('%') && i + 2 < texto.size() && DigitoHex(texto.at(i + 1)) && DigitoHex(texto.at(i + 2))) {
            bytes.append(char(HexParaInteiro(texto.mid(i + 1, 2))));
            i += 2;
        } else if (c == QLatin1Char('+')) {
            bytes.append(' ');
        } else {
            // A run of plain characters at once, so pairs of surrogates stay together.
            qsizetype fim = i + 1;
            while (fim < texto.size() && texto.at(fim) != QLatin1Char('%') && texto.at(fim) != QLatin1Char('+'))
                ++fim;
            bytes.append(QStringView(texto).mid(i, fim - i).toUtf8());
            // Lands on the last character of the run, since the loop adds one more. The run always
            // takes its first character, so a "%" without two digits after it is copied as it is
            // and the loop still moves on.
            i = fim - 1;
        }
    }
    return QString::fromUtf8(bytes);
}

QString NomeArquivoURL(const QString &endereco, const QString &delimitadores)
{
    // Stays -1 when no delimiter occurs, and mid(0) then takes the whole address.
    qsizetype corte = -1;
    for (const QChar d : delimitadores)
        corte = qMax(corte, endereco.lastIndexOf(d));
    // Decoding comes before the name check, because an escape can hide a separator:
    // "docs/a%2Fb.pdf" decodes to "a/b.pdf" and is refused.
    const QString nome = DecodificarURL(endereco.mid(corte + 1));
    return NomeSimples(nome) ? nome : QString();
}

bool BaixarArquivoURL(const QString &endereco, QString &arquivoLocal)
{
    arquivoLocal.clear();
    const QString nome = NomeArquivoURL(endereco, QStringLiteral("/"));
    if (nome.isEmpty()) {
        RegistrarFalha(lcCore(), QStringLiteral("Download de %1").arg(endereco),
                       QStringLiteral("endereço ou nome de arquivo inválido"));
        return false;
    }
    return BaixarArquivoURL(endereco, nome, TLimitesDownload {std::numeric_limits<qint64>::max(), 0}, arquivoLocal);
}

bool BaixarArquivoURL(const QString &endereco, const QString &nomeLocal, const TLimitesDownload &limites,
                      QString &arquivoLocal, const std::function<void(qint64, qint64)> &progresso)
{
    // Cleared first, so on failure the caller finds an empty path rather than one from an earlier
    // download.
    arquivoLocal.clear();
    if (!NomeSimples(nomeLocal)) {
        RegistrarFalha(lcCore(), QStringLiteral("Download de %1").arg(endereco),
                       QStringLiteral("endereço ou nome de arquivo inválido"));
        return false;
    }
    const QString alvo = DiretorioSistema(dsTemp) + nomeLocal;
    TDownloadArquivo download;
    if (progresso)
        QObject::connect(&download, &TDownloadArquivo::Progresso, &download, progresso);
    if (!download.Iniciar(endereco, alvo, limites))
        return false;
    QEventLoop espera;
    QObject::connect(&download, &TDownloadArquivo::Terminado, &espera, &QEventLoop::quit);
    // If the download has already ended, its Terminado signal came before the connection and quit
    // would not be called, so the loop is entered only while it is busy. Clicks and keys are held
    // back during the wait, but timers and other events still run, so code elsewhere can execute
    // before this returns.
    if (download.Ocupado())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    if (!download.Concluido())
        return false;
    arquivoLocal = alvo;
    return true;
}

bool SelecionarPasta(const QString &inicial, QString &escolhida)
{
    // A starting folder that no longer exists is passed on as an empty text.
    const QString inicio = !inicial.isEmpty() && QDir(inicial).exists() ? inicial : QString();
    QString pasta;
    if (!Dialogos().SelecionarPasta(nullptr, QString(), inicio, pasta))
        return false;
    // Assigned only after a choice, so cancelling leaves the caller's previous folder in place.
    escolhida = pasta;
    return true;
}

double ConverterParaPixel(int unidade, double comprimento)
{
    switch (unidade) {
    case 0:
        // 96 pixels per inch / 2.54 cm = 37.7953 pixels per centimetre, so 10 cm gives 377.953.
        // The result is not rounded.
        return comprimento * 37.7953;
    case 1:
        return comprimento * 3.77953;
    default:
        return comprimento;
    }
}

QString CitarTextoLinhaUnica(const QString &texto)
{
    if (QtdeLinhas(texto) > 1)
        return texto;
    QString t = texto;
    // Doubling the quotes keeps them from ending the quoted text: d'agua becomes 'd''agua'.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// ---- Grid fonts -----------------------------------------------------------------------------

void FormatarFonteGrid(QAbstractItemView *grid)
{
    DefinirFonteGrid(grid, fsNegrito, 0);
}

void DefinirFonteGrid(QAbstractItemView *grid, int estiloGrid, int estiloColuna)
{
    if (!grid)
        return;
    // Cells are painted in the view's font, so that font carries the columns' style.
    grid->setProperty("FonteGrid", ComEstilo(grid->font(), estiloGrid));
    // Only the style differs from the font stored in "FonteGrid". Repeated calls do not build up,
    // since ComEstilo also clears the styles not asked for.
    const QFont coluna = ComEstilo(grid->font(), estiloColuna);
    grid->setFont(coluna);
    QList<QHeaderView *> cabecalhos;
    // A table has two headers and a tree one; any other view gets only its own font changed.
    if (auto *t = qobject_cast<QTableView *>(grid))
        cabecalhos << t->horizontalHeader() << t->verticalHeader();
    else if (auto *a = qobject_cast<QTreeView *>(grid))
        cabecalhos << a->header();
    for (QHeaderView *h : cabecalhos)
        if (h)
            h->setFont(coluna);
}

// ---- Addresses and cities -------------------------------------------------------------------

TKVListItem ObterEnderecoCompleto(int id)
{
    // State and country are reached through the city, not stored in the address. The || operator
    // gives NULL when either side is NULL, so a street type without a description also empties
    // ENDERECO_COMPLETO.
    return TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral(
                         "SELECT tb_Endereco.ID AS ID, tb_Endereco.cep AS CEP, "
                         "tb_TipoLogradouro.descricaoLogradouro AS LOGRADOURO_NOME, "
                         "tb_Endereco.logradouro AS ENDERECO_NOME, "
                         "tb_TipoLogradouro.descricaoLogradouro || ' ' || tb_Endereco.logradouro AS ENDERECO_COMPLETO, "
                         "tb_Bairro.nomeBairro AS BAIRRO_NOME, tb_Cidade.nomeCidade AS CIDADE_NOME, "
                         "tb_Estado.nomeEstado AS ESTADO_NOME, tb_Estado.siglaUF AS UF_NOME, "
                         "tb_Estado.nomeEstado || ' - ' || tb_Estado.siglaUF AS UF_COMPLETA, "
                         "tb_Pais.nomePais AS PAIS_NOME "
                         "FROM tb_Endereco "
                         "INNER JOIN tb_TipoLogradouro ON tb_TipoLogradouro.ID = tb_Endereco.tipoLogradouroID "
                         "INNER JOIN tb_Cidade ON tb_Cidade.ID = tb_Endereco.cidadeID "
                         "INNER JOIN tb_Estado ON tb_Estado.ID = tb_Cidade.estadoID "
                         "INNER JOIN tb_Bairro ON tb_Bairro.ID = tb_Endereco.bairroID "
                         "INNER JOIN tb_Pais ON tb_Pais.ID = tb_Estado.paisID "
                         "WHERE tb_Endereco.ID = :ID"))
            .Param(QStringLiteral("ID"), id));
}

void CarregarListaCidades()
{
    const TKVListItem linhas = TKVSQL::SQLComando(
        "SELECT tb_Cidade.ID AS ID, (nomeCidade || ' - ' || siglaUF) AS NOME_CIDADE FROM tb_Cidade "
        "INNER JOIN tb_Estado ON tb_Estado.ID = tb_Cidade.estadoID ORDER BY "
        + OrdemNome(QStringLiteral("nomeCidade")) + QStringLiteral(", siglaUF ASC"));
    // Emptied only after the query has returned, so an exception from it would leave the previous
    // lists in place.
    ListaCidadesID.clear();
    ListaCidadesNome.clear();
    const int id = linhas.IndiceColuna(QStringLiteral("ID"));
    const int nome = linhas.IndiceColuna(QStringLiteral("NOME_CIDADE"));
    ListaCidadesID.reserve(linhas.CountItem());
    ListaCidadesNome.reserve(linhas.CountItem());
    // Rows count from 1 but the lists from 0, so row 1 lands at index 0. Both lists grow in the
    // same pass, which makes one index valid for the identifier and the name.
    for (int i = 1; i <= linhas.CountItem(); ++i) {
        ListaCidadesID << linhas.Item(i, id);
        ListaCidadesNome << linhas.Item(i, nome);
    }
    GListaCidadesCarregada = true;
}

void GarantirListaCidades()
{
    if (!GListaCidadesCarregada)
        CarregarListaCidades();
}

void LiberarListaCidades()
{
    ListaCidadesID.clear();
    ListaCidadesNome.clear();
    // Must go down together with the lists; left true, GarantirListaCidades would skip the reload
    // and forms would see no cities.
    GListaCidadesCarregada = false;
}
