#include "core/uTemplates.h"

#include "core/uConfigSys.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>

namespace {
const QString ArquivoIniTemplates = QStringLiteral("template_orcamento.ini");
} // namespace

// Resources of a static library are registered by hand, outside any namespace.
static void CarregarRecursos()
{
    Q_INIT_RESOURCE(templates);
}

bool InstalarTemplates()
{
    return InstalarTemplates(ConfigSys().DiretorioTemplate, TConfigSys::PastaDados());
}

bool InstalarTemplates(const QString &pastaTemplate, const QString &pastaSistema)
{
    CarregarRecursos();
    bool ok = QDir().mkpath(pastaTemplate);
    const QDir origem(QStringLiteral(":/templates"));
    for (const QString &nome : origem.entryList(QDir::Files)) {
        if (nome == ArquivoIniTemplates)
            continue;
        const QString destino = QDir(pastaTemplate).filePath(nome);
        if (QFile::exists(destino))
            continue;
        if (QFile::copy(origem.filePath(nome), destino))
            QFile::setPermissions(destino,
                                  QFile::permissions(destino) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        else
            ok = false;
    }

    IniFile enviado;
    enviado.load(origem.filePath(ArquivoIniTemplates));
    const QString arquivoIni = QDir(pastaSistema).filePath(ArquivoIniTemplates);
    IniFile instalado;
    instalado.load(arquivoIni);
    bool mudou = false;
    for (const QString &secao : enviado.sections()) {
        if (instalado.hasSection(secao))
            continue;
        for (const QString &chave : enviado.keys(secao))
            instalado.setValue(secao, chave, enviado.value(secao, chave));
        mudou = true;
    }
    if (mudou)
        ok = QDir().mkpath(pastaSistema) && instalado.save(arquivoIni) && ok;
    return ok;
}
