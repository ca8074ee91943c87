#pragma once

#include "budgets/uListaCodec.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDetalheItem.h"
#include "budgets/uOrcamentoItem.h"
#include "budgets/uTotaisOrcamento.h"

#include <QList>
#include <QString>
#include <QVector>

// One line of the budget with the products (or the service) it uses, in their order.
struct TLinhaOrcamento
{
    TOrcamentoItem Item;
    QVector<TOrcamentoDetalheItem> Detalhes;
    QList<TCircuito> Circuitos; // decoded from Item.Circuitos
};

// A whole budget in memory, independent of any window: its row, its lines by position with
// their products, and its lists decoded. The editor's grids, the reports, the labels and the
// DOCX job read their figures from here (CalcularTotais).
class TOrcamentoDocumento
{
public:
    TOrcamento Orcamento;
    QVector<TLinhaOrcamento> Linhas;
    QList<TCustoAdicional> CustosAdicionais;
    QList<TTopicoCustom> Topicos;
    QList<TFotoMontagem> Fotos;

    // Loads the budget, its lines and their products in three statements. False when the
    // budget does not exist or the database failed (cause in Erro()); the object is then empty.
    bool Carregar(int OrcamentoID);
    QString Erro() const { return m_erro; }

    TTotaisOrcamento Totais() const { return CalcularTotais(*this); }
    // Takes the figures into the budget: its value is the sale total and the additional costs
    // carry the values the percents gave.
    void AplicarTotais(const TTotaisOrcamento &Totais);
    // Writes the decoded lists back into their text columns, for saving.
    void CodificarListas();

    // The line of that key; nullptr when the budget has none.
    const TLinhaOrcamento *Linha(int ItemID) const;

private:
    QString m_erro;
};
