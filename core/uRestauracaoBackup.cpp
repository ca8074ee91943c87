/*
 * Restores a backup archive over the data in use so that a run cut off midway can later be
 * finished or undone. Executar checks the archive, unpacks it into work folders near the data and
 * swaps them in; afterwards the caller ends with Concluir, which files the previous data away, or
 * Desfazer, which brings them back. The three share a list of folder pairs and a phase, both saved
 * in a JSON journal. ResolverRestauracaoPendente reloads that journal at the next start, and a
 * mark file inside each restored folder tells which data lie where.
 */
#include "core/uRestauracaoBackup.h"

#include "core/uConfigSys.h"
#include "core/uLog.h"
#include "platform/Database.h"
#include "platform/DatabaseFile.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/ZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// The data folder's groups; the database's goes last where the groups change places one by one.
const char *const GruposPastaDados[]
    = {"doc_comprovante", "doc_digitalizado", "doc_img_produto", "doc_projeto", "logotipoimg", "doc_img_foto", "bd"};
const char *const PastasCriadas[]
    = {"doc_comprovante", "doc_digitalizado", "doc_img_produto", "doc_projeto", "logotipoimg"};

// Inside each restored folder until the restore is over: tells it from the previous one.
const QString NomeMarca = QStringLiteral(".tavolite_restauracao");

// Stored as text in the journal and compared at the next start: the first leads to undoing, the
// second to finishing or undoing depending on the marks, the third only to finishing.
const QString FasePreparando = QStringLiteral("preparando");
const QString FaseTrocando = QStringLiteral("trocando");
const QString FaseConcluindo = QStringLiteral("concluindo");

TFalhaRestauracao &FalhaInjetada()
{
    static TFalhaRestauracao falha;
    return falha;
}

// Thrown by Passo to play a process that dies at that step. Executar, Desfazer and Concluir catch
// it, set Interrompida and undo nothing, so disk and journal stay as the cut left them.
struct TInterrupcao
{
};

// 0, or the errno the test seam makes this step fail with.
int Passo(const QString &nome)
{
    if (!FalhaInjetada())
        return 0;
    const int r = FalhaInjetada()(nome);
    if (r == PassoInterrompido)
        throw TInterrupcao {};
    return r;
}

bool Existe(const QString &caminho)
{
    // exists() follows links and is false for one whose target is gone, yet such a link still
    // occupies the name.
    const QFileInfo f(caminho);
    return f.exists() || f.isSymLink();
}

int Renomear(const QString &de, const QString &para, const QString &passo)
{
    if (const int r = Passo(passo))
        return r;
    const int r = FileSystem::renameNoReplace(de, para);
    // The target's parent is synced after a move because recovery works out what happened from
    // where the folders lie.
    if (r == 0)
        FileSystem::syncFolder(QFileInfo(para).absolutePath());
    else
        qCWarning(lcCore).noquote() << QStringLiteral("Restauração: \"%1\" -> \"%2\":").arg(de, para)
                                    << FileSystem::errorText(r);
    return r;
}

QString Limpo(const QString &pasta)
{
    // canonicalFilePath is empty for a folder that does not exist yet, so the cleaned text is kept
    // then. Trailing slashes go either way: "/d/tavolite/" becomes "/d/tavolite", without which
    // fileName() would be empty.
    const QString limpo = QDir::cleanPath(pasta);
    // A link to the data folder is followed: the folder itself changes places, never the link.
    const QString real = QFileInfo(limpo).canonicalFilePath();
    return real.isEmpty() ? limpo : real;
}

bool Dentro(const QString &pasta, const QString &de)
{
    // The added slash keeps siblings out: "/d/bd2" is not inside "/d/bd". A folder is not inside
    // itself either, so callers compare for equality where that matters.
    return pasta.startsWith(de + QLatin1Char('/'));
}

QString Livre(const QString &caminho)
{
    QString r = caminho;
    for (int n = 2; Existe(r); ++n)
        r = caminho + QLatin1Char('_') + QString::number(n);
    return r;
}

