/*
 * Holds an INI text as a list of sections, each a list of lines, so that writing it out gives back
 * comments, order and spacing. parse() splits the text into that model and toString() joins it
 * again; load() and save() put decoding and file access around them. Look-ups go through two
 * lazily built indexes, one of sections and one of the keys in each section, and they hold
 * positions in the lists. Code that inserts or removes a section or line must therefore update the
 * index or mark it invalid.
 */
#include "platform/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

// Files written by older tools may not be UTF-8; reading them as Latin-1 keeps accented
// folder names instead of turning them into replacement characters.
QString decode(const QByteArray &bytes)
{
    // One invalid sequence makes the whole file Latin-1, where each byte is one character, so this
    // fallback cannot fail. save() writes UTF-8, so such a file changes encoding when saved.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

bool IniFile::load(const QString &path)
{
    // Cleared before the file is even looked for, so a failed load leaves no entries of an earlier
    // file behind.
    clear();
    QFile file(path);
    if (!file.exists()) {
        m_error = QStringLiteral("File not found: %1").arg(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    parse(decode(file.readAll()));
    m_error.clear();
    return true;
}

bool IniFile::save(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    const QByteArray bytes = toString().toUtf8();
    // QSaveFile writes to a temporary file, and only commit() puts it in the place of the old one.
    // A short write, as on a full disk, skips the commit.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = file.errorString();
        file.cancelWriting();
        return false;
    }
    m_error.clear();
    return true;
}

void IniFile::clear()
{
    m_sections.clear();
    m_crlf = false;
    sectionsChanged();
}

void IniFile::parse(const QString &input)
{
    clear();
    QString text = input;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // One "\r\n" anywhere decides for the whole file: a text with mixed endings is written back
    // with "\r\n" on every line.
    m_crlf = text.contains(QLatin1String("\r\n"));

    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line break ends the last line, it opens none

    // This section has no header, so the section look-up never finds it, and its lines exist only
    // to be written back.
    m_sections.append(Section()); // lines before the first section header
    for (QString line : std::as_const(lines)) {
        // Every carriage return ending a line belongs to its line break, never to a value: one
        // kept would come back as "\r\n" and change the file's line endings on the next save.
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        Section &current = m_sections.last();

        // Text after the ']' is allowed: "[ab] ; note" gives the name "ab", and the full line
        // stays in header for saving. A '[' without a ']' opens no section and is tested as a key
        // line below.
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'))) {
            Section s;
            s.name = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
            s.header = line;
            s.hasHeader = true;
            m_sections.append(s);
            // The append may have moved the sections in memory, so current must not be used after
            // it; the next turn fetches it again.
            continue;
        }

        Line l;
        const int eq = line.indexOf(QLatin1Char('='));
        const bool comment = trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
        // The first '=' splits the line, so "a=1=2" is key "a" with value "1=2". Lines without a
        // name before the '=', and those above the first header, are kept as plain text.
        if (current.hasHeader && !comment && eq > 0 && !line.left(eq).trimmed().isEmpty()) {
            l.isKey = true;
            // The untrimmed name is kept beside the trimmed key so that "name = x" is written back
            // with its blanks; the value here is " x".
            l.text = line.left(eq);
            l.key = l.text.trimmed();
            l.value = line.mid(eq + 1);
        } else {
            l.text = line;
        }
        current.lines.append(l);
    }
}

QString IniFile::toString() const
{
    const QString eol = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    for (const Section &s : m_sections) {
        if (s.hasHeader)
            out += s.header + eol;
        // Each line gets a line break, so a file whose last line had none gains one when saved.
        for (const Line &l : s.lines)
            out += (l.isKey ? l.text + QLatin1Char('=') + l.value : l.text) + eol;
    }
    return out;
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    // The answer points into m_sections and holds only until that list changes.
    if (!m_sectionIndexValid) {
        m_sectionIndex.clear();
        // From the end, so that the first of two sections of one name wins.
        for (int i = int(m_sections.size()) - 1; i >= 0; --i)
            if (m_sections.at(i).hasHeader)
                m_sectionIndex.insert(folded(m_sections.at(i).name), i);
        m_sectionIndexValid = true;
    }
    const auto it = m_sectionIndex.constFind(folded(name));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections.at(*it);
}

IniFile::Line *IniFile::findKey(Section &section, const QString &key)
{
    return const_cast<Line *>(findKey(std::as_const(section), key));
}

const IniFile::Line *IniFile::findKey(const Section &section, const QString &key)
{
    if (!section.keyIndexValid) {
        section.keyIndex.clear();
        for (int i = int(section.lines.size()) - 1; i >= 0; --i)
            if (section.lines.at(i).isKey)
                section.keyIndex.insert(folded(section.lines.at(i).key), i);
        section.keyIndexValid = true;
    }
    const auto it = section.keyIndex.constFind(folded(key));
    return it == section.keyIndex.constEnd() ? nullptr : &section.lines.at(*it);
}

namespace {

// Names in file order, each once whatever its case.
template<class List, class Name> QStringList distinctNames(const List &items, Name name)
{
    // The callback answers null for items to skip. The spelling of the first occurrence is the one
    // listed, the same entry a look-up finds.
    QStringList names;
    QSet<QString> seen;
    for (const auto &item : items) {
        const QString *n = name(item);
        if (n && !seen.contains(n->toCaseFolded())) {
            seen.insert(n->toCaseFolded());
            names << *n;
        }
    }
    return names;
}

} // namespace

QStringList IniFile::sections() const
{
    return distinctNames(m_sections, [](const Section &s) { return s.hasHeader ? &s.name : nullptr; });
}

QStringList IniFile::keys(const QString &section) const
{
    const Section *s = findSection(section);
    if (!s)
        return {};
    return distinctNames(s->lines, [](const Line &l) { return l.isKey ? &l.key : nullptr; });
}

bool IniFile::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && findKey(*s, key);
}

