/*
 * Describes the bank table to the ORM, together with the two account tables that point at it.
 */
#include "registries/uBanco.h"

KVORM_REGISTRAR_ENTIDADE(TBanco)

const TEntidade &TBanco::Definicao()
{
    // Both account tables, those of persons and those of Montadora, refer to a bank through
    // bancoID. Each Tamanho belongs to the Campo just before it.
    static const TEntidade d
        = TEntidade::Classe<TBanco>(QStringLiteral("TBanco"))
              .Tabela(QStringLiteral("tb_Banco"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Conta_Bancaria"), QStringLiteral("bancoID"))
              .Relacionamento(QStringLiteral("tb_Conta_Bancaria_Montadora"), QStringLiteral("bancoID"))
              .Campo(QStringLiteral("ID"), &TBanco::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Codigo"), &TBanco::Codigo, QStringLiteral("codigoBanco"))
              .Tamanho(10)
              .Campo(QStringLiteral("Nome"), &TBanco::Nome, QStringLiteral("nomeBanco"))
              .Tamanho(100);
    return d;
}
