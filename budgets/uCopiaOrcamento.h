#pragma once

#include <QString>
#include <QStringList>

class TEntidade;
class TOrcamento;

// Going on from a budget: a copy under a new number, or the next revision of its number. The
// new budget is open (status 1), without assembly status (-1), dated now, created and last saved
// by the logged employee; every other column is the source's. Its lines with their product
// rows and its drawing rows (same stored files) are copied too, set-based, all in one
// transaction: on any failure nothing is left behind. The source is never changed.
enum TTipoCopiaOrcamento {
    coNovo, // a new number (the budget counter), revision 0
    coRevisao, // the same number, one above its highest revision
};

// True with the new budget in Novo; false with the cause in Erro (also logged), nothing written.
// Novo.OrcamentoN and Novo.Revisao tell the number tried even on failure (empty when the
// source could not be read).
bool DuplicarOrcamento(int OrigemID, TTipoCopiaOrcamento Tipo, TOrcamento &Novo, QString &Erro);

// The entity's columns, shadow columns included, but those named in Fora, joined by ", ": what
// an INSERT ... SELECT copying its rows lists.
QString ColunasCopia(const TEntidade &Entidade, const QStringList &Fora);
