#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Splits a text at one delimiter character (no quoting; blanks stay).
class TCaracterDelimitado
{
public:
    QString Conteudo;
    QChar Delimitador = QLatin1Char(',');

    // Item number ItemID, counted from 1; empty text beyond the last item.
    QString Posicao(int ItemID) const;
    // Delimiters in Conteudo plus one; 0 when Conteudo is empty.
    int Qtde() const;
};
