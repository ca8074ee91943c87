#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

// A delimited text file read one record at a time, in blocks, so memory does not grow with the
// file. A byte-order mark selects UTF-8 or UTF-16; without one the file is UTF-8 when its bytes
// are valid UTF-8 and Windows-1252 otherwise (what spreadsheets save on Brazilian Windows
// machines). Values come as they are written: blanks kept, quotes of a quoted field removed and
// its doubled quotes read as one. Blank lines are skipped, and counted in the line numbers.
//
// Spreadsheets and hand-edited supplier files get quotes wrong, and one stray quote must not
// swallow the rest of the file, so a record never runs on in silence:
// - a quote inside an unquoted field is text (CABO 3/4" PRETO);
// - a quoted field whose closing quote is followed by more text on its line is read as written,
//   quotes included, up to the next delimiter ("LINHA PRO" Disjuntor 10A);
// - a quoted field may hold line breaks, for at most MaxExtraLines further lines; one that does
//   not close within them, that closes on a later line followed by text, or whose record then
//   has another number of fields than setExpectedFields() asks, is a bad record: next() answers
//   it with no fields and badQuoteField() set, and reading resumes at the line after its first.
class CsvReader
{
public:
    enum Encoding { Utf8, Utf16LE, Utf16BE, Windows1252 };
    static constexpr int MaxExtraLines = 10;

    explicit CsvReader(const QString &path);
    ~CsvReader();
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    // Opens the file and finds its encoding; false with error() when it cannot be read.
    bool open();
    // One ASCII character other than the quote and line breaks; false (and nothing changed)
    // otherwise. Takes effect from the next rewind().
    bool setDelimiter(QChar delimiter);
    QChar delimiter() const { return m_delimiter; }
    Encoding encoding() const { return m_encoding; }
    // The fields a record that spans lines must have; 0 (the default) for any number.
    void setExpectedFields(int count) { m_expected = count; }

    // Back to the first record.
    bool rewind();
    // The next record's fields; false at the end of the file or on a read error (see error()).
    bool next(QStringList &fields);
    // The record last answered by next(), from 1; 0 before the first.
    int recordNumber() const { return m_record; }
    // The file's lines the record last answered spans, from 1.
    int firstLine() const { return m_firstLine; }
    int lastLine() const { return m_lastLine; }
    // The field (from 0) whose opening quote made the record last answered unreadable; -1 when
    // it was read.
    int badQuoteField() const { return m_badQuote; }
    // Empty while nothing failed.
    QString error() const { return m_error; }

private:
    bool readBlock();
    qsizetype lineEnd(qsizetype from);
    qsizetype afterLine(qsizetype end) const;
    QString decode(const char *data, qsizetype size);

    QFile m_file;
    QChar m_delimiter = u';';
    Encoding m_encoding = Utf8;
    qint64 m_start = 0; // bytes of the byte-order mark
    QStringDecoder m_utf16; // UTF-16 blocks to text, state kept across blocks
    QStringDecoder m_cp1252;
    QByteArray m_buffer; // bytes read and not yet consumed, from m_position on
    qsizetype m_position = 0;
    bool m_eof = false;
    int m_expected = 0;
    int m_line = 0; // lines consumed
    int m_record = 0;
    int m_firstLine = 0;
    int m_lastLine = 0;
    int m_badQuote = -1;
    QString m_error;
};
