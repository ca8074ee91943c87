#include "db/AtualizarBanco.h"

#include "platform/Database.h"
#include "platform/VersionInfo.h"

#include <QFile>
#include <exception>

namespace {

struct TPassoEstrutura
{
    int Versao;
    // Run in this order; "schema/..." and "seed/..." are the creation's scripts, "atualizacao/..."
    // the update's own.
    const char *Scripts[3]; // unused places stay null
};

// What each structure version added to the one before it.
constexpr TPassoEstrutura Passos[] = {
    {2, {"schema/31_busca_produtos.sql"}}, // trigram index of the product names and tags
    // payables and receivables whole, with their installments and receipts
    {3, {"atualizacao/03_contas.sql", "schema/51_contas_indices.sql", "schema/52_parcelas_contas.sql"}},
    // the own company with its phones, accounts and documents
    {4, {"atualizacao/04_telefone_montadora.sql", "schema/23_montadora.sql"}},
    {5, {"atualizacao/05_nomes_sem_acento.sql"}}, // twins keep the characters without an ASCII form
    {6, {"seed/45_etiquetas.sql"}}, // the common A4 label stocks
    {7, {"schema/53_parcelas_listagem.sql"}}, // installments in the order the statement lists them
    {8, {"atualizacao/08_senha_temporaria.sql"}}, // one-time passwords beside the logins' own
    {9, {"schema/26_pessoas_ordem_nome.sql"}}, // persons in the order a reader expects their names
};

int VersaoInstalada(Database &db)
{
    Statement st(db, QStringLiteral("SELECT COALESCE(MAX(VersionID), 0) FROM tb_BDVersion"));
    return st.next() ? st.value(0).toInt() : 0;
}

QString LerScript(const char *nome)
{
    QFile f(QStringLiteral(":/db/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Script de estrutura não encontrado: %1").arg(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

} // namespace

bool AtualizarBancoDados(Database &db, QString *erro)
{
    Q_INIT_RESOURCE(dbschema);
    const int atual = VersionInfoValue(QStringLiteral("CodeVersionBD")).toInt();
    try {
        for (const TPassoEstrutura &passo : Passos) {
            if (passo.Versao > atual)
                break;
            const int antes = VersaoInstalada(db);
            if (antes == 0 || antes >= passo.Versao)
                continue;
            Transaction tx(db);
            // Read again under the write lock: another station may have just taken the step.
            if (VersaoInstalada(db) >= passo.Versao)
                continue;
            for (const char *script : passo.Scripts)
                if (script)
                    db.exec(LerScript(script));
            Statement versao(db, QStringLiteral("INSERT INTO tb_BDVersion (VersionID) VALUES (:VERSAO)"));
            versao.bind(QStringLiteral("VERSAO"), passo.Versao).exec();
            tx.commit();
        }
        return true;
    } catch (const std::exception &e) {
        if (erro) {
            const auto *bd = dynamic_cast<const DatabaseError *>(&e);
            *erro = bd ? bd->description() : QString::fromUtf8(e.what());
        }
        return false;
    }
}
