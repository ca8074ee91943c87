/*
 * Writes the backup archive: the settings file, then each data folder, with the live database
 * replaced by a copy made through the engine. Configurar fills the fields that Executar reads, and
 * Erros and Causa hold the outcome afterwards. Executar first gathers the entries and then commits
 * the archive; a failure in either phase is reported through Erro. A lock file in the temporary
 * folder links Executar with RemoverSobrasBackup, so that the cleaning spares a database copy
 * still in use.
 */
#include "core/uBackupSistema.h"

#include "core/dtmPrincipal.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "platform/Database.h"
#include "platform/DatabaseFile.h"
#include "platform/FileSystem.h"
#include "platform/ZipWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

QByteArray SenhaBackup()
{
    return QByteArrayLiteral("KvTavBkpQzRwLmNs");
}

QString TextoDataHoraBackup(const QDateTime &momento)
{
    if (momento.time() == QTime(0, 0))
        return momento.toString(QStringLiteral("dd/MM/yyyy"));
    return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString NomeArquivoBackup(const QString &textoDataHora)
{
    // "10/12/2026 18:09:56" gives "10-12-2026_18-09-56.bkvx"; Windows accepts neither slashes nor
    // colons in a file name.
    QString nome = textoDataHora;
    nome.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(':'), QLatin1Char('-'));
    nome.replace(QLatin1Char(' '), QLatin1Char('_'));
    return nome + QStringLiteral(".bkvx");
}

QString NomePastaBackup(const QString &pasta)
{
    // cleanPath drops the closing slash; with it, fileName() would answer an empty text.
    return QFileInfo(QDir::cleanPath(pasta)).fileName();
}

QVector<TGrupoBackup> GruposBackup(const TConfigSys &c)
{
    // The fields follow the order of TGrupoBackup: folder, text when empty, text when missing,
    // text on error. An empty third text makes Executar fall back on the second.
    return {
        {c.DiretorioDocDigitalizado, QStringLiteral("Diretório documentos digitalizados está vazio"), QString(),
         QStringLiteral("Erro ao adicionar arquivos digitalizados")},
        {c.DiretorioProjeto, QStringLiteral("Diretório de projetos está vazio"), QString(),
         QStringLiteral("Erro ao adicionar arquivos de projetos")},
        {c.DiretorioComprovante, QStringLiteral("Diretório de comprovantes está vazio"), QString(),
         QStringLiteral("Erro ao adicionar arquivos de comprovantes")},
        {c.DiretorioImgProdutos, QStringLiteral("Diretório de imagens de produtos está vazio"), QString(),
         QStringLiteral("Erro ao adicionar arquivos biblioteca")},
        {c.DiretorioBD, QStringLiteral("Diretório do banco de dados está vazio"), QString(),
         QStringLiteral("Erro ao adicionar arquivos do banco de dados")},
        {c.DiretorioImgLogotipo, QStringLiteral("Diretório de imagens de logotipo está vazio"), QString(),
         QStringLiteral("Erro ao adicionar arquivos de logotipos")},
        {c.DiretorioOrcPDF, QStringLiteral("Diretório de orçamentos em PDF está vazio"),
         QStringLiteral("Diretório de orçamentos PDF está inexistente"),
         QStringLiteral("Erro ao adicionar arquivos de orçamentos")},
        {c.DiretorioImgFoto, QStringLiteral("Diretório de imagens de fotos de montagens está vazio"),
         QStringLiteral("Diretório de imagens de fotos de montagens está inexistente"),
         QStringLiteral("Erro ao adicionar arquivos de fotos de montagem")},
    };
}

QStringList PastasCriadasBackup(const TConfigSys &c)
{
    // The folders of the database, the PDF quotations and the assembly photos are left out: when
    // one of them is missing, Executar only warns and goes on.
    return {c.DiretorioComprovante, c.DiretorioDocDigitalizado, c.DiretorioImgProdutos, c.DiretorioProjeto,
            c.DiretorioImgLogotipo};
}

namespace {

// Executar and RemoverSobrasBackup must lock this same name, or the cleaning could delete a copy
// that a running backup still needs.
const QString TravaCopiasBD = QStringLiteral("backup_bd.trava");

} // namespace

QStringList RemoverSobrasBackup(const QString &pastaBackup, const QString &pastaTemporaria)
{
    QStringList removidos;
    // An empty path has to be skipped, because QDir would take it as the current folder.
    if (!pastaBackup.isEmpty() && QFileInfo(pastaBackup).isDir())
        removidos << ZipWriter::removeAbandoned(pastaBackup, QStringLiteral("*.bkvx"));
    // The copies of the database are made under this lock: taken, no backup of this user runs.
    FileSystem::FileLock trava;
    // The lock is tried last, once the folder is known to exist; when it is taken by another, the
    // copies stay where they are.
    if (!pastaTemporaria.isEmpty() && QFileInfo(pastaTemporaria).isDir()
        && trava.tryLock(QDir(pastaTemporaria).filePath(TravaCopiasBD))) {
        const QDir temp(pastaTemporaria);
        for (const QString &nome : temp.entryList({QStringLiteral("backup_bd_*")}, QDir::Dirs | QDir::NoDotAndDotDot))
            if (QDir(temp.filePath(nome)).removeRecursively())
                removidos << temp.filePath(nome);
    }
    for (const QString &r : std::as_const(removidos))
        qCInfo(lcCore).noquote() << QStringLiteral("Sobra de um backup interrompido removida:") << r;
    return removidos;
}

