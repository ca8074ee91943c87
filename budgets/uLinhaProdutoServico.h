#pragma once

#include "budgets/uOrcamentoDetalheItem.h"
#include "budgets/uOrcamentoItem.h"

#include <QString>

// Figures and the write of the two simple kinds of budget line: a loose product ("A") and a
// service ("S"). Each is one line row plus one detail row naming the product or service.

// Unit sale price of a loose product: the cost plus the factor, to the cent (halves to even).
double PrecoVendaUnitario(double Custo, double Fator);
// A loose product's line total: the rounded unit sale price times the quantity.
double ValorTotalProdutoAvulso(double Custo, double Fator, int Qtde);
// A service line's proposed total: cost times quantity plus the factor on it; not rounded.
double ValorServico(double Custo, int Qtde, double Fator);
// The factor a service line keeps: the typed one while the total is the proposed one, to the
// cent; 0 once the user typed a total of their own.
double FatorServicoGravado(double Total, double Custo, int Qtde, double Fator);

// The product or service a simple line names (its first detail row); 0 when none.
int ItemDaLinha(int LinhaID);

// Writes the line (inserted when its ID is 0, else updated) and replaces its detail rows with
// Detalhe, in one transaction. On failure nothing is written, the line keeps the ID it had
// (0 for a new one) and Erro holds the cause (also logged).
bool GravarLinhaSimples(TOrcamentoItem &Linha, TOrcamentoDetalheItem Detalhe, QString &Erro);

// How many lines the budget has.
int QtdeLinhasOrcamento(int OrcamentoID);

// Copies every line of the budget Origem with its rows, in its order, after the lines Destino
// already has (positions after the highest one), descriptions kept, in one transaction.
// Importados answers how many lines the source had. False when the copy failed (nothing
// copied; cause in UltimaFalha()).
bool ImportarLinhasOrcamento(int Destino, int Origem, int &Importados);
