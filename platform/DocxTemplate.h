#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class XmlTree;

// Fills a Word document (.docx) used as a template and writes the result.
//
// The template language:
// - `{{name}}` anywhere in the body, the headers or the footers is replaced by the value of that
//   name, also when the word processor split the placeholder over several runs. A line break in
//   a value becomes a line break in the document. An unknown name is left out (see unknownNames()).
// - A table row holding a `{{prefix.field}}` placeholder of a list set with setRows() is written
//   once per record of the list (no record: the row is left out); the other placeholders of that
//   row are filled as usual.
// - The picture whose description (or name) is "logo" shows the image given to setLogo(), fitted
//   into the picture's box; without a logo file the picture is left out.
//
//   DocxTemplate docx;
//   if (!docx.open(modelo)) fail(docx.errorString());
//   docx.setValue("orcamento.numero", "2302-15");
//   docx.setRows("item", itens);
//   docx.setLogo(logo);
//   if (!docx.save(destino)) fail(docx.errorString());
class DocxTemplate
{
public:
    using Record = QHash<QString, QString>;

    DocxTemplate();
    ~DocxTemplate();
    DocxTemplate(const DocxTemplate &) = delete;
    DocxTemplate &operator=(const DocxTemplate &) = delete;

    // Reads every entry of the template into memory.
    bool open(const QString &path);

    void setValue(const QString &name, const QString &value) { m_values.insert(name, value); }
    void setRows(const QString &prefix, const QList<Record> &rows) { m_rows.insert(prefix, rows); }
    // Empty: the logo picture is left out.
    void setLogo(const QString &imagePath) { m_logo = imagePath; }

    // Writes the filled document under a temporary name, reads it back and then renames it into
    // place: a failure leaves no file at path.
    bool save(const QString &path);

    // Placeholders of the template that had no value, in the order met.
    QStringList unknownNames() const { return m_unknown; }
    QString errorString() const { return m_error; }

private:
    struct Entry
    {
        QString name;
        bool directory = false;
        QByteArray data;
    };

    bool fail(const QString &message);
    bool fillPart(const QString &partName);
    bool placeLogo(const QString &partName, XmlTree &tree);
    bool declararTipo(const QString &extensao);
    Entry *entry(const QString &name);

    QList<Entry> m_entries;
    QHash<QString, QString> m_values;
    QMap<QString, QList<Record>> m_rows;
    QString m_logo;
    QStringList m_unknown;
    QString m_error;
};
