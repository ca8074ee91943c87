#pragma once

// Products of the catalogue made for a test, with the fields the pickers and the board
// calculations read. Needs the test's database open (PastaTeste); units and categories are the
// shipped rows (unit 1 "UN", categories 1 enclosure, 2 width counts, 4 busbar).
//
//   const int id = NovoProduto("Disjuntor 100A").Codigo("DJ100").Valor(10).Categoria(2).Amperagem(100).Gravar();

#include "registries/uProduto.h"

#include <QList>
#include <QString>
#include <QVector>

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

// A catalogue that tries the edges of the name-or-tags search: LIKE's "%" and "_", quotes and a
// backslash in names, a text in the tags alone, tags with letters beyond ASCII (as an import
// stores them), a product renamed after it was made, one deleted, an inactive one and a
// service, besides products of the manufacturer "Siemens Ltda".
void GravarCatalogoBusca();

// A name-or-tags search text tried on that catalogue: the products (inactive ones too) that
// today's plain LIKE finds, and whether the text is long enough for the trigram index.
struct TTextoBusca
{
    const char *Caso;
    QString Texto;
    int Produtos;
    bool Indice;
};
const QList<TTextoBusca> &TextosBusca();

// The products, newest first, that a name-or-tags search of the text finds by the plain LIKE
// over the accent-free name and the tags ("name=maker" too), read straight from the table:
// what the search must answer, with or without the index. The active ones alone when asked.
QVector<int> ProdutosPorLike(const QString &texto, bool soAtivos);
