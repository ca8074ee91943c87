/*
 * Describes the city table to the ORM, with the neighbourhoods and addresses that hang on a city.
 */
#include "registries/uCidade.h"

KVORM_REGISTRAR_ENTIDADE(TCidade)

const TEntidade &TCidade::Definicao()
{
    // Both dependent tables refer to a city through cidadeID, while the city itself points upward
    // through estadoID. EstadoID stays 0 until a state is set.
    static const TEntidade d
        = TEntidade::Classe<TCidade>(QStringLiteral("TCidade"))
              .Tabela(QStringLiteral("tb_Cidade"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Bairro"), QStringLiteral("cidadeID"))
              .Relacionamento(QStringLiteral("tb_Endereco"), QStringLiteral("cidadeID"))
              .Campo(QStringLiteral("ID"), &TCidade::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("NomeCidade"), &TCidade::NomeCidade, QStringLiteral("nomeCidade"), true)
              // The longest Brazilian municipality name has 32 characters.
              .Tamanho(60)
              .Campo(QStringLiteral("EstadoID"), &TCidade::EstadoID, QStringLiteral("estadoID"));
    return d;
}
