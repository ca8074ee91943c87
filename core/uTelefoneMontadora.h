#pragma once

#include "core/uKVORM.h"

#include <QString>

// One phone of the own company. The company form rewrites them all on every save.
class TTelefoneMontadora : public TKVORM
{
public:
    int ID = 0;
    QString DD; // "11" to "99", or "--"
    QString Telefone;
    int TipoTelefoneID = 0;
    int TipoOperadoraID = 0;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