QString TextoIni(const QByteArray &bytes)
{
    // UTF-8 is tried first because Latin-1 accepts any bytes and could not report a mismatch. In
    // "Orçamento" written in Latin-1, the lone byte for "ç" is invalid UTF-8, so the fallback is
    // taken.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(bytes);
    // A settings file written by a Windows installation is in its ANSI code page.
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

QString Megabytes(qint64 bytes)
{
    // Rounded up: one byte counts as 1 MB, and 1 MB plus one byte as 2.
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// An archive entry and the folder it is extracted into.
struct TItemArquivo
{
    int Indice = -1;
    QString Base;
};

} // namespace

void DefinirFalhaRestauracao(TFalhaRestauracao falha)
{
    FalhaInjetada() = std::move(falha);
}

QString ArquivoDiarioRestauracao()
{
    // The path comes from the configuration and not from the restore's destination, so the next
    // start finds it before it knows anything about the restore.
    return TConfigSys::PastaDados() + QStringLiteral("restauracao_pendente.json");
}

// Each early return leaves Lido unset with the reason in Causa. The backup's date comes from the
// archive comment; an archive without "config.ini" is still accepted, with both folder names left
// unset.
TInformacoesBackup LerInformacoesArquivoBackup(const QString &arquivo)
{
    TInformacoesBackup info;
    ZipReader zip;
    if (!zip.open(arquivo, SenhaBackup())) {
        info.Causa = zip.errorString();
        return info;
    }
    // A wrong password is told now, not after the user agreed to lose the data in use.
    if (!zip.checkPassword()) {
        info.Causa = zip.errorString();
        return info;
    }
    info.DataHorario = QString::fromLatin1(zip.comment());
    if (zip.indexOf(QStringLiteral("config.ini")) >= 0) {
        QByteArray dados;
        if (!zip.read(QStringLiteral("config.ini"), &dados)) {
            info.Causa = zip.errorString();
            return info;
        }
        IniFile ini;
        ini.parse(TextoIni(dados));
        info.DirDocGeral = ini.value(QStringLiteral("Pasta"), QStringLiteral("DirDocGeral"));
        info.PastaOrcPDF = ini.value(QStringLiteral("Pasta"), QStringLiteral("DirOrcPDF"));
    }
    info.Lido = true;
    return info;
}

// Empty when the folder has no readable mark. Since callers compare the result with FId, an empty
// FId would match any unmarked folder; ResolverRestauracaoPendente therefore rejects a journal
// without an id.
QString TRestauracaoBackup::Marca(const QString &pasta) const
{
    QFile f(pasta + QLatin1Char('/') + NomeMarca);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Returns false so that callers can fail in one statement. FFase is empty until this run has
// written its journal, so earlier failures undo nothing. If the undo fails too, DesfazerTudo has
// replaced Causa with its own text, and the two are joined, original cause first.
bool TRestauracaoBackup::Falhar(const QString &causa)
{
    Causa = causa;
    qCWarning(lcCore).noquote() << QStringLiteral("Restauração de %1:").arg(Arquivo) << causa;
    // Only what this restore began is undone (a journal of another stays for the next start).
    if (!FFase.isEmpty() && !DesfazerTudo())
        Causa = causa + QStringLiteral("\n") + Causa;
    return false;
}

// FPares must be complete before the first call, since recovery takes the paths from here and does
// not work them out again. FFase changes only once the journal is written, so memory never runs
// ahead of the file.
bool TRestauracaoBackup::GravarDiario(const QString &fase)
{
    if (const int r = Passo(QStringLiteral("diario:") + fase)) {
        Causa = QStringLiteral("não foi possível gravar \"%1\": %2")
                    .arg(ArquivoDiarioRestauracao(), FileSystem::errorText(r));
        return false;
    }
    QJsonArray pares;
    for (const Par &p : std::as_const(FPares))
        pares.append(QJsonObject {{QStringLiteral("papel"), p.Papel},
                                  {QStringLiteral("pasta"), p.Pasta},
                                  {QStringLiteral("nova"), p.Nova},
                                  {QStringLiteral("trabalho"), p.Trabalho},
                                  {QStringLiteral("anteriores"), p.Anteriores},
                                  {QStringLiteral("guardar"), p.Guardar},
                                  {QStringLiteral("extras"), p.Extras}});
    const QJsonObject diario {{QStringLiteral("id"), FId},           {QStringLiteral("fase"), fase},
                              {QStringLiteral("arquivo"), Arquivo},  {QStringLiteral("dataHorario"), DataHorario},
                              {QStringLiteral("destino"), FDestino}, {QStringLiteral("pares"), pares}};
    QDir().mkpath(TConfigSys::PastaDados());
    // QSaveFile writes a temporary file and renames it on commit, so a cut leaves the former phase
    // or the new one, not half a journal.
    QSaveFile f(ArquivoDiarioRestauracao());
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(diario).toJson()) < 0 || !f.commit()) {
        Causa = QStringLiteral("não foi possível gravar \"%1\": %2").arg(ArquivoDiarioRestauracao(), f.errorString());
        return false;
    }
    FileSystem::syncFolder(TConfigSys::PastaDados());
    FFase = fase;
    return true;
}

// Deletes whatever the work folders hold, so the previous data must have left them: DesfazerTudo
// calls it once all pairs are back, Concluir once they are filed under Guardar. Pairs may share a
// work folder, which is then removed once.
void TRestauracaoBackup::RemoverTrabalho()
{
    QSet<QString> feitos;
    for (const Par &p : std::as_const(FPares))
        if (!feitos.contains(p.Trabalho)) {
            feitos.insert(p.Trabalho);
            QDir(p.Trabalho).removeRecursively();
        }
}

// Where the restored and the previous data of a switch are, among the three places it uses:
// the folder in use, the restored one's, and the one that holds the previous data between two
// renames where a file system cannot exchange two folders at once.
TRestauracaoBackup::Lugares TRestauracaoBackup::Localizar(const Par &p) const
{
    // A place that exists without this restore's mark counts as previous data. After a plain
    // exchange, Pasta has the mark and Nova does not, giving l.Nova = Pasta and l.Antiga = Nova; a
    // side found nowhere stays empty.
    Lugares l;
    l.Trocando = p.Nova + QStringLiteral(".trocando");
    for (const QString &lugar : {p.Pasta, p.Nova, l.Trocando}) {
        if (!Existe(lugar))
            continue;
        if (Marca(lugar) == FId)
            l.Nova = lugar;
        else
            l.Antiga = lugar;
    }
    return l;
}