bool ConexoesLivres(const QString &titulo, const QString &mensagem)
{
    // Counted on the file itself, so that a connection this program has closed for a while
    // does not hide the others.
    const int outros
        = Database::connectionsOn(ConexaoBD().ArquivoDados) - (dtmPrincipal().AbsBaseDados.isOpen() ? 1 : 0);
    // With 3 connections on the file and this program's own open, outros is 2 and the message
    // tells 2.
    if (outros <= 0)
        return true;
    TKVMsgBox::Msg(titulo, mensagem, msgAtencao, {QString::number(outros)});
    return false;
}

void TBackupSistema::Configurar(const TConfigSys &config, const QString &arquivoBD, const QDateTime &momento)
{
    // The text is fixed once here because both the archive's name and its comment are made from
    // it.
    TextoDataHora = TextoDataHoraBackup(momento);
    PastaBackup = config.DiretorioBackup;
    ArquivoConfig = TConfigSys::ArquivoConfig();
    ArquivoBD = arquivoBD;
    Grupos = GruposBackup(config);
    PastasCriar = PastasCriadasBackup(config);
    PastaTemporaria = DiretorioSistema(dsTemp);
}

void TBackupSistema::Erro(const QString &texto, const QString &causa)
{
    ++Erros;
    // Later errors are counted and logged, but Causa keeps the first: text "A" with cause "B" is
    // kept as "A: B".
    if (Causa.isEmpty())
        Causa = causa.isEmpty() ? texto : texto + QStringLiteral(": ") + causa;
    qCWarning(lcCore).noquote() << QStringLiteral("Backup:") << texto << causa;
    // Each event is optional and is tested before use, since calling an empty std::function
    // throws.
    if (Eventos.SubLinha)
        Eventos.SubLinha(texto, mError, stFailed);
}

