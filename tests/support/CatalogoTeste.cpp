/*
 * Builds catalogue products for tests and pairs a fixed search catalogue with the answers expected
 * from it. NovoProduto fills one product through chained setters and stores it in Gravar;
 * GravarCatalogoBusca writes the awkward rows with it, TextosBusca lists texts with the counts
 * those rows give, and ProdutosPorLike works out the reference answer from the tables. Rows,
 * counts and SQL belong together, so a change to one has to be checked against the others.
 */
#include "tests/support/CatalogoTeste.h"

#include "core/uFuncoes.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/OrcamentoTeste.h"

#include <QtGlobal>

NovoProduto::NovoProduto(const QString &nome)
{
    p.Descricao = nome;
    p.CategoriaID = 8;
    p.UnidadeMedidaID = 1;
    p.FabricanteID = -1;
    p.FornecedorID = -1;
    p.CalcularMedidas = false;
}

// A failed save ends the whole test program, so no test runs on without its product. The key is
// returned by value and outlives a temporary builder.
int NovoProduto::Gravar()
{
    if (!p.Salvar())
        qFatal("produto de teste não gravado");
    return p.ID;
}

// Like the other setters, changes the product in memory only and returns the same object. In a
// one-line chain that object is a temporary gone at the semicolon, so keep the key from Gravar and
// not the reference.
NovoProduto &NovoProduto::Valor(double v)
{
    p.Valor = v;
    return *this;
}

NovoProduto &NovoProduto::Categoria(int v)
{
    p.CategoriaID = v;
    return *this;
}

NovoProduto &NovoProduto::Amperagem(int v)
{
    p.Amperagem = v;
    return *this;
}

NovoProduto &NovoProduto::Altura(int v)
{
    p.TamanhoAltura = v;
    return *this;
}

NovoProduto &NovoProduto::Largura(int v)
{
    p.TamanhoLargura = v;
    return *this;
}

NovoProduto &NovoProduto::CalcularMedidas(bool v)
{
    p.CalcularMedidas = v;
    return *this;
}

NovoProduto &NovoProduto::Ativo(bool v)
{
    p.Ativo = v;
    return *this;
}

NovoProduto &NovoProduto::Fabricante(int v)
{
    p.FabricanteID = v;
    return *this;
}

NovoProduto &NovoProduto::Fornecedor(int v)
{
    p.FornecedorID = v;
    return *this;
}

NovoProduto &NovoProduto::Unidade(int v)
{
    p.UnidadeMedidaID = v;
    return *this;
}

NovoProduto &NovoProduto::Codigo(const QString &v)
{
    p.Codigo = v;
    return *this;
}

NovoProduto &NovoProduto::Tags(const QString &v)
{
    p.Tags = v;
    return *this;
}

void GravarCatalogoBusca()
{
    const int siemens = GravarPessoaTeste(QStringLiteral("Siemens Ltda"));
    NovoProduto(QStringLiteral("Disjuntor Tripolar 20A"))
        .Fabricante(siemens)
        .Tags(QStringLiteral("DISJUNTOR,TRIPOLAR"))
        .Gravar();
    NovoProduto(QStringLiteral("Cabo Flexível 2,5mm")).Tags(QStringLiteral("CABO,FLEXIVEL")).Gravar();
    NovoProduto(QStringLiteral("Tomada 100% _X_")).Gravar();
    NovoProduto(QStringLiteral("Bomba d'água")).Gravar();
    NovoProduto(QStringLiteral("Conector \"Y\" 3/4\"")).Gravar();
    NovoProduto(QStringLiteral("Peça X")).Tags(QStringLiteral("ESPECIAL")).Gravar();
    // Saved under the old name and then updated, so the row has been through a rename: "VELHA"
    // must find nothing and "chave nova" one product.
    TProduto renomeado;
    renomeado.ObterDados(NovoProduto(QStringLiteral("Peça Velha")).Gravar());
    renomeado.Descricao = QStringLiteral("Chave Nova");
    if (!renomeado.Atualizar())
        qFatal("produto de teste não renomeado");
    TProduto excluido;
    excluido.ID = NovoProduto(QStringLiteral("Produto Excluído")).Tags(QStringLiteral("EXCLUIDO")).Gravar();
    if (!excluido.Deletar())
        qFatal("produto de teste não excluído");
    const int servico = GravarServicoTeste(QStringLiteral("Montagem Disjuntor"), 50);
    // With these tags the service matches "MONTAGEM" by text, so the expected count of 0 rests on
    // the item type filter.
    Statement tags(BDTeste(), QStringLiteral("UPDATE tb_Prod_Servico SET tags = 'DISJUNTOR,MONTAGEM' WHERE ID = :ID"));
    tags.bind(QStringLiteral("ID"), servico).exec();
    // The Kelvin sign, which the index folds to "k" and LIKE keeps apart.
    NovoProduto(QStringLiteral("Resistor")).Tags(QStringLiteral("10\u212AOHM")).Gravar();
    NovoProduto(QStringLiteral("Caixa C:\\X")).Gravar();
    // Inactive, yet counted in TextosBusca: "di" gives 3 with this row and 2 when only active
    // products are asked for.
    NovoProduto(QStringLiteral("Disjuntor Reserva")).Ativo(false).Tags(QStringLiteral("DISJUNTOR")).Gravar();
    NovoProduto(QStringLiteral("disjuntor minúsculo")).Gravar();
    NovoProduto(QStringLiteral("Relé")).Tags(QStringLiteral("PROTEÇÃO")).Gravar();
}

