#pragma once

#include "core/uKVORM.h"

// A kind of phone number (commercial, mobile ...).
class TTipoTelefone : public TKVORM
{
public:
    int ID = 0;
    QString Descricao;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
