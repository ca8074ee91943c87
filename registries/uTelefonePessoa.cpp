/*
 * Maps one phone row of a person; TSatelitesPessoa deletes and inserts these rows as a set.
 */
#include "registries/uTelefonePessoa.h"

KVORM_REGISTRAR_ENTIDADE(TTelefonePessoa)

const TEntidade &TTelefonePessoa::Definicao()
{
    // Substituir deletes by the column pessoaID and fills the members through
    // TTelefoneItem::CopiarPara, so renaming either breaks the saving of phones. Tamanho belongs
    // to Telefone, the field before it.
    static const TEntidade d
        = TEntidade::Classe<TTelefonePessoa>(QStringLiteral("TTelefonePessoa"))
              .Tabela(QStringLiteral("tb_Telefone_Pessoa"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TTelefonePessoa::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("PessoaID"), &TTelefonePessoa::PessoaID, QStringLiteral("pessoaID"))
              .Campo(QStringLiteral("DD"), &TTelefonePessoa::DD, QStringLiteral("ddNumero"))
              .Campo(QStringLiteral("Telefone"), &TTelefonePessoa::Telefone, QStringLiteral("telefone"))
              .Tamanho(20)
              .Campo(QStringLiteral("TipoTelefoneID"), &TTelefonePessoa::TipoTelefoneID,
                     QStringLiteral("tipoTelefoneID"))
              .Campo(QStringLiteral("TipoOperadoraID"), &TTelefonePessoa::TipoOperadoraID,
                     QStringLiteral("tipoOperadoraID"));
    return d;
}
