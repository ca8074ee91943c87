/*
 * Stores query rows as a flat table and dialog answers as a list of pairs. In TKVListItem a cell's
 * place depends on the number of columns, so m_colunas, m_celulas, m_presente and m_linhas must
 * change together. Rows arrive either in bulk, through DefinirColunas and then NovaLinha, or one
 * value at a time through AddItemList, which widens and lengthens the table as needed.
 */
#include "core/uKVListItem.h"

#include <stdexcept>

int TKVListItem::IndiceColuna(const QString &Key) const
{
    // A few columns: a scan costs less than building an upper-case key.
    for (int c = 0; c < m_colunas.size(); ++c)
        if (m_colunas.at(c).compare(Key, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

const QString &TKVListItem::Item(int Idx, int Coluna) const
{
    // The method answers a reference, so the empty text must outlive the call.
    static const QString vazio;
    if (Idx < 1 || Idx > m_linhas || Coluna < 0 || Coluna >= m_colunas.size())
        return vazio;
    return m_celulas.at(Celula(Idx, Coluna));
}

void TKVListItem::DefinirColunas(const QStringList &Nomes)
{
    // Old rows go first, because their cells were laid out for the old column count.
    Clear();
    m_colunas = Nomes;
}

QString *TKVListItem::NovaLinha()
{
    const qsizetype n = m_colunas.size();
    // Room for twice the rows each time it runs out: a long result is copied a few times only.
    if (m_celulas.size() + n > m_celulas.capacity()) {
        // With 3 columns the first call reserves 192 cells, or 64 rows; the 65th row doubles that
        // to 384.
        m_celulas.reserve(qMax(m_celulas.capacity() * 2, m_celulas.size() + n * 64));
        m_presente.reserve(m_celulas.capacity());
    }
    m_celulas.resize(m_celulas.size() + n);
    // Appended cells count as given even while empty, so Linhas lists them.
    m_presente.resize(m_presente.size() + n, true);
    ++m_linhas;
    return m_celulas.data() + m_celulas.size() - n;
}

void TKVListItem::AdicionarColuna(const QString &Nome)
{
    // Rare (a field not seen before, after rows exist): the table is rebuilt one column wider.
    const int antes = int(m_colunas.size());
    QVector<QString> celulas(qsizetype(m_linhas) * (antes + 1));
    QVector<bool> presente(celulas.size(), false);
    for (int l = 0; l < m_linhas; ++l) {
        for (int c = 0; c < antes; ++c) {
            // Going from 2 columns to 3, the first cell of the second row moves from index 2 to 3.
            // The new column's cells stay marked as not given.
            celulas[l * (antes + 1) + c] = std::move(m_celulas[l * antes + c]);
            presente[l * (antes + 1) + c] = m_presente.at(l * antes + c);
        }
    }
    m_colunas << Nome;
    m_celulas = std::move(celulas);
    m_presente = std::move(presente);
}

void TKVListItem::AddItemList(int Idx, const QString &Key, const QString &Item)
{
    if (Idx < 1)
        return;
    // The first column of that name still free in the row; a repeated name takes the next one.
    int coluna = -1;
    for (int c = 0; c < m_colunas.size() && coluna < 0; ++c)
        if (m_colunas.at(c).compare(Key, Qt::CaseInsensitive) == 0
            && (Idx > m_linhas || !m_presente.at(Celula(Idx, c))))
            coluna = c;
    // A second "ID" in the same row finds the first column taken and gets a column of its own.
    if (coluna < 0) {
        AdicionarColuna(Key);
        coluna = int(m_colunas.size()) - 1;
    }
    // Comes after the column is settled, since the size depends on the column count. Skipped rows
    // become holes: giving row 5 after row 2 makes CountItem 5.
    if (Idx > m_linhas) {
        const qsizetype celulas = qsizetype(Idx) * m_colunas.size();
        m_celulas.resize(celulas);
        m_presente.resize(celulas, false);
        m_linhas = Idx;
    }
    m_celulas[Celula(Idx, coluna)] = Item;
    m_presente[Celula(Idx, coluna)] = true;
}

QString TKVListItem::GetItemList(int Idx, const QString &Key) const
{
    if (Idx < 1 || Idx > m_linhas)
        return QString();
    // Holes are passed over, so with a repeated name the first column filled in this row answers.
    for (int c = 0; c < m_colunas.size(); ++c)
        if (m_presente.at(Celula(Idx, c)) && m_colunas.at(c).compare(Key, Qt::CaseInsensitive) == 0)
            return m_celulas.at(Celula(Idx, c));
    return QString();
}

void TKVListItem::Clear()
{
    m_colunas.clear();
    m_celulas.clear();
    m_presente.clear();
    m_linhas = 0;
}

QStringList TKVListItem::Linhas() const
{
    QStringList r;
    r.reserve(m_celulas.size());
    for (int l = 1; l <= m_linhas; ++l)
        for (int c = 0; c < m_colunas.size(); ++c)
            if (m_presente.at(Celula(l, c)))
                r << QString::number(l) + QLatin1Char('.') + m_colunas.at(c) + QLatin1Char('=')
                        + m_celulas.at(Celula(l, c));
    return r;
}

void TKVListItemKey::AddItemList(const QString &Key, int Item)
{
    m_linhas.append({Key, QString::number(Item)});
}

// A repeated key is appended, not replaced; GetItemString answers the first one.
void TKVListItemKey::AddItemList(const QString &Key, const QString &Item)
{
    m_linhas.append({Key, Item});
}

QString TKVListItemKey::GetItemString(const QString &Key) const
{
    for (const auto &l : m_linhas)
        if (l.first.compare(Key, Qt::CaseInsensitive) == 0)
            return l.second;
    return QString();
}

int TKVListItemKey::GetItemInteger(const QString &Key) const
{
    bool ok = false;
    // A missing key gives empty text, which fails to convert just like a bad value.
    const int v = GetItemString(Key).trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' não é um valor inteiro válido (%2)").arg(GetItemString(Key), Key).toStdString());
    return v;
}

QStringList TKVListItemKey::Linhas() const
{
    QStringList r;
    for (const auto &l : m_linhas)
        r << l.first + QLatin1Char('=') + l.second;
    return r;
}
