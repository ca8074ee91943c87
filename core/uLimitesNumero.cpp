/*
 * Checks that a number is finite and within inclusive bounds, answering a message instead of
 * throwing.
 */
#include "core/uLimitesNumero.h"

#include "core/uFuncoes.h"

#include <cmath>

QString ValidarNumero(double Valor, double Minimo, double Maximo, const QString &Campo)
{
    if (std::isfinite(Valor) && Valor >= Minimo && Valor <= Maximo)
        return QString();
    // Non-finite values show as "nan" or "inf", others with six significant digits.
    const QString valor = std::isfinite(Valor) ? LocaleBR().toString(Valor, 'g', 6) : QString::number(Valor);
    return QStringLiteral("%1 (%2) não é um número entre %3 e %4")
        .arg(Campo, valor, LocaleBR().toString(Minimo, 'f', 0), LocaleBR().toString(Maximo, 'f', 0));
}
