#pragma once

#include "core/uKVORM.h"

// A neighbourhood of a city (tb_Bairro). Never deleted by the program.
class TBairro : public TKVORM
{
public:
    int ID = 0;
    QString NomeBairro;
    int CidadeID = 0;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // The neighbourhood of that city named exactly so; -1 when none.
    static int LocalizarID(int cidadeID, const QString &nome);
};
