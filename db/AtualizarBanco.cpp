#include "db/AtualizarBanco.h"

#include "platform/Database.h"
#include "platform/VersionInfo.h"

#include <QFile>
#include <exception>

namespace {

struct TPassoEstrutura
{
    int Versao;
    const char *Script; // in the schema folder of the creation scripts
    // Run first, from the update folder: brings a table an older file already holds in a
    // first cut up to what the schema script expects of it.
    const char *Preparo = nullptr;
};

// What each structure version added to the one before it.
constexpr TPassoEstrutura Passos[] = {
    {2, "31_busca_produtos.sql"}, // trigram index of the product names and tags
    {3, "23_montadora.sql", "3_telefone_montadora.sql"}, // the own company with its phones, accounts and documents
};

int VersaoInstalada(Database &db)
{
    Statement st(db, QStringLiteral("SELECT COALESCE(MAX(VersionID), 0) FROM tb_BDVersion"));
    return st.next() ? st.value(0).toInt() : 0;
}

QString LerScript(const QString &pasta, const char *nome)
{
    QFile f(QStringLiteral(":/db/") + pasta + QLatin1Char('/') + QLatin1String(nome));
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
            if (passo.Preparo)
                db.exec(LerScript(QStringLiteral("atualizacao"), passo.Preparo));
            db.exec(LerScript(QStringLiteral("schema"), passo.Script));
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
