/*
 * Declares the two kinds of client to the ORM, each on top of its own person class.
 */
#include "registries/uCliente.h"

KVORM_REGISTRAR_ENTIDADE(TClientePF)
KVORM_REGISTRAR_ENTIDADE(TClientePJ)

const TEntidade &TClientePF::Definicao()
{
    // Both kinds name tb_Cliente as their role table, so a change to its columns concerns both
    // definitions.
    static const TEntidade d
        = DeclararPapel<TClientePF, TPessoaFisica>(QStringLiteral("TClientePF"), QStringLiteral("tb_Cliente"))
              .Campo(QStringLiteral("ID"), &TClientePF::ID, QStringLiteral("ID"));
    return d;
}

const TEntidade &TClientePJ::Definicao()
{
    static const TEntidade d
        = DeclararPapel<TClientePJ, TPessoaJuridica>(QStringLiteral("TClientePJ"), QStringLiteral("tb_Cliente"))
              .Campo(QStringLiteral("ID"), &TClientePJ::ID, QStringLiteral("ID"));
    return d;
}
