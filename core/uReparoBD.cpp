#include "core/uReparoBD.h"

#include "core/uFuncoesSistema.h"
#include "platform/DatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

QString PastaCopiaSeguranca()
{
    return DiretorioSistema(dsDocumentos) + QStringLiteral("backup_tavolite");
}

QString NomeCopiaSeguranca(const QDateTime &momento, const QString &arquivoBD)
{
    const QString extensao = QFileInfo(arquivoBD).suffix();
    return QStringLiteral("backup_vx_reparar_") + momento.toString(QStringLiteral("yyyyMMdd_HHmmss"))
        + (extensao.isEmpty() ? QString() : QLatin1Char('.') + extensao);
}

bool CopiarArquivoReparo(const QString &origem, const QString &pasta, const QString &nome, QString *erro)
{
    const QString destino = QDir(pasta).filePath(nome);
    const QString parcial = destino + QStringLiteral(".parcial");
    const auto limpar = [&] {
        QFile::remove(parcial);
        for (const char *const *lado = DatabaseFile::sideSuffixes(); *lado; ++lado)
            QFile::remove(parcial + QLatin1String(*lado));
    };
    limpar();
    QString causa;
    bool ok = DatabaseFile::backupTo(origem, parcial, &causa);
    bool bruta = false;
    if (!ok && DatabaseFile::check(origem) != QLatin1String("ok")) {
        // Too damaged for the engine to read: the bytes as they are, journal included.
        limpar();
        ok = DatabaseFile::copyRaw(origem, parcial, &causa);
        bruta = ok;
    }
    if (ok) {
        // No side file of an older copy of that name may be paired with this one.
        for (const char *const *lado = DatabaseFile::sideSuffixes(); *lado; ++lado)
            QFile::remove(destino + QLatin1String(*lado));
        ok = ::rename(QFile::encodeName(parcial).constData(), QFile::encodeName(destino).constData()) == 0;
        if (!ok)
            causa = QString::fromLocal8Bit(std::strerror(errno));
        for (const char *const *lado = DatabaseFile::sideSuffixes(); ok && bruta && *lado; ++lado)
            if (QFileInfo::exists(parcial + QLatin1String(*lado)))
                ::rename(QFile::encodeName(parcial + QLatin1String(*lado)).constData(),
                         QFile::encodeName(destino + QLatin1String(*lado)).constData());
    }
    if (!ok) {
        limpar();
        if (erro)
            *erro = QStringLiteral("Não foi possível criar a cópia de segurança \"%1\": %2").arg(destino, causa);
    }
    return ok;
}
