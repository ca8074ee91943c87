/*
 * Installs the shipped templates from the program's resources in two ways: files are copied one by
 * one where missing, while the INI is merged in memory and saved only if it gained a section. A
 * failed copy does not stop the rest; it only makes the final answer false.
 */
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

bool CopiarArquivoGravavel(const QString &origem, const QString &destino)
{
    if (!QFile::copy(origem, destino))
        return false;
    QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return true;
}

bool CopiarArquivosAusentes(const QString &origem, const QString &pasta, const QStringList &exceto)
{
    bool ok = QDir().mkpath(pasta);
    const QDir de(origem);
    for (const QString &nome : de.entryList(QDir::Files)) {
        const QString destino = QDir(pasta).filePath(nome);
        // A skipped file leaves ok as it was, so a run with nothing to copy still answers true.
        if (exceto.contains(nome) || QFile::exists(destino))
            continue;
        if (!CopiarArquivoGravavel(de.filePath(nome), destino))
            ok = false;
    }
    return ok;
}

bool InstalarTemplates()
{
    return InstalarTemplates(ConfigSys().DiretorioTemplate, TConfigSys::PastaDados());
}

bool InstalarTemplates(const QString &pastaTemplate, const QString &pastaSistema)
{
    // Must come before ":/templates" is read.
    CarregarRecursos();
    const QDir origem(QStringLiteral(":/templates"));
    // The shipped INI is merged section by section below, never copied whole.
    bool ok = CopiarArquivosAusentes(origem.path(), pastaTemplate, {ArquivoIniTemplates});

    IniFile enviado;
    enviado.load(origem.filePath(ArquivoIniTemplates));
    const QString arquivoIni = QDir(pastaSistema).filePath(ArquivoIniTemplates);
    IniFile instalado;
    instalado.load(arquivoIni);
    bool mudou = false;
    for (const QString &secao : enviado.sections()) {
        // Compared by section only: a key missing from a section already there is not added.
        if (instalado.hasSection(secao))
            continue;
        for (const QString &chave : enviado.keys(secao))
            instalado.setValue(secao, chave, enviado.value(secao, chave));
        mudou = true;
    }
    // ok stands last so that an earlier failed copy does not keep the INI from being saved.
    if (mudou)
        ok = QDir().mkpath(pastaSistema) && instalado.save(arquivoIni) && ok;
    return ok;
}