// Restored data go in place and the previous ones into Nova, from wherever an earlier, cut-off
// attempt left either of them.
int TRestauracaoBackup::Completar(const Par &p, bool concluindo)
{
    // From an untouched pair the path is Pasta to ".trocando", Nova to Pasta, ".trocando" to Nova.
    // Each call starts from what Localizar finds, so a repeat after a cut does just the renames
    // still due, and after a finished switch it does none.
    auto [nova, antiga, trocando] = Localizar(p);
    if (nova.isEmpty())
        // Once concluding, the mark may already be gone from the folder in place.
        return concluindo && Existe(p.Pasta) ? 0 : ENOENT;
    if (nova != p.Pasta) {
        if (antiga == p.Pasta) {
            // The previous data take whichever spare name the restored ones do not occupy, since
            // those may be at ".trocando" after a cut-off Reverter.
            antiga = nova == p.Nova ? trocando : p.Nova;
            if (const int r = Renomear(p.Pasta, antiga, QStringLiteral("afastar:") + p.Papel))
                return r;
        }
        if (const int r = Renomear(nova, p.Pasta, QStringLiteral("colocar:") + p.Papel))
            return r;
    }
    if (antiga == trocando)
        return Renomear(trocando, p.Nova, QStringLiteral("guardar:") + p.Papel);
    return 0;
}

// The previous data back in place; the restored ones left in the work folder.
int TRestauracaoBackup::Reverter(const Par &p)
{
    // After an exchange, the restored folder goes from Pasta to ".trocando" and the previous one
    // from Nova to Pasta. Where no folder was in use before, antiga is empty: the restored one
    // goes to Nova and Pasta is missing again, as it was. A pair not yet switched needs no rename.
    const auto [nova, antiga, trocando] = Localizar(p);
    if (nova == p.Pasta) {
        const QString livre = antiga == p.Nova ? trocando : p.Nova;
        if (const int r = Renomear(p.Pasta, livre, QStringLiteral("devolver:") + p.Papel))
            return r;
    }
    if (!antiga.isEmpty() && antiga != p.Pasta)
        return Renomear(antiga, p.Pasta, QStringLiteral("repor:") + p.Papel);
    return 0;
}

int TRestauracaoBackup::Trocar(const Par &p)
{
    if (const int r = Passo(QStringLiteral("trocar:") + p.Papel))
        return r;
    if (!Existe(p.Pasta))
        return Renomear(p.Nova, p.Pasta, QStringLiteral("colocar:") + p.Papel);
    int r = Passo(QStringLiteral("troca_atomica"));
    if (r == 0)
        r = FileSystem::exchange(p.Nova, p.Pasta);
    if (r == 0) {
        FileSystem::syncFolder(QFileInfo(p.Pasta).absolutePath());
        return Passo(QStringLiteral("trocado:") + p.Papel);
    }
    // Other errors go back to Executar, whose Falhar undoes the pairs already switched.
    if (!FileSystem::isUnsupported(r))
        return r;
    // This file system cannot exchange two folders: three renames, each undone or finished at
    // the next start if cut off.
    r = Completar(p, false);
    return r ? r : Passo(QStringLiteral("trocado:") + p.Papel);
}

bool TRestauracaoBackup::DesfazerTudo()
{
    QStringList presos;
    // Last switched, first returned. A failure does not stop the loop, so the other pairs still
    // get their data back.
    for (auto it = FPares.crbegin(); it != FPares.crend(); ++it)
        if (const int r = Reverter(*it))
            presos << QStringLiteral("\"%1\" (%2)").arg(it->Pasta, FileSystem::errorText(r));
    if (!presos.isEmpty()) {
        // The work folders may hold the previous data now: they stay, and so does the journal.
        QStringList trabalho;
        for (const Par &p : std::as_const(FPares))
            if (!trabalho.contains(p.Trabalho))
                trabalho << p.Trabalho;
        Causa = QStringLiteral("não foi possível devolver ao lugar %1; os dados anteriores estão em: %2")
                    .arg(presos.join(QStringLiteral(", ")), trabalho.join(QStringLiteral("; ")));
        qCWarning(lcCore).noquote() << Causa;
        return false;
    }
    // The journal goes last: if cut before that, the next start finds each previous folder in
    // place, renames nothing and only cleans up.
    RemoverTrabalho();
    QFile::remove(ArquivoDiarioRestauracao());
    FileSystem::syncFolder(TConfigSys::PastaDados());
    FFase.clear();
    return true;
}

