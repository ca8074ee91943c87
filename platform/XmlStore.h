#pragma once

#include "platform/XmlBounds.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

// Named values kept in a small XML file: one element per name under the root element, a path
// "a/b" naming nested elements. Characters a name may not hold in XML become "_". Booleans
// are written as TRUE or FALSE; on reading TRUE, YES, Y and FALSE, NO, N are understood (any
// case), anything else reads as the default.
class XmlStore
{
public:
    QString RootNodeName = QStringLiteral("Configuration");
    QString FileName; // chosen by the caller before load/save
    QStringList TrueTexts {QStringLiteral("TRUE"), QStringLiteral("YES"), QStringLiteral("Y")};
    QStringList FalseTexts {QStringLiteral("FALSE"), QStringLiteral("NO"), QStringLiteral("N")};
    // What load() accepts: a file larger or nested deeper is refused whole, with the reason.
    XmlBounds Bounds {4 * 1024 * 1024, 32};

    // Reads FileName; a missing file gives an empty store and true, an unreadable or
    // malformed one false (the store is then empty).
    bool load();
    // Writes the whole store to FileName at once.
    bool save() const;
    void clear();
    QString errorString() const { return m_error; }

    bool contains(const QString &path) const;
    QString readString(const QString &path, const QString &defaultValue = QString()) const;
    void writeString(const QString &path, const QString &value);
    int readInteger(const QString &path, int defaultValue) const;
    void writeInteger(const QString &path, int value);
    bool readBoolean(const QString &path, bool defaultValue) const;
    void writeBoolean(const QString &path, bool value);
    void deleteValue(const QString &path);

    static QString validName(const QString &name);

private:
    QDomElement find(const QString &path) const;
    QDomElement root();
    QDomDocument m_doc;
    mutable QString m_error;
};
