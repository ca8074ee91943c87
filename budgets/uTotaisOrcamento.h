#pragma once

#include "budgets/uListaCodec.h"

#include <QList>
#include <QString>

class TOrcamentoItem;
class TOrcamentoDocumento;

// The budget's figures as the editor, the reports and the documents show them.
struct TTotaisOrcamento
{
    double ValorCusto = 0; // cost of every line
    double ValorTotal = 0; // subtotal: the lines' sale values
    double Desconto = 0; // percent applied, 0 to 100
    double ValorDesconto = 0;
    double ValorTotalVenda = 0; // subtotal less the discount: the budget's value
    double ValorImposto = 0; // tax on the sale total
    QList<TCustoAdicional> CustosAdicionais; // a row with a percent follows the sale total
    double ValorTotalAdicional = 0;
    double ValorSaldoTotal = 0; // what is left after cost, tax, additional costs and discount
    double MargemLucro = 0; // percent of the balance over the sale total (over the cost when not positive)
};

// The cost a line adds to the budget: a board's cost is already the whole line's; a service's or
// loose product's is per unit.
double CustoLinha(const TOrcamentoItem &Linha);
// Unit sale price shown for a line: the sale value over the quantity, rounded (0 without quantity).
double ValorUnitarioLinha(const TOrcamentoItem &Linha);

// The figures from the lines' cost and sale sums, the discount and tax percents and the
// additional costs. The discount is held between 0 and 100; a margin that is no number (0 / 0,
// or a negative balance over no cost) is 0.
TTotaisOrcamento CalcularTotais(double ValorCusto, double ValorTotal, double Desconto, double Imposto,
                                const QList<TCustoAdicional> &CustosAdicionais);
TTotaisOrcamento CalcularTotais(const TOrcamentoDocumento &Documento);

// The margin as the editor and the reports show it: "% " and the value in the money mask.
QString TextoMargemLucro(double Margem);
