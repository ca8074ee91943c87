/*
 * Lists and counts the active products for the pickers and shapes the rows found into the texts
 * and records they carry. ConsultarProdutos and ContarProdutos share the same joins and filter, so
 * a page count always speaks of the rows that the pages read. TBuscaProdutos sits on top: it turns
 * a typed text and a kind into a condition and cuts the result into pages.
 */
#include "budgets/uBuscaProdutos.h"

#include "core/uFuncoes.h"
#include "platform/Database.h"

#include <QStringBuilder>

namespace {

// Unit and category are inner joins: a product without them is never offered.
// "+PROD.categoriaID" keeps the planner walking products newest first by key.
const QString OrigemProdutos = QStringLiteral(" FROM tb_Prod_Servico PROD"
                                              " INNER JOIN tb_Unidade_Medida UM ON UM.ID = PROD.unidadeID"
                                              " INNER JOIN tb_Categoria CT ON CT.ID = +PROD.categoriaID"
                                              " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                                              " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE ")
    + TProduto::FiltroProdutos(abAtivos);

// The condition follows the active-product filter, so it needs the AND. The parentheses keep an OR
// inside it from reaching past that filter and letting other products in.
TClausulaSQL Filtro(const TClausulaSQL &condicao)
{
    return condicao.isEmpty() ? TClausulaSQL() : " AND (" + condicao + ")";
}

} // namespace

QString TProdutoEncontrado::TextoProduto() const
{
    QString texto = Nome;
    if (!Fabricante.isEmpty())
        texto += QStringLiteral("\n FABRICANTE: ") + Fabricante;
    if (!Fornecedor.isEmpty())
        texto += QStringLiteral("\n FORNECEDOR: ") + Fornecedor;
    return texto;
}

TInfoProduto TInfoProduto::De(const TProdutoEncontrado &Produto)
{
    TInfoProduto info;
    info.Codigo = Produto.Codigo;
    info.Sigla = Produto.Sigla;
    info.Descricao = DescricaoComCodigo(Produto.Codigo, Produto.TextoProduto());
    info.Valor = Produto.Valor;
    info.ProdutoID = Produto.ID;
    info.CategoriaID = Produto.CategoriaID;
    info.Img = Produto.Img;
    info.Nome = Produto.Nome;
    return info;
}

QString TInfoProduto::DescricaoComCodigo(const QString &Codigo, const QString &TextoProduto)
{
    // With code "10" and text "Disjuntor" the result is "CÓDIGO: 10", a line break and "
    // Disjuntor".
    if (Codigo.isEmpty())
        return TextoProduto;
    return QStringLiteral("CÓDIGO: ") + Codigo + QStringLiteral("\n ") + TextoProduto;
}

// Ordem becomes part of the SQL text, since a sort order cannot be bound: pass fixed column lists
// only, under the aliases of OrigemProdutos (PROD, UM, CT, FAB, FORN).
QVector<TProdutoEncontrado> ConsultarProdutos(const TClausulaSQL &Condicao, const QString &Ordem, int Limite,
                                              int Deslocamento)
{
    TClausulaSQL sql = QStringLiteral("SELECT PROD.ID, PROD.codigo, UM.siglaUnidade, PROD.nomeItem, FAB.nome,"
                                      " FORN.nome, PROD.valor, PROD.imgReferencia, CT.ID")
        + OrigemProdutos + Filtro(Condicao) + QStringLiteral(" ORDER BY ") + Ordem;
    // A negative Limite reads every match, and Deslocamento is then ignored. Otherwise a negative
    // offset counts as 0.
    if (Limite >= 0) {
        sql += QStringLiteral(" LIMIT :LIMITE OFFSET :DESLOCAMENTO");
        sql.Param(QStringLiteral("LIMITE"), Limite).Param(QStringLiteral("DESLOCAMENTO"), qMax(0, Deslocamento));
    }
    Statement st(Database::named(QStringLiteral("BD")), sql.Texto, Statement::Reuse);
    for (const TParametroSQL &p : sql.Parametros)
        st.bind(p.Nome, p.Valor);
    QVector<TProdutoEncontrado> produtos;
    while (st.next()) {
        TProdutoEncontrado p;
        // The indexes follow the SELECT list above, so a column added there in the middle shifts
        // all those after it. A product without manufacturer or supplier gives nulls from the left
        // joins, which become empty strings.
        p.ID = st.value(0).toInt();
        p.Codigo = st.value(1).toString();
        p.Sigla = st.value(2).toString();
        p.Nome = st.value(3).toString();
        p.Fabricante = st.value(4).toString();
        p.Fornecedor = st.value(5).toString();
        p.Valor = st.value(6).toDouble();
        p.Img = st.value(7).toString();
        p.CategoriaID = st.value(8).toInt();
        produtos.append(std::move(p));
    }
    return produtos;
}

int ContarProdutos(const TClausulaSQL &Condicao)
{
    const TClausulaSQL sql = QStringLiteral("SELECT COUNT(*)") + OrigemProdutos + Filtro(Condicao);
    Statement st(Database::named(QStringLiteral("BD")), sql.Texto, Statement::Reuse);
    for (const TParametroSQL &p : sql.Parametros)
        st.bind(p.Nome, p.Valor);
    return st.next() ? st.value(0).toInt() : 0;
}

TClausulaSQL TBuscaProdutos::Condicao() const
{
    return TProduto::CondicaoBusca(FTexto, FTipo);
}

QVector<TProdutoEncontrado> TBuscaProdutos::Pagina(int Pagina) const
{
    // The first record of a page is counted from 1 and the SQL offset from 0, hence the -1: page 3
    // starts at record 101, offset 100. A page below 1 is read as page 1.
    return ConsultarProdutos(Condicao(), QStringLiteral("PROD.ID DESC"), RegistrosPorPagina,
                             PrimeiroRegistroPagina(qMax(1, Pagina), RegistrosPorPagina) - 1);
}

int TBuscaProdutos::QtdePaginas() const
{
    // The leading :: calls the free function; without it the name would find this method, which
    // takes no arguments.
    return qMax(1, ::QtdePaginas(QtdeRegistros(), RegistrosPorPagina));
}