QString IniFile::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *s = findSection(section);
    const Line *l = s ? findKey(*s, key) : nullptr;
    return l ? l->value : defaultValue;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    QString v = value;
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));

    // A missing section is created at the end of the file, and a missing key at the end of its
    // section. An existing key changes only its value, so its spelling and the blanks before '='
    // stay.
    Section *s = findSection(section);
    if (!s) {
        if (m_sections.isEmpty())
            m_sections.append(Section());
        // A blank line between sections, as people write them.
        const Section &last = m_sections.last();
        // Nothing stands above the first section of an empty file, so it gets no blank line before
        // it.
        const bool empty = !last.hasHeader && last.lines.isEmpty() && m_sections.size() == 1;
        const bool endsBlank = !last.lines.isEmpty() && !last.lines.last().isKey && isBlank(last.lines.last().text);
        if (!empty && !endsBlank)
            m_sections.last().lines.append(Line());
        Section n;
        n.name = section;
        n.header = QLatin1Char('[') + section + QLatin1Char(']');
        n.hasHeader = true;
        m_sections.append(n);
        if (m_sectionIndexValid) // the name was not there: the new section is its first
            m_sectionIndex.insert(folded(section), int(m_sections.size()) - 1);
        s = &m_sections.last();
    }
    if (Line *l = findKey(*s, key)) {
        l->value = v;
        return;
    }
    Line l;
    l.isKey = true;
    l.text = key;
    l.key = key;
    l.value = v;
    // New keys go after the last entry, before the blank lines that separate sections.
    int pos = s->lines.size();
    // With the lines "x=1" and "" in the section, pos goes from 2 to 1 and the new key lands
    // between them.
    while (pos > 0 && !s->lines.at(pos - 1).isKey && isBlank(s->lines.at(pos - 1).text))
        --pos;
    s->lines.insert(pos, l);
    // Only blank lines follow it, so no other key moves.
    if (s->keyIndexValid)
        s->keyIndex.insert(folded(key), pos);
}

int IniFile::readInt(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    // The whole trimmed value must be a decimal number that fits an int: " 12 " reads as 12, while
    // "12px" or an overflowing number gives the default.
    const int n = value(section, key).trimmed().toInt(&ok, 10);
    return ok ? n : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInt(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeInt(const QString &section, const QString &key, int value)
{
    setValue(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    setValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::removeKey(const QString &section, const QString &key)
{
    Section *s = findSection(section);
    if (!s)
        return false;
    for (int i = 0; i < s->lines.size(); ++i) {
        // Only the first match goes, so a later duplicate of the key, if there is one, becomes the
        // value that look-ups find.
        if (s->lines.at(i).isKey && sameName(s->lines.at(i).key, key)) {
            s->lines.removeAt(i);
            // The lines after the removed one have moved up, so the stored positions no longer
            // hold.
            s->keyIndexValid = false;
            return true;
        }
    }
    return false;
}

bool IniFile::removeSection(const QString &section)
{
    bool removed = false;
    // Every section of that name goes, unlike removeKey(). Counting down keeps the positions still
    // to be visited unchanged by a removal.
    for (int i = m_sections.size() - 1; i >= 0; --i) {
        if (m_sections.at(i).hasHeader && sameName(m_sections.at(i).name, section)) {
            m_sections.removeAt(i);
            removed = true;
            sectionsChanged();
        }
    }
    return removed;
}
