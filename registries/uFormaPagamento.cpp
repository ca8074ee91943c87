/*
 * Maps a payment condition to tb_Condicao_Pagamento, with a description limited to 100 characters.
 * The declared relationship makes budgets count as references to it, through the
 * descricaoPagamentoID column of tb_Orcamento.
 */
#include "registries/uFormaPagamento.h"

KVORM_REGISTRAR_ENTIDADE(TFormaPagamento)

const TEntidade &TFormaPagamento::Definicao()
{
    static const TEntidade d
        = TEntidade::Classe<TFormaPagamento>(QStringLiteral("TFormaPagamento"))
              .Tabela(QStringLiteral("tb_Condicao_Pagamento"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Orcamento"), QStringLiteral("descricaoPagamentoID"))
              .Campo(QStringLiteral("ID"), &TFormaPagamento::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Descricao"), &TFormaPagamento::Descricao, QStringLiteral("descricaoPagamento"))
              .Tamanho(100);
    return d;
}
