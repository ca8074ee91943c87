#include "registries/uPessoaJuridica.h"

KVORM_REGISTRAR_ENTIDADE(TPessoaJuridica)

const TEntidade &TPessoaJuridica::Definicao()
{
    static const TEntidade d
        = TEntidade::Classe<TPessoaJuridica>(QStringLiteral("TPessoaJuridica"), TPessoa::Definicao())
              .Tabela(QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("ID"), QStringLiteral("tb_Pessoa"),
                      QStringLiteral("pessoaID"))
              .Associacao(QStringLiteral("tb_Pessoa"))
              .Campo(QStringLiteral("ID"), &TPessoaJuridica::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("NomeFantasia"), &TPessoaJuridica::NomeFantasia, QStringLiteral("nomeFantasia"),
                     true)
              .Campo(QStringLiteral("CNPJ"), &TPessoaJuridica::CNPJ, QStringLiteral("cnpj"))
              .Campo(QStringLiteral("InscricaoMunicipal"), &TPessoaJuridica::InscricaoMunicipal,
                     QStringLiteral("inscricaoMunicipal"))
              .Campo(QStringLiteral("InscricaoEstadual"), &TPessoaJuridica::InscricaoEstadual,
                     QStringLiteral("inscricaoEstadual"))
              .Campo(QStringLiteral("RespNome"), &TPessoaJuridica::RespNome, QStringLiteral("respNome"))
              .Campo(QStringLiteral("RespEmail"), &TPessoaJuridica::RespEmail, QStringLiteral("respEmail"))
              .Campo(QStringLiteral("RespCargoID"), &TPessoaJuridica::RespCargoID, QStringLiteral("respCargoID"))
              .Campo(QStringLiteral("RespDD"), &TPessoaJuridica::RespDD, QStringLiteral("respDD"))
              .Campo(QStringLiteral("RespOperadoraID"), &TPessoaJuridica::RespOperadoraID,
                     QStringLiteral("respOperadoraID"))
              .Campo(QStringLiteral("RespTipoTelefoneID"), &TPessoaJuridica::RespTipoTelefoneID,
                     QStringLiteral("respTipoTelefoneID"))
              .Campo(QStringLiteral("RespTelefone"), &TPessoaJuridica::RespTelefone, QStringLiteral("respTelefone"))
              .Campo(QStringLiteral("RespObs"), &TPessoaJuridica::RespObs, QStringLiteral("respObs"));
    return d;
}
