#pragma once

// Ad-hoc SQL on the shared connection "BD", with every value bound.
//
// Where and Like answer a TClausulaSQL: the clause text with a parameter of its own and that
// parameter's value. Clauses and plain texts join with "+", and SQLComando binds whatever
// parameters the joined clause carries:
//
//   TClausulaSQL sql = "SELECT ID, cidade AS CIDADE FROM tb_Cidade "
//                      + TKVSQL::Like("CIDADE_NOACENTO", RemoverAcentos(texto), lkTodos, true, false)
//                      + " AND " + TKVSQL::Where("UF", "=", uf, true, false)
//                      + " ORDER BY cidade";
//   TKVListItem linhas = TKVSQL::SQLComando(sql);
//
// A statement of the code's own with named values:
//   TKVSQL::SQLComando(TClausulaSQL("SELECT nome FROM tb_Pessoa WHERE ID = :ID").Param("ID", id));
//   TKVSQL::SQLComando("SELECT nome FROM tb_Pessoa WHERE cpf = :CPF", {"CPF", cpf}); // bound as text
//
// Cell texts: NULL "", Double "1234,5", dates (stored as ISO text "yyyy-MM-dd", in any column or
// expression) "dd/MM/yyyy", date-times and DATETIME/TIMESTAMP columns "dd/MM/yyyy hh:mm:ss",
// BOOLEAN columns "True"/"False" (INTEGER columns give "1"/"0"), the rest as stored.

#include "core/uKVListItem.h"

#include <QList>
#include <QString>
#include <QStringBuilder>
#include <QStringList>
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

enum TLike { lkComeco, lkFim, lkNo, lkTodos };

class TKVSQL
{
public:
    // Runs one statement and answers every row. Engine errors reach the caller (DatabaseError).
    static TKVListItem SQLComando(const TClausulaSQL &SQL);
    // The same with Parametros as pairs name, value, each bound as text (an odd count throws).
    static TKVListItem SQLComando(const TClausulaSQL &SQL, const QStringList &Parametros);
    // True when the column CampoRetorno of the first row is a non-zero integer; false when
    // zero, when there is no row and on any error (its cause then in UltimaFalha(), uErros.h).
    static bool ExisteItem(const TClausulaSQL &SQL, const QString &CampoRetorno);
    // The integer of CampoRetorno of the first row; -1 without rows; -2 on any error (cause in
    // UltimaFalha()).
    static int ExisteItemID(const TClausulaSQL &SQL, const QString &CampoRetorno);
    // ObterCampo of the first row of Tabela whose CampoPesquisado equals IgualA; empty text without rows.
    static QString GetCampoUnico(const QString &Tabela, const QString &ObterCampo, const QString &CampoPesquisado,
                                 const QString &IgualA);
    // "Campo Operacao value" ("WHERE ..." with AddWhere). The value is bound: as text with
    // ValorString, else as a number (a text that is no number is bound as text).
    static TClausulaSQL Where(const QString &Campo, const QString &Operacao, const QString &Valor, bool ValorString,
                              bool AddWhere);
    // "Campo LIKE pattern" ("WHERE " in front with AddWhere, NOT LIKE with LikeNo); the value's
    // own "%" and "_" match themselves. lkNo gives an empty clause ("WHERE " alone with AddWhere).
    static TClausulaSQL Like(const QString &Campo, const QString &Valor, TLike LikeModo, bool AddWhere, bool LikeNo);
};
