#pragma once

#include "registries/uPessoaFisica.h"
#include "registries/uPessoaJuridica.h"

// A client, natural or legal person, with its tb_Cliente row. ID holds the tb_Pessoa id.
class TClientePF : public TPessoaFisica
{
public:
    int ID = 0;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};

class TClientePJ : public TPessoaJuridica
{
public:
    int ID = 0;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
