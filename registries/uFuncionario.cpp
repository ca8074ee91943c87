/*
 * Maps an employee to tb_Funcionario on top of the natural-person definition that DeclararPapel
 * brings in. The role adds job, pay, dates, parents, spouse and contact fields, and the
 * relationship on funcRespPesID makes persons registered by an employee count as references to
 * that employee. Each Tamanho belongs to the Campo just before it, so a field inserted between the
 * two would take over the limit. Some members and columns differ in name: ObsFuncionario is stored
 * in funcCargoObs and EmailCorporativo in emailCorp.
 */
#include "registries/uFuncionario.h"

KVORM_REGISTRAR_ENTIDADE(TFuncionario)

const TEntidade &TFuncionario::Definicao()
{
    // An employee also stands behind every record saved under its name.
    static const TEntidade d
        = DeclararPapel<TFuncionario, TPessoaFisica>(QStringLiteral("TFuncionario"), QStringLiteral("tb_Funcionario"))
              .Relacionamento(QStringLiteral("tb_Pessoa"), QStringLiteral("funcRespPesID"))
              .Campo(QStringLiteral("ID"), &TFuncionario::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("ProfissaoID"), &TFuncionario::ProfissaoID, QStringLiteral("profissaoID"))
              .Campo(QStringLiteral("Salario"), &TFuncionario::Salario, QStringLiteral("salario"))
              .Campo(QStringLiteral("DataAdmissao"), &TFuncionario::DataAdmissao, QStringLiteral("dataAdmissao"))
              .Campo(QStringLiteral("DataDemissao"), &TFuncionario::DataDemissao, QStringLiteral("dataDemissao"))
              .Campo(QStringLiteral("NomePai"), &TFuncionario::NomePai, QStringLiteral("nomePai"))
              .Tamanho(150)
              .Campo(QStringLiteral("NomeMae"), &TFuncionario::NomeMae, QStringLiteral("nomeMae"))
              .Tamanho(150)
              .Campo(QStringLiteral("NomeConjuge"), &TFuncionario::NomeConjuge, QStringLiteral("nomeConjuge"))
              .Tamanho(150)
              .Campo(QStringLiteral("DDConjuge"), &TFuncionario::DDConjuge, QStringLiteral("ddConjuge"))
              .Campo(QStringLiteral("TelefoneConjuge"), &TFuncionario::TelefoneConjuge,
                     QStringLiteral("telefoneConjuge"))
              .Tamanho(20)
              .Campo(QStringLiteral("TipoTelefoneConjugeID"), &TFuncionario::TipoTelefoneConjugeID,
                     QStringLiteral("tipoTelefoneConjugeID"))
              .Campo(QStringLiteral("OperadoraConjugeID"), &TFuncionario::OperadoraConjugeID,
                     QStringLiteral("operadoraConjugeID"))
              .Campo(QStringLiteral("EmailConjuge"), &TFuncionario::EmailConjuge, QStringLiteral("emailConjuge"))
              .Tamanho(254)
              .Campo(QStringLiteral("ObsFuncionario"), &TFuncionario::ObsFuncionario, QStringLiteral("funcCargoObs"))
              .Campo(QStringLiteral("EmailCorporativo"), &TFuncionario::EmailCorporativo, QStringLiteral("emailCorp"))
              .Tamanho(254);
    // The static is built once, on the first call, and the same object is returned afterwards, so
    // callers may keep the reference.
    return d;
}
