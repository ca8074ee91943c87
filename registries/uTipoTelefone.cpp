/*
 * Describes the phone type table to the ORM, with the tables whose rows keep a type from being
 * deleted.
 */
#include "registries/uTipoTelefone.h"

KVORM_REGISTRAR_ENTIDADE(TTipoTelefone)

const TEntidade &TTipoTelefone::Definicao()
{
    // Each Relacionamento pairs a table with its column that holds the type's ID. Those columns
    // differ in name: phone rows use tipoTelefoneID, contact persons respTipoTelefoneID.
    static const TEntidade d
        = TEntidade::Classe<TTipoTelefone>(QStringLiteral("TTipoTelefone"))
              .Tabela(QStringLiteral("tb_Tipo_Telefone"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Telefone_Pessoa"), QStringLiteral("tipoTelefoneID"))
              .Relacionamento(QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("respTipoTelefoneID"))
              .Relacionamento(QStringLiteral("tb_Telefone_Montadora"), QStringLiteral("tipoTelefoneID"))
              .Relacionamento(QStringLiteral("tb_Montadora_Quadro"), QStringLiteral("respTipoTelefoneID"))
              .Campo(QStringLiteral("ID"), &TTipoTelefone::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Descricao"), &TTipoTelefone::Descricao, QStringLiteral("descricaoTipo"))
              .Tamanho(40);
    return d;
}
