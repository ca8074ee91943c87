#pragma once

#include "core/uKVORM.h"

#include <QString>

// A drawing or document attached to a budget; the file lives in the project folder.
class TProjetoDesenho : public TKVORM
{
public:
    int ID = 0;
    int OrcamentoID = 0;
    QString ArquivoOrigem; // the chosen file's name, without folder
    QString ArquivoAcesso; // stored name: "Projeto_" + GUID + the chosen file's extension
    QString Descricao;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
