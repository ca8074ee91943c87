/*
 * Loads the combos of the product forms, each from its own table. Manufacturers and suppliers are
 * joined to tb_Pessoa for their names, and units get a composed text.
 */
#include "registries/forms/uCombosProduto.h"

#include "core/uKVHelpers.h"
#include "core/uOrdemNome.h"

void CarregarComboFabricantes(QComboBox *combo)
{
    // The id behind each item is that of tb_Pessoa, not of tb_Fabricante; the supplier combo does
    // likewise.
    CarregarComboSQL(combo,
                     QStringLiteral("SELECT P.ID, P.nome AS DESCRICAO FROM tb_Fabricante FAB"
                                    " INNER JOIN tb_Pessoa P ON P.ID = FAB.pessoaID ORDER BY ")
                         + OrdemNome(QStringLiteral("P.nome")));
}

void CarregarComboFornecedores(QComboBox *combo)
{
    CarregarComboSQL(combo,
                     QStringLiteral("SELECT P.ID, P.nome AS DESCRICAO FROM tb_Fornecedor FORN"
                                    " INNER JOIN tb_Pessoa P ON P.ID = FORN.pessoaID ORDER BY ")
                         + OrdemNome(QStringLiteral("P.nome")));
}

void CarregarComboCategorias(QComboBox *combo)
{
    CarregarCombo(combo, QStringLiteral("tb_Categoria"), QStringLiteral("descricaoCategoria"), ordDescricaoAsc);
}

void CarregarComboUnidades(QComboBox *combo)
{
    // A unit "Quilograma" with "KG" shows as "Quilograma (KG)". In SQL, || with a NULL part gives
    // NULL for the whole text.
    CarregarComboSQL(combo,
                     QStringLiteral("SELECT ID, (descricaoUnidade || ' (' || siglaUnidade || ')') AS DESCRICAO"
                                    " FROM tb_Unidade_Medida ORDER BY DESCRICAO"));
}
