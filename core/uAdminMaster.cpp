/*
 * Maps the AdminMaster record to its table, and reads or transfers the role with direct SQL. The
 * registration dialog is reached through a stored callback, so this code does not depend on the
 * layer that implements it.
 */
#include "core/uAdminMaster.h"

#include "core/uErros.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "platform/Database.h"

KVORM_REGISTRAR_ENTIDADE(TAdminMaster)

const TEntidade &TAdminMaster::Definicao()
{
    static const TEntidade d
        = TEntidade::Classe<TAdminMaster>(QStringLiteral("TAdminMaster"))
              .Tabela(QStringLiteral("tb_AdminMaster"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TAdminMaster::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("PessoaID"), &TAdminMaster::PessoaID, QStringLiteral("pessoaID"));
    return d;
}

int TAdminMaster::AdminMaster()
{
    const TKVListItem r
        = TKVSQL::SQLComando(QStringLiteral("SELECT pessoaID FROM tb_AdminMaster ORDER BY ID DESC LIMIT 1"));
    // Rows are counted from 1 here, so 1 is the single row the query can give.
    return r.CountItem() == 0 ? 0 : r.GetItemList(1, QStringLiteral("pessoaID")).toInt();
}

bool TAdminMaster::TransferirAdmin(int AtualAdmin, int NovoAdmin)
{
    try {
        // Changes each row that holds AtualAdmin, not just the newest. True means the engine
        // accepted the statement, even when no row matched.
        TKVSQL::SQLComando(TClausulaSQL(QStringLiteral("UPDATE tb_AdminMaster SET pessoaID = :ID_NOVO "
                                                       "WHERE pessoaID = :ID_ATUAL"))
                               .Param(QStringLiteral("ID_NOVO"), NovoAdmin)
                               .Param(QStringLiteral("ID_ATUAL"), AtualAdmin));
        return true;
    } catch (const DatabaseError &e) {
        RegistrarFalha(lcCore(), QStringLiteral("Transferência do AdminMaster"), e.description());
        return false;
    }
}

namespace {
TAbrirCadAdminMaster &AberturaCadastro()
{
    // Built on first use, so the callback can be installed whatever the order of static
    // initialisation.
    static TAbrirCadAdminMaster abrir;
    return abrir;
}
} // namespace

void DefinirCadastroAdminMaster(TAbrirCadAdminMaster abrir)
{
    AberturaCadastro() = std::move(abrir);
}

bool ExecutarCadastroAdminMaster(QWidget *pai)
{
    const TAbrirCadAdminMaster &abrir = AberturaCadastro();
    // Calling an empty std::function would throw, hence the test.
    return abrir ? abrir(pai) : false;
}
