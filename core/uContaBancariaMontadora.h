#pragma once

#include "core/uKVORM.h"

#include <QString>

// A bank account of the own company; the holder's document is kept as the form shows it.
class TContaBancariaMontadora : public TKVORM
{
public:
    int ID = 0;
    int BancoID = 0;
    QString Agencia;
    QString Conta;
    QString Titular;
    QString CPFCNPJ;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
