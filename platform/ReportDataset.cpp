/*
 * Holds a typed table in memory: fields are defined, rows are appended and filled, and values are
 * converted to their field's type on the way in. Each row carries one value per field, in field
 * order, a rule kept by the calls that add fields and rows. Every change raises m_revision, which
 * lets a report notice that its pages are out of date.
 */
#include "platform/ReportDataset.h"

#include <QDate>

void ReportDataset::clear()
{
    m_fields.clear();
    m_rows.clear();
    ++m_revision;
}

void ReportDataset::clearRows()
{
    m_rows.clear();
    ++m_revision;
}

void ReportDataset::addField(const QString &name, FieldType type, int size)
{
    const int existing = fieldIndex(name);
    // Defining a field again replaces its type and size in place; values already stored are not
    // converted anew.
    if (existing >= 0) {
        m_fields[existing] = Field {name, type, size};
    } else {
        m_fields.append(Field {name, type, size});
        // Older rows get a null for the new field, so that row and field indexes keep matching.
        for (auto &row : m_rows)
            row.append(QVariant());
    }
    ++m_revision;
}

int ReportDataset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void ReportDataset::append()
{
    QVariantList row;
    row.reserve(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i)
        row.append(QVariant());
    m_rows.append(row);
    ++m_revision;
}

QVariant ReportDataset::converted(int field, const QVariant &value) const
{
    // Null stays null for every type instead of turning into 0, false or an empty text.
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (m_fields.at(field).type) {
    case FieldType::Text:
    case FieldType::Memo:
        return value.toString();
    case FieldType::Integer:
        return value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed().toLongLong())
                                                    : QVariant(value.toLongLong());
    case FieldType::Float:
        // Values copied from grid cells come as pt_BR text ("1.234,50").
        if (value.typeId() == QMetaType::QString) {
            QString t = value.toString().trimmed();
            // Dots are thousands separators only when there is a comma: "1.234,50" becomes
            // 1234.50, while "1.5" stays 1.5.
            if (t.contains(QLatin1Char(',')))
                t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
            return t.toDouble();
        }
        return value.toDouble();
    case FieldType::Boolean:
        return value.toBool();
    case FieldType::Date:
        return value.toDate();
    }
    return value;
}

bool ReportDataset::setValue(const QString &field, const QVariant &value)
{
    const int i = fieldIndex(field);
    if (i < 0 || m_rows.isEmpty())
        return false;
    m_rows.last()[i] = converted(i, value);
    ++m_revision;
    return true;
}

void ReportDataset::appendRow(const QVariantList &values)
{
    append();
    auto &row = m_rows.last();
    // Surplus values are ignored, and fields without a value stay null.
    for (int i = 0; i < values.size() && i < row.size(); ++i)
        row[i] = converted(i, values.at(i));
}

QVariant ReportDataset::value(int row, int field) const
{
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= m_fields.size())
        return QVariant();
    return m_rows.at(row).at(field);
}

QVariant ReportDataset::value(int row, const QString &field) const
{
    // An unknown name gives index -1, which the other overload answers with an empty QVariant.
    return value(row, fieldIndex(field));
}
