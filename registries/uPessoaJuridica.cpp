/*
 * Describes a legal person as a tb_Pessoa_Juridica row tied to its tb_Pessoa row through pessoaID.
 * The definition starts from TPessoa's and adds the trade name, the registrations and the Resp
 * columns. The company name is not among them: it is TPessoa's Nome, stored in tb_Pessoa.
 */
#include "registries/uPessoaJuridica.h"

KVORM_REGISTRAR_ENTIDADE(TPessoaJuridica)

const TEntidade &TPessoaJuridica::Definicao()
{
    // Built once, after the base definition it calls for. As in TPessoa, a Tamanho limits the
    // Campo before it: 150 goes with NomeFantasia, 254 with RespEmail. CNPJ, RespDD and RespObs
    // have none, so no length is declared for them here; keep each pair together when adding or
    // moving a column.
    static const TEntidade d
        = TEntidade::Classe<TPessoaJuridica>(QStringLiteral("TPessoaJuridica"), TPessoa::Definicao())
              .Tabela(QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("ID"), QStringLiteral("tb_Pessoa"),
                      QStringLiteral("pessoaID"))
              .Associacao(QStringLiteral("tb_Pessoa"))
              .Campo(QStringLiteral("ID"), &TPessoaJuridica::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("NomeFantasia"), &TPessoaJuridica::NomeFantasia, QStringLiteral("nomeFantasia"),
                     true)
              .Tamanho(150)
              .Campo(QStringLiteral("CNPJ"), &TPessoaJuridica::CNPJ, QStringLiteral("cnpj"))
              .Campo(QStringLiteral("InscricaoMunicipal"), &TPessoaJuridica::InscricaoMunicipal,
                     QStringLiteral("inscricaoMunicipal"))
              .Tamanho(20)
              .Campo(QStringLiteral("InscricaoEstadual"), &TPessoaJuridica::InscricaoEstadual,
                     QStringLiteral("inscricaoEstadual"))
              .Tamanho(20)
              .Campo(QStringLiteral("RespNome"), &TPessoaJuridica::RespNome, QStringLiteral("respNome"))
              .Tamanho(100)
              .Campo(QStringLiteral("RespEmail"), &TPessoaJuridica::RespEmail, QStringLiteral("respEmail"))
              .Tamanho(254)
              .Campo(QStringLiteral("RespCargoID"), &TPessoaJuridica::RespCargoID, QStringLiteral("respCargoID"))
              .Campo(QStringLiteral("RespDD"), &TPessoaJuridica::RespDD, QStringLiteral("respDD"))
              .Campo(QStringLiteral("RespOperadoraID"), &TPessoaJuridica::RespOperadoraID,
                     QStringLiteral("respOperadoraID"))
              .Campo(QStringLiteral("RespTipoTelefoneID"), &TPessoaJuridica::RespTipoTelefoneID,
                     QStringLiteral("respTipoTelefoneID"))
              .Campo(QStringLiteral("RespTelefone"), &TPessoaJuridica::RespTelefone, QStringLiteral("respTelefone"))
              .Tamanho(20)
              .Campo(QStringLiteral("RespObs"), &TPessoaJuridica::RespObs, QStringLiteral("respObs"));
    return d;
}
