#pragma once

#include "registries/uPessoaFisica.h"

// An employee: a natural person with its tb_Funcionario row. ID holds the tb_Pessoa id.
class TFuncionario : public TPessoaFisica
{
public:
    int ID = 0;
    int ProfissaoID = 0; // job title
    double Salario = 0;
    QDate DataAdmissao = DataZero();
    QDate DataDemissao = DataZero();
    QString NomePai;
    QString NomeMae;
    QString NomeConjuge;
    QString DDConjuge;
    QString TelefoneConjuge;
    int TipoTelefoneConjugeID = 0;
    int OperadoraConjugeID = 0;
    QString EmailConjuge;
    QString ObsFuncionario;
    QString EmailCorporativo;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
