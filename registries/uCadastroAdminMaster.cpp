/*
 * Saves employee, AdminMaster record and login as one unit, undoing the key changes in memory when
 * any part fails.
 */
#include "registries/uCadastroAdminMaster.h"

#include "core/uAdminMaster.h"
#include "core/uErros.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "platform/Database.h"
#include "registries/uFuncionario.h"

bool RegistrarAdminMaster(TFuncionario &funcionario, TLoginAcesso &login)
{
    const int idFuncionario = funcionario.ID;
    const int idLogin = login.ID;
    const int funcLogin = login.FuncID;
    try {
        Transaction tr(Database::named(QStringLiteral("BD")));
        TAdminMaster admin;
        bool ok = funcionario.Salvar();
        // The employee goes first because the other two rows store the key it has after saving.
        if (ok) {
            admin.PessoaID = funcionario.ID;
            login.FuncID = funcionario.ID;
            ok = admin.Salvar() && login.Salvar();
        }
        if (ok) {
            tr.commit();
            return true;
        }
    } catch (const std::exception &e) {
        RegistrarFalha(lcRegistries(), QStringLiteral("Cadastro do AdminMaster"), CausaErro(e));
    }
    // Reached by a refused save and by an exception alike; the rollback covers the database, not
    // these members.
    funcionario.ID = idFuncionario;
    login.ID = idLogin;
    login.FuncID = funcLogin;
    return false;
}
