#pragma once

#include "core/uKVORM.h"

#include <QString>

// A scanned document of the own company: the user's file name and the name of the copy kept in
// the scanned-documents folder.
class TDocDigitalizadoMontadora : public TKVORM
{
public:
    int ID = 0;
    QString ArquivoOrigem;
    QString ArquivoAcesso;
    QString Descricao;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
