#pragma once

#include "budgets/uTiposOrcamento.h"

#include <QStringList>

// What the budget's statuses leave the editor: the status combo only while the budget is open,
// the assembly combo only once it is approved; a cancelled budget, or a cancelled or finished
// project, is locked.
struct TRegrasStatus
{
    bool CombStatus = false;
    bool CombStatusMont = false;
    bool Bloqueado = false;
};

// Statuses as the editor keeps them (row ID minus 1); an assembly status that names no row
// (a new budget, a copy or a revision) matches none of the values.
TRegrasStatus RegrasStatus(int StatusOrc, int StatusMontagem);
bool OrcamentoBloqueado(int StatusOrc, int StatusMontagem);
// Whether the status (row ID minus 1) names one of the budget statuses.
bool StatusOrcamentoValido(int StatusOrc);
// The editor's status of a stored tb_Status ID; one that names no row (left by an older version)
// reads as open, so its status can be chosen again.
TStatusOrcamento StatusOrcamentoDe(int StatusID);
// The tb_Status ID a save writes: the chosen one; with the blank entry chosen, the stored one, or
// open when the stored one names no row. No save stores a status the Save button refuses.
int StatusIDGravar(int Escolhido, int Guardado);

// The controls a locked budget keeps: opening its lines, the observation save, the PDF or DOCX
// output with its choice, the labels, the exports and help. Every other button and combo of the
// editor is disabled.
const QStringList &ControlesLiberadosNoBloqueio();
