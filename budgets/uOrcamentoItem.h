#pragma once

#include "core/uKVORM.h"

#include <QString>

// One line of a budget: a board or panel ("P"), a service ("S") or a loose product ("A").
class TOrcamentoItem : public TKVORM
{
public:
    int ID = 0;
    int OrcamentoID = 0;
    int OrdemItem = 0; // position in the budget, from 1
    QString Descricao;
    double ValorCusto = 0; // board: sum of its product rows; service or loose product: unit cost
    int Qtde = 0;
    double ValorVenda = 0; // sale value of the whole line
    double Fator = 0; // percent added to the cost
    QString FolhaQD; // drawing sheet of the board
    QString Circuitos; // circuit list (uListaCodec)
    QString Observacao;
    QString Tipo;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // Stores the line's observation alone; an empty text is stored as NULL.
    static bool SalvarObservacao(int OrcIDItem, const QString &Obs);
};
