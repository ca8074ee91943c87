#pragma once

#include "budgets/uListaCodec.h"

#include <QList>
#include <QString>
#include <QVector>

// One product of a board, per board.
struct TItemQuadro
{
    int ProdutoID = 0;
    double Qtde = 0; // in one board; may be fractional
    QString Sigla;
    QString Texto; // product text as the list shows it
    double Preco = 0; // unit price
    QString Nome;
    QString Img; // picture base name
    // Known once a saved board is loaded.
    int Altura = 0, Largura = 0, Profundidade = 0, CategoriaID = 0, Amperagem = 0;
};

// The whole-board figures of a product: the quantity for every board and its value.
double QtdeTotalItem(double Qtde, int QtdeQuadros);
double ValorTotalItem(double Qtde, int QtdeQuadros, double Preco);

struct TTotaisQuadro
{
    double Custo = 0; // sum of the products' total values
    double Venda = 0; // cost plus the factor (percent), unrounded
};
TTotaisQuadro CalcularTotaisQuadro(const QVector<TItemQuadro> &Itens, int QtdeQuadros, double Fator);

// A board or panel line of a budget with its products and circuits, independent of any window.
class TQuadro
{
public:
    int ID = 0; // tb_Orcamento_Itens_Descricao ID; 0 until first saved
    int OrcamentoID = 0;
    int OrdemItem = 0;
    QString Nome;
    QString Folha;
    int Qtde = 1; // number of identical boards
    double Fator = 0; // percent
    QString Observacao;
    QVector<TItemQuadro> Itens;
    QList<TCircuito> Circuitos;
    // The stored circuit text when it did not decode whole (empty when it did): written back as
    // stored until the circuits are replaced (cleared by whoever changes them).
    QString CircuitosGuardados;

    TTotaisQuadro Totais() const { return CalcularTotaisQuadro(Itens, Qtde, Fator); }
    // The index of the product in the list, -1 when absent.
    int IndiceProduto(int ProdutoID) const;

    // Loads the line and its products in two statements. False with the cause when the line
    // does not exist or the database failed.
    bool Carregar(int QDID, QString &Erro);
    // Empty when every figure is a finite number within the budget's bounds; else why not.
    QString Validar() const;
    // Writes the line and replaces its product rows in one transaction; a new board (ID 0) gets
    // its ID only when everything was written. False with the cause (logged); nothing changed then,
    // also when the line was deleted meanwhile (at another station) or a figure is not valid.
    bool Gravar(QString &Erro);
};
