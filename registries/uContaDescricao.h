#pragma once

#include "core/uKVORM.h"

// What a payable (Tipo "D") or a receivable (Tipo "C") is for.
class TContaDescricao : public TKVORM
{
public:
    int ID = 0;
    QString Descricao;
    QString Tipo;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
