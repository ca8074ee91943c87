/*
 * Maps a service to its row in the table it shares with products, through the same table
 * declaration and deletion guard.
 */
#include "registries/uServico.h"

#include "registries/uProduto.h"

KVORM_REGISTRAR_ENTIDADE(TServico)

const TEntidade &TServico::Definicao()
{
    // Only the columns that a service uses are declared; stock, sizes and suppliers are not
    // mapped. TipoItem must stay among them, since its "S" is what keeps the row out of product
    // queries.
    static const TEntidade d
        = DeclararItemCatalogo(TEntidade::Classe<TServico>(QStringLiteral("TServico")))
              .Campo(QStringLiteral("ID"), &TServico::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Ativo"), &TServico::Ativo, QStringLiteral("ativo"))
              .Campo(QStringLiteral("Descricao"), &TServico::Descricao, QStringLiteral("nomeItem"), true)
              .Tamanho(250)
              .Campo(QStringLiteral("Codigo"), &TServico::Codigo, QStringLiteral("codigo"))
              .Tamanho(60)
              .Campo(QStringLiteral("TipoItem"), &TServico::TipoItem, QStringLiteral("tipoItem"))
              .Campo(QStringLiteral("Valor"), &TServico::Valor, QStringLiteral("valor"))
              .Campo(QStringLiteral("Observacao"), &TServico::Observacao, QStringLiteral("observacao"));
    return d;
}
