/*
 * Takes the backup archive through naming, writing, reading, restoring, refusal and undoing.
 * TBackupSistema, run directly or by CriarBackupTeste, writes an encrypted zip;
 * LerInformacoesArquivoBackup reads its date and folders; TRestauracaoBackup swaps the content in
 * with Executar, which Desfazer can reverse before Concluir closes the job. The clock is fixed for
 * each test because archive names and the folders for previous data are built from it. Many tests
 * compare whole folder trees before and after, so a stray or missing file fails them too.
 */
#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uRelogio.h"
#include "core/uRestauracaoBackup.h"
#include "platform/Database.h"
#include "platform/DatabaseFile.h"
#include "platform/ZipReader.h"
#include "platform/ZipWriter.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/BackupTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <sqlite3.h>

namespace {

// A restore of arquivo into destino with the settings in use, as the window runs it.
TRestauracaoBackup Restauracao(const QString &arquivo, const QString &destino)
{
    // Two PDF folders are in play: the one recorded in the archive and the one configured here.
    // The first is empty when the archive has no "config.ini".
    const TInformacoesBackup info = LerInformacoesArquivoBackup(arquivo);
    TRestauracaoBackup r;
    r.Arquivo = arquivo;
    r.PastaDestino = destino;
    r.PastaOrcPDF = info.PastaOrcPDF;
    r.PastaOrcPDFLocal = ConfigSys().DiretorioOrcPDF;
    r.NomeArquivoBD = QString::fromLatin1(NomeArquivoBD);
    r.Momento = Agora();
    return r;
}

} // namespace

class TestBackupSistema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // This moment reads 10/12/2026 18:09:56 in the archive's text and 20261210_180956 in the names
    // of the folders for previous data. cleanup passes a null QDateTime so the fixed moment does
    // not carry over.
    void init() { DefinirAgora(QDateTime(QDate(2026, 12, 10), QTime(18, 9, 56))); }
    void cleanup() { DefinirAgora(QDateTime()); }

    void textoENomeDoArquivo_data();
    void textoENomeDoArquivo();
    void arquivoCompletoELidoPeloUnzip();
    void bancoEntraComoCopiaConsistente();
    void arquivoQueFalhaNaoDeixaBackup();
    void pastasVaziasEInexistentes();
    void idaEVoltaEmOutraPasta();
    void restauraSobreAPastaEmUso();
    void informacoesLidasDoProprioArquivo();
    void arquivoRuimNaoTocaOsDados_data();
    void arquivoRuimNaoTocaOsDados();
    void outraEstacaoNoDestinoRecusa();
    void desfazerDevolveOsDadosAnteriores();
};

void TestBackupSistema::textoENomeDoArquivo_data()
{
    QTest::addColumn<QDateTime>("momento");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("nome");
    QTest::newRow("tarde") << QDateTime(QDate(2026, 12, 10), QTime(18, 9, 56)) << "10/12/2026 18:09:56"
                           << "10-12-2026_18-09-56.bkvx";
    // At exactly midnight the time is left out of both the text and the name; one second later it
    // is there again, as 00:00:01.
    QTest::newRow("meia-noite") << QDateTime(QDate(2026, 1, 2), QTime(0, 0)) << "02/01/2026"
                                << "02-01-2026.bkvx";
    QTest::newRow("um segundo depois") << QDateTime(QDate(2026, 1, 2), QTime(0, 0, 1)) << "02/01/2026 00:00:01"
                                       << "02-01-2026_00-00-01.bkvx";
}

void TestBackupSistema::textoENomeDoArquivo()
{
    QFETCH(QDateTime, momento);
    QFETCH(QString, texto);
    QFETCH(QString, nome);
    QCOMPARE(TextoDataHoraBackup(momento), texto);
    // The name is made from the text, not from the moment: slashes and colons become hyphens, the
    // space an underscore, so "10/12/2026 18:09:56" gives "10-12-2026_18-09-56.bkvx".
    QCOMPARE(NomeArquivoBackup(texto), nome);
    // The archive made at that moment carries both.
    PastaTeste pasta;
    DefinirAgora(momento);
    const QString arquivo = CriarBackupTeste();
    QCOMPARE(QFileInfo(arquivo).fileName(), nome);
    QCOMPARE(QFileInfo(arquivo).absolutePath(), QDir::cleanPath(ConfigSys().DiretorioBackup));
    ZipReader r;
    QVERIFY(r.open(arquivo, SenhaBackup()));
    // The text travels as the comment of the zip, which is why the date can still be read when the
    // archive has no "config.ini".
    QCOMPARE(QString::fromLatin1(r.comment()), texto);
}

