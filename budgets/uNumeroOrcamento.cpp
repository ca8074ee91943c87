/*
 * Builds budget numbers by joining a date's year and month to a counter that GerarProximoID hands
 * out for tb_Orcamento.
 */
#include "budgets/uNumeroOrcamento.h"

#include "core/uFuncoesSistema.h"
#include "core/uRelogio.h"

QString FormatarNumeroOrcamento(const QDate &Data, qint64 Contador)
{
    return Data.toString(QStringLiteral("yyMM")) + QLatin1Char('-') + QString::number(Contador);
}

QString GerarNumeroOrcamento()
{
    const QDate hoje = Hoje();
    return FormatarNumeroOrcamento(hoje, GerarProximoID(QStringLiteral("tb_Orcamento")));
}
