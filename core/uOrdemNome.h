#pragma once

#include <QString>

// The order of names as a Brazilian reader expects it: "Ângela", "ana" and "Ávila" among the A's,
// not after "Zélia". A name column keeps an accent-free twin ("<column>_NAOACENTO", written with
// the name); lists sort by the twin without regard to case, and names equal that way by the name
// itself. Coluna is the name column as the statement names it ("P.nome"); Decrescente reverses it.
// The index on tb_Pessoa (nome_NAOACENTO COLLATE NOCASE, nome) serves this order.
inline QString OrdemNome(const QString &Coluna, bool Decrescente = false)
{
    const QString sentido = Decrescente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    return Coluna + QStringLiteral("_NAOACENTO COLLATE NOCASE") + sentido + QStringLiteral(", ") + Coluna + sentido;
}
