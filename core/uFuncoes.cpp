// Placeholder implementation; replaced by the full helpers unit.
#include "core/uFuncoes.h"

#include <cmath>

const QLocale &LocaleBR()
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br;
}

QDate DataZero()
{
    return QDate(1899, 12, 30);
}

QString RemoverAcentos(const QString &texto)
{
    QString d = texto.normalized(QString::NormalizationForm_D);
    QString r;
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r;
}

double ArredondarPar(double valor, int casas)
{
    const double f = std::pow(10.0, casas);
    return std::nearbyint(valor * f) / f;
}
