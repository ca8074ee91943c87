#pragma once

#include <QDate>
#include <QString>

// Budget numbers: two-digit year and month, "-", and the budget counter ("2301-15"). The counter
// is never reset and is shared by new budgets and copies.

// The number for a counter value on a date.
QString FormatarNumeroOrcamento(const QDate &Data, qint64 Contador);
// Hands out the next counter of tb_Orcamento (atomically, so two workstations never share a
// number) and answers the number for today. Throws DatabaseError when no counter could be taken.
QString GerarNumeroOrcamento();
