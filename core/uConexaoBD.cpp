/*
 * Opens, checks, repairs and closes the database file behind the process's single connection.
 * ConectarBD opens the file, checks that it has its version table, adds the SQL functions, lets
 * the program update the structure and only then registers the connection under Banco, the name
 * queries look it up by. RepararBD closes that connection, asks PodeReparar, compacts or rebuilds
 * the file and connects again if it was open before. ArquivoDados, Banco and the two hooks must
 * therefore be set before connecting or repairing.
 */
#include "core/uConexaoBD.h"

#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uLog.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "platform/DatabaseFile.h"
#include "platform/DatabaseRecovery.h"

#include <QFile>
#include <QFileInfo>

TConexaoBD &ConexaoBD()
{
    // Created on the first call and never deleted, so code that runs late in the shutdown can
    // still use it.
    static TConexaoBD *conexao = new TConexaoBD;
    return *conexao;
}

Database &TConexaoBD::Base()
{
    return dtmPrincipal().AbsBaseDados;
}

static void RegistrarFuncoes(Database &db)
{
    // Null in gives null out, as with SQL's own functions; without the test a null would turn into
    // an empty text.
    db.registerFunction(QStringLiteral("SEMACENTO"), 1, [](const QVariantList &a) -> QVariant {
        if (a.at(0).isNull())
            return QVariant();
        return RemoverAcentos(a.at(0).toString());
    });
    // Only a null first argument gives null; a null second one reads as 0.
    db.registerFunction(QStringLiteral("ARREDONDAR"), 2, [](const QVariantList &a) -> QVariant {
        if (a.at(0).isNull())
            return QVariant();
        return ArredondarPar(a.at(0).toDouble(), a.at(1).toInt());
    });
    // The program's clock, so that "now" in SQL is the one the tests set.
    db.registerFunction(QStringLiteral("AGORA"), 0, [](const QVariantList &) -> QVariant {
        // Year first and zero-padded, so comparing these texts follows the order of time. HOJE
        // gives the date part in the same shape.
        return Agora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    });
    db.registerFunction(QStringLiteral("HOJE"), 0,
                        [](const QVariantList &) -> QVariant { return Hoje().toString(Qt::ISODate); });
}

bool TConexaoBD::ConectarBD()
{
    FUltimoErro.clear();
    try {
        Database &db = Base();
        db.setMaxConnections(500);
        if (!db.open(ArquivoDados, &FUltimoErro)) {
            RegistrarFalha(lcCore(), QStringLiteral("Conexão com %1").arg(ArquivoDados), FUltimoErro);
            return false;
        }
        // A file whose creation was cut off in an older version has no tables: refused here
        // rather than at the first query.
        Statement versao(db,
                         QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                        "AND name = 'tb_BDVersion'"));
        // COUNT(*) answers one row even when nothing matches, so the 0 is what tells that the
        // table is absent.
        if (!versao.next() || versao.value(0).toInt() == 0)
            throw DatabaseError(QStringLiteral("O arquivo de banco de dados está incompleto: a sua criação foi "
                                               "interrompida. Crie o banco de dados novamente."));
        // The structure update runs the program's own functions too.
        RegistrarFuncoes(db);
        QString causa;
        // Without a hook the structure is taken as it is.
        if (AtualizarEstrutura && !AtualizarEstrutura(db, &causa))
            throw DatabaseError(QStringLiteral("A estrutura do banco de dados não pôde ser atualizada: %1").arg(causa));
        // Registered last, so that a file which failed a step above is not put under this name.
        db.registerAs(Banco);
        return true;
    } catch (const std::exception &e) {
        // The file may already be open when a later step throws; closing it keeps a half-prepared
        // connection from staying in use.
        Base().close();
        FUltimoErro = CausaErro(e);
        RegistrarFalha(lcCore(), QStringLiteral("Conexão com %1").arg(ArquivoDados), FUltimoErro);
        return false;
    }
}

void TConexaoBD::DesconectarBD()
{
    Base().close();
}

int TConexaoBD::MaxConnections() const
{
    return dtmPrincipal().AbsBaseDados.maxConnections();
}

int TConexaoBD::QtdeConectados() const
{
    return dtmPrincipal().AbsBaseDados.connectedCount();
}

void TConexaoBD::Otimizar()
{
    Base().vacuum();
}

