#pragma once

#include "budgets/finance/uExtratoFinanceiro.h"

#include <QAbstractTableModel>

// The statement's rows as the grid NxGridExtrato shows them, column by column in the grid's
// positions; a statement of the whole period shows without a widget per cell.
class TModeloExtrato : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Coluna {
        NxColID,
        NxColTipo,
        NxColDataVencimento,
        NxColNomeRazao,
        NxColReferente,
        NxColValorParc,
        NxColSaldo,
        NxColPago,
        NxColValor,
        NxColPagoEm,
        NxColTipoConta,
        NxColContaID,
        NxColParcela,
        NxColAtrasado,
        NxColDescricao,
        NxColRef,
        QtdeColunas
    };

    using QAbstractTableModel::QAbstractTableModel;

    void Definir(const QVector<TLinhaExtrato> &Linhas);
    const QVector<TLinhaExtrato> &Linhas() const { return m_linhas; }

    // The row's background: the opening row by the sign of its balance, an overdue row light red.
    static QColor CorLinha(const TLinhaExtrato &Linha);
    // The names of the columns, by position.
    static QString NomeColuna(int Coluna);
    static bool ColunaVisivel(int Coluna, bool MostraSaldo);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant Texto(const TLinhaExtrato &l, int coluna) const;
    QVector<TLinhaExtrato> m_linhas;
};
