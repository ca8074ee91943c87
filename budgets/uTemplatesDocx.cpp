/*
 * Manages a folder of DOCX templates, each with an optional .ini beside it, and sorts the
 * generator's output lines for display. Reading, saving, copying and deleting all take the .ini
 * path from ArquivoInfoTemplate, which keeps a template and its description paired. A copy writes
 * the document first and the description second, and undoes the first when the second fails.
 */
#include "budgets/uTemplatesDocx.h"

#include "core/uFuncoesSistema.h"
#include "core/uLog.h"
#include "core/uTemplates.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString SecaoInfo = QStringLiteral("info");
const char *const Marcadores[] = {"[INFO]", "[ERROR]", "[SUCCESS]"};

// Three states keep an absent option distinct from one turned off: 0 is absent, 1 is off and 2 is
// on.
int Estado(const IniFile &ini, const QString &chave)
{
    if (!ini.contains(SecaoInfo, chave))
        return 0;
    return ini.readBool(SecaoInfo, chave, false) ? 2 : 1;
}
} // namespace

// Resources of a static library are registered by hand, outside any namespace.
static void CarregarRecursosDocx()
{
    Q_INIT_RESOURCE(templates_docx);
}

QString PastaTemplatesDocx()
{
    return DiretorioSistema(dsDocumentos) + QStringLiteral("/template_docx/");
}

bool InstalarTemplatesDocx(const QString &Pasta)
{
    // Only on first use: a template the user deleted later stays deleted.
    if (QDir(Pasta).exists())
        return true;
    // The resources must be registered before anything under ":/templates_docx" can be read.
    CarregarRecursosDocx();
    if (CopiarArquivosAusentes(QStringLiteral(":/templates_docx"), Pasta))
        return true;
    qCWarning(lcBudgets) << "templates DOCX não instalados por completo em" << Pasta;
    return false;
}

QString ArquivoInfoTemplate(const QString &ArquivoDocx)
{
    const QFileInfo f(ArquivoDocx);
    // completeBaseName drops only the last suffix, so "modelo.v2.docx" pairs with "modelo.v2.ini".
    return f.path() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral(".ini");
}

TInfoTemplateDocx LerInfoTemplate(const QString &ArquivoDocx)
{
    TInfoTemplateDocx info;
    const QString arquivo = ArquivoInfoTemplate(ArquivoDocx);
    if (!QFile::exists(arquivo))
        return info;
    IniFile ini;
    ini.load(arquivo);
    info.Descricao = ini.value(SecaoInfo, QStringLiteral("descricao"));
    info.Capa = Estado(ini, QStringLiteral("capa"));
    info.Desconto = Estado(ini, QStringLiteral("desconto"));
    info.Observacao = Estado(ini, QStringLiteral("observacao"));
    info.Complementos = Estado(ini, QStringLiteral("complementos"));
    return info;
}

bool SalvarInfoTemplate(const QString &ArquivoDocx, const TInfoTemplateDocx &Info)
{
    IniFile ini;
    ini.setValue(SecaoInfo, QStringLiteral("descricao"), Info.Descricao);
    // Only state 2 is written as true. An absent option (0) is stored as false, so it reads back
    // as 1 after a save.
    ini.writeBool(SecaoInfo, QStringLiteral("capa"), Info.Capa == 2);
    ini.writeBool(SecaoInfo, QStringLiteral("desconto"), Info.Desconto == 2);
    ini.writeBool(SecaoInfo, QStringLiteral("observacao"), Info.Observacao == 2);
    ini.writeBool(SecaoInfo, QStringLiteral("complementos"), Info.Complementos == 2);
    return ini.save(ArquivoInfoTemplate(ArquivoDocx));
}

bool NomeTemplateValido(const QString &Nome)
{
    // Trimmed here because the copy trims the name too when it builds the path. Two dots in a row
    // are refused anywhere, even in "a..b".
    const QString n = Nome.trimmed();
    return NomeSimples(n) && !n.contains(QLatin1String("..")) && !n.contains(QLatin1Char(':'));
}

QString CopiarTemplateDocx(const QString &Origem, const QString &Pasta, const QString &Nome,
                           const TInfoTemplateDocx &Info, QString *Erro)
{
    if (!NomeTemplateValido(Nome)) {
        *Erro = QStringLiteral("nome de arquivo inválido: \"%1\"").arg(Nome);
        return QString();
    }
    const QString destino = QDir(Pasta).filePath(Nome.trimmed() + QStringLiteral(".docx"));
    // An existing template is not overwritten. Testing before the copy also means the removal
    // further down targets the file this call has just made.
    if (QFile::exists(destino)) {
        *Erro = QStringLiteral("já existe um template com o nome \"%1\"").arg(Nome.trimmed());
        return QString();
    }
    if (!CopiarArquivoGravavel(Origem, destino)) {
        *Erro = QStringLiteral("não foi possível copiar %1 para %2").arg(Origem, destino);
        return QString();
    }
    if (!SalvarInfoTemplate(destino, Info)) {
        // Removing the copy leaves no template without its description, and the same name can be
        // tried again.
        QFile::remove(destino);
        *Erro = QStringLiteral("não foi possível gravar %1").arg(ArquivoInfoTemplate(destino));
        return QString();
    }
    return destino;
}

bool ExcluirTemplateDocx(const QString &ArquivoDocx, QString *Erro)
{
    QFile arquivo(ArquivoDocx);
    // The document goes first: if it cannot be removed, its .ini stays and the template keeps its
    // description. The result of removing the .ini is not checked, since it may not exist.
    if (!arquivo.remove()) {
        *Erro = arquivo.errorString();
        return false;
    }
    QFile::remove(ArquivoInfoTemplate(ArquivoDocx));
    return true;
}

QString RemoverMarcadores(const QString &Linha)
{
    QString texto = Linha;
    for (const char *m : Marcadores)
        texto.remove(QLatin1String(m));
    return texto.trimmed();
}

// The three tests are independent, so a line with several markers gives several entries, in the
// order info, error, success wherever the markers stand. A line with no marker gives an empty
// list.
QList<TLinhaGerador> ClassificarLinhaGerador(const QString &Linha)
{
    QList<TLinhaGerador> entradas;
    const QString linha = Linha.trimmed();
    const QString texto = RemoverMarcadores(linha);
    if (linha.contains(QLatin1String("[INFO]"))) {
        // Only these two exact lines, marker included, count as a step; any other [INFO] line is
        // taken as Concluido. A change in the generator's wording must be matched here.
        const bool passo = linha == QLatin1String("[INFO] Gerando documento docx")
            || linha == QLatin1String("[INFO] Convertendo em PDF");
        entradas.append({passo ? TLinhaGerador::Passo : TLinhaGerador::Concluido, texto});
    }
    if (linha.contains(QLatin1String("[ERROR]")))
        entradas.append({TLinhaGerador::Falha, texto});
    if (linha.contains(QLatin1String("[SUCCESS]")))
        entradas.append({TLinhaGerador::Sucesso, texto});
    return entradas;
}
