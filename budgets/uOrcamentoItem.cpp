/*
 * Maps a budget line to tb_Orcamento_Itens_Descricao and offers a way to store its observation
 * without saving the rest of the row.
 */
#include "budgets/uOrcamentoItem.h"

#include "budgets/uOrcamento.h"

KVORM_REGISTRAR_ENTIDADE(TOrcamentoItem)

const TEntidade &TOrcamentoItem::Definicao()
{
    // Built once, on the first call. Several columns differ from their fields: Descricao is
    // descricaoItem, Qtde is qtdeItem and Circuitos is descricaoCircuitos. Clause texts take the
    // column name, as in the orcamentoID filter of TOrcamentoDocumento::LerLinhas.
    static const TEntidade d
        = TEntidade::Classe<TOrcamentoItem>(QStringLiteral("TOrcamentoItem"))
              .Tabela(QStringLiteral("tb_Orcamento_Itens_Descricao"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TOrcamentoItem::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("OrcamentoID"), &TOrcamentoItem::OrcamentoID, QStringLiteral("orcamentoID"))
              .Campo(QStringLiteral("OrdemItem"), &TOrcamentoItem::OrdemItem, QStringLiteral("ordemItem"))
              .Campo(QStringLiteral("Descricao"), &TOrcamentoItem::Descricao, QStringLiteral("descricaoItem"))
              .Campo(QStringLiteral("ValorCusto"), &TOrcamentoItem::ValorCusto, QStringLiteral("valorCusto"))
              .Campo(QStringLiteral("Qtde"), &TOrcamentoItem::Qtde, QStringLiteral("qtdeItem"))
              .Campo(QStringLiteral("ValorVenda"), &TOrcamentoItem::ValorVenda, QStringLiteral("valorVenda"))
              .Campo(QStringLiteral("Fator"), &TOrcamentoItem::Fator, QStringLiteral("fator"))
              .Campo(QStringLiteral("FolhaQD"), &TOrcamentoItem::FolhaQD, QStringLiteral("folhaQD"))
              .Campo(QStringLiteral("Circuitos"), &TOrcamentoItem::Circuitos, QStringLiteral("descricaoCircuitos"))
              .Campo(QStringLiteral("Observacao"), &TOrcamentoItem::Observacao, QStringLiteral("observacao"))
              .Campo(QStringLiteral("Tipo"), &TOrcamentoItem::Tipo, QStringLiteral("tipo"));
    return d;
}

// Static, so a TOrcamentoItem already in memory keeps its old Observacao. The table name must
// match the one in Definicao().
bool TOrcamentoItem::SalvarObservacao(int OrcIDItem, const QString &Obs)
{
    return SalvarObservacaoEm(QStringLiteral("tb_Orcamento_Itens_Descricao"), OrcIDItem, Obs);
}
