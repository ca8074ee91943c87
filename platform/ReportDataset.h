#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// An in-memory table a report reads by name: fields defined by the code that prints, then rows.
// Field names are matched case-insensitively, as templates are written by hand.
class ReportDataset
{
public:
    enum class FieldType { Text, Memo, Integer, Float, Boolean, Date };

    explicit ReportDataset(const QString &name)
        : m_name(name)
    {
    }

    QString name() const { return m_name; }

    // Drops every field and row (the printing code rebuilds the table before each print).
    void clear();
    void clearRows();
    // A text size is kept for the interface only: values are never cut short.
    void addField(const QString &name, FieldType type, int size = 0);
    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(const QString &name) const;
    QString fieldName(int index) const { return m_fields.at(index).name; }
    FieldType fieldType(int index) const { return m_fields.at(index).type; }

    // Adds an empty row and makes it the one setValue writes.
    void append();
    // Writes a field of the last row, converted to the field's type. False for an unknown field
    // or when there is no row yet.
    bool setValue(const QString &field, const QVariant &value);
    void appendRow(const QVariantList &values);

    int rowCount() const { return int(m_rows.size()); }
    QVariant value(int row, int field) const;
    QVariant value(int row, const QString &field) const;

    // Grows on every change, so a report knows when its pages are stale.
    quint64 revision() const { return m_revision; }

private:
    struct Field
    {
        QString name;
        FieldType type;
        int size;
    };
    QVariant converted(int field, const QVariant &value) const;

    QString m_name;
    QVector<Field> m_fields;
    QVector<QVariantList> m_rows;
    quint64 m_revision = 0;
};
