#pragma once

#include "budgets/uListaCodec.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDetalheItem.h"
#include "budgets/uOrcamentoItem.h"
#include "budgets/uProjetoDesenho.h"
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

// A whole budget in memory, independent of any window: its row with every header field, its
// lines in their order with their products, its lists decoded and its drawings. The editor shows
// it and edits it; its save, the report, the quotation lists, the stock check, the labels and the
// DOCX job take it as it is, with or without the editor (figures: CalcularTotais).
class TOrcamentoDocumento
{
public:
    TOrcamento Orcamento; // as edited
    // The row as last read or written. The stations share the file: the save compares the stored
    // row with it, and the statuses that lock the budget are the ones it holds.
    TOrcamento Lido;
    QVector<TLinhaOrcamento> Linhas; // in the budget's order: the save numbers them so
    QList<TCustoAdicional> CustosAdicionais;
    QList<TTopicoCustom> Topicos;
    QList<TFotoMontagem> Fotos;
    QVector<TProjetoDesenho> Desenhos;
    // The stored text of each list that did not decode whole, empty when it did. It is written
    // back as stored, rows the program cannot read included, until the list is replaced: a save
    // never drops what it could not read.
    QString CustoAdicionalGuardado;
    QString TopicoCustomGuardado;
    QString ImgFotosGuardado;
    // The lists that did not decode whole, as the user knows them ("custos adicionais", ...).
    QStringList ListasIlegiveis() const;

    // Loads the budget, its lines and their products and its drawings in four statements. False
    // when the budget does not exist or the database failed (cause in Erro()); the object is then
    // empty.
    bool Carregar(int OrcamentoID);
    // The lines and their products again as stored (after a line operation wrote them); the row,
    // the lists and the drawings keep their edits. False on a database failure (cause in Erro()),
    // the lines then kept.
    bool CarregarLinhas();
    QString Erro() const { return m_erro; }

    // Moves the line at De to Para (positions from 0); false when either is out of range.
    bool MoverLinha(int De, int Para);

    // The statuses as last read or written, and whether they lock the budget against editing.
    TStatusOrcamento StatusOrc() const;
    TStatusMontagem StatusMontagem() const;
    bool Bloqueado() const;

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
    QVector<TLinhaOrcamento> LerLinhas(int OrcamentoID) const; // throws on an engine error
    QString m_erro;
};

// The budget as its board editor receives it.
TOrcamentoDoQuadro OrcamentoDoQuadro(const TOrcamentoDocumento &Documento);
