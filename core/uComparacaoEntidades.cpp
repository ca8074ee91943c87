/*
 * Compares two objects column by column along the plan of their class, with a rule for each kind
 * of value.
 */
#include "core/uComparacaoEntidades.h"

#include "core/uFuncoesRTTI.h"

#include <cmath>
#include <stdexcept>

QStringList ColunasDiferentes(const TKVORM &a, const TKVORM &b)
{
    using namespace kvorm_detalhe;
    const Plano &p = PlanoDe(a);
    // Plans are compared by address: one class must keep one plan object.
    if (&PlanoDe(b) != &p)
        throw std::logic_error("ColunasDiferentes: objetos de classes diferentes");
    QStringList r;
    for (const Item &i : p.Itens) {
        const TPropriedade &prop = *i.Prop;
        const void *x = prop.Endereco(a);
        const void *y = prop.Endereco(b);
        bool igual = true;
        switch (prop.Tipo) {
        case TTipoCampo::Double: {
            const double u = *static_cast<const double *>(x), v = *static_cast<const double *>(y);
            // NaN never equals itself, so two of them are matched explicitly.
            igual = u == v || (std::isnan(u) && std::isnan(v));
            break;
        }
        case TTipoCampo::TDate:
            // Two empty dates are equal in whatever form; an empty and a filled one differ.
            igual = DataEhVazia(*static_cast<const QDate *>(x)) == DataEhVazia(*static_cast<const QDate *>(y))
                && (DataEhVazia(*static_cast<const QDate *>(x))
                    || *static_cast<const QDate *>(x) == *static_cast<const QDate *>(y));
            break;
        default:
            igual = TextoValor(prop, a) == TextoValor(prop, b);
            break;
        }
        // A column reached through several properties is listed once.
        if (!igual && !r.contains(prop.Campo.Nome))
            r << prop.Campo.Nome;
    }
    return r;
}
