#pragma once

#include "core/uKVORM.h"

// A delivery deadline of budgets: a number of days and its description.
class TValidadeDias : public TKVORM
{
public:
    int ID = 0;
    int QtdeDias = 0;
    QString Descricao;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
