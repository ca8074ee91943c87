/*
 * Maps a receivable to its table through the shared declaration, with the payer's column in the
 * person's place.
 */
#include "budgets/finance/uContaReceber.h"

KVORM_REGISTRAR_ENTIDADE(TContaReceber)

const TEntidade &TContaReceber::Definicao()
{
    static const TEntidade d
        = Declarar<TContaReceber>(QStringLiteral("TContaReceber"), QStringLiteral("tb_Contas_Receber"),
                                  QStringLiteral("PagadorID"), &TContaReceber::PagadorID, QStringLiteral("pagadorID"));
    return d;
}