bool TRestauracaoBackup::Executar()
{
    Causa.clear();
    PastasAnteriores.clear();
    FPares.clear();
    FFase.clear();
    Interrompida = false;
    try {
        // A second restore would overwrite the only record of where the first one's data lie.
        if (QFileInfo::exists(ArquivoDiarioRestauracao()))
            return Falhar(QStringLiteral("uma restauração anterior ficou pendente (%1); reinicie o sistema para que "
                                         "ela seja concluída ou desfeita")
                              .arg(ArquivoDiarioRestauracao()));
        ZipReader zip;
        if (!zip.open(Arquivo, SenhaBackup()))
            return Falhar(zip.errorString());
        if (!zip.checkPassword())
            return Falhar(zip.errorString());
        for (const ZipReader::Entry &e : zip.entries())
            if (!ZipReader::isSafeName(e.name) || e.symlink)
                return Falhar(QStringLiteral("o arquivo de backup contém o item \"%1\", que aponta para fora da pasta "
                                             "de destino; nada foi restaurado")
                                  .arg(e.name));
        const QString itemBD = QStringLiteral("bd/") + NomeArquivoBD;
        if (zip.indexOf(itemBD) < 0)
            return Falhar(QStringLiteral("o arquivo de backup não contém o banco de dados (%1)").arg(itemBD));
        // A journal beside the database in the archive would be played back into it.
        QStringList ignorados {itemBD + QStringLiteral(".conexoes")};
        for (const char *const *lado = DatabaseFile::sideSuffixes(); *lado; ++lado)
            ignorados << itemBD + QLatin1String(*lado);

        // Where everything goes.
        FDestino = Limpo(PastaDestino);
        const QFileInfo infoDestino(FDestino);
        if (Existe(FDestino) && !infoDestino.isDir())
            return Falhar(QStringLiteral("\"%1\" não é uma pasta; nada foi restaurado").arg(FDestino));
        const QString pai = infoDestino.absolutePath();
        const QString nomeDestino = infoDestino.fileName();
        // Only the parent is created; a missing destination stays missing, and Trocar then puts
        // the restored folder there with one rename.
        if (!Existe(FDestino) && !QDir().mkpath(pai))
            return Falhar(QStringLiteral("não foi possível criar a pasta \"%1\"; nada foi restaurado").arg(pai));
        // The whole data folder changes places with its twin beside it, on its file system; where
        // that folder cannot be written (or the data folder is a file system of its own), the
        // groups change places inside the data folder.
        const bool inteira = FileSystem::isWritableFolder(pai) && Passo(QStringLiteral("gravar:pai")) == 0
            && (!Existe(FDestino) || FileSystem::sameFileSystem(FDestino, pai));
        // Switching group by group needs an existing, writable data folder, because the work
        // folder then lies inside it.
        if (!inteira
            && (!Existe(FDestino) || !FileSystem::isWritableFolder(FDestino)
                || Passo(QStringLiteral("gravar:pasta")) != 0))
            return Falhar(QStringLiteral("não é possível gravar na pasta \"%1\" nem na pasta \"%2\" (%3); nada foi "
                                         "restaurado")
                              .arg(FDestino, pai, FileSystem::errorText(EACCES)));
        // Ties journal and mark files to this run, so a mark left by another restore is not taken
        // for its own.
        FId = QString::number(QRandomGenerator::global()->generate64(), 16);
        // Year first and zero-padded, so sorting the kept copies by name also sorts them by age;
        // the limit in Concluir relies on it.
        const QString momento = Momento.toString(QStringLiteral("yyyyMMdd_HHmmss"));

        // The PDFs lie under the last name of the folder that held them; they go back there, or
        // to this installation's folder when the archive's cannot be made here.
        const QString nomePDF = PastaOrcPDF.isEmpty() ? QStringLiteral("orcamento_pdf") : NomePastaBackup(PastaOrcPDF);
        // A folder that is, or contains, the destination is refused, as switching it would carry
        // the data folder along. With the destination "/d/tavolite", "/d" fails, "/d/tavolite/pdf"
        // passes at once, and "/srv/pdf" passes only if "/srv" can be made and written, since the
        // work folder goes there, and is on the same file system for the renames.
        const auto pdfAceito = [&](const QString &pasta) {
            if (pasta.isEmpty() || pasta == FDestino || Dentro(FDestino, pasta))
                return false;
            if (Dentro(pasta, FDestino))
                return true;
            const QString paiPDF = QFileInfo(pasta).absolutePath();
            return QDir().mkpath(paiPDF) && FileSystem::isWritableFolder(paiPDF)
                && (!Existe(pasta) || FileSystem::sameFileSystem(pasta, paiPDF));
        };
        // Tries the archive's folder, then this installation's; if neither is accepted, pastaPDF
        // ends empty and the PDFs are left out while the rest is restored.
        QString pastaPDF = Limpo(PastaOrcPDF.isEmpty() ? PastaOrcPDFLocal : PastaOrcPDF);
        if (!pdfAceito(pastaPDF))
            pastaPDF = PastaOrcPDFLocal.isEmpty() ? QString() : Limpo(PastaOrcPDFLocal);
        if (!pdfAceito(pastaPDF))
            pastaPDF.clear();

        QHash<QString, QList<int>> porPasta; // entry folder -> entries
        for (const ZipReader::Entry &e : zip.entries()) {
            if (ignorados.contains(e.name))
                continue;
            const QString pasta = e.name.section(QLatin1Char('/'), 0, 0);
            if (pasta == e.name)
                continue; // "config.ini" and other top-level files
            porPasta[pasta] << e.index;
        }
        const bool comPDF = !pastaPDF.isEmpty() && porPasta.contains(nomePDF);
        if (!nomePDF.isEmpty() && porPasta.contains(nomePDF) && pastaPDF.isEmpty() && Eventos.SubLinha)
            Eventos.SubLinha(QStringLiteral("Pasta de orçamentos em PDF não restaurada: sem pasta onde gravar"),
                             mWarning, stFailed);
        // Inside the data folder, the PDFs travel with it when it is switched whole and need no
        // pair of their own.
        const bool pdfDentro = comPDF && Dentro(pastaPDF, FDestino);

        // Entry folder -> where its entries are extracted, and the work folder that holds it.
        QHash<QString, std::pair<QString, QString>> alvos;
        const auto adicionar = [&](const QString &pasta, const QString &base, const QString &trabalho) {
            alvos.insert(pasta, {base, trabalho});
        };
        // Added before the data pair: the last pair must be the one with the database, because
        // recovery judges the whole switch by it. For "/srv/pdf" and entries under
        // "orcamento_pdf", the work folder is "/srv/.pdf.restauracao_" plus the moment, Nova is
        // "orcamento_pdf" inside it, and the previous PDFs go below "/srv/pdf_dados_anteriores".
        if (comPDF && !pdfDentro) {
            const QFileInfo info(pastaPDF);
            Par p;
            p.Papel = nomePDF;
            p.Pasta = pastaPDF;
            p.Trabalho = Livre(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                               + QStringLiteral(".restauracao_") + momento);
            p.Nova = p.Trabalho + QLatin1Char('/') + nomePDF;
            p.Anteriores
                = info.absolutePath() + QLatin1Char('/') + info.fileName() + QStringLiteral("_dados_anteriores");
            p.Guardar = p.Anteriores + QLatin1Char('/') + momento;
            FPares << p;
            adicionar(nomePDF, p.Trabalho, p.Trabalho);
        }
        QString pastaNovaBD;
        if (inteira) {
            Par p;
            p.Papel = QStringLiteral("dados");
            p.Pasta = FDestino;
            p.Trabalho = Livre(pai + QStringLiteral("/.") + nomeDestino + QStringLiteral(".restauracao_") + momento);
            p.Nova = p.Trabalho + QLatin1Char('/') + nomeDestino;
            p.Anteriores = pai + QLatin1Char('/') + nomeDestino + QStringLiteral("_dados_anteriores");
            p.Guardar = p.Anteriores + QLatin1Char('/') + momento;
            // Replacing the whole folder also takes out what the archive does not hold; Concluir
            // brings that back for pairs with Extras.
            p.Extras = true;
            FPares << p;
            // The base is Nova itself: "bd/x" lands in Nova as "bd/x", as in the data folder.
            for (const char *g : GruposPastaDados)
                adicionar(QLatin1String(g), p.Nova, p.Trabalho);
            // With the PDFs in "docs/pdf" of the data folder, the base is "docs" inside Nova; the
            // entries land in "docs/orcamento_pdf" and get the name "pdf" after extraction.
            if (pdfDentro)
                adicionar(
                    nomePDF,
                    QFileInfo(p.Nova + QLatin1Char('/') + QDir(FDestino).relativeFilePath(pastaPDF)).absolutePath(),
                    p.Trabalho);
            pastaNovaBD = p.Nova + QStringLiteral("/bd");
        } else {
            const QString trabalho = Livre(FDestino + QStringLiteral("/.restauracao_tavolite_") + momento);
            const QString anteriores = FDestino + QStringLiteral("/dados_anteriores_tavolite");
            const auto par = [&](const QString &nome, const QString &pasta) {
                Par p;
                p.Papel = nome;
                p.Pasta = pasta;
                p.Trabalho = trabalho;
                p.Nova = trabalho + QLatin1Char('/') + nome;
                p.Anteriores = anteriores;
                // One level deeper than for a whole folder: the groups of one restore are kept
                // together under its moment.
                p.Guardar = anteriores + QLatin1Char('/') + momento + QLatin1Char('/') + nome;
                FPares << p;
                adicionar(nome, trabalho, trabalho);
            };
            if (pdfDentro)
                par(nomePDF, pastaPDF);
            // Just the groups the archive holds are switched; the others stay in use untouched.
            // "bd" is last in the list, which makes it the last pair.
            for (const char *g : GruposPastaDados)
                if (porPasta.contains(QLatin1String(g)))
                    par(QLatin1String(g), FDestino + QLatin1Char('/') + QLatin1String(g));
            pastaNovaBD = trabalho + QStringLiteral("/bd");
        }

        // Extracted in the archive's own order of groups, the database first, the PDFs last.
        QStringList ordem {QStringLiteral("bd")};
        for (const char *g : GruposPastaDados)
            if (QLatin1String(g) != QLatin1String("bd"))
                ordem << QLatin1String(g);
        ordem << nomePDF;
        QList<TItemArquivo> itens;
        QHash<QString, qint64> espaco; // work folder -> bytes
        for (const QString &pasta : std::as_const(ordem)) {
            if (!alvos.contains(pasta))
                continue;
            const auto &[base, trabalho] = alvos.value(pasta);
            for (int i : porPasta.value(pasta)) {
                itens.append({i, base});
                espaco[trabalho] += zip.entries().at(i).size;
            }
        }

        // A disk without room for the archive is told before anything is written.
        for (auto it = espaco.cbegin(); it != espaco.cend(); ++it) {
            // The work folder does not exist yet, so its parent is asked. One megabyte is kept
            // spare: 300 MB of entries need 301. A negative answer skips the test.
            const qint64 livre = FileSystem::freeBytes(QFileInfo(it.key()).absolutePath());
            const qint64 preciso = it.value() + 1024 * 1024;
            if (livre >= 0 && livre < preciso)
                return Falhar(QStringLiteral("%1: a restauração precisa de %2 MB na pasta \"%3\" e há %4 MB livres; "
                                             "nada foi restaurado")
                                  .arg(FileSystem::errorText(ENOSPC), Megabytes(preciso),
                                       QFileInfo(it.key()).absolutePath(), Megabytes(livre)));
        }
        const QString bdDestino = FDestino + QStringLiteral("/bd/") + NomeArquivoBD;
        if (Database::connectionsOn(bdDestino) > 0)
            return Falhar(QStringLiteral("o banco de dados \"%1\" está aberto em outra estação; nada foi restaurado")
                              .arg(bdDestino));

        // From here on the journal lets the next start finish or undo what this run began.
        if (!GravarDiario(FasePreparando))
            return Falhar(Causa);
        if (const int r = Passo(QStringLiteral("pasta_trabalho")))
            return Falhar(
                QStringLiteral("não foi possível criar a pasta de trabalho: %1").arg(FileSystem::errorText(r)));
        for (const Par &p : std::as_const(FPares)) {
            // The mark goes in before the first entry is unpacked, so from then on Localizar can
            // recognise the folder, however little it holds. The folder has to exist before the
            // file can open, hence the order within the condition.
            QFile marca(p.Nova + QLatin1Char('/') + NomeMarca);
            if (!QDir().mkpath(p.Nova) || !marca.open(QIODevice::WriteOnly) || marca.write(FId.toUtf8()) < 0
                || !marca.flush())
                return Falhar(QStringLiteral("não foi possível criar a pasta \"%1\": %2")
                                  .arg(p.Nova, FileSystem::errorText(errno ? errno : EACCES)));
            // The restored folder keeps the rights of the one it replaces (shared folders).
            struct stat st;
            // Without a folder in use, the new one keeps the rights it was created with. The mask
            // keeps the set-id and sticky bits with the ordinary ones.
            if (::stat(QFile::encodeName(p.Pasta).constData(), &st) == 0)
                ::chmod(QFile::encodeName(p.Nova).constData(), st.st_mode & 07777);
        }

        qint64 total = 0;
        for (const TItemArquivo &i : std::as_const(itens))
            total += zip.entries().at(i.Indice).size;
        int ultimo = -1;
        // Reports only when the whole percentage changes: 150 of 400 bytes give 37. Starting
        // ultimo at -1 lets 0 through, and a total of zero counts as 100 without dividing.
        zip.onRead = [&](qint64 lidos) {
            const int pc = total > 0 ? int(lidos * 100 / total) : 100;
            if (pc != ultimo && Eventos.Progresso)
                Eventos.Progresso(pc);
            ultimo = pc;
        };
        for (const TItemArquivo &i : std::as_const(itens)) {
            const ZipReader::Entry &e = zip.entries().at(i.Indice);
            if (!e.directory && Eventos.Arquivo)
                Eventos.Arquivo(e.name);
            if (const int r = Passo(QStringLiteral("extrair"))) {
                if (Eventos.Falha)
                    Eventos.Falha(e.name);
                return Falhar(QStringLiteral("Não foi possível gravar \"%1\": %2")
                                  .arg(i.Base + QLatin1Char('/') + e.name, FileSystem::errorText(r)));
            }
            if (!zip.extractInto(i.Indice, i.Base)) {
                if (Eventos.Falha)
                    Eventos.Falha(e.name);
                return Falhar(zip.errorString());
            }
        }
        zip.close();
        // Needed only for a whole switch: group by group, Nova is renamed as a unit to the folder
        // in use, whatever its name. constLast is the data pair, as it was added last.
        if (pdfDentro && inteira) {
            // Entries lie under the archive's folder name; the folder in use may have another.
            const QString nova = FPares.constLast().Nova + QLatin1Char('/') + QDir(FDestino).relativeFilePath(pastaPDF);
            const QString extraida = QFileInfo(nova).absolutePath() + QLatin1Char('/') + nomePDF;
            if (nova != extraida && Existe(extraida) && FileSystem::renameNoReplace(extraida, nova) != 0)
                return Falhar(QStringLiteral("não foi possível criar a pasta \"%1\"").arg(nova));
        }

        if (const int r = Passo(QStringLiteral("conferir")))
            return Falhar(FileSystem::errorText(r));
        // The unpacked database is checked while the one in use is still in place, so a damaged
        // one is refused before any switch.
        const QString estado = DatabaseFile::check(pastaNovaBD + QLatin1Char('/') + NomeArquivoBD);
        if (estado != QLatin1String("ok"))
            return Falhar(QStringLiteral("o banco de dados do arquivo de backup está danificado: %1").arg(estado));
        // Asked again because the database may have been opened while the archive was unpacking.
        if (Database::connectionsOn(bdDestino) > 0)
            return Falhar(QStringLiteral("o banco de dados \"%1\" está aberto em outra estação; nada foi restaurado")
                              .arg(bdDestino));
        // What was unpacked reaches the disk before it takes the place of the data in use.
        for (const Par &p : std::as_const(FPares))
            FileSystem::syncFileSystem(p.Trabalho);

        // Has to be on disk before the first folder moves; under the earlier phase, the next start
        // would undo even a finished switch.
        if (!GravarDiario(FaseTrocando))
            return Falhar(Causa);
        for (const Par &p : std::as_const(FPares))
            if (const int r = Trocar(p))
                return Falhar(QStringLiteral("não foi possível colocar \"%1\" no lugar: %2")
                                  .arg(p.Pasta, FileSystem::errorText(r)));
        // The journal and marks are still there: the restore is over only after the caller runs
        // Concluir or Desfazer.
        return true;
    } catch (const TInterrupcao &) {
        Interrompida = true;
        Causa = QStringLiteral("interrompida");
        return false;
    }
}

