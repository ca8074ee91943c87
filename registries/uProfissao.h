#pragma once

#include "core/uKVORM.h"

// A profession or job title of employees, company contacts and extra contacts.
class TProfissao : public TKVORM
{
public:
    int ID = 0;
    QString NomeProfissao;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
