#pragma once

#include "core/uClausulaSQL.h"
#include "core/uKVORM.h"

#include <QString>

// A label sheet model: how the circuit labels sit on an A4 sheet of label stock.
class TEtiqueta : public TKVORM
{
public:
    int ID = 0;
    QString Descricao;
    QString ModoImpressao; // "R" portrait ("Retrato"), "P" landscape ("Paisagem")
    int QtdeColunas = 0; // labels across the sheet, 1 to 100
    int Largura = 0; // mm, 1 to 100
    int Altura = 0; // mm, 1 to 100

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // The models as the combos and menus list them, ID and DESCRICAO ("Etiqueta A 38mm x 21mm -
    // (5 colunas)"), by that text.
    static TClausulaSQL SQLModelos();
    // The same text of one model.
    QString DescricaoCompleta() const;
};
