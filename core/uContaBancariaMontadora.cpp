/*
 * Maps the own company's bank account class to the table tb_Conta_Bancaria_Montadora, tying its
 * members to column names in one shared definition.
 */
#include "core/uContaBancariaMontadora.h"

KVORM_REGISTRAR_ENTIDADE(TContaBancariaMontadora)

const TEntidade &TContaBancariaMontadora::Definicao()
{
    // Built on the first call and then reused, so the reference stays valid. The two strings of a
    // Campo can differ, as in BancoID and bancoID, so renaming one does not rename the other.
    static const TEntidade d
        = TEntidade::Classe<TContaBancariaMontadora>(QStringLiteral("TContaBancariaMontadora"))
              .Tabela(QStringLiteral("tb_Conta_Bancaria_Montadora"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TContaBancariaMontadora::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("BancoID"), &TContaBancariaMontadora::BancoID, QStringLiteral("bancoID"))
              .Campo(QStringLiteral("Agencia"), &TContaBancariaMontadora::Agencia, QStringLiteral("agencia"))
              .Campo(QStringLiteral("Conta"), &TContaBancariaMontadora::Conta, QStringLiteral("conta"))
              .Campo(QStringLiteral("Titular"), &TContaBancariaMontadora::Titular, QStringLiteral("titular"))
              .Campo(QStringLiteral("CPFCNPJ"), &TContaBancariaMontadora::CPFCNPJ, QStringLiteral("cpfCNPJ"));
    return d;
}
