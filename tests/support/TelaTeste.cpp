/*
 * Describes a single screen in a JSON file and names that file in QT_QPA_PLATFORM, which Qt reads
 * when the application object is created.
 */
#include "tests/support/TelaTeste.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

void DefinirTelaTeste(const QSize &tela)
{
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    // Leaves other platforms alone, and also a setting that already names a screen file.
    if (!plataforma.startsWith("offscreen") || plataforma.contains("configfile"))
        return;
    // The offscreen platform reads its screens from the file its option names.
    static QTemporaryDir pasta;
    // The folder is static, so the file is still there when the platform loads it after this
    // function returns.
    const QString arquivo = pasta.filePath(QStringLiteral("telas.json"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("Não foi possível escrever %s", qPrintable(arquivo));
    f.write(QStringLiteral("{\"screens\": [{\"name\": \"Tela\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2,"
                           " \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                .arg(tela.width())
                .arg(tela.height())
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(arquivo));
}
