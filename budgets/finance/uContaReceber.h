#pragma once

#include "budgets/finance/uContaFinanceira.h"

// A receivable (tb_Contas_Receber): the payable's fields with the payer in the beneficiary's
// place. Its installments and receipts carry tipoConta "CR".
class TContaReceber : public TContaFinanceira
{
public:
    int PagadorID = 0; // tb_Pessoa; DescricaoID names a description of tipo "C"

    int PessoaID() const override { return PagadorID; }
    void DefinirPessoaID(int ID) override { PagadorID = ID; }

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
