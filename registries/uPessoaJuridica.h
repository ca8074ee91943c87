#pragma once

#include "registries/uPessoa.h"

// A legal person: the tb_Pessoa row (Nome is the company name) and its tb_Pessoa_Juridica row.
class TPessoaJuridica : public TPessoa
{
public:
    TPessoaJuridica() { TipoPessoa = QStringLiteral("PJ"); }

    int ID = 0;
    QString NomeFantasia;
    QString CNPJ; // digits only, as typed
    QString InscricaoMunicipal;
    QString InscricaoEstadual;
    // The company's contact person.
    QString RespNome;
    QString RespEmail;
    int RespCargoID = 0;
    QString RespDD;
    int RespOperadoraID = 0;
    int RespTipoTelefoneID = 0;
    QString RespTelefone;
    QString RespObs;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
