/*
 * Describes how a country is stored in tb_Pais and names the states as the rows that refer to it.
 */
#include "registries/uPais.h"

KVORM_REGISTRAR_ENTIDADE(TPais)

const TEntidade &TPais::Definicao()
{
    // Built on the first call and shared afterwards, so callers hold a reference, never a copy.
    static const TEntidade d = TEntidade::Classe<TPais>(QStringLiteral("TPais"))
                                   .Tabela(QStringLiteral("tb_Pais"), QStringLiteral("ID"))
                                   .Relacionamento(QStringLiteral("tb_Estado"), QStringLiteral("paisID"))
                                   .Campo(QStringLiteral("ID"), &TPais::ID, QStringLiteral("ID"))
                                   .Campo(QStringLiteral("Nome"), &TPais::Nome, QStringLiteral("nomePais"), true)
                                   .Tamanho(60);
    return d;
}
