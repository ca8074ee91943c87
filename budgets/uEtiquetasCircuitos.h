#pragma once

#include "budgets/uListaCodec.h"

#include <QList>
#include <QString>

class TEtiqueta;

// One record of the circuit-label report ("etiqueta.tvx"): a board's heading or one circuit.
struct TRegistroEtiqueta
{
    QString Descricao;
    int Fonte = 0; // points
    int TagQuadro = 0; // 1: the board's heading
    bool operator==(const TRegistroEtiqueta &) const = default;
};

// The label records of one board of the budget: with Cabecalho its name first (font 8, tag 1),
// then one per circuit, "identifier - description" (the description alone when the circuit has
// no identifier) in the circuit's font size. The circuits come decoded from the line's text, so
// an entry that did not read back whole is not among them.
QList<TRegistroEtiqueta> RegistrosEtiquetasQuadro(const QString &NomeQuadro, const QList<TCircuito> &Circuitos,
                                                  bool Cabecalho);

// Fills the data module's VTEtiqueta with the records, loads "etiqueta.tvx" from the template
// folder into FrxGeral and sets the model's variables (QTDE_COLUNAS, MODO_PAISAGEM and the label
// size in screen pixels, LARGURA_COLUNA and ALTURA_COLUNA). False when the template could not be
// loaded (the user was told).
bool PrepararRelatorioEtiquetas(const QList<TRegistroEtiqueta> &Registros, const TEtiqueta &Modelo);
