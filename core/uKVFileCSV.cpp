/*
 * Reads a delimited text file record by record on top of CsvReader and keeps just the current
 * record's fields. ValidHeaderFields comes first: it applies the delimiter and the expected field
 * count that later reads depend on. Primeiro and Proximo then move through the data, and the value
 * getters work on the record they left. Counting and collecting distinct values use the same
 * single position, so neither may run inside a caller's own loop.
 */
#include "core/uKVFileCSV.h"

#include "platform/CsvReader.h"

#include <QCollator>
#include <QSet>
#include <algorithm>
#include <stdexcept>

TFileCSV::TFileCSV(const QString &ArqCSV)
    : FLeitor(std::make_unique<CsvReader>(ArqCSV))
{
    if (!FLeitor->open())
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(ArqCSV, FLeitor->error()).toStdString());
}

// Defined here because the header only declares CsvReader, and unique_ptr needs the complete type
// to delete it.
TFileCSV::~TFileCSV() = default;

bool TFileCSV::ValidHeaderFields()
{
    if (!FLeitor->setDelimiter(Delimiter.isEmpty() ? QChar(u';') : Delimiter.at(0)))
        return false;
    if (!FLeitor->rewind() || !FLeitor->next(FCampos))
        return false;
    const QStringList cabecalho = FCampos;
    FCampos.clear();
    // A record whose quoted value spans lines must line up with the header, or the quote was
    // a stray one that would swallow the lines after it.
    FCamposCabecalho = int(cabecalho.size());
    FLeitor->setExpectedFields(FCamposCabecalho);
    if (cabecalho.size() < HeaderFields.size())
        return false;
    for (qsizetype i = 0; i < HeaderFields.size(); ++i)
        if (cabecalho.at(i) != HeaderFields.at(i))
            return false;
    return true;
}

int TFileCSV::CountItems()
{
    int n = 0;
    for (bool ok = Primeiro(); ok; ok = Proximo())
        ++n;
    FCampos.clear();
    return n;
}

bool TFileCSV::Primeiro()
{
    FCampos.clear();
    QStringList cabecalho;
    // The header is read again and thrown away, so that the next read gives the first data record.
    if (!FLeitor->rewind() || !FLeitor->next(cabecalho))
        return false;
    return Ler();
}

bool TFileCSV::Proximo()
{
    return Ler();
}

bool TFileCSV::Ler()
{
    if (FLeitor->next(FCampos))
        return true;
    FCampos.clear();
    return false;
}

int TFileCSV::Linha() const
{
    return FLeitor->firstLine();
}

int TFileCSV::UltimaLinha() const
{
    return FLeitor->lastLine();
}

int TFileCSV::CampoAspasInvalidas() const
{
    return FLeitor->badQuoteField();
}

bool TFileCSV::RegistroVazio() const
{
    // A record with a bad quote has no fields, and all_of is true for an empty list; without the
    // first test it would pass for a blank row.
    return CampoAspasInvalidas() < 0
        && std::all_of(FCampos.cbegin(), FCampos.cend(), [](const QString &c) { return c.trimmed().isEmpty(); });
}

QString TFileCSV::GetFieldName(const QString &Field) const
{
    // The position among the expected names serves as the position in the file, which holds
    // because ValidHeaderFields compared them in order. Further columns are reached by index only.
    const qsizetype i = HeaderFields.indexOf(Field);
    return i < 0 ? QString() : GetFieldIndex(int(i));
}

QString TFileCSV::GetFieldIndex(int Index) const
{
    if (Index < 0 || Index >= FCampos.size())
        throw std::out_of_range(QStringLiteral("linha %1: campo %2 inexistente (a linha tem %3 campos)")
                                    .arg(Linha())
                                    .arg(Index + 1)
                                    .arg(FCampos.size())
                                    .toStdString());
    QString valor = FCampos.at(Index);
    if (RemoveSpace)
        valor = valor.trimmed();
    switch (FormattingAll) {
    case tfLowercase:
        return valor.toLower();
    case tfUppercase:
        return valor.toUpper();
    case tfDefault:
        break;
    }
    return valor;
}

QStringList TFileCSV::GetItemsDistinct(const QString &Field)
{
    QStringList itens;
    QSet<QString> vistos;
    for (bool ok = Primeiro(); ok; ok = Proximo()) {
        const QString valor = GetFieldName(Field);
        // The first spelling met is the one kept: Azul followed by AZUL gives just Azul.
        if (!vistos.contains(valor.toCaseFolded())) {
            vistos.insert(valor.toCaseFolded());
            itens.append(valor);
        }
    }
    QCollator ordem;
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(itens.begin(), itens.end(), ordem);
    return itens;
}

QString TFileCSV::Erro() const
{
    return FLeitor->error();
}

QString TFileCSV::Codificacao() const
{
    switch (FLeitor->encoding()) {
    case CsvReader::Utf16LE:
    case CsvReader::Utf16BE:
        return QStringLiteral("UTF-16");
    case CsvReader::Windows1252:
        return QStringLiteral("Windows-1252");
    case CsvReader::Utf8:
        break;
    }
    return QStringLiteral("UTF-8");
}
