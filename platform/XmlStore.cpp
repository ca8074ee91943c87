/*
 * Keeps values in an XML tree in memory, addressed by paths of element names. load() replaces the
 * tree from the file, the read and write methods work on it alone, and nothing reaches the disk
 * until save(). Every path goes through parts(), so reading and writing agree on the cleaned
 * names.
 */
#include "platform/XmlStore.h"

#include <QFile>
#include <QSaveFile>

// Both slashes separate and empty pieces vanish: "Main\Font size/" gives "Main" and "Font_size".
static QStringList parts(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList names = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString &n : names)
        n = XmlStore::validName(n);
    return names;
}

// "2nd item" becomes "_nd_item", as a digit may not come first. Different names can meet in one:
// "a b" and "a_b" share an element.
QString XmlStore::validName(const QString &name)
{
    QString r;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool ok = c.isLetter() || c == QLatin1Char('_')
            || (i > 0 && (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')));
        r += ok ? c : QLatin1Char('_');
    }
    return r.isEmpty() ? QStringLiteral("_") : r;
}

void XmlStore::clear()
{
    m_doc = QDomDocument();
}

// The tree is emptied first, so a failed load leaves an empty store. A file that does not exist
// counts as success.
bool XmlStore::load()
{
    clear();
    QFile f(FileName);
    if (!f.exists()) {
        m_error.clear();
        return true;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = f.errorString();
        return false;
    }
    m_error = Bounds.sizeError(f.size());
    if (!m_error.isEmpty())
        return false;
    // One byte over the bound, so that a file grown since the size test still fails the check.
    const QByteArray bytes = f.read(Bounds.maxBytes + 1);
    if (!Bounds.check(bytes, &m_error))
        return false;
    QString msg;
    int line = 0;
    if (!m_doc.setContent(bytes, &msg, &line)) {
        clear();
        m_error = QStringLiteral("%1 (linha %2)").arg(msg).arg(line);
        return false;
    }
    m_error.clear();
    return true;
}

bool XmlStore::save() const
{
    // Works on a copy: the root and declaration added for the file do not enter the tree in
    // memory.
    QDomDocument doc = m_doc.cloneNode(true).toDocument();
    if (doc.documentElement().isNull())
        doc.appendChild(doc.createElement(validName(RootNodeName)));
    if (!doc.firstChild().isProcessingInstruction())
        doc.insertBefore(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                         QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")),
                         doc.firstChild());
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly)) {
        m_error = f.errorString();
        return false;
    }
    const QByteArray bytes = doc.toByteArray(2);
    // QSaveFile replaces the old file only at commit, so a failed write leaves it intact.
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        m_error = f.errorString();
        return false;
    }
    m_error.clear();
    return true;
}

QDomElement XmlStore::find(const QString &path) const
{
    QDomElement e = m_doc.documentElement();
    for (const QString &n : parts(path)) {
        if (e.isNull())
            break;
        e = e.firstChildElement(n);
    }
    return e;
}

QDomElement XmlStore::root()
{
    if (m_doc.documentElement().isNull())
        m_doc.appendChild(m_doc.createElement(validName(RootNodeName)));
    return m_doc.documentElement();
}

bool XmlStore::contains(const QString &path) const
{
    // find() answers the root for an empty path, hence the separate test.
    return !parts(path).isEmpty() && !find(path).isNull();
}

QString XmlStore::readString(const QString &path, const QString &defaultValue) const
{
    if (!contains(path))
        return defaultValue;
    return find(path).text();
}

void XmlStore::writeString(const QString &path, const QString &value)
{
    const QStringList names = parts(path);
    if (names.isEmpty())
        return;
    QDomElement e = root();
    for (const QString &n : names) {
        QDomElement child = e.firstChildElement(n);
        if (child.isNull())
            child = e.appendChild(m_doc.createElement(n)).toElement();
        e = child;
    }
    // Removes child elements too: writing to a path deletes the values stored below it.
    while (e.hasChildNodes())
        e.removeChild(e.firstChild());
    e.appendChild(m_doc.createTextNode(value));
}

int XmlStore::readInteger(const QString &path, int defaultValue) const
{
    bool ok = false;
    const int v = readString(path).trimmed().toInt(&ok);
    return ok ? v : defaultValue;
}

void XmlStore::writeInteger(const QString &path, int value)
{
    writeString(path, QString::number(value));
}

bool XmlStore::readBoolean(const QString &path, bool defaultValue) const
{
    const QString v = readString(path).trimmed();
    // Tested first, so a word in both lists reads as true.
    if (TrueTexts.contains(v, Qt::CaseInsensitive))
        return true;
    if (FalseTexts.contains(v, Qt::CaseInsensitive))
        return false;
    return defaultValue;
}

void XmlStore::writeBoolean(const QString &path, bool value)
{
    const QStringList &texts = value ? TrueTexts : FalseTexts;
    // The first text of the list is the one written; TRUE or FALSE stands in for an empty list.
    writeString(path, !texts.isEmpty() ? texts.constFirst() : value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void XmlStore::deleteValue(const QString &path)
{
    QDomElement e = find(path);
    // An empty path finds the root, which must stay.
    if (!e.isNull() && e != m_doc.documentElement())
        e.parentNode().removeChild(e);
}