void TestBackupSistema::arquivoCompletoELidoPeloUnzip()
{
    PastaTeste pasta;
    PreencherPastaDadosTeste();
    const QString arquivo = CriarBackupTeste();
    // The archive grows under a temporary name, and none of that may remain once it is complete.
    QVERIFY(!QFile::exists(ZipWriter::temporaryPath(arquivo)));
    ZipReader r;
    QVERIFY(r.open(arquivo, SenhaBackup()));
    QStringList nomes;
    for (const ZipReader::Entry &e : r.entries()) {
        nomes << e.name;
        // A directory entry has no content to protect, so it is the one kind allowed without
        // encryption.
        QVERIFY2(e.directory || e.encrypted, qPrintable(e.name));
    }
    // nomes keeps the order of the entries in the archive, which this line and the indexOf
    // comparisons below depend on.
    QCOMPARE(nomes.first(), QStringLiteral("config.ini"));
    // The names cover accents, a cedilla, spaces, a nested folder and a hidden file, the cases in
    // which a wrong encoding or an incomplete folder listing would lose an entry.
    for (const char *item :
         {"doc_digitalizado/Certidão de São João.pdf", "doc_projeto/obra/Projeto elétrico ç.dwg",
          "doc_comprovante/Comprovante_1.png", "doc_img_produto/LibImg_1.png", "bd/bd_tavolite.ABS",
          "logotipoimg/.oculto", "orcamento_pdf/2603-1/Orçamento 2603-1.pdf", "doc_img_foto/Foto_1.jpg"})
        QVERIFY2(nomes.contains(QString::fromUtf8(item)), item);
    // Groups in their order: the database after the product pictures, the photos last.
    QVERIFY(nomes.indexOf(QStringLiteral("doc_img_produto/LibImg_1.png"))
            < nomes.indexOf(QStringLiteral("bd/bd_tavolite.ABS")));
    QVERIFY(nomes.indexOf(QStringLiteral("bd/bd_tavolite.ABS")) < nomes.indexOf(QStringLiteral("doc_img_foto/Foto_1.jpg")));
    // The ".conexoes" file lies beside the database but stays out of the archive; the round-trip
    // test takes it off its expected list for the same reason.
    QVERIFY(!nomes.contains(QStringLiteral("bd/bd_tavolite.ABS.conexoes")));

    // Only the check with the outside program depends on unzip being installed; everything before
    // this point has already been verified when the test is skipped.
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        QSKIP("unzip (Info-ZIP) não instalado: scripts/dependencias.sh o instala");
    const auto rodar = [&](const QByteArray &senha) {
        QProcess p;
        // Standard input is the null device, so unzip cannot sit waiting for something to be typed
        // there.
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(unzip, {QStringLiteral("-t"), QStringLiteral("-P"), QString::fromLatin1(senha), arquivo});
        p.waitForFinished(60000);
        return p.exitCode();
    };
    // With -t unzip decrypts and checks the entries without writing them out. The second run, with
    // another password, shows that the first did not pass merely because the password is ignored.
    QCOMPARE(rodar(SenhaBackup()), 0);
    QVERIFY(rodar("errada") != 0);
}

