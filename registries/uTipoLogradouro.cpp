/*
 * Finds the ID of a street type from its written name.
 */
#include "registries/uTipoLogradouro.h"

#include "core/uFuncoes.h"
#include "core/uKVSQL.h"

int TTipoLogradouro::LocalizarID(const QString &descricao)
{
    // Accents go first because SQLite's UPPER changes only ASCII letters: " Praça" becomes "PRACA"
    // on both sides. Blank text returns -1 without a query.
    const QString chave = RemoverAcentos(descricao.trimmed()).toUpper();
    if (chave.isEmpty())
        return -1;
    const TKVListItem linhas = TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT ID FROM tb_TipoLogradouro WHERE UPPER(descricaoLogradouro_NAOACENTO) = :D "
                                    "ORDER BY ID LIMIT 1"))
            .Param(QStringLiteral("D"), chave));
    return linhas.CountItem() > 0 ? linhas.GetItemList(1, QStringLiteral("ID")).toInt() : -1;
}
