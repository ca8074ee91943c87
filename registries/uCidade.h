#pragma once

#include "core/uKVORM.h"

// A city of a state.
class TCidade : public TKVORM
{
public:
    int ID = 0;
    QString NomeCidade;
    int EstadoID = 0;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
