/*
 * Describes the own company's phone to the ORM: each property is paired with its member and its
 * column, whose names may differ, as DD and ddNumero do.
 */
#include "core/uTelefoneMontadora.h"

KVORM_REGISTRAR_ENTIDADE(TTelefoneMontadora)

const TEntidade &TTelefoneMontadora::Definicao()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const TEntidade d
        = TEntidade::Classe<TTelefoneMontadora>(QStringLiteral("TTelefoneMontadora"))
              .Tabela(QStringLiteral("tb_Telefone_Montadora"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TTelefoneMontadora::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("DD"), &TTelefoneMontadora::DD, QStringLiteral("ddNumero"))
              .Campo(QStringLiteral("Telefone"), &TTelefoneMontadora::Telefone, QStringLiteral("telefone"))
              .Campo(QStringLiteral("TipoTelefoneID"), &TTelefoneMontadora::TipoTelefoneID,
                     QStringLiteral("tipoTelefoneID"))
              .Campo(QStringLiteral("TipoOperadoraID"), &TTelefoneMontadora::TipoOperadoraID,
                     QStringLiteral("tipoOperadoraID"));
    return d;
}
