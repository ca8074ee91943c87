/*
 * Serves page numbers computed from a single count, so growing or shrinking the list only changes
 * that count between the row notifications Qt requires.
 */
#include "core/forms/uModeloPaginas.h"

void TModeloPaginas::DefinirQtde(int paginas)
{
    if (paginas == FQtde)
        return;
    if (paginas > FQtde) {
        // Qt takes an inclusive range: going from 3 to 5 pages announces rows 3 to 4.
        beginInsertRows(QModelIndex(), FQtde, paginas - 1);
        FQtde = paginas;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), paginas, FQtde - 1);
        FQtde = paginas;
        endRemoveRows();
    }
}

int TModeloPaginas::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : FQtde;
}

QVariant TModeloPaginas::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= FQtde)
        return QVariant();
    if (papel == Qt::DisplayRole || papel == Qt::EditRole)
        return QString::number(indice.row() + 1);
    return QVariant();
}
