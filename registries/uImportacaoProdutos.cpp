/*
 * Imports products from a CSV file into the SQLite tables, logging each step and counting the
 * results in a TResumoImportacao. Executar checks the file, its header and its required values
 * before anything is written. It then runs one transaction in which Analisar finds or creates the
 * categories, units and people, and Importar inserts, updates or skips a product per line. The two
 * passes share the ID caches, which Analisar fills and ImportarLinha reads under the same keys,
 * while FProdMem recognises products already stored. When the transaction fails, the lines counted
 * as stored become errors.
 */
#include "registries/uImportacaoProdutos.h"

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVFileCSV.h"
#include "core/uKVSystemLog.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uRelogio.h"
#include "core/uTransacaoSQL.h"
#include "platform/Database.h"
#include "registries/uCategoria.h"
#include "registries/uFabricante.h"
#include "registries/uFornecedor.h"
#include "registries/uImagemProduto.h"
#include "registries/uProduto.h"
#include "registries/uUnidadeMedidas.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace {

// The values are positions: they index ColunasImportacaoProdutos, the fields of a record and
// Linha::Valores alike. A new column must take the same place here and in that list, before
// QtdeColunas, which counts the 17 columns by standing last.
enum TColuna {
    ColCodigo,
    ColProduto,
    ColUnidade,
    ColSiglaUnidade,
    ColCategoria,
    ColValorCompra,
    ColValor,
    ColFabricante,
    ColFabricanteTipo,
    ColFornecedor,
    ColFornecedorTipo,
    ColAltura,
    ColLargura,
    ColProfundidade,
    ColAmperagem,
    ColUsarAltura,
    ColTags,
    QtdeColunas
};

Database &BD()
{
    return Database::named(QStringLiteral("BD"));
}

// Code and names as the duplicate test compares them.
QString Normalizar(const QString &texto)
{
    // Trims, drops accents and upper-cases, so " Café" and "CAFE" compare equal. The duplicate
    // test and the index of people by name both depend on the two sides passing through here.
    return RemoverAcentos(texto.trimmed()).toUpper();
}

void Sucesso(TSytemLog &log, const QString &texto)
{
    log.AddSubJob(texto, mSuccess, stChecked);
}

void Falha(TSytemLog &log, const QString &texto)
{
    log.AddSubJob(texto, mError, stFailed);
}

// A whole step of one line: title, one result line, end.
void Passo(TSytemLog &log, const QString &titulo, const std::function<void()> &corpo)
{
    log.StartJob();
    log.Job(titulo);
    corpo();
    log.EndJob();
}

// Ignored lines are neither imported nor errors, so they have a row of their own here.
void Resumo(TSytemLog &log, const TResumoImportacao &r)
{
    log.AddHorizontalRuler();
    Passo(log, QStringLiteral("RESUMO DAS OPERAÇÕES"), [&] {
        log.AddSubJob(QStringLiteral("Total de Produtos: %1").arg(r.Total), mDefault, sItem);
        log.AddSubJob(QStringLiteral("Arquivos Importados: %1").arg(r.Importados), mDefault, sItem);
        log.AddSubJob(QStringLiteral("Arquivos Atualizados: %1").arg(r.Atualizados), mDefault, sItem);
        log.AddSubJob(QStringLiteral("Não Importados (já existentes): %1").arg(r.Ignorados), mDefault, sItem);
        log.AddSubJob(QStringLiteral("Erros Importados / Atualizados: %1").arg(r.Erros), mDefault, sItem);
    });
    log.LastScroll();
}

} // namespace

const QStringList &ColunasImportacaoProdutos()
{
    // Built once, at the first call, and in the order of TColuna, since callers use at() with a
    // column's value.
    static const QStringList colunas {QStringLiteral("CODIGO"),
                                      QStringLiteral("PRODUTO"),
                                      QStringLiteral("UNIDADE"),
                                      QStringLiteral("SIGLA_UNIDADE"),
                                      QStringLiteral("CATEGORIA"),
                                      QStringLiteral("VALOR_COMPRA"),
                                      QStringLiteral("VALOR"),
                                      QStringLiteral("FABRICANTE"),
                                      QStringLiteral("FABRICANTE_TIPO"),
                                      QStringLiteral("FORNECEDOR"),
                                      QStringLiteral("FORNECEDOR_TIPO"),
                                      QStringLiteral("ALTURA"),
                                      QStringLiteral("LARGURA"),
                                      QStringLiteral("PROFUNDIDADE"),
                                      QStringLiteral("AMPERAGEM"),
                                      QStringLiteral("USAR_ALTURA"),
                                      QStringLiteral("TAGS")};
    return colunas;
}

namespace {

// Whether the text is digits in groups of three after the first group of one to three digits,
// joined by the separator ("1.234.567"); a first group of "0" is no thousands.
bool GruposDeMilhar(QStringView texto, QChar separador)
{
    // Splitting gives at least one part, even for an empty text, so first() is valid. Just the
    // lengths and a leading zero are tested here; the caller checks for digits later.
    const auto grupos = texto.split(separador);
    // "1234.567" fails because its first group has four characters, and "0.125" because a group of
    // thousands cannot start with 0. A lone "0" passes, which lets "0,50" and "0" through.
    if (grupos.first().isEmpty() || grupos.first().size() > 3 || (grupos.first().startsWith(u'0') && grupos.size() > 1))
        return false;
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos.at(i).size() != 3)
            return false;
    return true;
}

