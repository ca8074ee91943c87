/*
 * Gives a test a data folder of its own and, on request, a new database open on the shared
 * connection. The constructor clears the state an earlier test may have left, points the user
 * folders into its temporary directory, loads the settings and then connects; the destructor
 * disconnects. Settings, connection and environment belong to the whole process, so two such
 * objects must not be alive together. The free functions pick the output folder and write files
 * that must not pass for a valid database.
 */
#include "tests/support/PastaTeste.h"

#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "db/CriarBanco.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

void ApontarPastasUsuario(const QString &base)
{
    QDir().mkpath(base + QStringLiteral("/home/Documents"));
    qputenv("HOME", (base + QStringLiteral("/home")).toUtf8());
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (base + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (base + QStringLiteral("/home/Documents")).toUtf8());
}

QString PastaSaidaTestes()
{
    QString p = qEnvironmentVariable("TAVOLITE_TEST_OUTPUT");
    if (p.isEmpty())
        p = QDir::tempPath() + QStringLiteral("/tavolite-test-output");
    QDir().mkpath(p);
    return p;
}

PastaTeste::PastaTeste(bool comBanco)
{
    Respostas().Limpar();
    LimparRoteirosFormularios();
    ApontarPastasUsuario(m_dir.path());
    // Starts from a default object so that values set by an earlier test do not survive the load.
    ConfigSys() = TConfigSys();
    ConfigSys().CarregarConfig(false);
    if (!comBanco)
        return;
    QDir().mkpath(ConfigSys().DiretorioBD);
    // Only valid from here on: the path is built from DiretorioBD, which belongs to the settings
    // loaded above.
    const QString arquivo = arquivoBanco();
    QString erro;
    if (!CriarBancoDados(arquivo, &erro))
        qFatal("Não foi possível criar o banco de teste: %s", qPrintable(erro));
    ConexaoBD().Banco = QStringLiteral("BD");
    ConexaoBD().Senha = QString::fromLatin1(SenhaBancoDados);
    ConexaoBD().ArquivoDados = arquivo;
    if (!ConexaoBD().ConectarBD())
        qFatal("Não foi possível abrir o banco de teste");
}

PastaTeste::~PastaTeste()
{
    // The body runs before m_dir is destroyed, so the connection is closed before its folder is
    // deleted.
    ConexaoBD().DesconectarBD();
}

QString PastaTeste::caminho() const
{
    return m_dir.path();
}

QString PastaTeste::arquivoBanco() const
{
    return ConfigSys().DiretorioBD + QString::fromLatin1(NomeArquivoBD);
}

bool EscreverArquivoNaoTavolite(const QString &arquivo, const QString &tipo, const QString &base)
{
    if (tipo == QLatin1String("estrangeiro")) {
        sqlite3 *raw = nullptr;
        bool ok = sqlite3_open(QFile::encodeName(arquivo).constData(), &raw) == SQLITE_OK
            && sqlite3_exec(raw, "CREATE TABLE tb_BDVersion (VersionID INTEGER)", nullptr, nullptr, nullptr)
                == SQLITE_OK;
        // Also reached when the open failed, since SQLite usually hands out a handle even then;
        // closing null does nothing.
        sqlite3_close(raw);
        return ok;
    }
    if (tipo == QLatin1String("danificado") && !QFile::copy(base, arquivo))
        return false;
    QFile f(arquivo);
    // ReadWrite keeps the bytes just copied, while WriteOnly starts from an empty file.
    if (!f.open(tipo == QLatin1String("danificado") ? QIODevice::ReadWrite : QIODevice::WriteOnly))
        return false;
    if (tipo == QLatin1String("texto"))
        return f.write(QByteArray(8192, 'x')) == 8192;
    // The SQLite header is 100 bytes long: the 16 of its signature stay and 16 + 84 = 100 covers
    // the rest.
    if (tipo == QLatin1String("danificado"))
        return f.seek(16) && f.write(QByteArray(84, '\xff')) == 84; // page size and the rest of the header
    return true;
}
