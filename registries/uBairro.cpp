/*
 * Maps tb_Bairro rows to objects and finds a neighbourhood's key by its city and name.
 */
#include "registries/uBairro.h"

#include "core/uKVSQL.h"

KVORM_REGISTRAR_ENTIDADE(TBairro)

const TEntidade &TBairro::Definicao()
{
    // Built on the first call and shared from then on, so the reference returned stays valid.
    static const TEntidade d
        = TEntidade::Classe<TBairro>(QStringLiteral("TBairro"))
              .Tabela(QStringLiteral("tb_Bairro"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TBairro::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("NomeBairro"), &TBairro::NomeBairro, QStringLiteral("nomeBairro"), true)
              .Campo(QStringLiteral("CidadeID"), &TBairro::CidadeID, QStringLiteral("cidadeID"));
    return d;
}

int TBairro::LocalizarID(int cidadeID, const QString &nome)
{
    // The same name twice in a city resolves to the lowest ID. Rows of the list count from 1, so
    // the single row is number 1.
    const TKVListItem linhas = TKVSQL::SQLComando(
        TClausulaSQL(
            QStringLiteral(
                "SELECT ID FROM tb_Bairro WHERE cidadeID = :CIDADE AND nomeBairro = :NOME ORDER BY ID LIMIT 1"))
            .Param(QStringLiteral("CIDADE"), cidadeID)
            .Param(QStringLiteral("NOME"), nome));
    return linhas.CountItem() > 0 ? linhas.GetItemList(1, QStringLiteral("ID")).toInt() : -1;
}
