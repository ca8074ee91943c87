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

#include "core/uClausulaSQL.h"
#include "core/uKVListItem.h"

#include <QString>
#include <QStringList>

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
