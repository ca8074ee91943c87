#pragma once

#include "core/uKVORM.h"

// A payment condition of budgets.
class TFormaPagamento : public TKVORM
{
public:
    int ID = 0;
    QString Descricao;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
