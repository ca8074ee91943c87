/*
 * Maps a state to tb_Estado and declares that tb_Cidade rows refer to it through estadoID. The
 * definition is built on the first call and shared by later ones; each Tamanho limits the field
 * declared just before it, so the two must stay together.
 */
#include "registries/uEstado.h"

KVORM_REGISTRAR_ENTIDADE(TEstado)

const TEntidade &TEstado::Definicao()
{
    static const TEntidade d
        = TEntidade::Classe<TEstado>(QStringLiteral("TEstado"))
              .Tabela(QStringLiteral("tb_Estado"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Cidade"), QStringLiteral("estadoID"))
              .Campo(QStringLiteral("ID"), &TEstado::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("PaisID"), &TEstado::PaisID, QStringLiteral("paisID"))
              .Campo(QStringLiteral("SiglaUF"), &TEstado::SiglaUF, QStringLiteral("siglaUF"))
              // Two letters in Brazil, up to three in other countries' codes.
              .Tamanho(3)
              .Campo(QStringLiteral("NomeEstado"), &TEstado::NomeEstado, QStringLiteral("nomeEstado"), true)
              .Tamanho(60);
    return d;
}
