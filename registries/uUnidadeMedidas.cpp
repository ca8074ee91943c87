/*
 * Describes how a unit of measure is stored: table tb_Unidade_Medida, key ID, and the related
 * column unidadeID of tb_Prod_Servico. The description is a function-local static, built on the
 * first call and returned by reference from then on.
 */
#include "registries/uUnidadeMedidas.h"

KVORM_REGISTRAR_ENTIDADE(TUnidadeMedida)

const TEntidade &TUnidadeMedida::Definicao()
{
    static const TEntidade d
        = TEntidade::Classe<TUnidadeMedida>(QStringLiteral("TUnidadeMedida"))
              .Tabela(QStringLiteral("tb_Unidade_Medida"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Prod_Servico"), QStringLiteral("unidadeID"))
              .Campo(QStringLiteral("ID"), &TUnidadeMedida::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Sigla"), &TUnidadeMedida::Sigla, QStringLiteral("siglaUnidade"))
              .Tamanho(6)
              .Campo(QStringLiteral("Descricao"), &TUnidadeMedida::Descricao, QStringLiteral("descricaoUnidade"))
              .Tamanho(40);
    return d;
}
