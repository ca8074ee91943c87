#pragma once

// Money that must add up, in whole centavos: the split of an account's total into installments
// and the sum the total is checked against. Pure functions, no database.

#include <QDate>
#include <QVector>

using TCentavos = qint64;

// A value in currency units at the cent, halves to the even cent, as the system rounds money.
TCentavos ParaCentavos(double Valor);
double DeCentavos(TCentavos Valor);
// Total / Qtde at the cent, halves to the even cent (Qtde > 0).
TCentavos DividirCentavos(TCentavos Total, int Qtde);

struct TParcelaGerada
{
    int Parcela = 0; // 1 to n
    QDate DataVencimento;
    TCentavos Valor = 0;

    bool operator==(const TParcelaGerada &) const = default;
};

// Qtde installments of Total, the first due on Inicio and each next one PassoMeses after the one
// before (a day clipped at a month's end stays clipped: 31/01 gives 28/02, then 28/03). Each is
// Total / Qtde at the cent and the last takes what remains. Should that leave the last at zero
// or less (a few cents over many installments), each takes the cents that divide evenly and the
// last the rest. Empty when Qtde < 1, Total < Qtde cents (no positive split) or Inicio is invalid.
QVector<TParcelaGerada> GerarParcelas(TCentavos Total, int Qtde, int PassoMeses, const QDate &Inicio);
