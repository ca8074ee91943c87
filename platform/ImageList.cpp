#include "platform/ImageList.h"

#include <QFile>

ImageList::ImageList(int size, QString folder, QStringList names)
    : m_size(size)
    , m_folder(std::move(folder))
    , m_names(std::move(names))
    , m_fixed(int(m_names.size()))
{
}

QString ImageList::name(int index) const
{
    return index >= 0 && index < count() ? m_names.at(index) : QString();
}

int ImageList::indexOf(const QString &name) const
{
    return int(m_names.indexOf(name));
}

QString ImageList::file(int index) const
{
    if (index < 0 || index >= m_fixed || m_names.at(index).isEmpty() || m_folder.isEmpty())
        return QString();
    return QStringLiteral("%1/%2.png").arg(m_folder, m_names.at(index));
}

QIcon ImageList::icon(int index) const
{
    const QPixmap p = pixmap(index);
    return p.isNull() ? QIcon() : QIcon(p);
}

static QPixmap ToSize(const QPixmap &p, int size)
{
    if (p.isNull() || (p.width() == size && p.height() == size))
        return p;
    return p.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap ImageList::pixmap(int index) const
{
    if (index < 0 || index >= count())
        return QPixmap();
    auto it = m_cache.constFind(index);
    if (it != m_cache.constEnd())
        return *it;
    const QString f = file(index);
    const QPixmap p = f.isEmpty() || !QFile::exists(f) ? QPixmap() : ToSize(QPixmap(f), m_size);
    m_cache.insert(index, p);
    return p;
}

int ImageList::add(const QString &name, const QPixmap &pixmap)
{
    m_names.append(name);
    const int index = count() - 1;
    m_cache.insert(index, ToSize(pixmap, m_size));
    return index;
}

void ImageList::clear()
{
    m_names.clear();
    m_cache.clear();
    m_fixed = 0;
}
