/*
 * Describes a natural person as a tb_Pessoa_Fisica row tied to its tb_Pessoa row through pessoaID.
 * The definition starts from TPessoa's, so only the columns of the extra table are listed here.
 */
#include "registries/uPessoaFisica.h"

KVORM_REGISTRAR_ENTIDADE(TPessoaFisica)

const TEntidade &TPessoaFisica::Definicao()
{
    // Calling TPessoa::Definicao() here builds the base definition first if nobody has asked for
    // it yet, so the order in which source files are initialised does not matter. The ID mapped
    // below is the class's own member, which hides TPessoa::ID: one numbers this row, the other
    // the person.
    static const TEntidade d
        = TEntidade::Classe<TPessoaFisica>(QStringLiteral("TPessoaFisica"), TPessoa::Definicao())
              .Tabela(QStringLiteral("tb_Pessoa_Fisica"), QStringLiteral("ID"), QStringLiteral("tb_Pessoa"),
                      QStringLiteral("pessoaID"))
              .Associacao(QStringLiteral("tb_Pessoa"))
              .Campo(QStringLiteral("ID"), &TPessoaFisica::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("DataNascimento"), &TPessoaFisica::DataNascimento, QStringLiteral("dataNascimento"))
              .Campo(QStringLiteral("CPF"), &TPessoaFisica::CPF, QStringLiteral("cpf"))
              .Campo(QStringLiteral("Sexo"), &TPessoaFisica::Sexo, QStringLiteral("sexo"))
              .Campo(QStringLiteral("RG"), &TPessoaFisica::RG, QStringLiteral("rg"))
              .Tamanho(20)
              .Campo(QStringLiteral("SSPID"), &TPessoaFisica::SSPID, QStringLiteral("sspID"))
              .Campo(QStringLiteral("DataExpedicao"), &TPessoaFisica::DataExpedicao, QStringLiteral("dataExpedicao"))
              .Campo(QStringLiteral("NaturalidadeID"), &TPessoaFisica::NaturalidadeID, QStringLiteral("naturalidadeID"))
              .Campo(QStringLiteral("NacionalidadeID"), &TPessoaFisica::NacionalidadeID,
                     QStringLiteral("nacionalidadeID"))
              .Campo(QStringLiteral("EstadoCivilID"), &TPessoaFisica::EstadoCivilID, QStringLiteral("estadoCivilID"));
    return d;
}
