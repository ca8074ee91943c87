#include "core/uConexaoBD.h"

#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uLog.h"
#include "core/uRelogio.h"
#include "platform/Database.h"

#include <QFile>
#include <QFileInfo>

TConexaoBD &ConexaoBD()
{
    static TConexaoBD *conexao = new TConexaoBD;
    return *conexao;
}

Database &TConexaoBD::Base()
{
    return dtmPrincipal().AbsBaseDados;
}

static void RegistrarFuncoes(Database &db)
{
    db.registerFunction(QStringLiteral("SEMACENTO"), 1, [](const QVariantList &a) -> QVariant {
        if (a.at(0).isNull())
            return QVariant();
        return RemoverAcentos(a.at(0).toString());
    });
    db.registerFunction(QStringLiteral("ARREDONDAR"), 2, [](const QVariantList &a) -> QVariant {
        if (a.at(0).isNull())
            return QVariant();
        return ArredondarPar(a.at(0).toDouble(), a.at(1).toInt());
    });
    // The program's clock, so that "now" in SQL is the one the tests set.
    db.registerFunction(QStringLiteral("AGORA"), 0, [](const QVariantList &) -> QVariant {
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
        if (!versao.next() || versao.value(0).toInt() == 0)
            throw DatabaseError(QStringLiteral("O arquivo de banco de dados está incompleto: a sua criação foi "
                                               "interrompida. Crie o banco de dados novamente."));
        // The structure update runs the program's own functions too.
        RegistrarFuncoes(db);
        QString causa;
        if (AtualizarEstrutura && !AtualizarEstrutura(db, &causa))
            throw DatabaseError(QStringLiteral("A estrutura do banco de dados não pôde ser atualizada: %1").arg(causa));
        db.registerAs(Banco);
        return true;
    } catch (const std::exception &e) {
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

bool TConexaoBD::RepararBD(QString *relatorio)
{
    const bool estavaAberta = Base().isOpen();
    Base().close();
    bool ok = false;
    {
        Database verif;
        QString erro;
        if (verif.open(ArquivoDados, &erro)) {
            QString r;
            try {
                r = verif.integrityCheck();
            } catch (const DatabaseError &e) {
                r = e.message();
            }
            verif.close();
            if (relatorio)
                *relatorio = r;
            ok = (r == QLatin1String("ok"));
        } else if (relatorio) {
            *relatorio = erro;
        }
    }
    if (!ok && QFileInfo::exists(ArquivoDados)) {
        const QString novo = ArquivoDados + QStringLiteral(".reparo");
        QFile::remove(novo);
        QString erro;
        if (Database::recoverInto(ArquivoDados, novo, &erro)) {
            // A journal left by the damaged file would be played back into the new one.
            for (const char *lado : {"-journal", "-wal", "-shm"})
                QFile::remove(ArquivoDados + QLatin1String(lado));
            QFile::remove(ArquivoDados);
            ok = QFile::rename(novo, ArquivoDados);
        } else {
            QFile::remove(novo);
            if (relatorio)
                *relatorio += QLatin1Char('\n') + erro;
        }
    }
    if (estavaAberta)
        ConectarBD();
    return ok;
}

int TConexaoBD::VersaoInstaladaBD()
{
    try {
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
