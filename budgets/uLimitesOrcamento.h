#pragma once

#include <QString>

// The figures a budget stores are finite numbers within these bounds: SQLite keeps NaN as NULL,
// and one infinity or a 1e308 turns every total it enters into one.
inline constexpr double ValorMaximoOrcamento = 1e12; // prices, costs and sale values
inline constexpr double QtdeMaximaOrcamento = 1e9; // quantities
inline constexpr double PercentualMaximoOrcamento = 1e6; // factors and taxes, in percent

// Empty when Valor is a finite number from Minimo to Maximo; else why not, naming Campo
// ("o desconto").
QString ValidarNumero(double Valor, double Minimo, double Maximo, const QString &Campo);
