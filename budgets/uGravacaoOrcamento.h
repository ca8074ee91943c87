#pragma once

#include "budgets/uOrcamento.h"
#include "budgets/uProjetoDesenho.h"

#include <QDateTime>
#include <QString>
#include <QVector>

class Database;
class TOrcamentoDocumento;

// What the editor writes besides the budget row when the user saves.
struct TGravacaoOrcamento
{
    QVector<TProjetoDesenho> Desenhos; // replace every drawing row of the budget
    QVector<int> OrdemLinhas; // line IDs in the order shown; lines the window does not know follow
    // The row as this window last read or wrote it. The stations share the file: a stored row
    // that no longer matches it was changed elsewhere, and the save must not undo that.
    TOrcamento Lido;
};

struct TResultadoGravacao
{
    bool Gravado = false;
    // Refused because the stored row changed since it was read (nothing written); Atual tells
    // what it holds now.
    bool AlteradoEmOutraEstacao = false;
    // This save took the budget from open to approved, and the stock of its products out.
    bool Aprovado = false;
    QString Erro; // why nothing was written (also logged)
    TOrcamento Atual; // the stored row after the save, or as found when refused
};

// One user's save as one transaction, decided from the stored row: the drawing rows, the line
// positions, the budget row (every column), the stock decrease when the stored budget was open
// and this save approves it, and the value recomputed from the stored lines — together or not
// at all. Orcamento.Valor takes the value stored.
TResultadoGravacao GravarOrcamento(TOrcamento &Orcamento, const TGravacaoOrcamento &Gravacao);

// The document saved as the user's save writes it, with or without its window: the last change
// by FuncionarioID now, the lists encoded, a blank status kept as stored, the drawings and the lines
// in the document's order. On success the document takes the stored row as the one it read, its
// value and its change stamp.
TResultadoGravacao GravarDocumento(TOrcamentoDocumento &Documento, int FuncionarioID);

// Inside the caller's transaction: the budget's lines numbered 1..n in their stored order, and
// its value made the sale total of its stored lines with its stored discount. Answers the value;
// throws on an engine error.
double RecalcularOrcamentoGravado(Database &db, int OrcamentoID);

// "date - time" in the short formats, as the budget keeps its last change.
QString TextoDataHoraAlteracao(const QDateTime &Momento);
