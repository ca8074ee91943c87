/*
 * Steps report failure by throwing: the uncommitted Transaction is then destroyed before the catch
 * block records the cause and answers false.
 */
#include "core/uTransacaoSQL.h"

#include "core/uErros.h"
#include "platform/Database.h"

bool ExecutarEmTransacao(const QString &Operacao, const QLoggingCategory &Categoria,
                         const std::function<void()> &Passos)
{
    try {
        Transaction tr(Database::named(QStringLiteral("BD")));
        Passos();
        tr.commit();
    } catch (const std::exception &e) {
        RegistrarFalha(Categoria, Operacao, CausaErro(e));
        return false;
    }
    return true;
}
