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
class TKVListItem
{
public:
    void AddItemList(int Idx, const QString &Key, const QString &Item);
    // Value of the first line of that row and field; empty text when absent.
    QString GetItemList(int Idx, const QString &Key) const;
    // Number of rows: the row number of the last line, 0 when empty.
    int CountItem() const;
    void Clear();

    // The lines as text, in the order added.
    QStringList Linhas() const;

private:
    struct Linha
    {
        int Idx;
        QString Key;
        QString Item;
    };
    QVector<Linha> m_linhas;
    QHash<QString, int> m_indice; // "idx.KEY" upper case -> first line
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