bool TRestauracaoBackup::Desfazer()
{
    try {
        return FFase.isEmpty() || DesfazerTudo();
    } catch (const TInterrupcao &) {
        Interrompida = true;
        return false;
    }
}

bool TRestauracaoBackup::Concluir()
{
    PastasAnteriores.clear();
    if (FFase.isEmpty())
        return true;
    // Unlike Falhar, it undoes nothing: the journal stays and the next start takes up the work.
    const auto falhar = [this](const QString &causa) {
        Causa = causa;
        qCWarning(lcCore).noquote() << QStringLiteral("Restauração de %1:").arg(Arquivo) << causa;
        return false;
    };
    try {
        if (FFase != FaseConcluindo && !GravarDiario(FaseConcluindo))
            return falhar(Causa);
        // Does nothing after an uninterrupted Executar; a resumed run may still have renames due.
        for (const Par &p : std::as_const(FPares))
            if (const int r = Completar(p, true))
                return falhar(QStringLiteral("não foi possível colocar \"%1\" no lugar: %2")
                                  .arg(p.Pasta, FileSystem::errorText(r)));
        for (const Par &p : std::as_const(FPares)) {
            if (p.Extras && QFileInfo(p.Nova).isDir()) {
                // What the previous data folder held beside the groups the archive brought stays in
                // use: other groups, the user's own files.
                const QStringList nomes
                    = QDir(p.Nova).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString &nome : nomes) {
                    // Where both hold a name, the restored one wins and the previous one goes with
                    // the kept copy. With "bd" and "notas.txt" before and only "bd" restored,
                    // "notas.txt" is moved across. Names moved earlier are gone from Nova, so a
                    // repeat carries on with the rest.
                    if (nome == NomeMarca || Existe(p.Pasta + QLatin1Char('/') + nome))
                        continue;
                    if (const int r = Renomear(p.Nova + QLatin1Char('/') + nome, p.Pasta + QLatin1Char('/') + nome,
                                               QStringLiteral("extras")))
                        return falhar(QStringLiteral("não foi possível mover \"%1\" para \"%2\": %3")
                                          .arg(p.Nova + QLatin1Char('/') + nome, p.Pasta, FileSystem::errorText(r)));
                }
            }
            const QDir anterior(p.Nova);
            if (anterior.exists()
                && !anterior.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                const QString guardar = Livre(p.Guardar);
                if (!QDir().mkpath(QFileInfo(guardar).absolutePath()))
                    return falhar(
                        QStringLiteral("não foi possível criar a pasta \"%1\"").arg(QFileInfo(guardar).absolutePath()));
                if (const int r = Renomear(p.Nova, guardar, QStringLiteral("anteriores:") + p.Papel))
                    return falhar(QStringLiteral("não foi possível mover \"%1\" para \"%2\": %3")
                                      .arg(p.Nova, guardar, FileSystem::errorText(r)));
                // What the user is told: a whole folder's own copy, but for groups the shared
                // folder one level up, listed once. "M/bd" and "M/logotipoimg" both give "M".
                const QString copia = p.Extras || QFileInfo(p.Guardar).absolutePath() == p.Anteriores
                    ? guardar
                    : QFileInfo(guardar).absolutePath();
                if (!PastasAnteriores.contains(copia))
                    PastasAnteriores << copia;
            }
        }
        // A separate loop, after all the moves: without the marks, Localizar could no longer tell
        // restored from previous data. A cut here is covered by the concluding case in Completar.
        for (const Par &p : std::as_const(FPares)) {
            if (const int r = Passo(QStringLiteral("marca:") + p.Papel))
                return falhar(FileSystem::errorText(r));
            QFile::remove(p.Pasta + QLatin1Char('/') + NomeMarca);
        }
        if (const int r = Passo(QStringLiteral("limpar")))
            return falhar(FileSystem::errorText(r));
        RemoverTrabalho();
        for (const char *nome : PastasCriadas)
            QDir().mkpath(FDestino + QLatin1Char('/') + QLatin1String(nome));

        // The last copies are kept; older ones go.
        QSet<QString> limitadas;
        for (const Par &p : std::as_const(FPares)) {
            if (limitadas.contains(p.Anteriores))
                continue;
            limitadas.insert(p.Anteriores);
            if (const int r = Passo(QStringLiteral("limite")))
                return falhar(FileSystem::errorText(r));
            // Oldest first by name, so takeFirst drops the oldest; with five copies and a limit of
            // three, two go.
            QStringList copias
                = QDir(p.Anteriores).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
            while (copias.size() > CopiasMantidas)
                QDir(p.Anteriores + QLatin1Char('/') + copias.takeFirst()).removeRecursively();
        }
        if (const int r = Passo(QStringLiteral("fim")))
            return falhar(FileSystem::errorText(r));
        // Until the journal is gone, a cut leads back into Concluir, whose steps can be repeated.
        QFile::remove(ArquivoDiarioRestauracao());
        FileSystem::syncFolder(TConfigSys::PastaDados());
        FFase.clear();
        FPares.clear();
        return true;
    } catch (const TInterrupcao &) {
        Interrompida = true;
        return false;
    }
}

