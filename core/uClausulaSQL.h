#pragma once

// Apart from TKVSQL (uKVSQL.h, which explains the clauses) so that an entity header can hold a
// clause without the query helper and its result table.

#include <QList>
#include <QString>
#include <QStringBuilder>
#include <QVariant>

struct TParametroSQL
{
    QString Nome; // without ':'
    QVariant Valor;
};
using TParametrosSQL = QList<TParametroSQL>;

// An SQL text with the values of its named parameters.
class TClausulaSQL
{
public:
    TClausulaSQL() = default;
    TClausulaSQL(const QString &texto) : Texto(texto) {} // NOLINT(google-explicit-constructor)
    TClausulaSQL(const char *texto) : Texto(QString::fromUtf8(texto)) {} // NOLINT(google-explicit-constructor)
    template <typename A, typename B>
    TClausulaSQL(const QStringBuilder<A, B> &texto) : Texto(QString(texto)) // NOLINT(google-explicit-constructor)
    {
    }
    TClausulaSQL(const QString &texto, const TParametrosSQL &parametros) : Texto(texto), Parametros(parametros) {}

    QString Texto;
    TParametrosSQL Parametros;

    // Sets the value of a named parameter of the text (":NOME").
    TClausulaSQL &Param(const QString &nome, const QVariant &valor) &;
    TClausulaSQL &&Param(const QString &nome, const QVariant &valor) &&;
    // Keeps a value under a fresh parameter name and answers that name (":kvN") for the text.
    QString Valor(const QVariant &valor);

    bool isEmpty() const { return Texto.isEmpty(); }
    TClausulaSQL &operator+=(const TClausulaSQL &outra);
};

TClausulaSQL operator+(const TClausulaSQL &a, const TClausulaSQL &b);
TClausulaSQL operator+(const TClausulaSQL &a, const QString &b);
TClausulaSQL operator+(const QString &a, const TClausulaSQL &b);
TClausulaSQL operator+(const TClausulaSQL &a, const char *b);
TClausulaSQL operator+(const char *a, const TClausulaSQL &b);
template <typename A, typename B>
TClausulaSQL operator+(const QStringBuilder<A, B> &a, const TClausulaSQL &b)
{
    return QString(a) + b;
}
template <typename A, typename B>
TClausulaSQL operator+(const TClausulaSQL &a, const QStringBuilder<A, B> &b)
{
    return a + QString(b);
}
