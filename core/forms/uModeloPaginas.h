#pragma once

#include <QAbstractListModel>

// The page numbers "1" ... "n" of a list's page combo, made up when asked for: a list of
// 20,000 records no longer builds 400 items each time it counts its rows.
class TModeloPaginas : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void DefinirQtde(int paginas);
    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;

private:
    int FQtde = 0;
};
