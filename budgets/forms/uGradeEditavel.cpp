/*
 * Lets chosen columns of a grid be edited in place while painting still goes through the delegate
 * the grid had before. TornarEditavel has to run first: it stores the edit triggers in a property
 * of the grid, and PermitirEdicao later restores them or replaces them with none. The delegate's
 * createEditor decides which columns open an editor.
 */
#include "budgets/forms/uGradeEditavel.h"

#include "core/uKVHelpers.h"

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// Draws as the grid's own delegate does and decides per column whether and how a cell is edited.
class TDelegateEditavel : public QStyledItemDelegate
{
public:
    TDelegateEditavel(QTableWidget *grid, const QList<int> &editaveis, const QList<int> &maiusculas)
        : QStyledItemDelegate(grid)
        , m_base(grid->itemDelegate())
        , m_editaveis(editaveis)
        , m_maiusculas(maiusculas)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_base)
            m_base->paint(painter, option, index);
        else
            QStyledItemDelegate::paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_base ? m_base->sizeHint(option, index) : QStyledItemDelegate::sizeHint(option, index);
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // With Editaveis {2, 3} and Maiusculas {3}, column 1 gets no editor, 2 the standard one
        // and 3 the upper case one; a column listed only in Maiusculas stays closed.
        if (!m_editaveis.contains(index.column()))
            return nullptr;
        if (m_maiusculas.contains(index.column())) {
            auto *e = new QLineEdit(parent);
            e->setFrame(false);
            DefinirCaixaTexto(e, ecUpperCase);
            return e;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    // The view does not own its delegate; if the old one is deleted this turns null and drawing
    // falls back to the standard.
    QPointer<QAbstractItemDelegate> m_base;
    QList<int> m_editaveis;
    QList<int> m_maiusculas;
};

const QAbstractItemView::EditTriggers Gatilhos
    = QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked;
const char *const PropriedadeGatilhos = "GatilhosEdicao";

} // namespace

void TornarEditavel(QTableWidget *grid, const QList<int> &Editaveis, const QList<int> &Maiusculas,
                    bool EditarNoDuploClique)
{
    // The constructor reads the grid's current delegate, so it has to run before setItemDelegate
    // replaces it.
    grid->setItemDelegate(new TDelegateEditavel(grid, Editaveis, Maiusculas));
    const QAbstractItemView::EditTriggers gatilhos
        = EditarNoDuploClique ? Gatilhos | QAbstractItemView::DoubleClicked : Gatilhos;
    grid->setProperty(PropriedadeGatilhos, int(gatilhos));
    grid->setEditTriggers(gatilhos);
}

void PermitirEdicao(QTableWidget *grid, bool permitir)
{
    // Without an earlier TornarEditavel the property is missing and reads as 0, which is
    // NoEditTriggers.
    grid->setEditTriggers(permitir ? QAbstractItemView::EditTriggers(grid->property(PropriedadeGatilhos).toInt())
                                   : QAbstractItemView::NoEditTriggers);
}
