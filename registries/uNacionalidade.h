#pragma once

#include "core/uKVORM.h"

// A nationality of natural persons.
class TNacionalidade : public TKVORM
{
public:
    int ID = 0;
    QString Nacionalidade;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