void TBackupSistema::Executar()
{
    // Reset here so that the object can run again without carrying over the previous result.
    Erros = 0;
    Causa.clear();
    Arquivo = QDir(PastaBackup).filePath(NomeArquivoBackup(TextoDataHora));
    if (!QDir().mkpath(PastaBackup)) {
        Erro(QStringLiteral("Erro ao criar o diretório de backup"), PastaBackup);
        return;
    }
    // The results are not checked: a folder that could not be made is met again in the group loop,
    // which warns and skips it.
    for (const QString &pasta : std::as_const(PastasCriar))
        QDir().mkpath(pasta);
    // Must come before travaCopia is locked below, as the cleaning needs that same lock to clear
    // old copies.
    RemoverSobrasBackup(PastaBackup, PastaTemporaria);

    ZipWriter zip;
    zip.setPassword(SenhaBackup());
    zip.setCompressionLevel(1);
    // The text from TextoDataHoraBackup holds only digits, slashes, colons and a blank, so Latin-1
    // loses nothing.
    if (!zip.open(Arquivo) || !zip.setComment(TextoDataHora.toLatin1())) {
        Erro(QStringLiteral("Erro ao criar o arquivo de backup"), zip.errorString());
        return;
    }
    if (!zip.addFile(QStringLiteral("config.ini"), ArquivoConfig)) {
        Erro(QString::fromUtf8(TextoErroConfigBackup), zip.errorString());
        return;
    }

    QDir().mkpath(PastaTemporaria);
    // Held while the copy of the database exists: RemoverSobrasBackup leaves it alone.
    FileSystem::FileLock travaCopia;
    travaCopia.tryLock(QDir(PastaTemporaria).filePath(TravaCopiasBD));
    // Declared after the lock and outside the loop on purpose: the copy lasts until the commit is
    // over, and, as locals are destroyed in reverse order, its folder is deleted while the lock is
    // still held.
    QTemporaryDir copiaBD(QDir(PastaTemporaria).filePath(QStringLiteral("backup_bd_XXXXXX")));
    // Brought to the same clean absolute form as the paths walked below, because they are compared
    // as plain text.
    const QString bd = QDir::cleanPath(QFileInfo(ArquivoBD).absoluteFilePath());
    // Files that accompany the live database do not belong with the separate copy, so they are
    // kept out: for "/d/base.db", "/d/base.db.conexoes" is one of them.
    QStringList ladosBD {bd + QStringLiteral(".conexoes")};
    for (const char *const *lado = DatabaseFile::sideSuffixes(); *lado; ++lado)
        ladosBD << bd + QLatin1String(*lado);

    for (const TGrupoBackup &g : std::as_const(Grupos)) {
        const QFileInfo pasta(QDir::cleanPath(g.Pasta));
        // A missing folder is a warning, not an error: Erros stays as it is and the next group
        // follows.
        if (!pasta.isDir()) {
            if (Eventos.SubLinha)
                Eventos.SubLinha(g.TextoInexistente.isEmpty() ? g.TextoVazio : g.TextoInexistente, mWarning,
                                 stProcess);
            continue;
        }
        // For the group "/dados/projetos", the file "/dados/projetos/a/b.pdf" becomes the entry
        // "projetos/a/b.pdf".
        const QDir base = pasta.dir(); // entries are named from the folder's parent
        QStringList arquivos;
        QStringList pastasVazias;
        QDirIterator it(pasta.absoluteFilePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(QDir::cleanPath(it.next()));
            // A link to a folder matches neither branch, so it is left out and not entered; a link
            // to a file is taken as a file.
            if (f.isDir() && !f.isSymLink()) {
                // Only empty folders need an entry of their own; the others are implied by the
                // paths of their files.
                if (QDir(f.absoluteFilePath())
                        .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                    pastasVazias << f.absoluteFilePath();
            } else if (f.isFile() && !ladosBD.contains(f.absoluteFilePath())) {
                arquivos << f.absoluteFilePath();
            }
        }
        if (arquivos.isEmpty() && pastasVazias.isEmpty()) {
            if (Eventos.SubLinha)
                Eventos.SubLinha(g.TextoVazio, mWarning, stProcess);
            continue;
        }
        // Sorted so that the order of the entries does not depend on how the disk lists them.
        arquivos.sort();
        pastasVazias.sort();
        bool ok = true;
        QString causa;
        for (const QString &arquivo : std::as_const(arquivos)) {
            // Only the source may change below; the entry's name is still made from the live path.
            QString origem = arquivo;
            if (arquivo == bd) {
                // The database as one consistent state, whoever writes the file meanwhile.
                origem = QDir(copiaBD.path()).filePath(QFileInfo(bd).fileName());
                if (!copiaBD.isValid() || !DatabaseFile::backupTo(bd, origem, &causa)) {
                    // backupTo fills causa when it fails, but it is not called without a temporary
                    // folder, so that case needs its own text.
                    if (!copiaBD.isValid())
                        causa = QStringLiteral("não foi possível criar uma pasta temporária em %1").arg(PastaTemporaria);
                    ok = false;
                    break;
                }
            }
            if (!zip.addFile(base.relativeFilePath(arquivo), origem)) {
                causa = zip.errorString();
                ok = false;
                break;
            }
        }
        // ok in the condition skips the folders once a file has failed, which keeps the first
        // cause.
        for (int i = 0; ok && i < pastasVazias.size(); ++i) {
            ok = zip.addDirectory(base.relativeFilePath(pastasVazias.at(i)));
            if (!ok)
                causa = zip.errorString();
        }
        if (!ok) {
            // One failure gives up the whole archive, and the groups after it are not tried.
            zip.discard();
            Erro(g.TextoErro, causa);
            return;
        }
    }

    // Compressing, writing and reading back: the file events come now.
    int ultimo = -1;
    zip.onFileStarted = [this](const QString &item, const QString &) {
        if (Eventos.Arquivo)
            Eventos.Arquivo(item);
    };
    zip.onProgress = [&](double fracao) {
        // Rounds to the nearest whole: 0.126 gives 13. As ultimo starts at -1, a first value of 0
        // is reported too.
        const int p = int(fracao * 100.0 + 0.5);
        if (p != ultimo && Eventos.Progresso)
            Eventos.Progresso(p);
        ultimo = p;
    };
    if (!zip.commit()) {
        QString texto = QStringLiteral("Erro ao gravar o arquivo de backup");
        // Without a failed entry the error concerns the archive as a whole and keeps the general
        // text.
        if (!zip.failedEntry().isEmpty()) {
            if (Eventos.Falha)
                Eventos.Falha(zip.failedEntry());
            // "projetos/a/b.pdf" gives "projetos", to be matched with the last name of a group's
            // folder.
            const QString pastaItem = zip.failedEntry().section(QLatin1Char('/'), 0, 0);
            // Assumed until a group matches: "config.ini" lies at the top, has no slash and so
            // matches none.
            texto = QString::fromUtf8(TextoErroConfigBackup);
            for (const TGrupoBackup &g : std::as_const(Grupos))
                if (zip.failedEntry().contains(QLatin1Char('/')) && NomePastaBackup(g.Pasta) == pastaItem)
                    texto = g.TextoErro;
        }
        Erro(texto, zip.errorString());
    }
}
