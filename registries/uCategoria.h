#pragma once

#include "core/uKVORM.h"

// A product category. The column tipoSistema ("S": came with the system) is left unmapped.
class TCategoria : public TKVORM
{
public:
    int ID = 0;
    QString DescricaoCategoria;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
