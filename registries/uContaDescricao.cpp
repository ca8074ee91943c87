/*
 * Describes to the ORM the list of purposes that payables and receivables share.
 */
#include "registries/uContaDescricao.h"

KVORM_REGISTRAR_ENTIDADE(TContaDescricao)

const TEntidade &TContaDescricao::Definicao()
{
    // Both account tables refer here through the same column name, descricaoID, whatever the Tipo.
    // The member Descricao is stored in tituloDescricao, so SQL written by hand must use that
    // name.
    static const TEntidade d
        = TEntidade::Classe<TContaDescricao>(QStringLiteral("TContaDescricao"))
              .Tabela(QStringLiteral("tb_Descricao_Contas"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Contas_Pagar"), QStringLiteral("descricaoID"))
              .Relacionamento(QStringLiteral("tb_Contas_Receber"), QStringLiteral("descricaoID"))
              .Campo(QStringLiteral("ID"), &TContaDescricao::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Descricao"), &TContaDescricao::Descricao, QStringLiteral("tituloDescricao"))
              .Tamanho(100)
              .Campo(QStringLiteral("Tipo"), &TContaDescricao::Tipo, QStringLiteral("tipo"));
    return d;
}
