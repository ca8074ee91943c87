#pragma once

#include "budgets/uCotacao.h"

class QWidget;

// One quotation export as the menu of "Exportar Lista Cotação" runs it: the checks and their
// messages, the files written into the budget's quotation folder (or where the user chooses, for
// the ticked rows) and the folder opened afterwards. A file that could not be written is told,
// never passed over. True when every file was written.
bool ExportarCotacao(QWidget *Pai, const QVector<TLinhaCotacao> &Linhas, TExportacaoCotacao Exportacao,
                     const TOpcoesCotacao &Opcoes, const TRemetenteCotacao &Remetente);
