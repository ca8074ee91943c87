#pragma once

#include "core/uLimitesNumero.h"

#include <QString>

// The figures a budget stores are finite numbers within these bounds (ValidarNumero checks them).
inline constexpr double ValorMaximoOrcamento = ValorMaximoMoeda; // prices, costs and sale values
inline constexpr double QtdeMaximaOrcamento = 1e9; // quantities
inline constexpr double PercentualMaximoOrcamento = 1e6; // factors and taxes, in percent
