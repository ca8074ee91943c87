#pragma once

#include <QList>
#include <QString>

class QTableWidget;
class QVariant;
class QTableWidgetItem;

// A row written off the grid and appended with every cell already holding its value: a page of
// a list fills with one change per cell instead of one per cell and per value. The cells follow
// the column kinds as AdicionarLinha makes them; writing is the same as DefinirCelula*.
//
//   TLinhaGrid linha(NxGridListagem);
//   linha.Inteiro(ColID, id);
//   linha.Texto(ColNome, nome);
//   linha.Celula(ColStatus)->setToolTip(dica);
//   linha.Inserir();
//
// Defined with the other grid helpers (uKVHelpersGrid.cpp), whose cell writing it shares.
class TLinhaGrid
{
public:
    explicit TLinhaGrid(QTableWidget *grid);
    ~TLinhaGrid(); // frees the cells of a row never appended
    TLinhaGrid(const TLinhaGrid &) = delete;
    TLinhaGrid &operator=(const TLinhaGrid &) = delete;

    void Texto(int col, const QString &valor);
    void Inteiro(int col, int valor);
    void Float(int col, double valor);
    // The cell itself, for what the writers do not set (a hint, a colour); nullptr outside the grid.
    QTableWidgetItem *Celula(int col);
    // Appends the row to the grid and answers its index; the cells belong to the grid from then on.
    int Inserir();

private:
    void Escrever(int col, const QVariant &valor);

    QTableWidget *m_grid;
    QList<QTableWidgetItem *> m_celulas;
};
