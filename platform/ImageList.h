#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

// Images of one size addressed by index, as forms name them. An image is looked up by its
// name among the program's resources (":/imagens/<name>.png"), then as the desktop theme icon
// given for it, and otherwise drawn as a plain badge with the name's initial, so no button is
// ever blank. Images can be added at run time (product pictures).
class ImageList
{
public:
    struct Entry
    {
        QString name;
        QString themeIcon; // may be empty
    };

    ImageList(int size, QList<Entry> entries);

    int size() const { return m_size; }
    int count() const { return int(m_entries.size()); }
    QString name(int index) const;
    int indexOf(const QString &name) const; // -1 when absent
    // A null icon or pixmap for an index outside the list.
    QIcon icon(int index) const;
    QPixmap pixmap(int index) const;
    // Appends an image (scaled to the list's size); answers its index.
    int add(const QString &name, const QPixmap &pixmap);

private:
    QPixmap load(const Entry &entry) const;

    int m_size;
    QList<Entry> m_entries;
    mutable QHash<int, QPixmap> m_cache;
};
