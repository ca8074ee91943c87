#pragma once

#include "budgets/uOrcamento.h"
#include "budgets/uProjetoDesenho.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>
#include <stdexcept>

class Database;
class TOrcamentoDocumento;

// A write of the budget's lines (boards, their products, services, loose products, the general
// list) that a save runs inside its own transaction, after the check of the stored budget. It
// throws to undo everything: TFalhaLinhas when the write itself failed, with its cause.
using TEscritaLinhas = std::function<void()>;
class TFalhaLinhas : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
// For a write that answers false with its cause in UltimaFalha(): throws TFalhaLinhas then.
void ExigirEscritaLinhas(bool Escrito);

// How a line write went: written with the whole budget; the write itself failed (nothing
// written, the cause in UltimaFalha(), for the caller to tell); refused by the check or the save
// failed (nothing written, the user already told).
enum class TGravacaoLinhas { Gravada, FalhaLinhas, Recusada };
// What a line dialog is handed by the editor that opened it: the editor's checked save with the
// dialog's write inside.
using TGravadorLinhas = std::function<TGravacaoLinhas(const TEscritaLinhas &)>;

// What the editor writes besides the budget row when the user saves.
struct TGravacaoOrcamento
{
    QVector<TProjetoDesenho> Desenhos; // replace every drawing row of the budget
    QVector<int> OrdemLinhas; // line IDs in the order shown; lines the window does not know follow
    // The row as this window last read or wrote it. The stations share the file: a stored row
    // that no longer matches it was changed elsewhere, and the save must not undo that.
    TOrcamento Lido;
    // Run first, after the check: the line operation this save completes (none for the Save
    // button).
    TEscritaLinhas Linhas;
};

struct TResultadoGravacao
{
    bool Gravado = false;
    // Refused because the stored row changed since it was read (nothing written); Atual tells
    // what it holds now.
    bool AlteradoEmOutraEstacao = false;
    // Refused because the stored budget is locked (cancelled, or its project cancelled or
    // finished): nothing written.
    bool Bloqueado = false;
    // The line write failed (nothing written); Erro holds its cause.
    bool FalhaLinhas = false;
    // This save took the budget from open to approved, and the stock of its products out.
    bool Aprovado = false;
    QString Erro; // why nothing was written (also logged)
    TOrcamento Atual; // the stored row after the save, or as found when refused
};

// The check every write of an opened budget makes first, inside its write transaction: the
// stored row OrcamentoID (read into r.Atual) is still the one the window read (Lido; the value
// aside, which follows the lines) and is not locked. False when the write must not go on: r tells why
// (AlteradoEmOutraEstacao or Bloqueado, and Erro, also logged). Throws on an engine error.
bool ConferirOrcamentoGravado(int OrcamentoID, const TOrcamento &Lido, TResultadoGravacao &r);

// One user's save as one transaction, decided from the stored row: after the check above, the
// line write of the operation being saved, the drawing rows, the line positions, the budget row
// (every column), the stock decrease when the stored budget was open and this save approves it,
// and the figures recomputed from the stored lines — together or not at all. Orcamento.Valor
// takes the value stored.
TResultadoGravacao GravarOrcamento(TOrcamento &Orcamento, const TGravacaoOrcamento &Gravacao);

// The document saved as the user's save writes it, with or without its window: the last change
// by FuncionarioID now, the lists encoded, a blank status kept as stored, the drawings and the lines
// in the document's order, the line write Linhas first. On success the document takes the stored
// row as the one it read, its value and its change stamp.
TResultadoGravacao GravarDocumento(TOrcamentoDocumento &Documento, int FuncionarioID,
                                   const TEscritaLinhas &Linhas = {});

// A line write with no budget editor behind it, in one transaction: refused when the stored
// budget is locked or gone; the figures recomputed after it.
TResultadoGravacao GravarLinhasOrcamento(int OrcamentoID, const TEscritaLinhas &Linhas);

// Inside the caller's transaction: the budget's lines numbered 1..n in their stored order, its
// value made the sale total of its stored lines with its stored discount, and its additional
// costs given by a percent made that percent of it (the tax is kept as a percent). Answers the
// value; throws on an engine error.
double RecalcularOrcamentoGravado(Database &db, int OrcamentoID);

// "date - time" in the short formats, as the budget keeps its last change.
QString TextoDataHoraAlteracao(const QDateTime &Momento);
