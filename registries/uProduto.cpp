/*
 * Maps a product to its tb_Prod_Servico row and holds the static operations on such rows: stock
 * decrease and test by budget, code lookup, search conditions with their counts, and bulk column
 * changes. Searches are assembled from pieces: Contem makes one LIKE, NomeOuTag joins name and
 * tags, CondicaoBusca chooses by kind, and QtdeProdutosBusca puts the result behind FiltroProdutos
 * in a query that supplies the table aliases. BaixaEstoque and TemEstoque are tied through the
 * budget status: once a budget is approved, TemEstoque takes its need as already subtracted.
 */
#include "registries/uProduto.h"

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "core/uTextoBusca.h"
#include "core/uTransacaoSQL.h"
#include "platform/Database.h"

KVORM_REGISTRAR_ENTIDADE(TProduto)

const TEntidade &TProduto::Definicao()
{
    // Built once, on the first call, and shared by every product. DeclararItemCatalogo comes first
    // because it sets the table and the deletion guard. Each Tamanho belongs to the Campo just
    // before it, so the two must move together: 60 is for codigo, 250 for nomeItem.
    static const TEntidade d
        = DeclararItemCatalogo(TEntidade::Classe<TProduto>(QStringLiteral("TProduto")))
              .Campo(QStringLiteral("ID"), &TProduto::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Codigo"), &TProduto::Codigo, QStringLiteral("codigo"))
              .Tamanho(60)
              .Campo(QStringLiteral("Ativo"), &TProduto::Ativo, QStringLiteral("ativo"))
              .Campo(QStringLiteral("Descricao"), &TProduto::Descricao, QStringLiteral("nomeItem"), true)
              .Tamanho(250)
              .Campo(QStringLiteral("TipoItem"), &TProduto::TipoItem, QStringLiteral("tipoItem"))
              .Campo(QStringLiteral("Valor"), &TProduto::Valor, QStringLiteral("valor"))
              .Campo(QStringLiteral("PrecoCompra"), &TProduto::PrecoCompra, QStringLiteral("precoCompra"))
              .Campo(QStringLiteral("UnidadeMedidaID"), &TProduto::UnidadeMedidaID, QStringLiteral("unidadeID"))
              .Campo(QStringLiteral("QtdeEstoque"), &TProduto::QtdeEstoque, QStringLiteral("qtdeEstoque"))
              .Campo(QStringLiteral("QtdeMinimaAvisar"), &TProduto::QtdeMinimaAvisar,
                     QStringLiteral("qtdeMinimaAvisar"))
              .Campo(QStringLiteral("FabricanteID"), &TProduto::FabricanteID, QStringLiteral("fabricanteID"))
              .Campo(QStringLiteral("FornecedorID"), &TProduto::FornecedorID, QStringLiteral("fornecedorID"))
              .Campo(QStringLiteral("CategoriaID"), &TProduto::CategoriaID, QStringLiteral("categoriaID"))
              .Campo(QStringLiteral("TamanhoAltura"), &TProduto::TamanhoAltura, QStringLiteral("tamanhoAltura"))
              .Campo(QStringLiteral("TamanhoLargura"), &TProduto::TamanhoLargura, QStringLiteral("tamanhoLargura"))
              .Campo(QStringLiteral("TamanhoProfundidade"), &TProduto::TamanhoProfundidade,
                     QStringLiteral("tamanhoProfundidade"))
              .Campo(QStringLiteral("Amperagem"), &TProduto::Amperagem, QStringLiteral("amperagem"))
              .Campo(QStringLiteral("VerificaEstoque"), &TProduto::VerificaEstoque, QStringLiteral("verificaEstoque"))
              .Campo(QStringLiteral("CalcularMedidas"), &TProduto::CalcularMedidas, QStringLiteral("calcularMedidas"))
              .Campo(QStringLiteral("Observacao"), &TProduto::Observacao, QStringLiteral("observacao"))
              .Campo(QStringLiteral("ImgReferencia"), &TProduto::ImgReferencia, QStringLiteral("imgReferencia"))
              .Campo(QStringLiteral("Tags"), &TProduto::Tags, QStringLiteral("tags"));
    return d;
}

namespace {

// The budget status whose stock was decreased when it was reached (approved).
constexpr int StatusOrcamentoAprovado = 3;

// Stock and quantities are counted in whole units, a half going to the even neighbour.
qint64 Inteiro(double valor)
{
    // 2.5 becomes 2 and 3.5 becomes 4.
    return qint64(ArredondarPar(valor, 0));
}

} // namespace

// Every successful call subtracts again, as nothing here looks at the budget's status, so it must
// run once per approval.
bool TProduto::BaixaEstoque(int OrcamentoID)
{
    // One statement for every product: a failure leaves every stock as it was.
    return ExecutarEmTransacao(
        QStringLiteral("Baixa de estoque do orçamento %1").arg(OrcamentoID), lcRegistries(), [&] {
            // The lines of one product are summed first and rounded once: with a stock of 10 and
            // lines of 2.5 and 1.5, the stock becomes 6. A null stock counts as 0 and would become
            // -4. The last IN condition is essential: for a product outside the budget the sum is
            // null, and subtracting null would wipe its stock.
            TKVSQL::SQLComando(
                TClausulaSQL(
                    QStringLiteral("UPDATE tb_Prod_Servico SET qtdeEstoque = COALESCE(qtdeEstoque, 0)"
                                   " - (SELECT ARREDONDAR(SUM(D.qtdeTotal), 0) FROM tb_Orcamento_Itens_Detalhe D"
                                   " WHERE D.orcamentoID = :ORC_ID AND D.itemID = tb_Prod_Servico.ID)"
                                   " WHERE tipoItem = 'P' AND verificaEstoque = 1 AND ID IN"
                                   " (SELECT itemID FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoID = :ORC_ID)"))
                    .Param(QStringLiteral("ORC_ID"), OrcamentoID));
        });
}

bool TProduto::TemEstoque(int OrcamentoID, int ItemID, double QtdeSolicitada)
{
    Q_UNUSED(QtdeSolicitada)
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("SELECT P.qtdeEstoque AS QTDE_ESTOQUE, SUM(ORC_D.qtdeTotal) AS TOTAL_USADO,"
                                " P.verificaEstoque AS VERIFICA,"
                                " (SELECT statusID FROM tb_Orcamento WHERE ID = :ORC_ID) AS STATUS"
                                " FROM tb_Orcamento_Itens_Detalhe ORC_D"
                                " INNER JOIN tb_Prod_Servico P ON P.ID = ORC_D.itemID"
                                " WHERE ORC_D.orcamentoID = :ORC_ID AND ORC_D.itemID = :ITEM_ID AND P.tipoItem = 'P'"
                                " GROUP BY P.ID"),
                 Statement::Reuse);
    st.bind(QStringLiteral("ORC_ID"), OrcamentoID).bind(QStringLiteral("ITEM_ID"), ItemID);
    // No row means that the budget does not use the item or that it is a service; a zero flag
    // means that its stock is not tracked.
    if (!st.next() || st.value(2).toLongLong() == 0)
        return true;
    const qint64 estoque = Inteiro(st.value(0).toDouble());
    // With a stock of 5 and a need of 4, approval leaves 1. Subtracting the need again would give
    // -3 and report a shortage that does not exist.
    if (st.value(3).toLongLong() == StatusOrcamentoAprovado)
        return estoque >= 0;
    // Stock and summed need are rounded separately before they are compared: a stock of 5 covers a
    // need of 4.5 (rounded to 4) but not one of 5.5 (rounded to 6).
    return estoque - Inteiro(st.value(1).toDouble()) >= 0;
}