// True for an empty text, which lets the caller accept a number without a whole or a decimal part.
// Digits of other scripts are refused.
bool SoDigitos(QStringView texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// Reads a number as a spreadsheet writes it, with a comma or a dot as decimal separator. The
// answer is the reason for a refusal, or an empty text when the number was read; after a refusal
// the value is 0. "R$ 1.234,56" gives 1234.56.
QString LerNumeroPlanilha(const QString &texto, double &valor, double maximo)
{
    valor = 0;
    QString s = texto.trimmed();
    if (s.startsWith(QLatin1String("R$"), Qt::CaseInsensitive))
        s = s.mid(2).trimmed();
    // A blank cell, or one with the currency sign alone, counts as 0 and is no error.
    if (s.isEmpty())
        return QString();
    // The rest is read as a number of its own to tell a negative one from a malformed one: "-5" is
    // negative, "-0" is accepted as 0 and "--5" is invalid. The size test is needed for a lone
    // "-", whose empty rest would otherwise read as 0.
    if (s.startsWith(u'-')) {
        double absoluto = 0;
        if (!LerNumeroPlanilha(s.mid(1), absoluto, maximo).isEmpty() || s.size() == 1)
            return QStringLiteral("valor inválido");
        return absoluto > 0 ? QStringLiteral("valor negativo") : QString();
    }
    const qsizetype virgulas = s.count(u','), pontos = s.count(u'.');
    QString inteira = s, decimais;
    if (virgulas > 0 && pontos > 0) {
        // The last one is the decimal separator, the other groups the thousands.
        const QChar decimal = s.lastIndexOf(u',') > s.lastIndexOf(u'.') ? QChar(u',') : QChar(u'.');
        const QChar milhar = decimal == u',' ? QChar(u'.') : QChar(u',');
        const qsizetype d = s.lastIndexOf(decimal);
        // With both signs present the decimal one may appear once and the other must form proper
        // groups. "1,234,567.89" gives 1234567.89, while "1.234,567.8" is refused because its last
        // sign, the dot, appears twice.
        if (s.count(decimal) > 1 || !GruposDeMilhar(QStringView(s).left(d), milhar))
            return QStringLiteral("valor inválido");
        inteira = s.left(d).remove(milhar);
        decimais = s.mid(d + 1);
    } else if (virgulas > 1) {
        return QStringLiteral("valor inválido");
    } else if (virgulas == 1) {
        // A single comma is taken as the decimal separator whatever follows it: "1,234" is 1.234,
        // unlike "1.234", which is read as 1234.
        const qsizetype d = s.indexOf(u',');
        inteira = s.left(d);
        decimais = s.mid(d + 1);
    } else if (pontos > 0) {
        // Proper groups win over a decimal reading. "12.5" does not form groups and has one dot,
        // so it falls to the last branch and gives 12.5; "1.23.456" has two dots and is refused.
        if (GruposDeMilhar(s, u'.')) {
            inteira = s.remove(u'.'); // "1.234": thousands, as Brazilian spreadsheets write it
        } else if (pontos > 1) {
            return QStringLiteral("valor inválido");
        } else {
            const qsizetype d = s.indexOf(u'.');
            // "0.125" could be thousands written wrong or a decimal point: the file must say.
            if (s.size() - d - 1 == 3)
                return QStringLiteral("valor com ponto ambíguo");
            inteira = s.left(d);
            decimais = s.mid(d + 1);
        }
    }
    // One side may be missing, so "5," gives 5 and ",5" gives 0.5, but a separator alone is
    // invalid. Letters, inner spaces and further signs are stopped here too.
    if ((inteira.isEmpty() && decimais.isEmpty()) || !SoDigitos(inteira) || !SoDigitos(decimais))
        return QStringLiteral("valor inválido");
    bool ok = false;
    valor = (inteira.isEmpty() ? QStringLiteral("0") : inteira)
                .append(decimais.isEmpty() ? QString() : QLatin1Char('.') + decimais)
                .toDouble(&ok);
    // A value equal to the limit passes. The value is put back to 0 so that a refused number does
    // not stay in the caller's field.
    if (!ok || !std::isfinite(valor) || valor > maximo) {
        valor = 0;
        return QStringLiteral("valor acima do limite");
    }
    return QString();
}

// ---- search index ----------------------------------------------------------------------

namespace {

// The trigram index of names and tags is kept by a trigger per inserted row, and every insert
// that fires it makes the index write a segment of its own: an import of thousands of products
// would spend most of its time there. Inside the run's transaction the trigger is set aside and
// the new rows are indexed in one statement at the end; a rollback brings the trigger back.
class TIndiceEmLote
{
public:
    // Has to run inside the transaction and before the first insert: the highest ID read here is
    // what later separates the new rows from those already indexed.
    void Suspender()
    {
        Database &db = BD();
        {
            Statement gatilho(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = :TIPO AND name = :NOME"));
            gatilho.bind(QStringLiteral("TIPO"), QStringLiteral("trigger")).bind(QStringLiteral("NOME"), Gatilho);
            // Without the trigger FSql stays empty, and Concluir then neither indexes nor creates
            // anything.
            if (!gatilho.next())
                return;
            FSql = gatilho.cell(0).toText();
            // COALESCE turns the NULL that MAX gives on an empty table into 0, so all the rows
            // inserted afterwards count as new.
            Statement ultimo(db, QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM tb_Prod_Servico"));
            ultimo.next();
            FUltimoID = ultimo.cell(0).toInt();
        }
        // The inner block has ended by now, so both reading statements are destroyed before the
        // schema changes.
        db.exec(QStringLiteral("DROP TRIGGER ") + Gatilho);
    }
    // Runs after the last insert and before the commit. With 500 as the highest ID before the run
    // and 20 products inserted as 501 to 520, the one statement indexes those 20. Price updates
    // change neither the name nor the tags, so updated rows need no new entry.
    void Concluir()
    {
        if (FSql.isEmpty())
            return;
        Database &db = BD();
        Statement st(db,
                     QStringLiteral("INSERT INTO tb_Prod_Servico_Busca (rowid, nomeItem_NAOACENTO, tags)"
                                    " SELECT ID, nomeItem_NAOACENTO, tags FROM tb_Prod_Servico WHERE ID > :ID"));
        st.bind(QStringLiteral("ID"), FUltimoID);
        st.exec();
        // Ends the insert before the trigger is created again from its own saved SQL. Creating it
        // earlier would be wrong: it belongs to inserts that come after this point.
        st.reset();
        db.exec(FSql);
        // Marks the work as done: a second call returns at once instead of indexing the same rows
        // twice.
        FSql.clear();
    }

private:
    const QString Gatilho = QStringLiteral("tr_Prod_Servico_Busca_Inclusao");
    QString FSql;
    qint64 FUltimoID = 0;
};

// A savepoint per line keeps the pages it changes in a sub-journal, a temporary file by default:
// thousands of small writes. For the run the connection keeps its temporary data in memory (a
// line changes a few pages, so it stays small).
class TTemporariosEmMemoria
{
public:
    // Must be built before the transaction starts, because SQLite refuses to change temp_store
    // inside one. The setting found is kept for the destructor.
    TTemporariosEmMemoria()
    {
        try {
            Statement st(BD(), QStringLiteral("PRAGMA temp_store"));
            if (st.next())
                FAnterior = int(st.cell(0).toInt());
            st.reset();
            BD().exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        } catch (const std::exception &e) {
            FAnterior = -1; // inside another transaction it cannot change: the run is only slower
            qCDebug(lcRegistries).noquote() << "temp_store:" << CausaErro(e);
        }
    }
    ~TTemporariosEmMemoria()
    {
        // A negative value means that the setting was not read or not changed, so there is nothing
        // to put back.
        if (FAnterior < 0)
            return;
        // A destructor that lets an exception out ends the program, so a failure to restore the
        // setting is just logged.
        try {
            BD().exec(QStringLiteral("PRAGMA temp_store = %1").arg(FAnterior));
        } catch (const std::exception &e) {
            qCWarning(lcRegistries).noquote() << "temp_store:" << CausaErro(e);
        }
    }
    // A copy would restore the setting a second time, and possibly while the original still needs
    // it.
    TTemporariosEmMemoria(const TTemporariosEmMemoria &) = delete;
    TTemporariosEmMemoria &operator=(const TTemporariosEmMemoria &) = delete;

private:
    int FAnterior = -1;
};

} // namespace

// ---- TProdMem --------------------------------------------------------------------------

quint64 TProdMem::Chave(const QString &codigo, const QString &fabricante, const QString &forn)
{
    // The 0x1F character keeps the fields apart: without it code "AB" with manufacturer "C" would
    // give the same text as code "A" with manufacturer "BC".
    const QString texto = Normalizar(codigo) + QChar(0x1F) + Normalizar(fabricante) + QChar(0x1F) + Normalizar(forn);
    // The seed is fixed so that the digests stored by Carregar and those computed later for a line
    // agree. Keeping a number instead of three texts makes a large product table cheap to hold.
    return qHash(texto, size_t(0x5456'4C54));
}

// Reads the products of the table once, so that a line whose digest is not found needs no query.
// It has to run before ExisteProdItem is asked about the lines.
void TProdMem::Carregar()
{
    ItensProd.clear();
    // The left joins keep products that have no manufacturer or supplier; an inner join would drop
    // them and their lines would be imported again. Items of a type other than "P" take no part in
    // the comparison.
    Statement st(
        BD(),
        QStringLiteral("SELECT PROD.ID, PROD.codigo, FAB.nome, FORN.nome FROM tb_Prod_Servico PROD"
                       " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                       " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE PROD.tipoItem = :TIPO"));
    st.bind(QStringLiteral("TIPO"), QStringLiteral("P"));
    while (st.next())
        ItensProd.insert(Chave(st.cell(1).toText(), st.cell(2).toText(), st.cell(3).toText()), int(st.cell(0).toInt()));
}

// Answers whether the product in ProdCodigo, ProdFabricante and ProFornecedor is stored, so the
// caller sets these three first. The IDs of the rows that match are left in IDUpdate, where
// Atualizar takes them from.
bool TProdMem::ExisteProdItem()
{
    IDUpdate.clear();
    const quint64 chave = Chave(ProdCodigo, ProdFabricante, ProFornecedor);
    auto it = ItensProd.constFind(chave);
    if (it == ItensProd.cend())
        return false;
    // Digests may collide: the row decides.
    Statement st(BD(),
                 QStringLiteral("SELECT PROD.codigo, FAB.nome, FORN.nome FROM tb_Prod_Servico PROD"
                                " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                                " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE PROD.ID = :ID"),
                 Statement::Reuse);
    const QString codigo = Normalizar(ProdCodigo), fab = Normalizar(ProdFabricante), forn = Normalizar(ProFornecedor);
    // Goes through the entries under this digest, since several rows may share it, either as true
    // duplicates or by collision. Duplicates are all collected, so an update reaches each of them.
    for (; it != ItensProd.cend() && it.key() == chave; ++it) {
        st.reset();
        st.bindInt(1, it.value());
        // The same normalization on both sides makes the final comparison ignore case, accents and
        // outer spaces, as the digest does. The row may be gone, in which case next() fails and
        // its ID is left out.
        if (st.next() && Normalizar(st.cell(0).toText()) == codigo && Normalizar(st.cell(1).toText()) == fab
            && Normalizar(st.cell(2).toText()) == forn)
            IDUpdate.append(it.value());
    }
    return !IDUpdate.isEmpty();
}

// Writes the two prices, and nothing else, to the rows that the last ExisteProdItem found. The
// sale price comes first and the purchase price second; both are doubles, so swapped arguments
// would compile unnoticed.
int TProdMem::Atualizar(double Valor, double CompraValor)
{
    Database &db = BD();
    Statement st(db, QStringLiteral("UPDATE tb_Prod_Servico SET valor = :VALOR, precoCompra = :COMPRA WHERE ID = :ID"),
                 Statement::Reuse);
    int alterados = 0;
    for (int id : std::as_const(IDUpdate)) {
        st.reset();
        st.bind(QStringLiteral("VALOR"), Valor)
            .bind(QStringLiteral("COMPRA"), CompraValor)
            .bind(QStringLiteral("ID"), id);
        st.exec();
        // Read right after each update, because it speaks of the last statement. SQLite counts a
        // row even when the new values equal the old ones, so 0 means that no row was there, not
        // that the prices were the same.
        alterados += db.changes();
    }
    return alterados;
}

// ---- lookups ---------------------------------------------------------------------------

namespace {

// The ID of the row whose column holds the value, or of the item saved when there is none.
template<class T> int ObterOuCriar(T &item, const QString &coluna, const QString &valor, const QString &oQue)
{
    // The item arrives with its fields filled in, ready to be saved if the search finds nothing.
    // An exception is logged and becomes -1, so one bad name does not end the whole run.
    try {
        const int id = item.ExisteItemID(coluna, valor, 0);
        if (id > 0)
            return id;
        return item.Salvar(false) ? item.ID : -1;
    } catch (const std::exception &e) {
        RegistrarFalha(lcRegistries(), QStringLiteral("%1 \"%2\"").arg(oQue, valor), CausaErro(e));
        return -1;
    }
}

} // namespace

// The trimmed upper-case description serves both as the value searched for and as the one saved,
// so a category created here is found by the next search.
int TImportacaoProdutos::ObterCategoriaID(const QString &Descricao)
{
    TCategoria c;
    c.DescricaoCategoria = Descricao.trimmed().toUpper();
    return ObterOuCriar(c, QStringLiteral("descricaoCategoria"), c.DescricaoCategoria, QStringLiteral("Categoria"));
}

// The abbreviation is only used for a new unit.
int TImportacaoProdutos::ObterUnidadeMedidaID(const QString &Descricao, const QString &Sigla)
{
    TUnidadeMedida u;
    u.Descricao = Descricao.trimmed().toUpper();
    u.Sigla = Sigla.trimmed().toUpper();
    return ObterOuCriar(u, QStringLiteral("descricaoUnidade"), u.Descricao, QStringLiteral("Unidade de medida"));
}

int TImportacaoProdutos::ObterFabricanteID(const QString &Nome, const QString &TipoPessoa)
{
    return ObterPapelID(Nome, TipoPessoa, true);
}

int TImportacaoProdutos::ObterFornecedorID(const QString &Nome, const QString &TipoPessoa)
{
    return ObterPapelID(Nome, TipoPessoa, false);
}

// Groups people by normalized name, so the lines need no query each. The order by ID matters:
// ObterPapelID takes the first fitting entry when nobody of that name has the role yet.
void TImportacaoProdutos::CarregarPessoas()
{
    FPessoas.clear();
    Statement st(BD(), QStringLiteral("SELECT ID, nome_NAOACENTO, tipoPessoa FROM tb_Pessoa ORDER BY ID"));
    while (st.next())
        FPessoas[Normalizar(st.cell(1).toText())].append({int(st.cell(0).toInt()), st.cell(2).toText()});
    // Set last: if the reading throws, the next call starts again from an empty index instead of
    // trusting half of it.
    FPessoasLidas = true;
}

namespace {

// A new person in a role, shown in the phone book; its ID, or -1 when it was not saved.
template<class T> int NovaPessoa(const QString &nome)
{
    T p;
    p.Nome = nome;
    // Decided at compile time: just the classes derived from TPessoaJuridica get NomeFantasia, and
    // for the others the assignment is not compiled at all.
    if constexpr (std::is_base_of_v<TPessoaJuridica, T>)
        p.NomeFantasia = nome;
    p.DataCadastro = Hoje();
    p.FuncRespID = UsuarioLogado().FuncID;
    p.MostrarAgenda = true;
    return p.Salvar(false) ? p.ID : -1;
}

} // namespace

// The person of that accent-free name (and kind, when given) gets the role; without one a new
// person is made in the role, a legal person for "PJ" and a natural one otherwise.
int TImportacaoProdutos::ObterPapelID(const QString &nome, const QString &tipo, bool fabricante)
{
    const TTipoCad papel = fabricante ? caFabricante : caFornecedor;
    const QString n = nome.trimmed().toUpper();
    // A kind other than "PF" or "PJ" names none: any person of the name serves.
    QString t = tipo.trimmed().toUpper();
    if (t != QLatin1String("PF") && t != QLatin1String("PJ"))
        t.clear();
    try {
        if (!FPessoasLidas)
            CarregarPessoas();
        int achada = -1;
        // An unknown name gives an empty list and the loop does nothing.
        for (const auto &[id, tipoPessoa] : FPessoas.value(Normalizar(n))) {
            if (!t.isEmpty() && tipoPessoa != t)
                continue;
            // Kept as a fallback while the search goes on for someone already in the role. If 4
            // and 9 share the name and 9 has the role, 9 is taken; if neither has it, 4 is.
            if (achada < 0)
                achada = id;
            // A person already in the role comes first.
            if (TPessoa::VinculadoComo(id, papel)) {
                achada = id;
                break;
            }
        }
        // When the role cannot be given to the person found, the answer is -1 and no second person
        // of the same name is created.
        if (achada > 0)
            return TPessoa::AdicionarComo(achada, papel) ? achada : -1;

        const bool pj = t == QLatin1String("PJ");
        const int id = pj ? (fabricante ? NovaPessoa<TFabricantePJ>(n) : NovaPessoa<TFornecedorPJ>(n))
                          : (fabricante ? NovaPessoa<TFabricantePF>(n) : NovaPessoa<TFornecedorPF>(n));
        if (id < 1)
            return -1;
        // Executar moves the person counter up to this highest new ID once, at the end of the run.
        FUltimaPessoa = qMax<qint64>(FUltimaPessoa, id);
        // Without this entry a name that is new as a manufacturer and then appears as a supplier
        // would create a second person. With it, the same one gets both roles.
        FPessoas[Normalizar(n)].append({id, pj ? QStringLiteral("PJ") : QStringLiteral("PF")});
        return id;
    } catch (const std::exception &e) {
        RegistrarFalha(lcRegistries(), QStringLiteral("%1 \"%2\"").arg(fabricante ? "Fabricante" : "Fornecedor", nome),
                       CausaErro(e));
        return -1;
    }
}

// ---- the run ---------------------------------------------------------------------------

namespace {

// Prices as far as a budget can hold them; sizes and currents as whole numbers a column holds.
constexpr double MaximoValor = 1e12;
// Below the 2,147,483,647 that a 32-bit int holds, so the conversion in Inteiro cannot overflow.
constexpr double MaximoInteiro = 1e9;

// A field of a record by its column's name, or by its position past the 17.
QString NomeCampo(int indice)
{
    // Positions start at 0 and the text counts from 1: position 17, the first past the known
    // columns, reads "no campo 18".
    return indice < QtdeColunas ? QStringLiteral("em ") + ColunasImportacaoProdutos().at(indice)
                                : QStringLiteral("no campo %1").arg(indice + 1);
}

// Data lines: records that are not blank.
int ContarLinhasDados(TFileCSV &csv)
{
    // Moves the reader through the whole file and leaves it at the end; the other passes start
    // with Primeiro, so they are not affected.
    int n = 0;
    for (bool ok = csv.Primeiro(); ok; ok = csv.Proximo())
        n += csv.RegistroVazio() ? 0 : 1;
    return n;
}

// Sizes and currents are whole numbers: the nearest one.
int Inteiro(double valor)
{
    // Halves go away from zero: 2.5 becomes 3. LerLinha has already limited the value to what an
    // int holds.
    return int(std::lround(valor));
}

} // namespace

// One line of the file as text and numbers. The passes reuse a single object, and LerLinha may
// stop halfway, so after a refusal Numero is the one field sure to belong to the current record.
struct TImportacaoProdutos::Linha
{
    int Numero = 0; // in the file, the header being 1
    QString Valores[QtdeColunas];
    double Compra = 0, Valor = 0, Altura = 0, Largura = 0, Profundidade = 0, Amperagem = 0;
    const QString &operator[](TColuna c) const { return Valores[c]; }
};

TResumoImportacao TImportacaoProdutos::Executar(const QString &Arquivo, TSytemLog &Log)
{
    TResumoImportacao r;
    // IDs of an earlier run must not survive: that run may have been rolled back, and its IDs
    // would then point to rows that do not exist.
    CatID.clear();
    UnID.clear();
    FabID.clear();
    FornID.clear();
    FPessoas.clear();
    FPessoasLidas = false;
    FUltimoProduto = 0;
    FUltimaPessoa = 0;
    FArquivo = Arquivo;

    // An absent or busy file ends the run without a summary, because no line was counted.
    if (!VerificarArquivo(Arquivo, Log))
        return r;

    // Stays null when the file cannot be opened, which is why the tests further down look at both
    // csv and valido.
    std::unique_ptr<TFileCSV> csv;
    bool valido = false;
    Passo(Log, QStringLiteral("VALIDANDO ESTRUTURA RODAPÉ ARQUIVO CSV"), [&] {
        Log.AddSubJob(QStringLiteral("Processando .. Aguarde"), mWarning, stProcess);
        try {
            csv = std::make_unique<TFileCSV>(Arquivo);
        } catch (const std::exception &e) {
            RegistrarFalha(lcRegistries(), QStringLiteral("Importação de produtos"), CausaErro(e));
            Falha(Log, CausaErro(e));
            return;
        }
        // The delimiter, the expected columns and the formatting are set before the header is
        // checked, as the check depends on them.
        csv->Delimiter = Delimitador;
        csv->HeaderFields = ColunasImportacaoProdutos();
        csv->FormattingAll = tfUppercase;
        csv->RemoveSpace = true;
        valido = csv->ValidHeaderFields();
        if (valido)
            Sucesso(Log, QStringLiteral("Estrutura rodapé validada com sucesso ... OK"));
        else
            Falha(Log,
                  QStringLiteral("Estrutura rodapé incompatível. Verifique o seu arquivo CSV e se o delimitador "
                                 "utilizado está correto"));
    });
    // A readable file with a wrong header still gets its lines counted, so the summary shows how
    // many products were left out.
    if (!valido && csv)
        r.Total = ContarLinhasDados(*csv);
    // The order of the test matters: valido is true just when csv exists, so the dereference on
    // the right is never reached with a null pointer.
    if (!valido || !ValidarObrigatorios(*csv, Log, r)) {
        Resumo(Log, r);
        return r;
    }

    TResumoImportacao parcial = r;
    // Declared outside the transaction so that it starts before it and ends after it; inside,
    // neither change of the setting would be accepted.
    const TTemporariosEmMemoria temporarios;
    // The order of the steps is fixed: the IDs must exist before the products that use them, and
    // the trigger must be away during the inserts and back before the commit. An exception from
    // one of them fails the run as a whole.
    const bool gravado = ExecutarEmTransacao(QStringLiteral("Importação de produtos"), lcRegistries(), [&] {
        Analisar(*csv, Log);
        TIndiceEmLote indice;
        indice.Suspender();
        Importar(*csv, Log, parcial);
        indice.Concluir();
        // The counters the forms read the next identifiers from, once for the whole run.
        if (FUltimoProduto > 0 && !AtualizarGeradorID(QStringLiteral("tb_Produto"), FUltimoProduto))
            throw std::runtime_error(UltimaFalha().toStdString());
        if (FUltimaPessoa > 0 && !AtualizarGeradorID(QStringLiteral("tb_Pessoa"), FUltimaPessoa))
            throw std::runtime_error(UltimaFalha().toStdString());
    });
    if (gravado) {
        r = parcial;
    } else {
        Passo(Log, QStringLiteral("GRAVANDO IMPORTAÇÃO"), [&] {
            Falha(Log, QStringLiteral("Erro na gravação da importação, nenhum produto foi gravado: ") + UltimaFalha());
        });
        // No line was stored: those that were are errors too.
        r = parcial;
        // With 6 imported, 2 updated, 1 ignored and 1 in error, a failed transaction gives 9
        // errors and 1 ignored: the total still adds up and nothing is shown as stored.
        r.Erros += parcial.Importados + parcial.Atualizados;
        r.Importados = r.Atualizados = 0;
    }
    Resumo(Log, r);
    return r;
}

// Two steps in the log; the second is not run for a file that does not exist. A folder counts as
// nonexistent because isFile refuses it.
bool TImportacaoProdutos::VerificarArquivo(const QString &arquivo, TSytemLog &log)
{
    bool existe = false, livre = false;
    Passo(log, QStringLiteral("VERIFICANDO ARQUIVO"), [&] {
        existe = !arquivo.isEmpty() && QFileInfo(arquivo).isFile();
        if (existe)
            Sucesso(log, QStringLiteral("Arquivo CSV existente ... OK"));
        else
            Falha(log, QStringLiteral("Arquivo CSV inexistente"));
    });
    if (!existe)
        return false;
    Passo(log, QStringLiteral("VERIFICANDO DISPONIBILIDADE DE USO"), [&] {
        livre = !ArquivoEmUso(arquivo);
        if (livre)
            Sucesso(log, QStringLiteral("Arquivo CSV disponível .. OK"));
        else
            Falha(log,
                  QStringLiteral("Arquivo CSV está em uso por outro programa. Para prosseguir, deverá fechar este "
                                 "arquivo"));
    });
    return livre;
}

// Why the current record cannot be a product as it stands: a bad quote, or fields that do not
// line up with the header (a missing or an extra delimiter shifts every column after it).
QString TImportacaoProdutos::ProblemaRegistro(const TFileCSV &csv)
{
    // Tested before the counts, because a quote that does not close can swallow delimiters and
    // make the number of fields misleading.
    const int aspas = csv.CampoAspasInvalidas();
    if (aspas >= 0)
        return QStringLiteral("aspas abertas %1 não se fecham corretamente").arg(NomeCampo(aspas));
    if (csv.QtdeCampos() < QtdeColunas)
        return QStringLiteral("%1 campos, menos que os %2 do cabeçalho").arg(csv.QtdeCampos()).arg(int(QtdeColunas));
    // Compared with the header's own width, not with 17: under a header of 19 columns, records of
    // 17 to 19 fields pass and one of 20 is refused.
    if (csv.QtdeCampos() > csv.QtdeCamposCabecalho())
        return QStringLiteral("%1 campos, mais que os %2 do cabeçalho (um delimitador a mais?)")
            .arg(csv.QtdeCampos())
            .arg(csv.QtdeCamposCabecalho());
    return QString();
}

// The current record as a product line, its numbers read; why not when it cannot be one.
QString TImportacaoProdutos::LerLinha(const TFileCSV &csv, Linha &l)
{
    // Set before the first test that can refuse the record, because the error message needs the
    // number in that case too.
    l.Numero = csv.Linha();
    const QString problema = ProblemaRegistro(csv);
    if (!problema.isEmpty())
        return problema;
    for (int c = 0; c < QtdeColunas; ++c)
        l.Valores[c] = csv.GetFieldIndex(c);
    const std::pair<TColuna, double *> numeros[] = {{ColValorCompra, &l.Compra},
                                                    {ColValor, &l.Valor},
                                                    {ColAltura, &l.Altura},
                                                    {ColLargura, &l.Largura},
                                                    {ColProfundidade, &l.Profundidade},
                                                    {ColAmperagem, &l.Amperagem}};
    // Stops at the first bad number, so a line reports one cause, such as: valor negativo em
    // VALOR: "-5".
    for (const auto &[coluna, destino] : numeros) {
        const double maximo = coluna == ColValorCompra || coluna == ColValor ? MaximoValor : MaximoInteiro;
        const QString causa = LerNumeroPlanilha(l.Valores[coluna], *destino, maximo);
        if (!causa.isEmpty())
            return QStringLiteral("%1 em %2: \"%3\"")
                .arg(causa, ColunasImportacaoProdutos().at(coluna), l.Valores[coluna]);
    }
    return QString();
}

// Counts one error for the line, however many texts it writes. It adds its results to the current
// step, so callers run it inside Passo.
void TImportacaoProdutos::ErroLinha(TSytemLog &log, TResumoImportacao &r, const QString &erro, int linha,
                                    const QString &causa)
{
    ++r.Erros;
    Falha(log, erro);
    Falha(log, QStringLiteral("Linha %1: %2").arg(linha).arg(causa));
    qCWarning(lcRegistries).noquote()
        << QStringLiteral("Importação de produtos de \"%1\", linha %2: %3").arg(FArquivo).arg(linha).arg(causa);
}

// Every line that can be a product has its required values before anything is written; lines
// that cannot are errors of their own, reported by the import pass.
bool TImportacaoProdutos::ValidarObrigatorios(TFileCSV &csv, TSytemLog &log, TResumoImportacao &r)
{
    static const TColuna obrigatorias[] = {ColUnidade, ColSiglaUnidade, ColCategoria, ColCodigo, ColProduto};
    int pendente = 0, total = 0;
    for (bool ok = csv.Primeiro(); ok; ok = csv.Proximo()) {
        if (csv.RegistroVazio())
            continue;
        ++total;
        if (pendente > 0 || !ProblemaRegistro(csv).isEmpty())
            continue;
        for (TColuna c : obrigatorias)
            if (csv.GetFieldIndex(c).isEmpty()) {
                pendente = csv.Linha();
                break;
            }
    }
    // Taken after the loop, as a reading error also ends it and would otherwise look like the end
    // of the file.
    const QString erro = csv.Erro();
    r.Total = total;
    Passo(log, QStringLiteral("VERIFICANDO ITENS OBRIGATÓRIOS"), [&] {
        if (pendente > 0)
            Falha(log,
                  QStringLiteral("Existem pendência com itens obrigatórios não preenchidos, como: UNIDADE, "
                                 "SIGLA_UNIDADE, CATEGORIA, CODIGO ou PRODUTO na linha ")
                      + QString::number(pendente));
        else if (!erro.isEmpty())
            Falha(log, QStringLiteral("Erro na leitura do arquivo CSV: ") + erro);
        else
            Sucesso(log, QStringLiteral("Itens obrigatórios preenchidos ... OK"));
    });
    // One incomplete line or a reading error refuses the whole file, before the transaction
    // starts.
    return pendente == 0 && erro.isEmpty();
}

// Each category, unit, manufacturer and supplier of the lines that can be imported found or
// created once; a failed one is tried again on its next line. A line in error creates nothing.
void TImportacaoProdutos::Analisar(TFileCSV &csv, TSytemLog &log)
{
    // Looks a value up once and keeps its ID: 300 lines of one category cost one search and one
    // step in the log. Failures are not kept, which is what makes the later line try again.
    const auto obter = [&log](QHash<QString, int> &cache, const QString &chave, const QString &titulo,
                              const QString &erro, const QString &sucesso, const std::function<int()> &buscar) {
        if (cache.contains(chave))
            return;
        Passo(log, titulo, [&] {
            const int id = buscar();
            if (id < 0) {
                Falha(log, erro);
            } else {
                cache.insert(chave, id);
                Sucesso(log, sucesso);
            }
        });
    };
    Linha l;
    for (bool ok = csv.Primeiro(); ok; ok = csv.Proximo()) {
        // The full reading, numbers included, is done here although just texts are used, so that a
        // line Importar will refuse leaves no category or person behind.
        if (csv.RegistroVazio() || !LerLinha(csv, l).isEmpty())
            continue;
        const QString &categoria = l[ColCategoria];
        obter(CatID, categoria, QStringLiteral("VERIFICANDO / ANALISANDO CATEGORIA ") + categoria,
              QStringLiteral("Erro na criação da categoria"),
              QStringLiteral("Categoria verificada / analisada com sucesso"),
              [&] { return ObterCategoriaID(categoria); });
        const QString &unidade = l[ColUnidade];
        // The key is the unit alone, so when lines give different abbreviations for a new unit,
        // the first one that succeeds is stored.
        obter(UnID, unidade, QStringLiteral("VERIFICANDO / ANALISANDO UNIDADE DE MEDIDA ") + unidade,
              QStringLiteral("Erro na criação da unidade de medida"),
              QStringLiteral("Unidade verificada / analisada com sucesso"),
              [&] { return ObterUnidadeMedidaID(unidade, l[ColSiglaUnidade]); });
        const QString &fabricante = l[ColFabricante], &tipoFab = l[ColFabricanteTipo];
        if (!fabricante.isEmpty())
            obter(FabID, fabricante + QChar(0x1F) + tipoFab,
                  QStringLiteral("VERIFICANDO / ANALISANDO FABRICANTE ") + fabricante,
                  QStringLiteral("Erro na criação do fabricante"),
                  QStringLiteral("Fabricante verificado / analisado com sucesso"),
                  [&] { return ObterFabricanteID(fabricante, tipoFab); });
        const QString &fornecedor = l[ColFornecedor], &tipoForn = l[ColFornecedorTipo];
        if (!fornecedor.isEmpty())
            obter(FornID, fornecedor + QChar(0x1F) + tipoForn,
                  QStringLiteral("VERIFICANDO / ANALISANDO FORNECEDOR ") + fornecedor,
                  QStringLiteral("Erro na criação do fornecedor"),
                  QStringLiteral("Fornecedor verificado / analisado com sucesso"),
                  [&] { return ObterFornecedorID(fornecedor, tipoForn); });
    }
}

void TImportacaoProdutos::Importar(TFileCSV &csv, TSytemLog &log, TResumoImportacao &r)
{
    // The stored products are loaded just when duplicates are to be held back. Without NaoImportar
    // each valid line is inserted and AtualizarExistente has no effect.
    if (NaoImportar)
        FProdMem.Carregar();
    if (InicioImportacao)
        InicioImportacao(r.Total);
    int i = 0;
    Linha l;
    for (bool ok = csv.Primeiro(); ok; ok = csv.Proximo()) {
        if (csv.RegistroVazio())
            continue;
        // Receives the number of lines already handled, from 0 to one less than the total, before
        // the current one starts.
        if (Progresso)
            Progresso(i);
        ++i;
        const QString causa = LerLinha(csv, l);
        if (!causa.isEmpty()) {
            // The code is shown when the record has at least one field, even if the rest cannot be
            // read; otherwise the step is named by its line number.
            const QString codigo = csv.QtdeCampos() > 0 ? csv.GetFieldIndex(ColCodigo) : QString();
            Passo(log,
                  codigo.isEmpty() ? QStringLiteral("IMPORTANDO LINHA %1").arg(l.Numero)
                                   : QStringLiteral("IMPORTANDO PRODUTO ") + codigo,
                  [&] { ErroLinha(log, r, QStringLiteral("Erro na importação do produto"), l.Numero, causa); });
            continue;
        }
        bool importar = true;
        if (NaoImportar) {
            FProdMem.ProdCodigo = l[ColCodigo];
            FProdMem.ProdFabricante = l[ColFabricante];
            FProdMem.ProFornecedor = l[ColFornecedor];
            // Also leaves the matching IDs in FProdMem for AtualizarLinha, so nothing may ask
            // about another product between the two.
            importar = !FProdMem.ExisteProdItem();
        }
        if (importar)
            ImportarLinha(l, log, r);
        else if (AtualizarExistente)
            AtualizarLinha(l, log, r);
        else
            ++r.Ignorados;
    }
    // A reading error ends the loop like the end of the file does, so it has to be looked for
    // afterwards. It is reported on the line after the last one read.
    if (!csv.Erro().isEmpty()) {
        // What was read stands; the rest of the file is not.
        Passo(log, QStringLiteral("LENDO ARQUIVO CSV"), [&] {
            ErroLinha(log, r, QStringLiteral("Erro na leitura do arquivo CSV"), csv.UltimaLinha() + 1, csv.Erro());
        });
    }
}

void TImportacaoProdutos::ImportarLinha(const Linha &l, TSytemLog &log, TResumoImportacao &r)
{
    Passo(log, QStringLiteral("IMPORTANDO PRODUTO ") + l[ColCodigo], [&] {
        TProduto p;
        p.Codigo = l[ColCodigo];
        p.Descricao = l[ColProduto];
        // The value is -1 when Analisar could not obtain the ID, and the tests before the save
        // then refuse the line.
        p.UnidadeMedidaID = UnID.value(l[ColUnidade], -1);
        p.CategoriaID = CatID.value(l[ColCategoria], -1);
        p.PrecoCompra = l.Compra;
        p.Valor = l.Valor;
        const int fab
            = l[ColFabricante].isEmpty() ? -1 : FabID.value(l[ColFabricante] + QChar(0x1F) + l[ColFabricanteTipo], -1);
        const int forn
            = l[ColFornecedor].isEmpty() ? -1 : FornID.value(l[ColFornecedor] + QChar(0x1F) + l[ColFornecedorTipo], -1);
        // A manufacturer or supplier that is blank or could not be obtained does not stop the
        // product: it is saved without one. Category and unit are required and are treated as
        // errors below.
        p.FabricanteID = fab < 1 ? -1 : fab;
        p.FornecedorID = forn < 1 ? -1 : forn;
        p.TamanhoAltura = Inteiro(l.Altura);
        p.TamanhoLargura = Inteiro(l.Largura);
        p.TamanhoProfundidade = Inteiro(l.Profundidade);
        p.Amperagem = Inteiro(l.Amperagem);
        // Just an "X" turns the option on; a blank or another text leaves it off.
        p.CalcularMedidas = l[ColUsarAltura] == QLatin1String("X");
        p.Tags = l[ColTags];
        p.TipoItem = QStringLiteral("P");
        p.Ativo = true;
        p.VerificaEstoque = false;
        // Each product gets a reference of its own, so a picture added later to one does not
        // appear on another.
        p.ImgReferencia = NovaReferenciaImagem();
        QString causa;
        if (p.CategoriaID < 1) {
            causa = QStringLiteral("categoria \"%1\" não obtida").arg(l[ColCategoria]);
        } else if (p.UnidadeMedidaID < 1) {
            causa = QStringLiteral("unidade de medida \"%1\" não obtida").arg(l[ColUnidade]);
        } else if (!p.Salvar(false)) {
            causa = p.UltimoErro();
        } else {
            ++r.Importados;
            // Kept as a maximum for the counter that Executar updates after the last line.
            FUltimoProduto = qMax<qint64>(FUltimoProduto, p.ID);
            Sucesso(log, QStringLiteral("Produto importado com sucesso"));
            // Leaves the lambda, not the method, so the error call at the end is reached by the
            // failed branches alone.
            return;
        }
        ErroLinha(log, r, QStringLiteral("Erro na importação do produto"), l.Numero, causa);
    });
}

// Works on the rows that ExisteProdItem has just found for this same line.
void TImportacaoProdutos::AtualizarLinha(const Linha &l, TSytemLog &log, TResumoImportacao &r)
{
    Passo(log, QStringLiteral("ATUALIZANDO PRODUTO ") + l[ColCodigo], [&] {
        int alterados = 0;
        QString causa;
        // A transaction of its own inside the run's: a failed update undoes this line and the
        // others go on.
        if (!ExecutarEmTransacao(QStringLiteral("Atualização do produto ") + l[ColCodigo], lcRegistries(),
                                 [&] { alterados = FProdMem.Atualizar(l.Valor, l.Compra); }))
            causa = UltimaFalha();
        else if (alterados == 0)
            causa = QStringLiteral("nenhum produto atualizado");
        if (causa.isEmpty()) {
            ++r.Atualizados;
            Sucesso(log, QStringLiteral("Produto atualizado com sucesso"));
            return;
        }
        ErroLinha(log, r, QStringLiteral("Erro ao atualizar o produto"), l.Numero, causa);
    });
}
