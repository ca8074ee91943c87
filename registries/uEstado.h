/*
 * Declares the mapped record of a state, tied to its country by PaisID.
 */
#pragma once

#include "core/uKVORM.h"

// A state of a country.
class TEstado : public TKVORM
{
public:
    int ID = 0;
    int PaisID = 0;
    QString SiglaUF;
    QString NomeEstado;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
