#include "platform/IniFile.h"

#include <QFile>
#include <QSaveFile>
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
}

void IniFile::parse(const QString &input)
{
    clear();
    QString text = input;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    m_crlf = text.contains(QLatin1String("\r\n"));

    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line break ends the last line, it opens none

    m_sections.append(Section()); // lines before the first section header
    for (QString line : std::as_const(lines)) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        Section &current = m_sections.last();

        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'))) {
            Section s;
            s.name = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
            s.header = line;
            s.hasHeader = true;
            m_sections.append(s);
            continue;
        }

        Line l;
        const int eq = line.indexOf(QLatin1Char('='));
        const bool comment = trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
        if (current.hasHeader && !comment && eq > 0 && !line.left(eq).trimmed().isEmpty()) {
            l.isKey = true;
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
        for (const Line &l : s.lines)
            out += (l.isKey ? l.text + QLatin1Char('=') + l.value : l.text) + eol;
    }
    return out;
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    for (Section &s : m_sections)
        if (s.hasHeader && sameName(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    for (const Section &s : m_sections)
        if (s.hasHeader && sameName(s.name, name))
            return &s;
    return nullptr;
}

IniFile::Line *IniFile::findKey(Section &section, const QString &key)
{
    for (Line &l : section.lines)
        if (l.isKey && sameName(l.key, key))
            return &l;
    return nullptr;
}

const IniFile::Line *IniFile::findKey(const Section &section, const QString &key)
{
    for (const Line &l : section.lines)
        if (l.isKey && sameName(l.key, key))
            return &l;
    return nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : m_sections) {
        if (!s.hasHeader)
            continue;
        if (!names.contains(s.name, Qt::CaseInsensitive))
            names << s.name;
    }
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    const Section *s = findSection(section);
    if (!s)
        return names;
    for (const Line &l : s->lines)
        if (l.isKey && !names.contains(l.key, Qt::CaseInsensitive))
            names << l.key;
    return names;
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

    Section *s = findSection(section);
    if (!s) {
        if (m_sections.isEmpty())
            m_sections.append(Section());
        // A blank line between sections, as people write them.
        const Section &last = m_sections.last();
        const bool empty = !last.hasHeader && last.lines.isEmpty() && m_sections.size() == 1;
        const bool endsBlank = !last.lines.isEmpty() && !last.lines.last().isKey && isBlank(last.lines.last().text);
        if (!empty && !endsBlank)
            m_sections.last().lines.append(Line());
        Section n;
        n.name = section;
        n.header = QLatin1Char('[') + section + QLatin1Char(']');
        n.hasHeader = true;
        m_sections.append(n);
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
    while (pos > 0 && !s->lines.at(pos - 1).isKey && isBlank(s->lines.at(pos - 1).text))
        --pos;
    s->lines.insert(pos, l);
}

int IniFile::readInt(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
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
        if (s->lines.at(i).isKey && sameName(s->lines.at(i).key, key)) {
            s->lines.removeAt(i);
            return true;
        }
    }
    return false;
}

bool IniFile::removeSection(const QString &section)
{
    bool removed = false;
    for (int i = m_sections.size() - 1; i >= 0; --i) {
        if (m_sections.at(i).hasHeader && sameName(m_sections.at(i).name, section)) {
            m_sections.removeAt(i);
            removed = true;
        }
    }
    return removed;
}
