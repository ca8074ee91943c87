/*
 * Describes the bank account table to the ORM, linking an account to its bank and its owner by
 * key.
 */
#include "registries/uContaBancaria.h"

KVORM_REGISTRAR_ENTIDADE(TContaBancaria)

const TEntidade &TContaBancaria::Definicao()
{
    // The lengths count characters as stored, separators included. A formatted CPF takes 11 digits
    // and 3 separators, 14 in all, and so fits the 18 set for CPFCNPJ. Titular is a text of its
    // own, separate from the person PessoaID names.
    static const TEntidade d
        = TEntidade::Classe<TContaBancaria>(QStringLiteral("TContaBancaria"))
              .Tabela(QStringLiteral("tb_Conta_Bancaria"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TContaBancaria::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("BancoID"), &TContaBancaria::BancoID, QStringLiteral("bancoID"))
              .Campo(QStringLiteral("PessoaID"), &TContaBancaria::PessoaID, QStringLiteral("pessoaID"))
              .Campo(QStringLiteral("Agencia"), &TContaBancaria::Agencia, QStringLiteral("agencia"))
              .Tamanho(10)
              .Campo(QStringLiteral("Conta"), &TContaBancaria::Conta, QStringLiteral("conta"))
              .Tamanho(20)
              .Campo(QStringLiteral("Titular"), &TContaBancaria::Titular, QStringLiteral("titular"))
              .Tamanho(150)
              .Campo(QStringLiteral("CPFCNPJ"), &TContaBancaria::CPFCNPJ, QStringLiteral("cpfCNPJ"))
              // A formatted CNPJ: 14 characters and 4 separators.
              .Tamanho(18);
    return d;
}