bool TProduto::ExisteCodigo(const QString &Codigo, int &IDProduto)
{
    // Only products: a hit on a service would open the service as a product.
    try {
        // Codes may repeat, so the order makes the lowest ID win every time.
        const TKVListItem r = TKVSQL::SQLComando(
            TClausulaSQL(QStringLiteral("SELECT ID FROM tb_Prod_Servico WHERE codigo = :CODIGO AND tipoItem = 'P'"
                                        " ORDER BY ID LIMIT 1"))
                .Param(QStringLiteral("CODIGO"), Codigo));
        // Assigned only after the query has returned, which is what leaves IDProduto untouched on
        // an error. List rows count from 1.
        IDProduto = r.CountItem() > 0 ? r.GetItemList(1, QStringLiteral("ID")).toInt() : 0;
        return IDProduto != 0;
    } catch (const std::exception &e) {
        RegistrarFalha(lcRegistries(), QStringLiteral("Consulta do código de produto"), CausaErro(e));
        return false;
    }
}

// Counts inactive products too. Unlike ExisteCodigo it catches nothing, so an exception from the
// query reaches the caller.
int TProduto::QtdeProdutos()
{
    return TKVSQL::SQLComando(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM tb_Prod_Servico WHERE tipoItem = 'P'"))
        .GetItemList(1, QStringLiteral("TOTAL"))
        .toInt();
}

namespace {

TClausulaSQL Contem(const char *coluna, const QString &texto)
{
    return TKVSQL::Like(QString::fromLatin1(coluna), texto, lkTodos, false, false);
}

// The accent-free name or the tags hold the text. In parentheses, so that a tag hit never counts
// a service. From three characters on (a trigram) the index finds the few rows that can hold it,
// so neither the page nor its count reads every product; the LIKE still decides, as the index
// also folds the case of letters beyond ASCII, which LIKE keeps apart.
TClausulaSQL NomeOuTag(const QString &texto)
{
    const TClausulaSQL like
        = "(" + Contem("PROD.nomeItem_NAOACENTO", texto) + " OR " + Contem("PROD.tags", texto) + ")";
    // Counts code points, not UTF-16 units: a letter followed by an emoji has size() 3 but is only
    // two characters, too short for a trigram, and the index would find nothing.
    if (texto.toUcs4().size() < 3)
        return like;
    // One quoted phrase: every character of the text is searched for, none is query syntax.
    const QString frase
        = QLatin1Char('"') + QString(texto).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    TClausulaSQL indice;
    indice.Texto
        = QStringLiteral("PROD.ID IN (SELECT rowid FROM tb_Prod_Servico_Busca WHERE tb_Prod_Servico_Busca MATCH ")
        + indice.Valor(frase) + QLatin1Char(')');
    return "(" + indice + " AND " + like + ")";
}

} // namespace

TClausulaSQL TProduto::CondicaoBusca(const QString &Buscar, TTipoBuscaProd TipoBusca)
{
    // The accents come off here because the _NAOACENTO columns hold none; an accented text would
    // never match them.
    const QString t = RemoverAcentos(TextoBusca(Buscar));
    switch (TipoBusca) {
    case bpCodigo:
        return Contem("PROD.codigo", t);
    case bpNome:
        // A plain split: quotes in the typed text are searched for, never parsed.
        if (t.contains(QLatin1Char('=')))
            return NomeOuTag(t.section(QLatin1Char('='), 0, 0).trimmed()) + " AND "
                + Contem("FAB.nome_NAOACENTO", t.section(QLatin1Char('='), 1, 1).trimmed());
        return NomeOuTag(t);
    case bpFabricante:
        return Contem("FAB.nome_NAOACENTO", t);
    case bpFornecedor:
        return Contem("FORN.nome_NAOACENTO", t);
    }
    // Reached only by a value outside the enum: a false condition, so the search finds nothing
    // instead of everything.
    return TClausulaSQL(QStringLiteral("0"));
}

// Both forms are plain AND terms without bound values, so a caller can append " AND " and a
// further condition without parentheses.
QString TProduto::FiltroProdutos(TAlcanceBuscaProd Alcance)
{
    // Products are walked newest first by key, or fetched by key from the search index: "+"
    // keeps the planner off the kind index, which nearly every row shares (a file has no
    // statistics to tell it so).
    return Alcance == abAtivos ? QStringLiteral("+PROD.tipoItem = 'P' AND PROD.ativo = 1")
                               : QStringLiteral("+PROD.tipoItem = 'P'");
}

// The outer joins keep products without a manufacturer or supplier in the count, and provide the
// FAB and FORN aliases that CondicaoBusca may name.
int TProduto::QtdeProdutosBusca(const QString &Buscar, TTipoBuscaProd TipoBusca)
{
    const TClausulaSQL sql = QStringLiteral("SELECT COUNT(*) AS TOTAL FROM tb_Prod_Servico PROD"
                                            " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                                            " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE ")
        + FiltroProdutos(abTodos) + " AND " + CondicaoBusca(Buscar, TipoBusca);
    return TKVSQL::SQLComando(sql).GetItemList(1, QStringLiteral("TOTAL")).toInt();
}

bool TProduto::AlterarCampoProdutos(TCampoProduto Campo, const QVector<int> &IDs, const QVariant &Valor, int &Falha)
{
    // Indexed by TCampoProduto, so the order must follow that enum: cpFabricante (0) is
    // fabricanteID and cpValor (4) is valor. A new kind needs its entry here and, unless it is an
    // integer, its own case below.
    static const char *const colunas[] = {"fabricanteID", "fornecedorID", "categoriaID", "imgReferencia", "valor"};
    QVariant valor;
    // Fixes the type that is bound, whatever the QVariant carries: the text "12" for a category is
    // stored as the number 12. Text that is no number converts to 0, so the caller must check it
    // beforehand.
    switch (Campo) {
    case cpImagem:
        valor = Valor.toString();
        break;
    case cpValor:
        valor = Valor.toDouble();
        break;
    default:
        valor = Valor.toInt();
        break;
    }
    Falha = -1;
    // Declared outside the lambda so that the position reached is still known after a failure.
    int atual = -1;
    const bool ok = ExecutarEmTransacao(
        QStringLiteral("Alteração de %1 dos produtos").arg(QLatin1String(colunas[Campo])), lcRegistries(), [&] {
            Statement st(Database::named(QStringLiteral("BD")),
                         QStringLiteral("UPDATE tb_Prod_Servico SET %1 = :VALOR WHERE ID = :ID")
                             .arg(QLatin1String(colunas[Campo])),
                         Statement::Reuse);
            for (atual = 0; atual < IDs.size(); ++atual) {
                // A statement that has run must be reset before it takes new values.
                st.reset();
                st.bind(QStringLiteral("VALOR"), valor).bind(QStringLiteral("ID"), IDs.at(atual));
                st.exec();
            }
        });
    // The bounds cover failures outside the loop. With three IDs, a failure before the first
    // update leaves atual at -1 and gives 0; one after the last update leaves it at 3 and gives 2.
    if (!ok)
        Falha = qBound(0, atual, int(IDs.size()) - 1);
    return ok;
}
