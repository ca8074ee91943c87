/*
 * Describes the profession table to the ORM: its key, its name column and the tables that refer to
 * it.
 */
#include "registries/uProfissao.h"

KVORM_REGISTRAR_ENTIDADE(TProfissao)

const TEntidade &TProfissao::Definicao()
{
    // Each Relacionamento names a table and the column in it that holds a profession ID; a
    // profession still named there cannot be deleted. Tamanho applies to NomeProfissao, the field
    // just before it.
    static const TEntidade d
        = TEntidade::Classe<TProfissao>(QStringLiteral("TProfissao"))
              .Tabela(QStringLiteral("tb_Profissao"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Funcionario"), QStringLiteral("profissaoID"))
              .Relacionamento(QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("respCargoID"))
              .Relacionamento(QStringLiteral("tb_ContatoAdicional"), QStringLiteral("profissaoID"))
              .Relacionamento(QStringLiteral("tb_Montadora_Quadro"), QStringLiteral("respCargoID"))
              .Campo(QStringLiteral("ID"), &TProfissao::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("NomeProfissao"), &TProfissao::NomeProfissao, QStringLiteral("nomeProfissao"), true)
              .Tamanho(60);
    return d;
}
