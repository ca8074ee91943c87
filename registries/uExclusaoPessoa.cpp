/*
 * Removes a person from one role, or removes the person altogether when that was the last role.
 * EntidadePapel picks the class for the role and the person's kind, and both public operations
 * work through the object it returns. PessoaReferenciada only asks whether other rows point at the
 * person; DeletarPessoaPapel does not call it, so a caller that wants that answer has to ask
 * before deleting.
 */
#include "registries/uExclusaoPessoa.h"

#include "core/uErros.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "platform/Database.h"
#include "registries/uCliente.h"
#include "registries/uFabricante.h"
#include "registries/uFornecedor.h"
#include "registries/uFuncionario.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcExclusaoPessoa, "tavolite.registries.exclusao")

namespace {

// The key is set while the pointer still has type T, so the assignment reaches the ID declared in
// the role class; only the return turns it into a TPessoa pointer.
template<class T> std::unique_ptr<TPessoa> Criar(int IDPessoa)
{
    auto e = std::make_unique<T>();
    e->ID = IDPessoa; // the role class's own key carries the person
    return e;
}

// Any answer of PFOuPJ other than tpPF leads to the legal-person class.
template<class PF, class PJ> std::unique_ptr<TPessoa> PorTipo(int IDPessoa)
{
    return TPessoa::PFOuPJ(IDPessoa) == tpPF ? Criar<PF>(IDPessoa) : Criar<PJ>(IDPessoa);
}

// The rows of a person kept outside its roles; those this database does not hold yet are skipped.
const QStringList &Satelites()
{
    static const QStringList t {QStringLiteral("tb_Telefone_Pessoa"), QStringLiteral("tb_DocDigitalizado"),
                                QStringLiteral("tb_ContatoAdicional")};
    return t;
}

// Asks SQLite's own catalogue. COUNT(*) gives one row even when no table matches, so the answer
// lies in the value of TOTAL and not in whether a row came back.
bool TabelaExiste(const QString &tabela)
{
    return TKVSQL::ExisteItem(TClausulaSQL(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM sqlite_master "
                                                          "WHERE type = 'table' AND name = :NOME"))
                                  .Param(QStringLiteral("NOME"), tabela),
                              QStringLiteral("TOTAL"));
}

void ExcluirPorPessoa(const QString &tabela, const QString &coluna, int IDPessoa)
{
    // Table and column names come from this unit, never from the user.
    TKVSQL::SQLComando(TClausulaSQL(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + coluna
                                    + QStringLiteral(" = :ID"))
                           .Param(QStringLiteral("ID"), IDPessoa));
}

} // namespace

// The object carries just the key; nothing is loaded from the database here beyond the person's
// kind. Employees skip that lookup, since they have a single class.
std::unique_ptr<TPessoa> EntidadePapel(TTipoCad Papel, int IDPessoa)
{
    switch (Papel) {
    case caCliente:
        return PorTipo<TClientePF, TClientePJ>(IDPessoa);
    case caFornecedor:
        return PorTipo<TFornecedorPF, TFornecedorPJ>(IDPessoa);
    case caFabricante:
        return PorTipo<TFabricantePF, TFabricantePJ>(IDPessoa);
    case caFuncionario:
        return Criar<TFuncionario>(IDPessoa);
    case caEmpresa:
        break;
    }
    return nullptr;
}

namespace {

bool Falhou(QString *Causa, const QString &Texto)
{
    if (Causa)
        *Causa = Texto;
    return false;
}

QString SemPapel()
{
    return QStringLiteral("o cadastro não tem esse papel");
}

} // namespace

// A role without an entity also answers true, so a caller that deletes only on false leaves such a
// person alone.
bool PessoaReferenciada(int IDPessoa, TTipoCad Papel, QString *Causa)
{
    const std::unique_ptr<TPessoa> e = EntidadePapel(Papel, IDPessoa);
    if (!e) {
        Falhou(Causa, SemPapel());
        return true;
    }
    // A check that failed answers true too, keeping the engine's reason.
    const bool referenciada = e->ExisteRelacionamentos(IDPessoa);
    if (referenciada && Causa)
        *Causa = e->UltimoErro();
    return referenciada;
}

// A role without an entity is refused before any transaction opens. Each failure after that
// returns before the commit, including the removal of logins done earlier in the block.
bool DeletarPessoaPapel(int IDPessoa, TTipoCad Papel, QString *Causa)
{
    const std::unique_ptr<TPessoa> e = EntidadePapel(Papel, IDPessoa);
    if (!e)
        return Falhou(Causa, SemPapel());
    try {
        Database &db = Database::named(QStringLiteral("BD"));
        Transaction tx(db);
        bool outroPapel = false;
        // The role being removed is left out of the test, since the person still holds it at this
        // point. A client who is also a supplier, removed as client, gives true through
        // caFornecedor and loses only the client row.
        for (TTipoCad outro : {caFornecedor, caCliente, caFuncionario, caFabricante})
            outroPapel = outroPapel || (outro != Papel && TPessoa::VinculadoComo(IDPessoa, outro));
        // A login belongs to the employee: it goes with the role.
        if (Papel == caFuncionario)
            ExcluirPorPessoa(QStringLiteral("tb_LoginAcesso"), QStringLiteral("funcionarioID"), IDPessoa);
        if (outroPapel) {
            ExcluirPorPessoa(TPessoa::TabelaPapel(Papel), QStringLiteral("pessoaID"), IDPessoa);
        } else {
            // The entity goes first; when Deletar refuses, the satellites are not touched and its
            // reason is passed on to the caller.
            if (!e->Deletar()) {
                qCWarning(lcExclusaoPessoa) << "Pessoa" << IDPessoa << "não foi excluída:" << e->UltimoErro();
                return Falhou(Causa, e->UltimoErro());
            }
            for (const QString &t : Satelites())
                if (TabelaExiste(t))
                    ExcluirPorPessoa(t, QStringLiteral("pessoaID"), IDPessoa);
        }
        tx.commit();
    } catch (const std::exception &erro) {
        qCWarning(lcExclusaoPessoa) << "Pessoa" << IDPessoa << "não foi excluída:" << erro.what();
        return Falhou(Causa, CausaErro(erro));
    }
    return true;
}
