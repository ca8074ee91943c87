#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <deque>
#include <memory>

struct csv_parser;

// A delimited text file read one record at a time through libcsv: RFC 4180 quoting (the
// delimiter, doubled quotes and line breaks inside a quoted field), read in blocks, so memory
// does not grow with the file. A byte-order mark selects UTF-8 or UTF-16; without one the file
// is UTF-8 when its bytes are valid UTF-8 and Windows-1252 otherwise (what spreadsheets save on
// Brazilian Windows machines). Values come as they are written: blanks kept, quotes removed.
// Blank lines are skipped.
class CsvReader
{
public:
    enum Encoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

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

    // Back to the first record.
    bool rewind();
    // The next record's fields; false at the end of the file or on a read error (see error()).
    bool next(QStringList &fields);
    // The record last answered by next(), from 1; 0 before the first.
    int recordNumber() const { return m_record; }
    // Empty while nothing failed.
    QString error() const { return m_error; }

private:
    static void fieldDone(void *data, size_t size, void *self);
    static void recordDone(int terminator, void *self);
    bool feed();
    QString decodeField(const char *data, size_t size);

    QFile m_file;
    QChar m_delimiter = u';';
    Encoding m_encoding = Utf8;
    qint64 m_start = 0; // bytes of the byte-order mark
    std::unique_ptr<csv_parser> m_parser;
    bool m_parserReady = false;
    bool m_eof = false;
    QStringDecoder m_utf16; // UTF-16 blocks to text, state kept across blocks
    QStringDecoder m_cp1252;
    QStringList m_fields; // of the record being parsed
    std::deque<QStringList> m_ready; // records parsed, not yet answered
    int m_record = 0;
    QString m_error;
};
