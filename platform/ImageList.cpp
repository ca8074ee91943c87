/*
 * Serves pictures of one size by index. pixmap() decodes a resource file on first request and
 * keeps the scaled result in m_cache, and icon() wraps that result. lazyIcon() instead hands out
 * an engine that holds a file name until a picture is really needed. Indexes below m_fixed stand
 * for resource names, while later ones come from add(), which puts its picture straight into the
 * cache.
 */
#include "platform/ImageList.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

static QPixmap ToSize(const QPixmap &p, int size)
{
    // A null picture passes through, and one of the exact size is not resampled. The ratio is
    // kept, so 64x32 at size 16 becomes 16x8, not a square.
    if (p.isNull() || (p.width() == size && p.height() == size))
        return p;
    return p.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

namespace {

// Holds the file until a painter asks for the picture; then the ordinary icon of it answers.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine(QString file, int size)
        : m_file(std::move(file))
        , m_size(size)
    {
    }
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    bool isNull() override { return false; }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Answered without reading the file: layouts ask before anything is painted.
        if (!m_loaded)
            return QSize(qMin(size.width(), m_size), qMin(size.height(), m_size));
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon &icon()
    {
        if (!m_loaded) {
            // Set before the read, so a file that fails to load is tried once and the icon stays
            // null afterwards.
            m_loaded = true;
            const QPixmap p = ToSize(QPixmap(m_file), m_size);
            if (!p.isNull())
                m_icon = QIcon(p);
        }
        return m_icon;
    }
    QString m_file;
    int m_size;
    bool m_loaded = false;
    QIcon m_icon;
};

} // namespace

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
    // An added image has no file even if its name matches a resource, hence the test against
    // m_fixed.
    if (index < 0 || index >= m_fixed || m_names.at(index).isEmpty() || m_folder.isEmpty())
        return QString();
    return QStringLiteral("%1/%2.png").arg(m_folder, m_names.at(index));
}

QIcon ImageList::icon(int index) const
{
    const QPixmap p = pixmap(index);
    return p.isNull() ? QIcon() : QIcon(p);
}

QIcon ImageList::lazyIcon(int index) const
{
    // A cached picture is already decoded, so nothing is gained by waiting; this is also how
    // images from add(), which have no file, get their icon.
    if (index >= 0 && index < count() && m_cache.contains(index))
        return icon(index);
    const QString f = file(index);
    if (f.isEmpty() || !QFile::exists(f))
        return QIcon();
    return QIcon(new LazyIconEngine(f, m_size));
}

QPixmap ImageList::pixmap(int index) const
{
    if (index < 0 || index >= count())
        return QPixmap();
    auto it = m_cache.constFind(index);
    if (it != m_cache.constEnd())
        return *it;
    const QString f = file(index);
    // A null result is cached too, so a missing file is looked for only once per index.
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
    // Indexes start again at 0 and now belong to added images; a leftover m_fixed would make
    // file() answer for them.
    m_fixed = 0;
}
