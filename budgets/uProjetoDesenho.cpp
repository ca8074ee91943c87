/*
 * Maps the record of a budget's drawing to tb_ProjetoDesenho; the row holds file names and a
 * description, not the file's contents.
 */
#include "budgets/uProjetoDesenho.h"

KVORM_REGISTRAR_ENTIDADE(TProjetoDesenho)

const TEntidade &TProjetoDesenho::Definicao()
{
    // Built once, on first use. TOrcamentoDocumento::Carregar filters on orcamentoID and sorts by
    // ID in its own clause text, so those column names are tied to it.
    static const TEntidade d
        = TEntidade::Classe<TProjetoDesenho>(QStringLiteral("TProjetoDesenho"))
              .Tabela(QStringLiteral("tb_ProjetoDesenho"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TProjetoDesenho::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("OrcamentoID"), &TProjetoDesenho::OrcamentoID, QStringLiteral("orcamentoID"))
              .Campo(QStringLiteral("ArquivoOrigem"), &TProjetoDesenho::ArquivoOrigem, QStringLiteral("nomeOrigem"))
              .Campo(QStringLiteral("ArquivoAcesso"), &TProjetoDesenho::ArquivoAcesso, QStringLiteral("nomeAcesso"))
              .Campo(QStringLiteral("Descricao"), &TProjetoDesenho::Descricao, QStringLiteral("descricaoDocumento"));
    return d;
}
