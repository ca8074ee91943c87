#pragma once

#include "core/uKVORM.h"

// A country of addresses. The column tipoSistema ("S": came with the system) is left unmapped.
class TPais : public TKVORM
{
public:
    int ID = 0;
    QString Nome;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
