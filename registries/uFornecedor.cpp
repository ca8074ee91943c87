/*
 * Maps suppliers, natural and legal persons, to the shared tb_Fornecedor table, each through
 * DeclararPapel and its person base class. Both definitions also name the phone and bank account
 * tables as dependants to delete along with the supplier. The two lists are written separately, so
 * a new dependant table must be added to both.
 */
#include "registries/uFornecedor.h"

KVORM_REGISTRAR_ENTIDADE(TFornecedorPF)
KVORM_REGISTRAR_ENTIDADE(TFornecedorPJ)

const TEntidade &TFornecedorPF::Definicao()
{
    static const TEntidade d
        = DeclararPapel<TFornecedorPF, TPessoaFisica>(QStringLiteral("TFornecedorPF"), QStringLiteral("tb_Fornecedor"))
              .DeletarFK(QStringLiteral("tb_Telefone_Pessoa"))
              .DeletarFK(QStringLiteral("tb_Conta_Bancaria"))
              .Campo(QStringLiteral("ID"), &TFornecedorPF::ID, QStringLiteral("ID"));
    return d;
}

const TEntidade &TFornecedorPJ::Definicao()
{
    static const TEntidade d = DeclararPapel<TFornecedorPJ, TPessoaJuridica>(QStringLiteral("TFornecedorPJ"),
                                                                             QStringLiteral("tb_Fornecedor"))
                                   .DeletarFK(QStringLiteral("tb_Telefone_Pessoa"))
                                   .DeletarFK(QStringLiteral("tb_Conta_Bancaria"))
                                   .Campo(QStringLiteral("ID"), &TFornecedorPJ::ID, QStringLiteral("ID"));
    return d;
}