// Another program's write under way (its journal beside the file) never reaches the archive:
// the database goes in as the state it had before that write.
void TestBackupSistema::bancoEntraComoCopiaConsistente()
{
    PastaTeste pasta;
    PreencherPastaDadosTeste();
    // A raw SQLite handle plays the other program, so its transaction is independent of the
    // application's own connection.
    sqlite3 *outro = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(pasta.arquivoBanco()).constData(), &outro, SQLITE_OPEN_READWRITE,
                             nullptr),
             SQLITE_OK);
    // BEGIN without COMMIT leaves the insert pending until the ROLLBACK below. SQLite still lets
    // others read at this stage, so the backup can run, but the new row is not part of the
    // committed state.
    QCOMPARE(sqlite3_exec(outro,
                          "BEGIN; INSERT INTO tb_Prod_Servico (nomeItem, nomeItem_NAOACENTO, tags) VALUES "
                          "('Disjuntor ação', 'x', 'y');",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    // A "-wal" file is planted as well, so both kinds of side file are present and both have to be
    // left out.
    EscreverArquivoTeste(pasta.arquivoBanco() + QStringLiteral("-wal"), "restos de outra escrita");
    const QString arquivo = CriarBackupTeste();
    sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(outro);
    QFile::remove(pasta.arquivoBanco() + QStringLiteral("-wal"));

    ZipReader r;
    QVERIFY(r.open(arquivo, SenhaBackup()));
    QCOMPARE(r.indexOf(QStringLiteral("bd/bd_tavolite.ABS-journal")), -1);
    QCOMPARE(r.indexOf(QStringLiteral("bd/bd_tavolite.ABS-wal")), -1);
    QTemporaryDir fora;
    // extractInto keeps the path of the entry, so the copy lands in the "bd" folder below fora.
    QVERIFY(r.extractInto(r.indexOf(QStringLiteral("bd/bd_tavolite.ABS")), fora.path()));
    const QString copia = fora.filePath(QStringLiteral("bd/bd_tavolite.ABS"));
    QCOMPARE(DatabaseFile::check(copia), QStringLiteral("ok"));
    // The data prepared for the test has one product; a count of 2 would mean that the pending
    // insert got into the copy.
    QCOMPARE(ContarProdutosTeste(copia), 1);
}

// A file that cannot be read while the archive is written fails the backup: an error counted
// with the group's text and the file named, and no archive left, not even half of one.
void TestBackupSistema::arquivoQueFalhaNaoDeixaBackup()
{
    PastaTeste pasta;
    PreencherPastaDadosTeste();
    // The path is held in a variable because the file must exist when the backup lists its content
    // and be gone when its turn to be read comes.
    const QString some = ConfigSys().DiretorioProjeto + QStringLiteral("obra/Projeto elétrico ç.dwg");
    TBackupSistema backup;
    backup.Configurar(ConfigSys(), pasta.arquivoBanco(), Agora());
    QStringList linhas;
    QStringList falhas;
    backup.Eventos.SubLinha = [&](const QString &t, TMsgType, TMsgStatus) { linhas << t; };
    backup.Eventos.Falha = [&](const QString &nome) { falhas << nome; };
    // The file goes away after the archive's list was made, while the first file is written.
    backup.Eventos.Arquivo = [&](const QString &) { QFile::remove(some); };
    // Executar gives its outcome through Erros, Causa and the events, so these are what the test
    // looks at.
    backup.Executar();
    QCOMPARE(backup.Erros, 1);
    QCOMPARE(falhas, QStringList {QStringLiteral("doc_projeto/obra/Projeto elétrico ç.dwg")});
    QVERIFY(linhas.contains(QStringLiteral("Erro ao adicionar arquivos de projetos")));
    QVERIFY(!backup.Causa.isEmpty());
    // Hidden files are listed too, so a partial archive under a hidden name would also be found.
    QVERIFY(QDir(ConfigSys().DiretorioBackup).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestBackupSistema::pastasVaziasEInexistentes()
{
    PastaTeste pasta;
    // The PDF folder is removed for good and the photo folder is made again without files, so that
    // "inexistente" and "vazio" are both produced in one run.
    QDir(ConfigSys().DiretorioOrcPDF).removeRecursively();
    QDir(ConfigSys().DiretorioImgFoto).removeRecursively();
    QDir().mkpath(ConfigSys().DiretorioImgFoto);
    TBackupSistema backup;
    backup.Configurar(ConfigSys(), pasta.arquivoBanco(), Agora());
    QStringList avisos;
    backup.Eventos.SubLinha = [&](const QString &t, TMsgType tipo, TMsgStatus status) {
        // A QCOMPARE that fails inside the lambda leaves only the lambda: Executar goes on, while
        // the test is still marked as failed.
        QCOMPARE(tipo, mWarning);
        QCOMPARE(status, stProcess);
        avisos << t;
    };
    backup.Executar();
    QCOMPARE(backup.Erros, 0);
    // The warnings come in the order of the groups, one for each, and none of them raises Erros: a
    // backup with nothing but the settings and the database is a valid one.
    QCOMPARE(avisos, QStringList({QStringLiteral("Diretório documentos digitalizados está vazio"),
                                  QStringLiteral("Diretório de projetos está vazio"),
                                  QStringLiteral("Diretório de comprovantes está vazio"),
                                  QStringLiteral("Diretório de imagens de produtos está vazio"),
                                  QStringLiteral("Diretório de imagens de logotipo está vazio"),
                                  QStringLiteral("Diretório de orçamentos PDF está inexistente"),
                                  QStringLiteral("Diretório de imagens de fotos de montagens está vazio")}));
    for (const QString &p : PastasCriadasBackup(ConfigSys()))
        QVERIFY(QFileInfo(p).isDir());
}

// Everything comes back byte for byte in another folder, the PDFs into the folder the archive
// names, also when its last name is not "orcamento_pdf".
void TestBackupSistema::idaEVoltaEmOutraPasta()
{
    PastaTeste pasta;
    ConfigSys().DiretorioOrcPDF = pasta.caminho() + QStringLiteral("/home/Documents/pdfs_obras/");
    // The new folder has to be saved before the backup is made, because the restore learns the PDF
    // folder from the "config.ini" inside the archive.
    QVERIFY(ConfigSys().SalvarConfig(false));
    PreencherPastaDadosTeste();
    // The PDFs get a snapshot of their own, since they are restored to their own folder and not to
    // destino.
    const auto dados = LerArvoreTeste(ConfigSys().DirDocGeral);
    const auto pdfs = LerArvoreTeste(ConfigSys().DiretorioOrcPDF);
    const QString arquivo = CriarBackupTeste();
    QVERIFY(!arquivo.isEmpty());
    // With the PDFs deleted, the final comparison can pass only if they come out of the archive.
    // It also leaves nothing to set aside, so PastasAnteriores is expected to be empty.
    QDir(ConfigSys().DiretorioOrcPDF).removeRecursively();

    const QString destino = pasta.caminho() + QStringLiteral("/outra máquina/doc_geral");
    TRestauracaoBackup r = Restauracao(arquivo, destino);
    QCOMPARE(r.PastaOrcPDF, ConfigSys().DiretorioOrcPDF);
    QStringList extraidos;
    r.Eventos.Arquivo = [&](const QString &nome) { extraidos << nome; };
    QVERIFY2(r.Executar(), qPrintable(r.Causa));
    r.Concluir();
    QVERIFY(r.PastasAnteriores.isEmpty());
    // The database is extracted first although product pictures precede it in the archive, so the
    // order of extraction is not the order of the entries.
    QCOMPARE(extraidos.first(), QStringLiteral("bd/bd_tavolite.ABS"));
    QVERIFY(extraidos.contains(QStringLiteral("doc_img_foto/Foto_1.jpg")));
    // PDF entries are stored under the last name of their folder, here "pdfs_obras" where the
    // default folder gives "orcamento_pdf".
    QVERIFY(extraidos.contains(QStringLiteral("pdfs_obras/2603-1/Orçamento 2603-1.pdf")));

    auto restaurados = LerArvoreTeste(destino);
    auto esperados = dados;
    // The archived database is a copy and need not equal the original byte for byte. It is taken
    // out of both sides of the comparison, and its products are counted instead.
    esperados.remove(QStringLiteral("bd/bd_tavolite.ABS"));
    esperados.remove(QStringLiteral("bd/bd_tavolite.ABS.conexoes"));
    QVERIFY(restaurados.contains(QStringLiteral("bd/bd_tavolite.ABS")));
    QCOMPARE(ContarProdutosTeste(destino + QStringLiteral("/bd/bd_tavolite.ABS")), 1);
    restaurados.remove(QStringLiteral("bd/bd_tavolite.ABS"));
    QCOMPARE(restaurados, esperados);
    QCOMPARE(LerArvoreTeste(ConfigSys().DiretorioOrcPDF), pdfs);
    // Nothing of the work folders is left.
    QCOMPARE(QDir(destino).entryList({QStringLiteral("restauracao_tavolite_*")}, QDir::Dirs), QStringList());
}

// Over the folder in use: the previous groups are kept aside, and a journal left beside the old
// database goes with it, never meeting the restored one.
void TestBackupSistema::restauraSobreAPastaEmUso()
{
    PastaTeste pasta;
    PreencherPastaDadosTeste();
    const QString arquivo = CriarBackupTeste();
    const QString bd = pasta.arquivoBanco();
    // The products are deleted and a new document is added after the backup, so the restored state
    // differs from the current one in both the database and the folders.
    Database::named(QStringLiteral("BD")).exec(QStringLiteral("DELETE FROM tb_Prod_Servico"));
    EscreverArquivoTeste(ConfigSys().DiretorioDocDigitalizado + QStringLiteral("novo depois do backup.pdf"), "n");
    // The connection is closed before the journal is planted and the database replaced, so no open
    // handle is using the file meanwhile.
    ConexaoBD().DesconectarBD();
    EscreverArquivoTeste(bd + QStringLiteral("-journal"), QByteArray(512, '\x7f'));

    TRestauracaoBackup r = Restauracao(arquivo, ConfigSys().DirDocGeral);
    QVERIFY2(r.Executar(), qPrintable(r.Causa));
    // This has to hold before the next line connects: SQLite looks for a journal under the
    // database's name when it uses the file, and could apply the old one to the restored data.
    QVERIFY(!QFile::exists(bd + QStringLiteral("-journal")));
    // The restored database is opened before Concluir, at the point where Desfazer could still be
    // called if it did not open.
    QVERIFY(ConexaoBD().ConectarBD());
    r.Concluir();
    QCOMPARE(ContarProdutosTeste(bd), 1);
    QVERIFY(!QFile::exists(ConfigSys().DiretorioDocDigitalizado + QStringLiteral("novo depois do backup.pdf")));
    // Kept beside the data folder (outside it, so no later backup takes them), and beside the
    // PDFs' folder for the PDFs.
    QCOMPARE(r.PastasAnteriores.size(), 2);
    const QString dados = QDir::cleanPath(ConfigSys().DirDocGeral);
    // Entry 0 belongs to the PDF folder and entry 1 to the data folder. The last part of both
    // paths is Momento written as date and time, 20261210_180956.
    const QString anterior = r.PastasAnteriores.at(1);
    QCOMPARE(anterior, dados + QStringLiteral("_dados_anteriores/20261210_180956"));
    QCOMPARE(r.PastasAnteriores.at(0),
             QDir::cleanPath(ConfigSys().DiretorioOrcPDF) + QStringLiteral("_dados_anteriores/20261210_180956"));
    QVERIFY(QFile::exists(anterior + QStringLiteral("/doc_digitalizado/novo depois do backup.pdf")));
    // The old journal is kept beside the old database, so the two can still be used together.
    QVERIFY(QFile::exists(anterior + QStringLiteral("/bd/bd_tavolite.ABS-journal")));
}

void TestBackupSistema::informacoesLidasDoProprioArquivo()
{
    PastaTeste pasta;
    const QString arquivo = CriarBackupTeste();
    const TInformacoesBackup info = LerInformacoesArquivoBackup(arquivo);
    QVERIFY(info.Lido);
    QCOMPARE(info.DataHorario, QStringLiteral("10/12/2026 18:09:56"));
    // Both sides pass through cleanPath, so a trailing separator does not count as a difference.
    QCOMPARE(QDir::cleanPath(info.DirDocGeral), QDir::cleanPath(ConfigSys().DirDocGeral));
    QCOMPARE(QDir::cleanPath(info.PastaOrcPDF), QDir::cleanPath(ConfigSys().DiretorioOrcPDF));
    // Nothing written to the temporary folder on the way.
    QVERIFY(!QFile::exists(DiretorioSistema(dsTemp) + QStringLiteral("config.ini")));

    // Without "config.ini": the date only.
    ZipWriter w;
    // One small entry and a comment are enough for Lido to be true; the folders that cannot be
    // known come back as empty strings instead of making the reading fail.
    w.setPassword(SenhaBackup());
    QVERIFY(w.open(pasta.caminho() + QStringLiteral("/sem_config.bkvx")));
    QVERIFY(w.setComment("01/02/2026"));
    QVERIFY(w.addData(QStringLiteral("bd/x"), "x"));
    QVERIFY(w.commit());
    const TInformacoesBackup sem = LerInformacoesArquivoBackup(w.path());
    QVERIFY(sem.Lido);
    QCOMPARE(sem.DataHorario, QStringLiteral("01/02/2026"));
    QVERIFY(sem.DirDocGeral.isEmpty() && sem.PastaOrcPDF.isEmpty());
}

void TestBackupSistema::arquivoRuimNaoTocaOsDados_data()
{
    // Each value selects a branch of the test that builds the bad archive; "danificado" is the one
    // handled by the final else.
    QTest::addColumn<QString>("caso");
    QTest::newRow("truncado") << "truncado";
    QTest::newRow("senha errada") << "senha";
    QTest::newRow("item que sobe") << "sobe";
    QTest::newRow("item absoluto") << "absoluto";
    QTest::newRow("link") << "link";
    QTest::newRow("sem banco de dados") << "sembanco";
    QTest::newRow("banco danificado") << "danificado";
}

void TestBackupSistema::arquivoRuimNaoTocaOsDados()
{
    QFETCH(QString, caso);
    PastaTeste pasta;
    PreencherPastaDadosTeste();
    QString arquivo = CriarBackupTeste();
    const QString ruim = pasta.caminho() + QStringLiteral("/ruim.bkvx");
    if (caso == QLatin1String("truncado")) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A zip keeps its directory at the end, so two thirds of the file, for instance 600 of 900
        // bytes, still look like an archive at the start but have lost the list of entries.
        EscreverArquivoTeste(ruim, f.read(f.size() * 2 / 3));
    } else if (caso == QLatin1String("senha")) {
        ZipWriter w;
        // The archive is complete and holds a good database, so the password is the only reason
        // left for a refusal, and Causa is later required to mention it.
        w.setPassword("OutraSenhaQualquer");
        QVERIFY(w.open(ruim));
        QVERIFY(w.addFile(QStringLiteral("bd/bd_tavolite.ABS"), pasta.arquivoBanco()));
        QVERIFY(w.addData(QStringLiteral("config.ini"), "[Pasta]\r\n"));
        QVERIFY(w.commit());
    } else if (caso == QLatin1String("sobe")) {
        // From the destination this name goes one folder down and two up, so it resolves to
        // "fora.txt" one level above the destination.
        ArquivoBackupComItemTeste(ruim, "doc_projeto/../../fora.txt", false);
    } else if (caso == QLatin1String("absoluto")) {
        // An absolute name would write to the same place whatever the destination is.
        ArquivoBackupComItemTeste(ruim, "/tmp/fora-tavolite-restauracao.txt", false);
    } else if (caso == QLatin1String("link")) {
        // The last argument asks for a link instead of a plain file; a link inside the restored
        // tree could lead later writes out of it.
        ArquivoBackupComItemTeste(ruim, "doc_projeto/link", true);
    } else if (caso == QLatin1String("sembanco")) {
        // Readable and with the right password, but restoring it would replace folders without the
        // database that belongs to them.
        ZipWriter w;
        w.setPassword(SenhaBackup());
        QVERIFY(w.open(ruim));
        QVERIFY(w.addData(QStringLiteral("doc_projeto/a.txt"), "a"));
        QVERIFY(w.commit());
    } else {
        const QString danificado = pasta.caminho() + QStringLiteral("/danificado.ABS");
        // The damaged database goes into an intact archive, so checks of the zip and of the
        // password pass and only a check of the database itself can refuse it.
        QVERIFY(EscreverArquivoNaoTavolite(danificado, QStringLiteral("danificado"), pasta.arquivoBanco()));
        ZipWriter w;
        w.setPassword(SenhaBackup());
        QVERIFY(w.open(ruim));
        QVERIFY(w.addFile(QStringLiteral("bd/bd_tavolite.ABS"), danificado));
        QVERIFY(w.commit());
    }
    // Disconnecting comes before the snapshot, so whatever closing does to the files is already
    // part of antes. The snapshot covers the whole "data" folder, not just the destination.
    ConexaoBD().DesconectarBD();
    const auto antes = LerArvoreTeste(pasta.caminho() + QStringLiteral("/data"));
    TRestauracaoBackup r = Restauracao(ruim, ConfigSys().DirDocGeral);
    QVERIFY(!r.Executar());
    QVERIFY(!r.Causa.isEmpty());
    if (caso == QLatin1String("senha"))
        QVERIFY2(r.Causa.contains(QStringLiteral("senha")), qPrintable(r.Causa));
    QCOMPARE(LerArvoreTeste(pasta.caminho() + QStringLiteral("/data")), antes);
    QVERIFY(!QFile::exists(pasta.caminho() + QStringLiteral("/fora.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/fora-tavolite-restauracao.txt")));
    // The work folders of a restore are made inside the destination, so a refused restore has to
    // remove them as well.
    QCOMPARE(QDir(ConfigSys().DirDocGeral).entryList({QStringLiteral("restauracao_tavolite_*")}, QDir::Dirs),
             QStringList());
}

void TestBackupSistema::outraEstacaoNoDestinoRecusa()
{
    PastaTeste pasta;
    PreencherPastaDadosTeste();
    const QString arquivo = CriarBackupTeste();
    // The application's own connection is closed first, which leaves outra, playing the other
    // workstation, as the only reason for the refusal.
    ConexaoBD().DesconectarBD();
    Database outra;
    QVERIFY(outra.open(pasta.arquivoBanco()));
    const auto antes = LerArvoreTeste(ConfigSys().DirDocGeral);
    TRestauracaoBackup r = Restauracao(arquivo, ConfigSys().DirDocGeral);
    QVERIFY(!r.Executar());
    QVERIFY(r.Causa.contains(QStringLiteral("outra estação")));
    outra.close();
    QCOMPARE(LerArvoreTeste(ConfigSys().DirDocGeral), antes);
}

void TestBackupSistema::desfazerDevolveOsDadosAnteriores()
{
    PastaTeste pasta;
    PreencherPastaDadosTeste();
    const QString arquivo = CriarBackupTeste();
    Database::named(QStringLiteral("BD")).exec(QStringLiteral("DELETE FROM tb_Prod_Servico"));
    ConexaoBD().DesconectarBD();
    // antes is the state after the deletion, not that of the backup. The product count therefore
    // goes from 0 to 1 with Executar and back to 0 with Desfazer.
    const auto antes = LerArvoreTeste(ConfigSys().DirDocGeral);
    TRestauracaoBackup r = Restauracao(arquivo, ConfigSys().DirDocGeral);
    QVERIFY(r.Executar());
    QCOMPARE(ContarProdutosTeste(pasta.arquivoBanco()), 1);
    QVERIFY(r.Desfazer());
    // Concluir is called after an undo as well as after a restore that is kept; the comparison
    // that follows also shows that it leaves nothing behind in the data folder.
    r.Concluir();
    QCOMPARE(LerArvoreTeste(ConfigSys().DirDocGeral), antes);
    QCOMPARE(ContarProdutosTeste(pasta.arquivoBanco()), 0);
}

TAVOLITE_TEST_MAIN(TestBackupSistema)
#include "tst_backupsistema.moc"
