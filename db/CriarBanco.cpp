#include "db/CriarBanco.h"

#include "platform/Database.h"

#include <QDir>
#include <QFile>

static QString lerScripts(const QString &pasta)
{
    QString sql;
    const QStringList nomes = QDir(pasta).entryList(QDir::Files, QDir::Name);
    for (const QString &nome : nomes) {
        QFile f(pasta + QLatin1Char('/') + nome);
        if (f.open(QIODevice::ReadOnly))
            sql += QString::fromUtf8(f.readAll()) + QLatin1Char('\n');
    }
    return sql;
}

bool CriarBancoDados(const QString &arquivo, QString *erro)
{
    Q_INIT_RESOURCE(dbschema);
    if (!Database::createEmpty(arquivo, erro))
        return false;
    Database db;
    if (!db.open(arquivo, erro)) {
        QFile::remove(arquivo);
        return false;
    }
    try {
        Transaction tx(db);
        db.exec(lerScripts(QStringLiteral(":/db/schema")));
        db.exec(lerScripts(QStringLiteral(":/db/seed")));
        tx.commit();
    } catch (const DatabaseError &e) {
        if (erro)
            *erro = e.message();
        db.close();
        QFile::remove(arquivo);
        return false;
    }
    return true;
}
