/*
 * Builds a database from the schema and seed scripts in the resources, under a temporary name that
 * a rename turns into the final one. That name, left behind without the final file, is also how an
 * interrupted creation is recognised later.
 */
#include "db/CriarBanco.h"

#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

static QString lerScripts(const QString &pasta)
{
    QString sql;
    // Sorted by name, so the numbers that begin the script names set the order they run in.
    const QStringList nomes = QDir(pasta).entryList(QDir::Files, QDir::Name);
    for (const QString &nome : nomes) {
        QFile f(pasta + QLatin1Char('/') + nome);
        if (f.open(QIODevice::ReadOnly))
            sql += QString::fromUtf8(f.readAll()) + QLatin1Char('\n');
    }
    return sql;
}

// The file with the journal SQLite may have left beside it.
static void removerComLados(const QString &arquivo)
{
    for (const char *lado : {"", "-journal", "-wal", "-shm"})
        QFile::remove(arquivo + QLatin1String(lado));
}

QString ArquivoEmCriacao(const QString &arquivo)
{
    return arquivo + QStringLiteral(".criando");
}

bool CriacaoInterrompida(const QString &arquivo)
{
    // A file under the final name decides alone; a temporary one beside it is then ignored.
    if (QFileInfo::exists(arquivo))
        return Database::isBlank(arquivo);
    return QFileInfo::exists(ArquivoEmCriacao(arquivo));
}

bool CriarBancoDados(const QString &arquivo, QString *erro)
{
    Q_INIT_RESOURCE(dbschema);
    const auto falha = [&](const QString &mensagem) {
        if (erro)
            *erro = mensagem;
        return false;
    };
    const bool refazer = QFileInfo::exists(arquivo) && Database::isBlank(arquivo);
    if (QFileInfo::exists(arquivo) && !refazer)
        return falha(QStringLiteral("O arquivo já existe: %1").arg(arquivo));

    // A temporary file of a creation cut off before is thrown away and made anew.
    const QString temporario = ArquivoEmCriacao(arquivo);
    removerComLados(temporario);
    QString motivo;
    // The schema goes first, since the seed rows need its tables.
    if (!Database::createWithScript(
            temporario, lerScripts(QStringLiteral(":/db/schema")) + lerScripts(QStringLiteral(":/db/seed")), &motivo))
        return falha(motivo);
    // The blank file goes only now that its replacement is whole, and its journals with it, so
    // that none is left beside the new database.
    if (refazer)
        removerComLados(arquivo);
    // rename() replaces nothing here and is atomic within the folder.
    if (std::rename(QFile::encodeName(temporario).constData(), QFile::encodeName(arquivo).constData()) != 0) {
        // Read before the removal below, which may change errno.
        const QString causa = QString::fromLocal8Bit(std::strerror(errno));
        removerComLados(temporario);
        return falha(QStringLiteral("Não foi possível dar o nome final ao arquivo %1: %2").arg(arquivo, causa));
    }
    return true;
}

QString EsquemaBancoDados()
{
    Q_INIT_RESOURCE(dbschema);
    return lerScripts(QStringLiteral(":/db/schema"));
}
