/*
 * Sets up and inspects backup and restore tests. A scenario object fixes the clock and counts
 * restarts, then the data folders are filled with sample files and one known product. Backups come
 * either from the real backup class or from a zip built by hand around an item of the test's
 * choice. Afterwards the folder tree, the product count and the leftovers of a restore can be
 * read, without going through the restore code itself.
 */
#include "tests/support/BackupTeste.h"

#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uReiniciar.h"
#include "core/uRelogio.h"
#include "core/uRestauracaoBackup.h"
#include "platform/Database.h"
#include "tests/support/ArquivoTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>
#include <sqlite3.h>
#include <sys/stat.h>
#include <zip.h>

namespace {

void Escrever(const QString &arquivo, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    EscreverArquivoTeste(arquivo, conteudo);
}

} // namespace

CenarioBackupTeste::CenarioBackupTeste(const QDateTime &momento)
{
    DefinirAgora(momento);
    // The action holds a pointer to this object, so restarts are counted in it; the destructor has
    // to replace the action before the object is gone.
    DefinirAcaoReiniciar([this](bool) { ++reinicios; });
}

CenarioBackupTeste::~CenarioBackupTeste()
{
    DefinirAcaoReiniciar([](bool) {});
    DefinirAgora(QDateTime());
}

void PreencherPastaDadosTeste()
{
    // The samples mix accented names, subfolders, a hidden file and sizes from 1 to 70000 bytes,
    // all of which a backup must carry over.
    const TConfigSys &c = ConfigSys();
    Escrever(c.DiretorioDocDigitalizado + QStringLiteral("Certidão de São João.pdf"), "certidao");
    Escrever(c.DiretorioProjeto + QStringLiteral("obra/Projeto elétrico ç.dwg"), QByteArray(70000, 'p'));
    Escrever(c.DiretorioComprovante + QStringLiteral("Comprovante_1.png"), QByteArray(3000, '\x01'));
    Escrever(c.DiretorioImgProdutos + QStringLiteral("LibImg_1.png"), QByteArray(5000, '\x02'));
    Escrever(c.DiretorioImgLogotipo + QStringLiteral(".oculto"), "x");
    Escrever(c.DiretorioImgFoto + QStringLiteral("Foto_1.jpg"), QByteArray(9000, '\x03'));
    Escrever(c.DiretorioOrcPDF + QStringLiteral("2603-1/Orçamento 2603-1.pdf"), "%PDF-1.4");
    // Needs the connection "BD" to be open. ContarProdutosTeste looks for this very name, so the
    // two texts must change together.
    Database::named(QStringLiteral("BD"))
        .exec(QStringLiteral("INSERT INTO tb_Prod_Servico (nomeItem, nomeItem_NAOACENTO, tags) "
                             "VALUES ('Disjuntor ação', 'Disjuntor acao', 'DJ')"));
}

QMap<QString, QByteArray> LerArvoreTeste(const QString &pasta)
{
    QMap<QString, QByteArray> arvore;
    // Without the Hidden flag ".oculto" would be missed. Only files are listed, so an empty folder
    // leaves no trace in the map.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        // Paths relative to the root let trees in two different places be compared directly.
        arvore.insert(QDir(pasta).relativeFilePath(arquivo), LerArquivoTeste(arquivo));
    }
    return arvore;
}

QString CriarBackupTeste()
{
    TBackupSistema backup;
    backup.Configurar(ConfigSys(), ConexaoBD().ArquivoDados, Agora());
    backup.Executar();
    if (backup.Erros != 0) {
        // qFail records the failure but does not leave the caller's function, so the caller gets
        // an empty path and must stop by itself.
        QTest::qFail(qPrintable(QStringLiteral("Backup de teste falhou: ") + backup.Causa), __FILE__, __LINE__);
        return QString();
    }
    return backup.Arquivo;
}

QString ArquivoBackupComItemTeste(const QString &arquivo, const QByteArray &nome, bool link)
{
    int erro = 0;
    zip_t *za = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!za)
        return QString();
    static const char comentario[] = "10/12/2026 18:09:56";
    // The size leaves out the closing NUL, which is no part of the archive comment.
    zip_set_archive_comment(za, comentario, sizeof comentario - 1);
    zip_file_add(za, "bd/bd_tavolite.ABS",
                 zip_source_file(za, QFile::encodeName(ConexaoBD().ArquivoDados).constData(), 0, -1), 0);
    // libzip reads the buffer at zip_close and does not copy it here, so it must outlive this
    // call.
    static const char dados[] = "fora";
    const zip_int64_t i = zip_file_add(za, nome.constData(), zip_source_buffer(za, dados, 4, 0), 0);
    // The upper 16 bits of the external attributes hold the Unix file mode. Marked as a symbolic
    // link, the item's content "fora" becomes the link's target.
    if (link)
        zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    // Items are numbered from 0 and i is the last one added, so this covers the database and the
    // extra item.
    for (zip_int64_t k = 0; k <= i; ++k)
        zip_file_set_encryption(za, zip_uint64_t(k), ZIP_EM_TRAD_PKWARE, SenhaBackup().constData());
    return zip_close(za) == 0 ? arquivo : QString();
}

int ContarProdutosTeste(const QString &arquivoBD)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(arquivoBD).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    // Stays -1 when the database cannot be read, which keeps that apart from 0, a readable
    // database without the product.
    int n = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM tb_Prod_Servico WHERE nomeItem = 'Disjuntor ação'", -1, &st,
                           nullptr)
            == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return n;
}

QStringList SobrasRestauracaoTeste(const QString &dados, const QString &pdfs)
{
    QStringList sobras;
    if (QFile::exists(ArquivoDiarioRestauracao()))
        sobras << ArquivoDiarioRestauracao();
    // Looks beside each folder as well as directly inside it. When both folders share a parent,
    // its leftovers are listed twice, so test the list for being empty rather than for its length.
    for (const QString &pasta : {dados, pdfs}) {
        const QDir pai = QFileInfo(pasta).dir();
        for (const QString &nome : pai.entryList({QStringLiteral(".*restauracao*"), QStringLiteral("*.trocando")},
                                                 QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            sobras << pai.filePath(nome);
        for (const QString &nome : QDir(pasta).entryList({QStringLiteral(".*restauracao*")},
                                                         QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            sobras << pasta + QLatin1Char('/') + nome;
    }
    return sobras;
}
