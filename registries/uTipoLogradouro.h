#pragma once

#include <QString>

// Street types (tb_TipoLogradouro): rows that come with the database, only read.
class TTipoLogradouro
{
public:
    int ID = 0;
    QString Descricao;

    // The type written so, ignoring case and accents ("Praca" finds "PRAÇA"); -1 when none.
    static int LocalizarID(const QString &descricao);
};
