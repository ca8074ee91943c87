#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The rows of a query: lines "row.field=value", rows counted from 1, field names compared
// without regard to case.
//
//   TKVListItem r = TKVSQL::SQLComando("SELECT ID, nome AS NOME FROM tb_Pais");
//   for (int i = 1; i <= r.CountItem(); ++i)
//       qDebug() << r.GetItemList(i, "ID") << r.GetItemList(i, "nome");
//
// Kept as a table (one column per field, one row per row), so a loop over many rows finds its
// columns once and reads cells by index:
//
//   const int nome = r.IndiceColuna("NOME");
//   for (int i = 1; i <= r.CountItem(); ++i)
//       lista << r.Item(i, nome);
class TKVListItem
{
public:
    void AddItemList(int Idx, const QString &Key, const QString &Item);
    // Value of the first line of that row and field; empty text when absent.
    QString GetItemList(int Idx, const QString &Key) const;
    // Number of rows: the highest row number given, 0 when empty.
    int CountItem() const { return m_linhas; }
    void Clear();

    // The lines as text, row by row, each row's fields in the order they first came.
    QStringList Linhas() const;

    // The column of a field (the first of that name), -1 when absent.
    int IndiceColuna(const QString &Key) const;
    int CountColuna() const { return int(m_colunas.size()); }
    QString NomeColuna(int Coluna) const { return m_colunas.value(Coluna); }
    // The cell of a row (from 1) and column; empty text outside the table.
    const QString &Item(int Idx, int Coluna) const;

    // Filling a whole result: the fields once, then one row after the other.
    void DefinirColunas(const QStringList &Nomes);
    // Appends a row of empty cells and answers its first cell; the row's cells follow it in
    // column order (valid until the next row is added).
    QString *NovaLinha();

private:
    int Celula(int Idx, int Coluna) const { return (Idx - 1) * int(m_colunas.size()) + Coluna; }
    void AdicionarColuna(const QString &Nome);

    QStringList m_colunas;
    QVector<QString> m_celulas; // row after row
    QVector<bool> m_presente; // per cell: given (a lone AddItemList may leave holes)
    int m_linhas = 0;
};

// Name-to-value list handed back by dialogs to their openers; names compared without regard to case.
class TKVListItemKey
{
public:
    void AddItemList(const QString &Key, int Item);
    void AddItemList(const QString &Key, const QString &Item);
    void AddItemList(const QString &Key, const char *Item) { AddItemList(Key, QString::fromUtf8(Item)); }
    QString GetItemString(const QString &Key) const;
    // Throws std::invalid_argument when the key is missing or its value is not an integer.
    int GetItemInteger(const QString &Key) const;
    int CountItem() const { return int(m_linhas.size()); }
    QStringList Linhas() const;

private:
    QVector<QPair<QString, QString>> m_linhas;
};
