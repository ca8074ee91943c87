/*
 * Maps manufacturers, natural and legal persons, to the same tb_Fabricante table. DeclararPapel
 * ties each class to its person base class, and each adds its own ID as the key field. A change to
 * the role's table has to be made in both definitions.
 */
#include "registries/uFabricante.h"

KVORM_REGISTRAR_ENTIDADE(TFabricantePF)
KVORM_REGISTRAR_ENTIDADE(TFabricantePJ)

const TEntidade &TFabricantePF::Definicao()
{
    static const TEntidade d
        = DeclararPapel<TFabricantePF, TPessoaFisica>(QStringLiteral("TFabricantePF"), QStringLiteral("tb_Fabricante"))
              .Campo(QStringLiteral("ID"), &TFabricantePF::ID, QStringLiteral("ID"));
    return d;
}

const TEntidade &TFabricantePJ::Definicao()
{
    static const TEntidade d = DeclararPapel<TFabricantePJ, TPessoaJuridica>(QStringLiteral("TFabricantePJ"),
                                                                             QStringLiteral("tb_Fabricante"))
                                   .Campo(QStringLiteral("ID"), &TFabricantePJ::ID, QStringLiteral("ID"));
    return d;
}
