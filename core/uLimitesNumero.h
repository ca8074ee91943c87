#pragma once

#include <QString>

// The figures the program stores are finite numbers within bounds: SQLite keeps NaN as NULL, and
// one infinity or a 1e308 turns every total it enters into one (or, cast to whole centavos,
// into garbage). Money the user types goes up to this, in currency units.
inline constexpr double ValorMaximoMoeda = 1e12;

// Empty when Valor is a finite number from Minimo to Maximo; else why not, naming Campo
// ("o desconto"): "o desconto (nan) não é um número entre 0 e 100".
QString ValidarNumero(double Valor, double Minimo, double Maximo, const QString &Campo);
