/*
 * Describes how a nationality is stored in tb_Nacionalidade, and names the natural persons' column
 * that refers to it.
 */
#include "registries/uNacionalidade.h"

KVORM_REGISTRAR_ENTIDADE(TNacionalidade)

const TEntidade &TNacionalidade::Definicao()
{
    // Built on the first call; later calls return this same object.
    static const TEntidade d
        = TEntidade::Classe<TNacionalidade>(QStringLiteral("TNacionalidade"))
              .Tabela(QStringLiteral("tb_Nacionalidade"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Pessoa_Fisica"), QStringLiteral("nacionalidadeID"))
              .Campo(QStringLiteral("ID"), &TNacionalidade::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Nacionalidade"), &TNacionalidade::Nacionalidade,
                     QStringLiteral("descricaoNacionalidade"))
              .Tamanho(40);
    return d;
}
