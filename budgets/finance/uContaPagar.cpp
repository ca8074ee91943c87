/*
 * Maps a payable to its table by giving the shared declaration its person's column, built once, on
 * the first call of Definicao.
 */
#include "budgets/finance/uContaPagar.h"

KVORM_REGISTRAR_ENTIDADE(TContaPagar)

const TEntidade &TContaPagar::Definicao()
{
    static const TEntidade d = Declarar<TContaPagar>(QStringLiteral("TContaPagar"), QStringLiteral("tb_Contas_Pagar"),
                                                     QStringLiteral("BeneficiarioID"), &TContaPagar::BeneficiarioID,
                                                     QStringLiteral("beneficiarioID"));
    return d;
}
