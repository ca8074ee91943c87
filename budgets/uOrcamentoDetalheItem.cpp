/*
 * Maps the product rows of a budget line to tb_Orcamento_Itens_Detalhe, so that TKVORM can read,
 * insert and delete them through the description Entidade() returns.
 */
#include "budgets/uOrcamentoDetalheItem.h"

KVORM_REGISTRAR_ENTIDADE(TOrcamentoDetalheItem)

const TEntidade &TOrcamentoDetalheItem::Definicao()
{
    // Built on the first call and shared by later ones. Preco is stored as precoUnitario, and
    // TQuadro::Carregar and TOrcamentoDocumento::LerLinhas name columns of this table in their own
    // SQL, so a renamed column has to change there too.
    static const TEntidade d
        = TEntidade::Classe<TOrcamentoDetalheItem>(QStringLiteral("TOrcamentoDetalheItem"))
              .Tabela(QStringLiteral("tb_Orcamento_Itens_Detalhe"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TOrcamentoDetalheItem::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("OrcamentoDetalheID"), &TOrcamentoDetalheItem::OrcamentoDetalheID,
                     QStringLiteral("orcamentoDetalheID"))
              .Campo(QStringLiteral("OrcamentoID"), &TOrcamentoDetalheItem::OrcamentoID, QStringLiteral("orcamentoID"))
              .Campo(QStringLiteral("ItemID"), &TOrcamentoDetalheItem::ItemID, QStringLiteral("itemID"))
              .Campo(QStringLiteral("Qtde"), &TOrcamentoDetalheItem::Qtde, QStringLiteral("qtde"))
              .Campo(QStringLiteral("QtdeTotal"), &TOrcamentoDetalheItem::QtdeTotal, QStringLiteral("qtdeTotal"))
              .Campo(QStringLiteral("OrdemItem"), &TOrcamentoDetalheItem::OrdemItem, QStringLiteral("ordemItem"))
              .Campo(QStringLiteral("Preco"), &TOrcamentoDetalheItem::Preco, QStringLiteral("precoUnitario"))
              .Campo(QStringLiteral("ValorTotal"), &TOrcamentoDetalheItem::ValorTotal, QStringLiteral("valorTotal"));
    return d;
}
