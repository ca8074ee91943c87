/*
 * Fills combo boxes from SQL queries or number ranges and reads or sets their selection. Database
 * items show a description and carry their ID as text in the item data, which the selection by
 * value or ID searches. Query loads meet in Preencher, which rebuilds the list and hands it to
 * CopiarItensValores. The combo's Tag decides whether a blank row comes first, so it must be set
 * before loading.
 */
#include "core/uKVHelpers.h"
#include "core/uKVSQL.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// Tag value that leaves out the blank first row; a combo with no Tag reads 0 and gets the row.
constexpr int OpcaoSemItemBranco = -2;

// An order other than the two by description sorts by ID. The alias gives the text one name
// whatever the column, and Preencher reads it by that name.
QString SqlTabela(const QString &tabela, const QString &coluna, quint8 ordem)
{
    const QString sql = QStringLiteral("SELECT ID, %1 AS DESCRICAO FROM %2 ").arg(coluna, tabela);
    switch (ordem) {
    case ordDescricaoAsc:
        return sql + QStringLiteral("ORDER BY DESCRICAO ASC");
    case ordDescricaoDesc:
        return sql + QStringLiteral("ORDER BY DESCRICAO DESC");
    default:
        return sql + QStringLiteral("ORDER BY ID ASC");
    }
}

// The query runs before the combo is touched, so a failing query leaves it as it was.
void Preencher(QComboBox *combo, const TClausulaSQL &sql, bool limparEdicao)
{
    const TKVListItem linhas = TKVSQL::SQLComando(sql);
    QStringList valores;
    QStringList itens;
    if (OpcaoCombo(combo) != OpcaoSemItemBranco) {
        // The blank row holds -1, which IDSelecionado also returns when nothing is selected, so
        // callers see both as no ID.
        valores << QStringLiteral("-1");
        itens << QString();
    }
    for (int i = 1; i <= linhas.CountItem(); ++i) {
        valores << linhas.GetItemList(i, QStringLiteral("ID"));
        itens << linhas.GetItemList(i, QStringLiteral("DESCRICAO"));
    }
    // Clearing drops the current index to -1 and CopiarItensValores restores that index, so a
    // loaded combo starts with nothing selected, not even the blank row.
    combo->clear();
    if (limparEdicao)
        combo->clearEditText();
    CopiarItensValores(combo, valores, itens);
}

} // namespace

// The match ignores case; a text not found gives -1, which clears the selection.
void SelecionarTexto(QComboBox *combo, const QString &texto)
{
    combo->setCurrentIndex(combo->findText(texto, Qt::MatchFixedString));
}

// Values compare as text, so "7" does not find "07". The first of duplicates wins, and an absent
// value clears the selection.
void SelecionarValor(QComboBox *combo, const QString &valor)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == valor) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
}

void SelecionarID(QComboBox *combo, int id)
{
    SelecionarValor(combo, QString::number(id));
}

void DefinirOpcaoCombo(QComboBox *combo, int opcao)
{
    DefinirTag(combo, opcao);
}

int OpcaoCombo(const QComboBox *combo)
{
    return LerTag(combo);
}

int IDSelecionado(const QComboBox *combo)
{
    if (combo->currentIndex() < 0)
        return -1;
    bool ok = false;
    // Data that is not an integer, such as the empty text of an item without data, gives -1 too.
    const int id = ValorSelecionado(combo).toInt(&ok);
    return ok ? id : -1;
}

QString ValorSelecionado(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->itemData(combo->currentIndex()).toString();
}

QString TextoSelecionado(const QComboBox *combo)
{
    if (combo->isEditable())
        return combo->lineEdit()->text();
    return combo->currentIndex() < 0 ? QString() : combo->itemText(combo->currentIndex());
}

bool ComboVazio(const QComboBox *combo)
{
    if (combo->isEditable())
        return combo->lineEdit()->text().isEmpty();
    return combo->currentIndex() == -1;
}

void LimparSelecao(QComboBox *combo)
{
    combo->setCurrentIndex(-1);
}

void CarregarCombo(QComboBox *combo, const QString &tabela, const QString &coluna, quint8 ordem)
{
    Preencher(combo, SqlTabela(tabela, coluna, ordem), false);
}

void CarregarComboSelecionar(QComboBox *combo, const QString &tabela, const QString &coluna, quint8 ordem, int id)
{
    // Loading comes first because it resets the selection.
    CarregarCombo(combo, tabela, coluna, ordem);
    SelecionarID(combo, id);
}

void CarregarComboSQL(QComboBox *combo, const TClausulaSQL &sql)
{
    Preencher(combo, sql, true);
}

// From 8 to 11 the items are --, 08, 09, 10 and 11. They carry no data, so read them by text.
void CarregarComboNumeros(QComboBox *combo, int de, int ate)
{
    combo->clear();
    combo->addItem(QStringLiteral("--"));
    for (int n = de; n <= ate; ++n)
        combo->addItem(n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n));
    combo->setCurrentIndex(-1);
}

// Appends to the items already there, pairing by position: with three items and two values, the
// third gets no data.
void CopiarItensValores(QComboBox *combo, const QStringList &valores, const QStringList &itens)
{
    // Adding items selects nothing (an empty combo would otherwise take its first new item).
    const int selecionado = combo->currentIndex();
    // One insertion for the whole list: item by item, a list of thousands of cities cost the
    // opening of its form more than the rest of the form.
    if (auto *modelo = qobject_cast<QStandardItemModel *>(combo->model()); modelo && combo->modelColumn() == 0) {
        QList<QStandardItem *> linhas;
        linhas.reserve(itens.size());
        for (int i = 0; i < itens.size(); ++i) {
            auto *item = new QStandardItem(itens.at(i));
            if (i < valores.size())
                item->setData(valores.at(i), Qt::UserRole);
            linhas << item;
        }
        // The model takes ownership of the new items here.
        modelo->invisibleRootItem()->appendRows(linhas);
    } else {
        for (int i = 0; i < itens.size(); ++i)
            combo->addItem(itens.at(i), i < valores.size() ? QVariant(valores.at(i)) : QVariant());
    }
    combo->setCurrentIndex(selecionado);
}

QStringList ValoresCombo(const QComboBox *combo)
{
    QStringList valores;
    for (int i = 0; i < combo->count(); ++i)
        valores << combo->itemData(i).toString();
    return valores;
}

QStringList ItensCombo(const QComboBox *combo)
{
    QStringList itens;
    for (int i = 0; i < combo->count(); ++i)
        itens << combo->itemText(i);
    return itens;
}
