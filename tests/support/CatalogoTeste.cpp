#include "tests/support/CatalogoTeste.h"

#include <QtGlobal>

NovoProduto::NovoProduto(const QString &nome)
{
    p.Descricao = nome;
    p.CategoriaID = 8;
    p.UnidadeMedidaID = 1;
    p.FabricanteID = -1;
    p.FornecedorID = -1;
    p.CalcularMedidas = false;
}

int NovoProduto::Gravar()
{
    if (!p.Salvar())
        qFatal("produto de teste não gravado");
    return p.ID;
}

NovoProduto &NovoProduto::Valor(double v)
{
    p.Valor = v;
    return *this;
}

NovoProduto &NovoProduto::Categoria(int v)
{
    p.CategoriaID = v;
    return *this;
}

NovoProduto &NovoProduto::Amperagem(int v)
{
    p.Amperagem = v;
    return *this;
}

NovoProduto &NovoProduto::Altura(int v)
{
    p.TamanhoAltura = v;
    return *this;
}

NovoProduto &NovoProduto::Largura(int v)
{
    p.TamanhoLargura = v;
    return *this;
}

NovoProduto &NovoProduto::CalcularMedidas(bool v)
{
    p.CalcularMedidas = v;
    return *this;
}

NovoProduto &NovoProduto::Ativo(bool v)
{
    p.Ativo = v;
    return *this;
}

NovoProduto &NovoProduto::Fabricante(int v)
{
    p.FabricanteID = v;
    return *this;
}

NovoProduto &NovoProduto::Fornecedor(int v)
{
    p.FornecedorID = v;
    return *this;
}

NovoProduto &NovoProduto::Unidade(int v)
{
    p.UnidadeMedidaID = v;
    return *this;
}

NovoProduto &NovoProduto::Codigo(const QString &v)
{
    p.Codigo = v;
    return *this;
}

NovoProduto &NovoProduto::Tags(const QString &v)
{
    p.Tags = v;
    return *this;
}
