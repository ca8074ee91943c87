/*
 * Splits an amount into installments in whole cents, so that their sum equals the total exactly.
 */
#include "budgets/finance/uParcelamento.h"

#include "core/uFuncoes.h"

#include <cmath>

TCentavos ParaCentavos(double Valor)
{
    return TCentavos(std::llround(ArredondarPar(Valor, 2) * 100.0));
}

double DeCentavos(TCentavos Valor)
{
    return double(Valor) / 100.0;
}

// Rounds to the nearest cent, with halves going to the even one: 5 / 2 gives 2 and 7 / 2 gives 4.
// Qtde must be above zero.
TCentavos DividirCentavos(TCentavos Total, int Qtde)
{
    const bool negativo = Total < 0;
    const TCentavos a = negativo ? -Total : Total;
    TCentavos q = a / Qtde;
    const TCentavos dobroResto = 2 * (a % Qtde);
    if (dobroResto > Qtde || (dobroResto == Qtde && q % 2 == 1))
        ++q;
    return negativo ? -q : q;
}

QVector<TParcelaGerada> GerarParcelas(TCentavos Total, int Qtde, int PassoMeses, const QDate &Inicio)
{
    QVector<TParcelaGerada> parcelas;
    if (Qtde < 1 || Total < Qtde || !Inicio.isValid())
        return parcelas;
    TCentavos valor = DividirCentavos(Total, Qtde);
    // Rounding up can use up the total: 8 cents in 5 would be four of 2 and a last of 0, so it
    // falls back to 1, 1, 1, 1 and 4.
    if (Total - valor * (Qtde - 1) <= 0)
        valor = Total / Qtde;
    parcelas.reserve(Qtde);
    QDate vencimento = Inicio;
    for (int k = 1; k <= Qtde; ++k) {
        parcelas.append({k, vencimento, valor});
        vencimento = vencimento.addMonths(PassoMeses);
    }
    parcelas.last().Valor = Total - valor * (Qtde - 1);
    return parcelas;
}
