#pragma once

#include "budgets/uProjetoDesenho.h"

#include <QDateTime>
#include <QString>
#include <QVector>

class TOrcamento;

// What the editor writes besides the budget row when the user saves.
struct TGravacaoOrcamento
{
    QVector<TProjetoDesenho> Desenhos; // replace every drawing row of the budget
    QVector<int> OrdemLinhas; // line IDs in the order shown; the first gets position 1
    bool BaixarEstoque = false; // the save approves an open budget
};

// One user's save as one transaction: the drawing rows, the line positions, the stock decrease
// and the budget row (every column) are written together or not at all. False with the cause
// in Erro (also logged); nothing changed then.
bool GravarOrcamento(TOrcamento &Orcamento, const TGravacaoOrcamento &Gravacao, QString &Erro);

// "date - time" in the short formats, as the budget keeps its last change.
QString TextoDataHoraAlteracao(const QDateTime &Momento);
