// Placeholder implementation; replaced by the full settings unit.
#include "core/uConfigSys.h"

#include <QDir>
#include <QStandardPaths>

TConfigSys::TConfigSys() = default;

static QString D2()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Corvane/Tavolite/");
}

QString TConfigSys::ArquivoConfig()
{
    return D2() + QStringLiteral("config.ini");
}

void TConfigSys::CarregarConfig(bool)
{
    QDir().mkpath(D2());
    if (DirDocGeral.isEmpty())
        DirDocGeral = D2() + QStringLiteral("doc_geral/");
    DiretorioBD = DirDocGeral + QStringLiteral("bd/");
}

void TConfigSys::SalvarConfig(bool)
{
}

TConfigSys &ConfigSys()
{
    static TConfigSys *c = new TConfigSys;
    return *c;
}
