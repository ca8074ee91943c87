#pragma once

#include "core/uKVORM.h"

// One product (or service) used inside a budget line.
class TOrcamentoDetalheItem : public TKVORM
{
public:
    int ID = 0;
    int OrcamentoDetalheID = 0; // owning line
    int OrcamentoID = 0;
    int ItemID = 0; // tb_Prod_Servico ID
    double Qtde = 0; // per board
    double QtdeTotal = 0; // for the whole line: Qtde times the line's quantity
    int OrdemItem = 0; // position inside the line
    double Preco = 0; // unit price
    double ValorTotal = 0; // QtdeTotal times Preco

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