bool TConexaoBD::PodeReparar(QString *motivo) const
{
    // Writes motivo only on a refusal; on success the caller's text is left untouched.
    const auto recusar = [&](const QString &texto) {
        if (motivo)
            *motivo = texto;
        return false;
    };
    // Only a missing or foreign file stops here. NotDatabase goes on together with Ours, so that
    // the rebuild gets a chance at it.
    switch (DatabaseFile::inspect(ArquivoDados)) {
    case DatabaseFile::Kind::Missing:
        return recusar(QStringLiteral("O arquivo de banco de dados não foi encontrado: %1").arg(ArquivoDados));
    case DatabaseFile::Kind::Foreign:
        return recusar(QStringLiteral("O arquivo \"%1\" não é um banco de dados do Tavolite e não foi alterado.")
                           .arg(ArquivoDados));
    case DatabaseFile::Kind::NotDatabase:
    case DatabaseFile::Kind::Ours:
        break;
    }
    // The owner's write bit too: a file made read-only on purpose stays so, also for root.
    const QFileInfo info(ArquivoDados);
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        return recusar(QStringLiteral("O arquivo \"%1\" está protegido contra gravação e não foi alterado.")
                           .arg(ArquivoDados));
    // Our own open connection does not count as another station: 3 connections with ours open
    // leave 2 others. RepararBD has closed ours by then, so nothing is subtracted.
    const int outros = Database::connectionsOn(ArquivoDados) - (dtmPrincipal().AbsBaseDados.isOpen() ? 1 : 0);
    if (outros > 0)
        return recusar(QStringLiteral("O banco de dados está aberto em %1 outra(s) estação(ões) e não foi alterado.")
                           .arg(outros));
    return true;
}

bool TConexaoBD::RepararBD(QString *relatorio, RecoveryReport *figuras)
{
    if (figuras)
        *figuras = RecoveryReport();
    // Remembered before closing, because the last step needs it to decide whether to connect
    // again.
    const bool estavaAberta = Base().isOpen();
    Base().close();
    QString r;
    bool ok = PodeReparar(&r);
    if (ok) {
        // From here r holds the check's report; "ok" selects compacting, any other text the
        // rebuild.
        r = DatabaseFile::check(ArquivoDados);
        if (r == QLatin1String("ok")) {
            // A sound file is compacted in place: the engine's own transaction keeps it whole.
            Database db;
            QString erro;
            try {
                ok = db.open(ArquivoDados, &erro);
                if (ok)
                    db.vacuum();
                else
                    r = erro;
            } catch (const DatabaseError &e) {
                ok = false;
                r = e.message();
            }
        } else {
            // PodeReparar left ok true; it must stay false until the new file has really taken the
            // old one's place.
            ok = false;
            const QString novo = ArquivoDados + QStringLiteral(".reparo");
            // Leftovers of an interrupted attempt go first: a stale side file could be read as
            // part of the new database. The list ends at a null pointer.
            for (const char *const *lado = DatabaseFile::sideSuffixes(); *lado; ++lado)
                QFile::remove(novo + QLatin1String(*lado));
            QFile::remove(novo);
            QString erro;
            RecoveryOptions opcoes;
            if (EsquemaAtual)
                opcoes.fallbackSchema = EsquemaAtual();
            RecoveryReport lidos;
            if (!recoverDatabase(ArquivoDados, novo, &erro, &lidos, opcoes)) {
                // Failures are appended, so relatorio still begins with what was wrong in the
                // original file.
                r += QLatin1Char('\n') + erro;
            } else if (const QString novoEstado = DatabaseFile::check(novo); novoEstado != QLatin1String("ok")) {
                r += QStringLiteral("\nO arquivo reconstruído não passou na verificação: ") + novoEstado;
            } else {
                // The old file stays in place until the new one takes its name in one step.
                ok = DatabaseFile::replace(novo, ArquivoDados, &erro);
                if (!ok)
                    r += QLatin1Char('\n') + erro;
                else if (figuras)
                    *figuras = lidos;
            }
            // The unused copy is removed; ArquivoDados has not been replaced in this case.
            if (!ok)
                QFile::remove(novo);
        }
    }
    if (!ok)
        RegistrarFalha(lcCore(), QStringLiteral("Reparação de %1").arg(ArquivoDados), r);
    if (relatorio)
        *relatorio = r;
    // Done after a failed repair too. A failure to reopen shows in UltimoErro(), not in the value
    // returned here.
    if (estavaAberta)
        ConectarBD();
    return ok;
}

int TConexaoBD::VersaoInstaladaBD()
{
    try {
        // Static, so it reaches the name through ConexaoBD(). MAX over an empty table is null,
        // which COALESCE turns into 0; a failure also gives 0 and is told apart only by the log.
        Statement st(Database::named(ConexaoBD().Banco.isEmpty() ? QStringLiteral("BD") : ConexaoBD().Banco),
                     QStringLiteral("SELECT COALESCE(MAX(VersionID),0) AS VERSION FROM tb_BDVersion"));
        if (st.next())
            return st.value(QStringLiteral("VERSION")).toInt();
        return 0;
    } catch (const std::exception &e) {
        RegistrarFalha(lcCore(), QStringLiteral("Versão da estrutura do banco"), CausaErro(e));
        return 0;
    }
}
