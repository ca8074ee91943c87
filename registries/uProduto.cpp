#include "registries/uProduto.h"

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "core/uTransacaoSQL.h"
#include "platform/Database.h"

KVORM_REGISTRAR_ENTIDADE(TProduto)

const TEntidade &TProduto::Definicao()
{
    static const TEntidade d
        = DeclararItemCatalogo(TEntidade::Classe<TProduto>(QStringLiteral("TProduto")))
              .Campo(QStringLiteral("ID"), &TProduto::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Codigo"), &TProduto::Codigo, QStringLiteral("codigo"))
              .Campo(QStringLiteral("Ativo"), &TProduto::Ativo, QStringLiteral("ativo"))
              .Campo(QStringLiteral("Descricao"), &TProduto::Descricao, QStringLiteral("nomeItem"), true)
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
    return qint64(ArredondarPar(valor, 0));
}

} // namespace

bool TProduto::BaixaEstoque(int OrcamentoID)
{
    // One statement for every product: a failure leaves every stock as it was.
    return ExecutarEmTransacao(
        QStringLiteral("Baixa de estoque do orçamento %1").arg(OrcamentoID), lcRegistries(), [&] {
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
    if (!st.next() || st.value(2).toLongLong() == 0)
        return true;
    const qint64 estoque = Inteiro(st.value(0).toDouble());
    if (st.value(3).toLongLong() == StatusOrcamentoAprovado)
        return estoque >= 0;
    return estoque - Inteiro(st.value(1).toDouble()) >= 0;
}

bool TProduto::ExisteCodigo(const QString &Codigo, int &IDProduto)
{
    // Only products: a hit on a service would open the service as a product.
    try {
        const TKVListItem r = TKVSQL::SQLComando(
            TClausulaSQL(QStringLiteral("SELECT ID FROM tb_Prod_Servico WHERE codigo = :CODIGO AND tipoItem = 'P'"
                                        " ORDER BY ID LIMIT 1"))
                .Param(QStringLiteral("CODIGO"), Codigo));
        IDProduto = r.CountItem() > 0 ? r.GetItemList(1, QStringLiteral("ID")).toInt() : 0;
        return IDProduto != 0;
    } catch (const std::exception &e) {
        RegistrarFalha(lcRegistries(), QStringLiteral("Consulta do código de produto"), CausaErro(e));
        return false;
    }
}

int TProduto::QtdeProdutos()
{
    return TKVSQL::SQLComando(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM tb_Prod_Servico WHERE tipoItem = 'P'"))
        .GetItemList(1, QStringLiteral("TOTAL"))
        .toInt();
}

TClausulaSQL TProduto::CondicaoBusca(const QString &Buscar, TTipoBuscaProd TipoBusca)
{
    const auto like = [](const char *coluna, const QString &texto) {
        return TKVSQL::Like(QString::fromLatin1(coluna), texto, lkTodos, false, false);
    };
    // In parentheses, so that a tag hit never counts a service.
    const auto nomeOuTag = [&like](const QString &texto) {
        return "(" + like("PROD.nomeItem_NAOACENTO", texto) + " OR " + like("PROD.tags", texto) + ")";
    };
    const QString t = RemoverAcentos(Buscar);
    switch (TipoBusca) {
    case bpCodigo:
        return like("PROD.codigo", t);
    case bpNome:
        // A plain split: quotes in the typed text are searched for, never parsed.
        if (t.contains(QLatin1Char('=')))
            return nomeOuTag(t.section(QLatin1Char('='), 0, 0).trimmed()) + " AND "
                + like("FAB.nome_NAOACENTO", t.section(QLatin1Char('='), 1, 1).trimmed());
        return nomeOuTag(t);
    case bpFabricante:
        return like("FAB.nome_NAOACENTO", t);
    case bpFornecedor:
        return like("FORN.nome_NAOACENTO", t);
    }
    return TClausulaSQL(QStringLiteral("0"));
}

QString TProduto::FiltroProdutos(TAlcanceBuscaProd Alcance)
{
    // The active products are walked newest first by key: "+" keeps the planner off the kind
    // index, which a LIKE anywhere in the text could not narrow anyway.
    return Alcance == abAtivos ? QStringLiteral("+PROD.tipoItem = 'P' AND PROD.ativo = 1")
                               : QStringLiteral("PROD.tipoItem = 'P'");
}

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
    static const char *const colunas[] = {"fabricanteID", "fornecedorID", "categoriaID", "imgReferencia", "valor"};
    QVariant valor;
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
    int atual = -1;
    const bool ok = ExecutarEmTransacao(
        QStringLiteral("Alteração de %1 dos produtos").arg(QLatin1String(colunas[Campo])), lcRegistries(), [&] {
            Statement st(Database::named(QStringLiteral("BD")),
                         QStringLiteral("UPDATE tb_Prod_Servico SET %1 = :VALOR WHERE ID = :ID")
                             .arg(QLatin1String(colunas[Campo])),
                         Statement::Reuse);
            for (atual = 0; atual < IDs.size(); ++atual) {
                st.reset();
                st.bind(QStringLiteral("VALOR"), valor).bind(QStringLiteral("ID"), IDs.at(atual));
                st.exec();
            }
        });
    if (!ok)
        Falha = qBound(0, atual, int(IDs.size()) - 1);
    return ok;
}
