#pragma once

#include "core/uKVORM.h"

#include <QString>

// A bank account of a person; the holder's document is kept formatted (FormatarCPFCNPJ).
class TContaBancaria : public TKVORM
{
public:
    int ID = 0;
    int BancoID = 0;
    int PessoaID = 0;
    QString Agencia;
    QString Conta;
    QString Titular;
    QString CPFCNPJ;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
