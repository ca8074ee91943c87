/*
 * Describes how a phone operator is stored in tb_Operadora, together with the three tables whose
 * rows refer to it.
 */
#include "registries/uOperadora.h"

KVORM_REGISTRAR_ENTIDADE(TOperadoraTelefonia)

const TEntidade &TOperadoraTelefonia::Definicao()
{
    // Built once, on first use. A further table with an operator column needs its own
    // Relacionamento here, since the references are a hand-kept list.
    static const TEntidade d
        = TEntidade::Classe<TOperadoraTelefonia>(QStringLiteral("TOperadoraTelefonia"))
              .Tabela(QStringLiteral("tb_Operadora"), QStringLiteral("ID"))
              .Relacionamento(QStringLiteral("tb_Telefone_Montadora"), QStringLiteral("tipoOperadoraID"))
              .Relacionamento(QStringLiteral("tb_Montadora_Quadro"), QStringLiteral("respOperadoraID"))
              .Relacionamento(QStringLiteral("tb_Telefone_Pessoa"), QStringLiteral("tipoOperadoraID"))
              .Campo(QStringLiteral("ID"), &TOperadoraTelefonia::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("NomeOperadora"), &TOperadoraTelefonia::NomeOperadora,
                     QStringLiteral("nomeOperadora"))
              .Tamanho(40);
    return d;
}
