#pragma once

// Products of the catalogue made for a test, with the fields the pickers and the board
// calculations read. Needs the test's database open (PastaTeste); units and categories are the
// shipped rows (unit 1 "UN", categories 1 enclosure, 2 width counts, 4 busbar).
//
//   const int id = NovoProduto("Disjuntor 100A").Codigo("DJ100").Valor(10).Categoria(2).Amperagem(100).Gravar();

#include "registries/uProduto.h"

#include <QString>

class NovoProduto
{
public:
    explicit NovoProduto(const QString &nome);
    NovoProduto &Codigo(const QString &v);
    NovoProduto &Valor(double v);
    NovoProduto &Categoria(int v);
    NovoProduto &Amperagem(int v);
    NovoProduto &Altura(int v);
    NovoProduto &Largura(int v);
    NovoProduto &CalcularMedidas(bool v);
    NovoProduto &Ativo(bool v);
    NovoProduto &Fabricante(int v);
    NovoProduto &Fornecedor(int v);
    NovoProduto &Tags(const QString &v);
    NovoProduto &Unidade(int v);

    int Gravar();

private:
    TProduto p;
};
