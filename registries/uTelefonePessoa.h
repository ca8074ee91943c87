#pragma once

#include "core/uKVORM.h"

#include <QString>

// One phone of a person. The person form rewrites all of a person's phones on every save.
class TTelefonePessoa : public TKVORM
{
public:
    int ID = 0;
    int PessoaID = 0;
    QString DD; // "11" to "99", or "--"
    QString Telefone;
    int TipoTelefoneID = 0;
    int TipoOperadoraID = 0;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
