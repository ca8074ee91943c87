/*
 * Gives phone operators an ID that phones and other records refer to.
 */
#pragma once

#include "core/uKVORM.h"

// A phone operator.
class TOperadoraTelefonia : public TKVORM
{
public:
    int ID = 0;
    QString NomeOperadora;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