TRestauracaoPendente ResolverRestauracaoPendente()
{
    TRestauracaoPendente pendente;
    QFile f(ArquivoDiarioRestauracao());
    if (!f.exists())
        return pendente;
    pendente.Havia = true;
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const QJsonObject diario = QJsonDocument::fromJson(bytes).object();
    TRestauracaoBackup r;
    r.Arquivo = diario.value(QStringLiteral("arquivo")).toString();
    r.DataHorario = diario.value(QStringLiteral("dataHorario")).toString();
    r.FId = diario.value(QStringLiteral("id")).toString();
    r.FFase = diario.value(QStringLiteral("fase")).toString();
    r.FDestino = diario.value(QStringLiteral("destino")).toString();
    for (const QJsonValue &v : diario.value(QStringLiteral("pares")).toArray()) {
        const QJsonObject o = v.toObject();
        TRestauracaoBackup::Par p;
        p.Papel = o.value(QStringLiteral("papel")).toString();
        p.Pasta = o.value(QStringLiteral("pasta")).toString();
        p.Nova = o.value(QStringLiteral("nova")).toString();
        p.Trabalho = o.value(QStringLiteral("trabalho")).toString();
        p.Anteriores = o.value(QStringLiteral("anteriores")).toString();
        p.Guardar = o.value(QStringLiteral("guardar")).toString();
        p.Extras = o.value(QStringLiteral("extras")).toBool();
        r.FPares << p;
    }
    const QString backup = r.DataHorario.isEmpty() ? QFileInfo(r.Arquivo).fileName() : r.DataHorario;
    // The journal is left where it is, so Executar goes on refusing new restores until it is gone.
    // Without an id, unmarked folders would pass for restored ones.
    if (r.FId.isEmpty() || r.FFase.isEmpty() || r.FDestino.isEmpty()) {
        pendente.Falhou = true;
        pendente.Mensagem
            = QStringLiteral("Uma restauração de backup foi interrompida, mas o seu registro \"%1\" não pôde "
                             "ser lido; confira a pasta de dados antes de continuar.")
                  .arg(ArquivoDiarioRestauracao());
        qCWarning(lcCore).noquote() << pendente.Mensagem;
        return pendente;
    }
    // The switch counts as done once the data folder (or its database's group, the last to
    // change places) holds the restored data.
    const QString fase = r.FFase;
    // If only the PDFs outside the data folder were switched, the last pair has no mark and the
    // PDFs are put back as well.
    const bool concluir = r.FFase == FaseConcluindo
        || (r.FFase == FaseTrocando && !r.FPares.isEmpty() && r.Marca(r.FPares.constLast().Pasta) == r.FId);
    bool ok = concluir ? r.Concluir() : r.Desfazer();
    // Tried only if the journal did not yet say "concluindo" when read; fase keeps that value,
    // since Concluir advances FFase itself.
    if (!ok && concluir && fase != FaseConcluindo && !r.Interrompida) {
        // The restored data could not go in place: the previous ones come back instead.
        const QString causa = r.Causa;
        ok = r.Desfazer();
        if (ok) {
            pendente.Mensagem
                = QStringLiteral("A restauração do backup de %1 foi interrompida e não pôde ser concluída "
                                 "(%2); ela foi desfeita: os dados anteriores continuam em uso, como "
                                 "estavam.")
                      .arg(backup, causa);
            pendente.PastaDados = r.FDestino;
            qCWarning(lcCore).noquote() << pendente.Mensagem;
            return pendente;
        }
    }
    // The journal is still there after a failure in either direction, so the next start tries
    // again.
    if (!ok) {
        pendente.Falhou = true;
        pendente.Mensagem
            = QStringLiteral("A restauração do backup de %1 foi interrompida e não pôde ser concluída nem "
                             "desfeita: %2\r\nNada foi apagado; o sistema tentará de novo na próxima vez "
                             "em que for aberto.")
                  .arg(backup, r.Causa);
        qCWarning(lcCore).noquote() << pendente.Mensagem;
        return pendente;
    }
    pendente.Concluida = concluir;
    pendente.PastaDados = r.FDestino;
    if (concluir) {
        pendente.Mensagem = QStringLiteral("A restauração do backup de %1 foi interrompida depois da troca dos dados e "
                                           "foi concluída agora: os dados restaurados estão em uso.")
                                .arg(backup);
        if (!r.PastasAnteriores.isEmpty())
            pendente.Mensagem += QStringLiteral("\r\nOs dados anteriores foram guardados em: %1")
                                     .arg(r.PastasAnteriores.join(QStringLiteral("; ")));
    } else {
        pendente.Mensagem
            = QStringLiteral("A restauração do backup de %1 foi interrompida antes da troca dos dados e foi "
                             "desfeita: os dados anteriores continuam em uso, como estavam.")
                  .arg(backup);
    }
    qCInfo(lcCore).noquote() << pendente.Mensagem;
    return pendente;
}
