#pragma once

#include "core/uClausulaSQL.h"
#include "registries/uProduto.h"

#include <QString>
#include <QVector>

// One active product as the pickers list it.
struct TProdutoEncontrado
{
    int ID = 0;
    QString Codigo;
    QString Sigla; // unit abbreviation
    QString Nome;
    QString Fabricante; // empty when none
    QString Fornecedor;
    double Valor = 0;
    QString Img; // picture base name
    int CategoriaID = 0;

    // The name, then " FABRICANTE: ..." and " FORNECEDOR: ..." on lines of their own when present.
    QString TextoProduto() const;
};

// A product carried from a picker grid to a board's list.
struct TInfoProduto
{
    QString Codigo;
    QString Sigla;
    QString Descricao; // "CÓDIGO: code", a line break and " " before the product text; the text alone without code
    double Valor = 0;
    int ProdutoID = 0;
    int CategoriaID = 0;
    QString Img;
    QString Nome;

    static TInfoProduto De(const TProdutoEncontrado &Produto);
    // The description of a product text with its code in front (none without a code).
    static QString DescricaoComCodigo(const QString &Codigo, const QString &TextoProduto);
};

// The active products (of kind "P") that match a condition, ordered and paged as asked. Every
// value of the condition is bound. Engine errors reach the caller (DatabaseError).
QVector<TProdutoEncontrado> ConsultarProdutos(const TClausulaSQL &Condicao, const QString &Ordem, int Limite = -1,
                                              int Deslocamento = 0);
// How many active products match the condition, over the same joins as ConsultarProdutos.
int ContarProdutos(const TClausulaSQL &Condicao);

// The paged product search of the pickers and the board editor: a typed text, a search kind and
// a page of 50 rows, newest first. Inactive products never appear.
class TBuscaProdutos
{
public:
    static constexpr int RegistrosPorPagina = 50;

    TBuscaProdutos(const QString &Texto, TTipoBuscaProd Tipo)
        : FTexto(Texto)
        , FTipo(Tipo)
    {
    }

    // The condition of the text and kind. In the name kind a text "name=maker" matches the name
    // (or tags) and the manufacturer at once.
    TClausulaSQL Condicao() const;
    QVector<TProdutoEncontrado> Pagina(int Pagina) const;
    int QtdeRegistros() const { return ContarProdutos(Condicao()); }
    // At least 1, so the page spinner always has a page.
    int QtdePaginas() const;

private:
    QString FTexto;
    TTipoBuscaProd FTipo;
};
