#pragma once

#include "registries/uPessoaFisica.h"
#include "registries/uPessoaJuridica.h"

// A manufacturer, natural or legal person, with its tb_Fabricante row. ID holds the tb_Pessoa id.
class TFabricantePF : public TPessoaFisica
{
public:
    int ID = 0;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};

class TFabricantePJ : public TPessoaJuridica
{
public:
    int ID = 0;
    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();
};
