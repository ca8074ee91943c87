#pragma once

#include "core/uKVORM.h"

#include <QString>

// An additional contact of a person. Its rows are rewritten on every save of the person; the
// guid, made once when the contact is first added, is what budgets keep to name it.
class TContatoAdicional : public TKVORM
{
public:
    int ID = 0;
    QString Nome;
    QString Email;
    QString DD;
    int TipoTelefoneID = 0;
    int TipoOperadoraID = 0;
    QString Telefone;
    int ProfissaoID = 0; // job title
    int PessoaID = 0;
    QString Guid; // lower case, without braces

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
