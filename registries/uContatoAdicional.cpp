/*
 * Describes the additional contacts table to the ORM, each row tied to its person by pessoaID.
 */
#include "registries/uContatoAdicional.h"

KVORM_REGISTRAR_ENTIDADE(TContatoAdicional)

const TEntidade &TContatoAdicional::Definicao()
{
    // Guid is mapped like the other columns because ID cannot name a contact for long: the rows
    // are rewritten whenever the person is saved. The Guid has to travel through that rewrite
    // unchanged, or a budget that keeps it no longer finds its contact. The area code and the
    // number are separate columns, DD and Telefone, and the length of 20 covers the number alone.
    static const TEntidade d
        = TEntidade::Classe<TContatoAdicional>(QStringLiteral("TContatoAdicional"))
              .Tabela(QStringLiteral("tb_ContatoAdicional"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TContatoAdicional::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Nome"), &TContatoAdicional::Nome, QStringLiteral("nome"))
              .Tamanho(100)
              .Campo(QStringLiteral("Email"), &TContatoAdicional::Email, QStringLiteral("email"))
              .Tamanho(254)
              .Campo(QStringLiteral("DD"), &TContatoAdicional::DD, QStringLiteral("ddNumero"))
              .Campo(QStringLiteral("TipoTelefoneID"), &TContatoAdicional::TipoTelefoneID,
                     QStringLiteral("tipoTelefoneID"))
              .Campo(QStringLiteral("TipoOperadoraID"), &TContatoAdicional::TipoOperadoraID,
                     QStringLiteral("tipoOperadoraID"))
              .Campo(QStringLiteral("Telefone"), &TContatoAdicional::Telefone, QStringLiteral("telefone"))
              .Tamanho(20)
              .Campo(QStringLiteral("ProfissaoID"), &TContatoAdicional::ProfissaoID, QStringLiteral("profissaoID"))
              .Campo(QStringLiteral("PessoaID"), &TContatoAdicional::PessoaID, QStringLiteral("pessoaID"))
              .Campo(QStringLiteral("Guid"), &TContatoAdicional::Guid, QStringLiteral("guid"));
    return d;
}
