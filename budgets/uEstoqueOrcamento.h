#pragma once

#include "budgets/uTiposOrcamento.h"

#include <QVector>

class TOrcamentoDocumento;

// The stock check of a budget's general list, with or without its editor: the positions of the
// rows whose product lacks stock for this budget (an approved budget has its use already taken
// from the stock, which TProduto::TemEstoque accounts for). An engine error reaches the caller.
QVector<int> ItensSemEstoque(const TOrcamentoDocumento &Documento, const QVector<TItemListaGeral> &Itens);
