/*
 * Describes the scanned documents table to the ORM; a row holds file names and a description, not
 * the file's content.
 */
#include "registries/uDocDigitalizado.h"

KVORM_REGISTRAR_ENTIDADE(TDocDigitalizado)

const TEntidade &TDocDigitalizado::Definicao()
{
    // ArquivoOrigem goes to nomeOrigem and ArquivoAcesso to nomeAcesso. Swapping them would lose
    // the copy, since the second names the file in the documents folder.
    static const TEntidade d
        = TEntidade::Classe<TDocDigitalizado>(QStringLiteral("TDocDigitalizado"))
              .Tabela(QStringLiteral("tb_DocDigitalizado"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TDocDigitalizado::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("PessoaID"), &TDocDigitalizado::PessoaID, QStringLiteral("pessoaID"))
              .Campo(QStringLiteral("ArquivoOrigem"), &TDocDigitalizado::ArquivoOrigem, QStringLiteral("nomeOrigem"))
              .Campo(QStringLiteral("ArquivoAcesso"), &TDocDigitalizado::ArquivoAcesso, QStringLiteral("nomeAcesso"))
              .Campo(QStringLiteral("Descricao"), &TDocDigitalizado::Descricao, QStringLiteral("descricaoDocumento"))
              .Tamanho(150);
    return d;
}
