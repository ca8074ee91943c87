#pragma once

#include "core/uKVORM.h"

// A bank, by its clearing code and name.
class TBanco : public TKVORM
{
public:
    int ID = 0;
    QString Codigo;
    QString Nome;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
