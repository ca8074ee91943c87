/*
 * Maps the own company's scanned documents to the table tb_DocDigitalizado_Montadora through one
 * definition shared by all objects of the class.
 */
#include "core/uDocDigitalizadoMontadora.h"

KVORM_REGISTRAR_ENTIDADE(TDocDigitalizadoMontadora)

const TEntidade &TDocDigitalizadoMontadora::Definicao()
{
    // Being static inside the function, it exists by the time anyone asks for it, whatever the
    // start-up order. Member and column names differ here: ArquivoOrigem is stored as nomeOrigem,
    // Descricao as descricaoDocumento.
    static const TEntidade d = TEntidade::Classe<TDocDigitalizadoMontadora>(QStringLiteral("TDocDigitalizadoMontadora"))
                                   .Tabela(QStringLiteral("tb_DocDigitalizado_Montadora"), QStringLiteral("ID"))
                                   .Campo(QStringLiteral("ID"), &TDocDigitalizadoMontadora::ID, QStringLiteral("ID"))
                                   .Campo(QStringLiteral("ArquivoOrigem"), &TDocDigitalizadoMontadora::ArquivoOrigem,
                                          QStringLiteral("nomeOrigem"))
                                   .Campo(QStringLiteral("ArquivoAcesso"), &TDocDigitalizadoMontadora::ArquivoAcesso,
                                          QStringLiteral("nomeAcesso"))
                                   .Campo(QStringLiteral("Descricao"), &TDocDigitalizadoMontadora::Descricao,
                                          QStringLiteral("descricaoDocumento"));
    return d;
}
