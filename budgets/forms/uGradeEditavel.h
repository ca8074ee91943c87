#pragma once

#include <QList>

class QTableWidget;

// Lets the user edit some columns of a grid laid out by DefinirColunas in place (a click on the
// selected cell, F2, typing and, unless the grid opens its rows on a double click, a double click
// start the edit); the other columns stay read only and every column keeps its formatting. What
// is typed in a column of Maiusculas is turned to upper case.
void TornarEditavel(QTableWidget *grid, const QList<int> &Editaveis, const QList<int> &Maiusculas = {},
                    bool EditarNoDuploClique = true);
// Switches the edits on and off, keeping the editable columns.
void PermitirEdicao(QTableWidget *grid, bool permitir);
