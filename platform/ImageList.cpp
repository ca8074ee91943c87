#include "platform/ImageList.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

ImageList::ImageList(int size, QList<Entry> entries)
    : m_size(size)
    , m_entries(std::move(entries))
{
}

QString ImageList::name(int index) const
{
    return index >= 0 && index < count() ? m_entries.at(index).name : QString();
}

int ImageList::indexOf(const QString &name) const
{
    for (int i = 0; i < count(); ++i)
        if (m_entries.at(i).name == name)
            return i;
    return -1;
}

QIcon ImageList::icon(int index) const
{
    const QPixmap p = pixmap(index);
    return p.isNull() ? QIcon() : QIcon(p);
}

QPixmap ImageList::pixmap(int index) const
{
    if (index < 0 || index >= count())
        return QPixmap();
    auto it = m_cache.constFind(index);
    if (it != m_cache.constEnd())
        return *it;
    const QPixmap p = load(m_entries.at(index));
    m_cache.insert(index, p);
    return p;
}

int ImageList::add(const QString &name, const QPixmap &pixmap)
{
    m_entries.append({name, QString()});
    const int index = count() - 1;
    m_cache.insert(index, pixmap.scaled(m_size, m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return index;
}

// The part of a name that says what it shows: "img24_salvar" → "salvar".
static QString meaning(const QString &name)
{
    const int cut = int(name.lastIndexOf(QLatin1Char('_')));
    const QString rest = cut >= 0 ? name.mid(cut + 1) : name;
    return rest.isEmpty() ? name : rest;
}

QPixmap ImageList::load(const Entry &entry) const
{
    const QString file = QStringLiteral(":/imagens/%1.png").arg(entry.name);
    if (!entry.name.isEmpty() && QFile::exists(file))
        return QPixmap(file).scaled(m_size, m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!entry.themeIcon.isEmpty()) {
        const QIcon themed = QIcon::fromTheme(entry.themeIcon);
        if (!themed.isNull())
            return themed.pixmap(m_size, m_size);
    }
    QPixmap p(m_size, m_size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QString word = meaning(entry.name);
    const QColor colour = QColor::fromHsv(int(qHash(word) % 360), 150, 170);
    QPainterPath shape;
    const qreal m = m_size / 16.0;
    shape.addRoundedRect(QRectF(m, m, m_size - 2 * m, m_size - 2 * m), m_size / 5.0, m_size / 5.0);
    g.fillPath(shape, colour);
    QFont f;
    f.setBold(true);
    f.setPixelSize(qMax(7, int(m_size * 0.55)));
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, 0, m_size, m_size), Qt::AlignCenter, word.left(1).toUpper());
    return p;
}
