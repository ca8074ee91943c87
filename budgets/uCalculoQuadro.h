#pragma once

#include "core/uClausulaSQL.h"

#include <QString>
#include <QVector>

// Categories of tb_Categoria the sizing aids rely on.
inline constexpr int CategoriaQuadro = 1; // enclosure; its height is the board's
inline constexpr int CategoriaLargura = 2; // components whose width counts for the enclosure
inline constexpr int CategoriaBarramento = 4; // copper busbar; its amperage is the rated current

// What the sizing aids read of one product of a board's list.
struct TProdutoCalculo
{
    int CategoriaID = 0;
    int Amperagem = 0;
    bool CalcularMedidas = false;
    int Altura = 0; // mm
    int Largura = 0; // mm
    double Qtde = 0; // in one board
};

// The products a calculation suggests: active products of a condition, in an order.
struct TSugestaoProdutos
{
    TClausulaSQL Condicao;
    QString Ordem;
};

enum TModoBarramento { mbBifasico = 0, mbTrifasico = 1 };

struct TResultadoBarramento
{
    double Metros = 0;
    int Amperagem = 0; // the highest of the list
    QString Texto; // "Resultado: 1,60 MT de barramento de cobre, ..."
    TSugestaoProdutos Sugestao; // busbars rated at least that, lowest first
};

struct TResultadoTamanho
{
    int Tamanho = 0; // mm
    QString Texto; // "Resultado: Tamanho aproximado de 530mm"
    TSugestaoProdutos Sugestao; // enclosures at least that tall, smallest first
};

// The main busbar: the enclosure's height (the last enclosure of the list) twice in two-phase
// mode, three times in three-phase mode, in metres; the list's highest amperage.
TResultadoBarramento CalcularBarramentoPrincipal(const QVector<TProdutoCalculo> &Produtos, TModoBarramento Modo);
// The enclosure: half the summed heights (widths for category 2) of the products that count,
// each times its whole quantity, plus 250 mm; 0 for an empty list.
TResultadoTamanho CalcularTamanhoQuadro(const QVector<TProdutoCalculo> &Produtos);

bool ExisteCategoria(const QVector<TProdutoCalculo> &Produtos, int CategoriaID);
