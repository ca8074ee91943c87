#pragma once

#include "budgets/uListaCodec.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDetalheItem.h"
#include "budgets/uOrcamentoItem.h"
#include "budgets/uTotaisOrcamento.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One line of the budget with the products (or the service) it uses, in their order.
struct TLinhaOrcamento
{
    TOrcamentoItem Item;
    QVector<TOrcamentoDetalheItem> Detalhes;
    QList<TCircuito> Circuitos; // decoded from Item.Circuitos
    bool CircuitosIlegiveis = false; // some rows did not decode: Item.Circuitos is kept as stored
};

// The text a list column keeps: the stored text when it did not decode whole (Guardado not
// empty) and the user has not replaced the list since, else the list encoded.
QString TextoListaGuardado(const QString &Guardado, const QString &Codificado);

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
    // The stored text of each list that did not decode whole, empty when it did. It is written
    // back as stored, rows the program cannot read included, until the list is replaced: a save
    // never drops what it could not read.
    QString CustoAdicionalGuardado;
    QString TopicoCustomGuardado;
    QString ImgFotosGuardado;
    // The lists that did not decode whole, as the user knows them ("custos adicionais", ...).
    QStringList ListasIlegiveis() const;

    // Loads the budget, its lines and their products in three statements. False when the
    // budget does not exist or the database failed (cause in Erro()); the object is then empty.
    bool Carregar(int OrcamentoID);
    QString Erro() const { return m_erro; }

    TTotaisOrcamento Totais() const { return CalcularTotais(*this); }
    // Takes the figures into the budget: its value is the sale total and the additional costs
    // carry the values the percents gave.
    void AplicarTotais(const TTotaisOrcamento &Totais);
    // Writes the decoded lists back into their text columns, for saving (a list kept as stored
    // stays so).
    void CodificarListas();

    // The line of that key; nullptr when the budget has none.
    const TLinhaOrcamento *Linha(int ItemID) const;

private:
    QString m_erro;
};
