#pragma once

#include "registries/uPessoaFisica.h"
#include "registries/uPessoaJuridica.h"

// A supplier, natural or legal person, with its tb_Fornecedor row; its phones and bank accounts go with it. ID holds
// the tb_Pessoa id.
class TFornecedorPF : public TPessoaFisica
{
public:
    int ID = 0;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};

class TFornecedorPJ : public TPessoaJuridica
{
public:
    int ID = 0;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
