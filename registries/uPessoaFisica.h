#pragma once

#include "registries/uPessoa.h"

// A natural person: the tb_Pessoa row and its tb_Pessoa_Fisica row.
class TPessoaFisica : public TPessoa
{
public:
    TPessoaFisica() { TipoPessoa = QStringLiteral("PF"); }

    int ID = 0;
    QDate DataNascimento = DataZero();
    QString CPF; // digits only, as typed
    QString Sexo; // "M" or "F"
    QString RG;
    int SSPID = 0; // issuing state
    QDate DataExpedicao = DataZero();
    int NaturalidadeID = 0; // birthplace (city)
    int NacionalidadeID = 0;
    int EstadoCivilID = 0;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
