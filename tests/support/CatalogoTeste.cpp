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
