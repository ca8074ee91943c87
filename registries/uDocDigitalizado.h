#pragma once

#include "core/uKVORM.h"

#include <QString>

// A scanned document of a person: the user's file name and the name of the copy kept in the
// scanned-documents folder ("DocDigital_" + GUID + extension).
class TDocDigitalizado : public TKVORM
{
public:
    int ID = 0;
    int PessoaID = 0;
    QString ArquivoOrigem;
    QString ArquivoAcesso;
    QString Descricao;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
