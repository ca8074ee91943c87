#pragma once

#include "core/uKVORM.h"

#include <QString>

// A service: a tb_Prod_Servico row of tipoItem "S"; the product columns stay empty.
class TServico : public TKVORM
{
public:
    int ID = 0;
    bool Ativo = false;
    QString Descricao; // nomeItem, with its accent-free twin
    QString Codigo;
    QString TipoItem = QStringLiteral("S");
    double Valor = 0;
    QString Observacao;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
