/*
 * Describes how a delivery deadline is stored: table tb_ValidadeDias, key ID, and the related
 * column prazoEntregaID of tb_Orcamento. The function-local static is built on the first call, and
 * later calls return the same object.
 */
#include "registries/uValidadeDias.h"

KVORM_REGISTRAR_ENTIDADE(TValidadeDias)

const TEntidade &TValidadeDias::Definicao()
{
    static const TEntidade d
        = TEntidade::Classe<TValidadeDias>(QStringLiteral("TValidadeDias"))
              .Tabela(QStringLiteral("tb_ValidadeDias"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Orcamento"), QStringLiteral("prazoEntregaID"))
              .Campo(QStringLiteral("ID"), &TValidadeDias::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("QtdeDias"), &TValidadeDias::QtdeDias, QStringLiteral("qtdeDias"))
              .Campo(QStringLiteral("Descricao"), &TValidadeDias::Descricao, QStringLiteral("descricaoValidade"))
              .Tamanho(60);
    return d;
}
