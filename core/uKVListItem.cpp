#include "core/uKVListItem.h"

#include <stdexcept>

namespace {

QString Chave(int Idx, const QString &Key)
{
    return QString::number(Idx) + QLatin1Char('.') + Key.toUpper();
}

} // namespace

void TKVListItem::AddItemList(int Idx, const QString &Key, const QString &Item)
{
    const QString chave = Chave(Idx, Key);
    if (!m_indice.contains(chave))
        m_indice.insert(chave, int(m_linhas.size()));
    m_linhas.append(Linha {Idx, Key, Item});
}

QString TKVListItem::GetItemList(int Idx, const QString &Key) const
{
    const auto it = m_indice.constFind(Chave(Idx, Key));
    return it == m_indice.constEnd() ? QString() : m_linhas.at(it.value()).Item;
}

int TKVListItem::CountItem() const
{
    return m_linhas.isEmpty() ? 0 : m_linhas.constLast().Idx;
}

void TKVListItem::Clear()
{
    m_linhas.clear();
    m_indice.clear();
}

QStringList TKVListItem::Linhas() const
{
    QStringList r;
    r.reserve(m_linhas.size());
    for (const Linha &l : m_linhas)
        r << QString::number(l.Idx) + QLatin1Char('.') + l.Key + QLatin1Char('=') + l.Item;
    return r;
}

void TKVListItemKey::AddItemList(const QString &Key, int Item)
{
    m_linhas.append({Key, QString::number(Item)});
}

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
