#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A small INI reader and writer that keeps the file as people wrote it: sections and keys
// stay in file order, comments and unknown entries survive a save, and values are kept
// verbatim (no quoting, no escaping, "=" and ";" inside a value are part of it).
// Section and key names are looked up case-insensitively; when a name appears twice, the
// first one wins. Files are read and written as UTF-8.
class IniFile
{
public:
    IniFile() = default;

    // Reads a file. A missing or unreadable file leaves the object empty and answers false.
    bool load(const QString &path);
    // Writes the whole content at once (the old file stays intact if writing fails).
    bool save(const QString &path) const;
    QString errorString() const { return m_error; }

    void parse(const QString &text);
    QString toString() const;
    void clear();

    QStringList sections() const;
    QStringList keys(const QString &section) const;
    bool hasSection(const QString &section) const;
    bool contains(const QString &section, const QString &key) const;

    QString value(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    // Line breaks cannot live in a key=value line: they are stored as blanks.
    void setValue(const QString &section, const QString &key, const QString &value);

    // An integer; anything else (a word, an empty value, a missing key) reads as the default.
    int readInt(const QString &section, const QString &key, int defaultValue) const;
    // Any integer other than 0 is true; anything that is not an integer reads as the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    void writeInt(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value); // 1 or 0

    bool removeKey(const QString &section, const QString &key);
    bool removeSection(const QString &section);

private:
    struct Line
    {
        bool isKey = false;
        QString text;    // whole line for comments, blanks and unknown lines; text before '=' for keys
        QString key;     // trimmed name
        QString value;
    };
    struct Section
    {
        QString name;
        QString header;  // the "[name]" line as written; empty for the lines before the first section
        bool hasHeader = false;
        QList<Line> lines;
        // Folded key name -> index of its first line; built when first needed, dropped on a change.
        mutable QHash<QString, int> keyIndex;
        mutable bool keyIndexValid = false;
    };

    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    static Line *findKey(Section &section, const QString &key);
    static const Line *findKey(const Section &section, const QString &key);

    static QString folded(const QString &name) { return name.toCaseFolded(); }
    void sectionsChanged() { m_sectionIndexValid = false; }

    QList<Section> m_sections;
    // Folded section name -> index of its first section, so look-ups stay fast in long files.
    mutable QHash<QString, int> m_sectionIndex;
    mutable bool m_sectionIndexValid = false;
    bool m_crlf = false;
    mutable QString m_error;
};
