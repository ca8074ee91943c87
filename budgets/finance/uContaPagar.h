#pragma once

#include "budgets/finance/uContaFinanceira.h"

// A payable (tb_Contas_Pagar). Its installments and receipts are the TParcelasContas and
// TDocComprovante rows of its key with tipoConta "CP"; TContaDocumento keeps them together.
class TContaPagar : public TContaFinanceira
{
public:
    int BeneficiarioID = 0; // tb_Pessoa; DescricaoID names a description of tipo "D"

    int PessoaID() const override { return BeneficiarioID; }
    void DefinirPessoaID(int ID) override { BeneficiarioID = ID; }

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