const QList<TTextoBusca> &TextosBusca()
{
    // Indice follows the part before "=": "di=sie" has two letters there and is false, while
    // "disj=weg" is true though it finds nothing.
    static const QList<TTextoBusca> textos {
        {"dois caracteres", QStringLiteral("di"), 3, false},
        {"três caracteres", QStringLiteral("dis"), 3, true},
        {"maiúsculas", QStringLiteral("DISJUNTOR"), 3, true},
        {"minúsculas e acento", QStringLiteral("disjuntor minúsculo"), 1, true},
        {"acento digitado", QStringLiteral("flexível"), 1, true},
        {"acento só na tag", QStringLiteral("PROTEÇÃO"), 0, true},
        {"caixa além do ASCII", QStringLiteral("10kohm"), 0, true},
        {"porcento", QStringLiteral("100%"), 1, true},
        {"porcento sozinho", QStringLiteral("%"), 1, false},
        {"sublinhados", QStringLiteral("_X_"), 1, true},
        {"sublinhado sozinho", QStringLiteral("_"), 1, false},
        {"apóstrofo", QStringLiteral("d'água"), 1, true},
        {"apóstrofo sozinho", QStringLiteral("'"), 1, false},
        {"aspas duplas", QStringLiteral("\"Y\""), 1, true},
        {"aspas sem par", QStringLiteral("3/4\""), 1, true},
        {"só aspas", QStringLiteral("\"\"\""), 0, true},
        {"barra invertida", QStringLiteral("C:\\X"), 1, true},
        {"espaço no meio", QStringLiteral("r 20"), 1, true},
        {"só na tag", QStringLiteral("ESPECIAL"), 1, true},
        {"nome antes de renomear", QStringLiteral("VELHA"), 0, true},
        {"nome renomeado", QStringLiteral("chave nova"), 1, true},
        {"produto excluído", QStringLiteral("EXCLUIDO"), 0, true},
        {"serviço", QStringLiteral("MONTAGEM"), 0, true},
        {"nome = fabricante", QStringLiteral("disj = siemens"), 1, true},
        {"nome curto = fabricante", QStringLiteral("di=sie"), 1, false},
        {"nome vazio = fabricante", QStringLiteral("=sie"), 1, false},
        {"nome = outro fabricante", QStringLiteral("disj=weg"), 0, true},
    };
    return textos;
}

QVector<int> ProdutosPorLike(const QString &texto, bool soAtivos)
{
    const auto contem = [](QString t) -> QString {
        // The backslash is doubled first because the next two replacements add backslashes of
        // their own: "100%" becomes "100\%" and, with the outer wildcards, "%100\%%". In the
        // reverse order the added backslash would be doubled and the typed "%" would be a wildcard
        // again.
        t.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('%'), QLatin1String("\\%"))
            .replace(QLatin1Char('_'), QLatin1String("\\_"));
        return QLatin1Char('%') + t + QLatin1Char('%');
    };
    // Accents are dropped from the typed text but not from the tags column, so "PROTEÇÃO" is
    // looked up as "PROTECAO" and misses the tag that keeps its accents.
    const QString t = RemoverAcentos(texto);
    const bool comFabricante = t.contains(QLatin1Char('='));
    QString sql = QStringLiteral(
        "SELECT PROD.ID FROM tb_Prod_Servico PROD LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
        " WHERE PROD.tipoItem = 'P' AND (PROD.nomeItem_NAOACENTO LIKE :NOME ESCAPE '\\'"
        " OR PROD.tags LIKE :NOME ESCAPE '\\')");
    // A product without a maker row has NULL here from the LEFT JOIN, and NULL never satisfies
    // LIKE, so it drops out even for an empty maker text.
    if (comFabricante)
        sql += QStringLiteral(" AND FAB.nome_NAOACENTO LIKE :FAB ESCAPE '\\'");
    if (soAtivos)
        sql += QStringLiteral(" AND PROD.ativo = 1");
    Statement st(BDTeste(), sql + QStringLiteral(" ORDER BY PROD.ID DESC"));
    // One bind serves both places where :NOME stands. "disj = siemens" gives the trimmed parts
    // "disj" and "siemens"; an empty name, as in "=sie", becomes "%%" and leaves the choice to the
    // maker.
    st.bind(QStringLiteral("NOME"), contem(comFabricante ? t.section(QLatin1Char('='), 0, 0).trimmed() : t));
    if (comFabricante)
        st.bind(QStringLiteral("FAB"), contem(t.section(QLatin1Char('='), 1, 1).trimmed()));
    QVector<int> ids;
    while (st.next())
        ids << st.value(0).toInt();
    return ids;
}
