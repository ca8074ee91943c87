#pragma once

#include "core/uKVORM.h"

// A unit of measure of products. The column tipoSistema ("S": came with the system) is left unmapped.
class TUnidadeMedida : public TKVORM
{
public:
    int ID = 0;
    QString Sigla;
    QString Descricao;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
