#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Images of one size addressed by index, as forms name them. The image of a name is the
// resource file "<folder>/<name>.png"; a name without a file (or an empty name) has a null
// image. Images can be added at run time (product pictures).
class ImageList
{
public:
    explicit ImageList(int size, QString folder = QString(), QStringList names = QStringList());

    int size() const { return m_size; }
    int count() const { return int(m_names.size()); }
    QString name(int index) const;
    int indexOf(const QString &name) const; // -1 when absent
    // The resource file of an index, empty for an image added at run time or out of range.
    QString file(int index) const;
    // A null icon or pixmap for an index outside the list.
    QIcon icon(int index) const;
    // The same icon, read from its file only when first painted: a toolbar page never shown
    // costs no decoding. A null icon for an index without a resource file.
    QIcon lazyIcon(int index) const;
    QPixmap pixmap(int index) const;
    // Appends an image (scaled to the list's size); answers its index.
    int add(const QString &name, const QPixmap &pixmap);
    // Removes every image, also those of the resources.
    void clear();

private:
    int m_size;
    QString m_folder;
    QStringList m_names;
    int m_fixed; // images before this index come from the resources
    mutable QHash<int, QPixmap> m_cache;
};
