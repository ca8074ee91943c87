#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class CsvReader;

enum TTypeFormatting { tfDefault, tfLowercase, tfUppercase };

// A delimited text file whose first line names its columns, read one record at a time (the
// file is never held whole: platform/CsvReader.h). The header is checked against the expected
// names; each data record then gives its values by column name or position, optionally
// trimmed and case-converted.
//
//   TFileCSV csv(arquivo);                      // throws std::runtime_error when unreadable
//   csv.Delimiter = QStringLiteral(";");
//   csv.HeaderFields = {"CODIGO", "PRODUTO"};
//   csv.RemoveSpace = true;
//   csv.FormattingAll = tfUppercase;
//   if (!csv.ValidHeaderFields()) ...
//   for (bool ok = csv.Primeiro(); ok; ok = csv.Proximo())
//       use(csv.GetFieldName("CODIGO"), csv.Linha());
//   if (!csv.Erro().isEmpty()) ...               // the file could not be read to its end
class TFileCSV
{
public:
    explicit TFileCSV(const QString &ArqCSV);
    ~TFileCSV();
    TFileCSV(const TFileCSV &) = delete;
    TFileCSV &operator=(const TFileCSV &) = delete;

    // Its first character separates the fields (";" when empty); applied by ValidHeaderFields.
    QString Delimiter = QStringLiteral(";");
    QStringList HeaderFields; // the expected column names, in order
    TTypeFormatting FormattingAll = tfDefault;
    bool RemoveSpace = false; // trim blanks around values

    // True when the file's first record starts with HeaderFields, in that order and letter
    // case; further columns are allowed. False for a shorter header, an empty file, a
    // delimiter that cannot separate fields, or a read error.
    bool ValidHeaderFields();
    // The number of data records (one pass over the file); the current record is lost.
    int CountItems();

    // The first data record (the file read from its start again); false when there is none.
    bool Primeiro();
    // The next data record; false after the last one or on a read error (Erro()).
    bool Proximo();
    // The file's line the current record starts on, blank lines counted, the header's being 1:
    // the spreadsheet's row; UltimaLinha() the line it ends on (a quoted value may hold line
    // breaks).
    int Linha() const;
    int UltimaLinha() const;
    // Fields of the current record.
    int QtdeCampos() const { return int(FCampos.size()); }
    // Fields of the header, once ValidHeaderFields read it.
    int QtdeCamposCabecalho() const { return FCamposCabecalho; }
    // The field (from 0) whose opening quote made the current record unreadable: it then has no
    // fields, and the next record starts on the line after its first. -1 when it was read.
    int CampoAspasInvalidas() const;
    // Whether every field of the current record is blank (a spreadsheet's row of delimiters).
    bool RegistroVazio() const;

    // The value of an expected column in the current record; empty text, the record untouched,
    // for a name that is not expected.
    QString GetFieldName(const QString &Field) const;
    // The value at that position (from 0), trimmed and case-converted as set. Throws
    // std::out_of_range beyond the record's fields.
    QString GetFieldIndex(int Index) const;
    // The distinct values of a column over every data record, sorted, letter case ignored.
    QStringList GetItemsDistinct(const QString &Field);

    // Why the file could not be read to its end; empty when nothing failed.
    QString Erro() const;
    // "UTF-8", "UTF-16" or "Windows-1252".
    QString Codificacao() const;

private:
    bool Ler();

    std::unique_ptr<CsvReader> FLeitor;
    QStringList FCampos;
    int FCamposCabecalho = 0;
};
