/*
 * Exercises ZipWriter and ZipReader against each other, against the Info-ZIP command line tools
 * and against archives built directly with libzip. Writing follows one path: password and level,
 * open(), the entries, then commit(), which produces the final file; discard() drops the work
 * instead. Reading opens an archive, with a password if it needs one, and then lists, tests, reads
 * or extracts entries, with error() telling why a step failed. Test contents come from a seeded
 * generator, so they can be produced again for comparison instead of being kept.
 */
#include "platform/ZipReader.h"
#include "platform/ZipWriter.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/MainTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <zip.h>

namespace {

// Plain ASCII, so converting it to a QString for the command line tools keeps the same bytes.
const QByteArray Senha = "AbCdEfGhIjKlMnOp";

// The same size and seed give the same bytes again, which is how later checks rebuild the expected
// content. Such data hardly compresses, so its size in the archive stays close to the original.
QByteArray Aleatorio(qsizetype n, quint32 semente)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator g(semente);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(g.generate() & 0xFF);
    return b;
}

bool Escrever(const QString &arquivo, const QByteArray &dados)
{
    // Creates the missing parent folders first, since opening a file for writing does not.
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    // A short write counts as failure; empty data writes 0 bytes and succeeds.
    return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

// Name and general-purpose flags of every entry of the central directory, read from the bytes.
QList<QPair<QByteArray, quint16>> DiretorioCentral(const QByteArray &zip)
{
    QList<QPair<QByteArray, quint16>> itens;
    // ZIP numbers are little-endian. Going through uchar keeps a byte of 0x80 or more from being
    // extended as a negative number.
    const auto u16 = [&](qsizetype p) { return quint16(uchar(zip[p]) | (uchar(zip[p + 1]) << 8)); };
    qsizetype p = 0;
    // Looks for the signature of a central directory record from the first byte on, so the stored
    // data itself must not contain those four bytes. The fixed part of a record has 46 bytes, with
    // the flags at offset 8, the name length at 28 and the name right after it.
    while ((p = zip.indexOf(QByteArray("PK\x01\x02", 4), p)) >= 0) {
        const quint16 flags = u16(p + 8);
        const quint16 nome = u16(p + 28);
        itens.append({zip.mid(p + 46, nome), flags});
        // Moves past the name only; an extra field or comment after it is skipped by the next
        // search.
        p += 46 + nome;
    }
    return itens;
}

// An archive written by libzip itself with entries our writer refuses to make.
bool ArquivoMalicioso(const QString &arquivo, const QByteArray &nome, bool link)
{
    int erro = 0;
    zip_t *za = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!za)
        return false;
    // Static because libzip does not copy the buffer and reads it only in zip_close(). The -1
    // after sizeof leaves out the terminating NUL.
    static const char boa[] = "conteudo bom";
    static const char ma[] = "conteudo malicioso";
    zip_file_add(za, "bd/ok.txt", zip_source_buffer(za, boa, sizeof boa - 1, 0), 0);
    const zip_int64_t i = zip_file_add(za, nome.constData(), zip_source_buffer(za, ma, sizeof ma - 1, 0), 0);
    // A negative index means the entry was not added; the archive is then dropped without writing
    // a file.
    if (i < 0) {
        zip_discard(za);
        return false;
    }
    // For Unix entries the file mode sits in the upper 16 bits of the external attributes. S_IFLNK
    // there marks the entry as a symbolic link, whatever its name looks like.
    if (link)
        zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    // The file is written here, so this result decides whether the archive exists.
    return zip_close(za) == 0;
}

} // namespace

class TestZip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void idaEVoltaIdentica();
    void nomesAcentuadosMarcadosComoUtf8();
    void lidoPeloUnzipComSenhaERecusadoSemEla();
    void arquivoDoInfoZipLido();
    void comentarioDeOitoBits();
    void itemParaMemoria();
    void nomesSeguros_data();
    void nomesSeguros();
    void itemInseguroRecusado_data();
    void itemInseguroRecusado();
    void arquivoTruncadoDanificado();
    void senhaErrada();
    void senhaQuePassaNaConferenciaDeUmByte();
    void arquivoIlegivelFalhaSemDeixarArquivo();
    void substituiArquivoExistente();
    void nomesSemMarcaEmCp850();

private:
    // One folder for the whole class. The methods keep to their own file names in it, so they
    // cannot disturb each other.
    QTemporaryDir m_dir;
    QString caminho(const QString &nome) const { return m_dir.filePath(nome); }
};

void TestZip::idaEVoltaIdentica()
{
    const QString origem = caminho(QStringLiteral("ida/origem"));
    // The samples cover data that does not compress and spans several megabytes, data that
    // compresses well, an empty file and a hidden one, with accents and subfolders in the names.
    const QMap<QString, QByteArray> arquivos {
        {QStringLiteral("bd/bd_tavolite.ABS"), Aleatorio(3 * 1024 * 1024 + 17, 1)},
        {QStringLiteral("doc_projeto/Projeto ação ç.pdf"), QByteArray(200000, 'a')},
        {QStringLiteral("doc_projeto/sub/vazio.txt"), QByteArray()},
        {QStringLiteral("doc_img_foto/.oculto"), QByteArray("x")},
    };
    ZipWriter w;
    w.setPassword(Senha);
    w.setCompressionLevel(1);
    QVERIFY(w.open(caminho(QStringLiteral("ida/saida.bkvx"))));
    for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it) {
        QVERIFY(Escrever(origem + QLatin1Char('/') + it.key(), it.value()));
        QVERIFY2(w.addFile(it.key(), origem + QLatin1Char('/') + it.key()), qPrintable(w.errorString()));
    }
    QVERIFY(w.addDirectory(QStringLiteral("logotipoimg")));
    QVERIFY(w.addData(QStringLiteral("config.ini"), QByteArray("[Pasta]\r\nDirDocGeral=/x\r\n")));
    QStringList iniciados;
    double ultimo = 0;
    // Set after the entries were added and before commit(), which is where the files are processed
    // and the callbacks fire.
    w.onFileStarted = [&](const QString &item, const QString &) { iniciados << item; };
    w.onProgress = [&](double f) {
        // A failure inside the lambda only leaves the lambda, but Qt Test still marks the test as
        // failed.
        QVERIFY(f >= ultimo);
        ultimo = f;
    };
    QVERIFY2(w.commit(), qPrintable(w.errorString()));
    QCOMPARE(ultimo, 1.0);
    // Only entries added from files are announced; the folder and the data from memory are not.
    QCOMPARE(iniciados.size(), arquivos.size());
    QVERIFY(!QFile::exists(ZipWriter::temporaryPath(w.path())));

    ZipReader r;
    QVERIFY2(r.open(w.path(), Senha), qPrintable(r.errorString()));
    // Four files plus the empty folder and config.ini, six in total.
    QCOMPARE(r.entries().size(), arquivos.size() + 2);
    QVERIFY(r.checkPassword());
    const QString destino = caminho(QStringLiteral("ida/destino"));
    for (const ZipReader::Entry &e : r.entries()) {
        // A folder has no data to encrypt, so only the other entries must be.
        QVERIFY(e.directory || e.encrypted);
        QVERIFY2(r.extractInto(e.index, destino), qPrintable(r.errorString()));
    }
    for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it)
        QVERIFY2(LerArquivoTeste(destino + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(QFileInfo(destino + QStringLiteral("/logotipoimg")).isDir());
    QCOMPARE(LerArquivoTeste(destino + QStringLiteral("/config.ini")), QByteArray("[Pasta]\r\nDirDocGeral=/x\r\n"));
    // No half-written file is left beside what was extracted.
    QDirIterator it(destino, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The iterator asks for hidden files too; otherwise a leftover whose name starts with a dot
    // would go unseen.
    while (it.hasNext())
        QVERIFY(!it.next().endsWith(QLatin1String(".parcial")));
}

void TestZip::nomesAcentuadosMarcadosComoUtf8()
{
    ZipWriter w;
    QVERIFY(w.open(caminho(QStringLiteral("utf8.zip"))));
    QVERIFY(w.addData(QStringLiteral("doc_digitalizado/Certidão Ênio.pdf"), "a"));
    QVERIFY(w.addData(QStringLiteral("simples.txt"), "b"));
    QVERIFY(w.commit());
    const auto itens = DiretorioCentral(LerArquivoTeste(w.path()));
    QCOMPARE(itens.size(), 2);
    QCOMPARE(itens[0].first, QStringLiteral("doc_digitalizado/Certidão Ênio.pdf").toUtf8());
    // Bit 11 of the flags, 0x0800, declares the name as UTF-8. Without it other programs may read
    // the bytes in a DOS code page.
    QVERIFY(itens[0].second & 0x0800);
    ZipReader r;
    QVERIFY(r.open(w.path()));
    QCOMPARE(r.entries().at(0).name, QStringLiteral("doc_digitalizado/Certidão Ênio.pdf"));
}

void TestZip::lidoPeloUnzipComSenhaERecusadoSemEla()
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        QSKIP("unzip (Info-ZIP) não instalado: scripts/dependencias.sh o instala");
    const QString arquivo = caminho(QStringLiteral("infozip.bkvx"));
    ZipWriter w;
    w.setPassword(Senha);
    w.setCompressionLevel(1);
    QVERIFY(w.open(arquivo));
    QVERIFY(w.addData(QStringLiteral("config.ini"), "[Pasta]\r\n"));
    QVERIFY(w.addData(QStringLiteral("bd/bd_tavolite.ABS"), Aleatorio(100000, 2)));
    QVERIFY(w.addData(QStringLiteral("doc_projeto/Orçamento.pdf"), QByteArray(50000, 'z')));
    QVERIFY(w.commit());
    // Standard input is the null device, so a prompt that reads it gets end of file instead of
    // waiting. A crash gives -1, which matches neither success nor an ordinary exit code.
    const auto rodar = [&](const QStringList &args) {
        QProcess p;
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(unzip, args);
        p.waitForFinished(60000);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    // -t checks the entries without unpacking them and exits with 0 when they are all intact.
    QCOMPARE(rodar({QStringLiteral("-t"), QStringLiteral("-P"), QString::fromLatin1(Senha), arquivo}), 0);
    QVERIFY(rodar({QStringLiteral("-t"), QStringLiteral("-P"), QStringLiteral("senhaerrada"), arquivo}) != 0);
    // Unpacked by Info-ZIP byte for byte.
    const QString destino = caminho(QStringLiteral("infozip-destino"));
    QCOMPARE(rodar({QStringLiteral("-q"), QStringLiteral("-P"), QString::fromLatin1(Senha), arquivo,
                    QStringLiteral("-d"), destino}),
             0);
    QCOMPARE(LerArquivoTeste(destino + QStringLiteral("/bd/bd_tavolite.ABS")), Aleatorio(100000, 2));
    QCOMPARE(LerArquivoTeste(destino + QStringLiteral("/doc_projeto/Orçamento.pdf")), QByteArray(50000, 'z'));
}

void TestZip::arquivoDoInfoZipLido()
{
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty())
        QSKIP("zip (Info-ZIP) não instalado: scripts/dependencias.sh o instala");
    const QString origem = caminho(QStringLiteral("dezip"));
    QVERIFY(Escrever(origem + QStringLiteral("/doc_projeto/a.bin"), Aleatorio(70000, 3)));
    QVERIFY(Escrever(origem + QStringLiteral("/doc_projeto/b.txt"), QByteArray(90000, 'q')));
    QProcess p;
    // Running inside the source folder makes the stored names start at doc_projeto. The archive
    // goes one level up, so it does not become part of what is packed.
    p.setWorkingDirectory(origem);
    p.start(zip, {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-1"), QStringLiteral("-P"),
                  QString::fromLatin1(Senha), QStringLiteral("../dezip.zip"), QStringLiteral("doc_projeto")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    ZipReader r;
    QVERIFY2(r.open(caminho(QStringLiteral("dezip.zip")), Senha), qPrintable(r.errorString()));
    QVERIFY2(r.test(), qPrintable(r.errorString()));
    QByteArray dados;
    QVERIFY(r.read(QStringLiteral("doc_projeto/a.bin"), &dados));
    QCOMPARE(dados, Aleatorio(70000, 3));
}

void TestZip::comentarioDeOitoBits()
{
    ZipWriter w;
    QVERIFY(w.open(caminho(QStringLiteral("comentario.zip"))));
    // Set before commit() because the comment is written together with the archive.
    QVERIFY(w.setComment("10/12/2026 18:09:56"));
    QVERIFY(w.addData(QStringLiteral("a"), "1"));
    QVERIFY(w.commit());
    ZipReader r;
    QVERIFY(r.open(w.path()));
    QCOMPARE(r.comment(), QByteArray("10/12/2026 18:09:56"));
    // The comment is the last field of a ZIP file, so the file must end in exactly these bytes.
    QVERIFY(LerArquivoTeste(w.path()).endsWith("10/12/2026 18:09:56"));
}

void TestZip::itemParaMemoria()
{
    ZipWriter w;
    w.setPassword(Senha);
    QVERIFY(w.open(caminho(QStringLiteral("memoria.zip"))));
    QVERIFY(w.addData(QStringLiteral("config.ini"), "[Pasta]\r\nDirOrcPDF=/a/orcamento_pdf/\r\n"));
    QVERIFY(w.commit());
    ZipReader r;
    QVERIFY(r.open(w.path(), Senha));
    QByteArray dados;
    QVERIFY(r.read(QStringLiteral("config.ini"), &dados));
    QCOMPARE(dados, QByteArray("[Pasta]\r\nDirOrcPDF=/a/orcamento_pdf/\r\n"));
    QVERIFY(!r.read(QStringLiteral("outro.ini"), &dados));
    // A missing name has its own error and is not confused with damage or a wrong password.
    QCOMPARE(r.error(), ZipReader::NotFound);
}

void TestZip::nomesSeguros_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("seguro");
    QTest::newRow("simples") << "config.ini" << true;
    QTest::newRow("pasta") << "bd/bd_tavolite.ABS" << true;
    // Two dots are refused only as a whole component of the path, not at the start of a longer
    // name.
    QTest::newRow("ponto no nome") << "doc/..arquivo" << true;
    QTest::newRow("pasta vazia") << "doc/" << true;
    QTest::newRow("vazio") << "" << false;
    QTest::newRow("absoluto") << "/etc/passwd" << false;
    QTest::newRow("absoluto windows") << "\\Windows\\x" << false;
    QTest::newRow("unidade") << "C:/x" << false;
    QTest::newRow("sobe") << "../x" << false;
    // Going up twice after entering one folder ends above the destination, so looking at the start
    // of the name is not enough.
    QTest::newRow("sobe no meio") << "bd/../../x" << false;
    // Backslashes count as separators too; otherwise this would pass as one odd file name.
    QTest::newRow("sobe com barra invertida") << "bd\\..\\..\\x" << false;
    QTest::newRow("controle") << QStringLiteral("a\nb") << false;
}

void TestZip::nomesSeguros()
{
    QFETCH(QString, nome);
    QFETCH(bool, seguro);
    QCOMPARE(ZipReader::isSafeName(nome), seguro);
}

void TestZip::itemInseguroRecusado_data()
{
    QTest::addColumn<QByteArray>("nome");
    QTest::addColumn<bool>("link");
    QTest::newRow("sobe") << QByteArray("../fora.txt") << false;
    QTest::newRow("sobe no meio") << QByteArray("bd/../../fora.txt") << false;
    QTest::newRow("absoluto") << QByteArray("/tmp/fora-tavolite.txt") << false;
    // The name is harmless here, so only the file mode can cause the refusal.
    QTest::newRow("link") << QByteArray("bd/link") << true;
}

void TestZip::itemInseguroRecusado()
{
    QFETCH(QByteArray, nome);
    QFETCH(bool, link);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("malicioso.zip"));
    QVERIFY(ArquivoMalicioso(arquivo, nome, link));
    ZipReader r;
    // The archive opens and lists the entry normally; the refusal belongs to the extraction.
    QVERIFY(r.open(arquivo));
    // Deep enough for an escape to land inside the temporary folder: from a/b/destino both
    // climbing names would end at a/b/fora.txt, which is looked for below.
    const QString destino = dir.filePath(QStringLiteral("a/b/destino"));
    const int i = r.indexOf(QString::fromUtf8(nome));
    QVERIFY(i >= 0);
    QVERIFY(!r.extractInto(i, destino));
    QCOMPARE(r.error(), ZipReader::UnsafeEntry);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a/b/fora.txt"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a/fora.txt"))));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/fora-tavolite.txt")));
    QVERIFY(!QFile::exists(destino + QStringLiteral("/bd/link")));
}

void TestZip::arquivoTruncadoDanificado()
{
    ZipWriter w;
    w.setPassword(Senha);
    QVERIFY(w.open(caminho(QStringLiteral("inteiro.zip"))));
    QVERIFY(w.addData(QStringLiteral("bd/dados"), Aleatorio(300000, 4)));
    QVERIFY(w.commit());
    const QByteArray inteiro = LerArquivoTeste(w.path());
    const QString truncado = caminho(QStringLiteral("truncado.zip"));
    // The central directory sits at the end of a ZIP file, so half of the file has lost it and
    // cannot even be opened.
    QVERIFY(Escrever(truncado, inteiro.left(inteiro.size() / 2)));
    ZipReader r;
    QVERIFY(!r.open(truncado, Senha));
    QCOMPARE(r.error(), ZipReader::Damaged);
    // A flipped byte inside the data fails the entry's check.
    QByteArray alterado = inteiro;
    // Random data does not shrink, so byte 1000 lies well inside the 300000 bytes of content. XOR
    // with a non-zero value is sure to change it, and the directory stays intact, so open() still
    // succeeds.
    alterado[1000] = char(alterado[1000] ^ 0x55);
    const QString danificado = caminho(QStringLiteral("danificado.zip"));
    QVERIFY(Escrever(danificado, alterado));
    QVERIFY(r.open(danificado, Senha));
    QVERIFY(!r.test());
    // Both are accepted because, with a single encrypted entry, damaged data and a wrong password
    // can look the same.
    QVERIFY(r.error() == ZipReader::Damaged || r.error() == ZipReader::WrongPassword);
}

void TestZip::senhaErrada()
{
    ZipWriter w;
    w.setPassword(Senha);
    QVERIFY(w.open(caminho(QStringLiteral("senha.zip"))));
    // A wrong password passes the one-byte check of an entry about once in 256 times. Over twenty
    // entries a pass on all of them is practically impossible, so the result is stable.
    for (int i = 0; i < 20; ++i)
        QVERIFY(w.addData(QStringLiteral("doc/%1.txt").arg(i), Aleatorio(1000, quint32(i))));
    QVERIFY(w.commit());
    ZipReader r;
    QVERIFY(r.open(w.path(), "outrasenha"));
    QVERIFY(!r.checkPassword());
    QCOMPARE(r.error(), ZipReader::WrongPassword);
    QVERIFY(!r.test());
    QCOMPARE(r.error(), ZipReader::WrongPassword);
    // With no password at all the encrypted entries give the same error as with a wrong one.
    QVERIFY(r.open(w.path()));
    QVERIFY(!r.checkPassword());
    QCOMPARE(r.error(), ZipReader::WrongPassword);
}

// The traditional encryption checks one byte: some wrong passwords open an entry and only its
// data tells. With nothing else in the archive to tell, that is reported as a wrong password.
void TestZip::senhaQuePassaNaConferenciaDeUmByte()
{
    ZipWriter w;
    w.setPassword(Senha);
    QVERIFY(w.open(caminho(QStringLiteral("umbyte.zip"))));
    QVERIFY(w.addData(QStringLiteral("bd/unico"), QByteArray(100000, 'k')));
    QVERIFY(w.commit());
    ZipReader r;
    QByteArray passa;
    // About one attempt in 256 gets through, so 20000 are far more than enough to find one. The
    // archive is opened again for each, since the password is given on opening.
    for (int i = 0; i < 20000 && passa.isEmpty(); ++i) {
        const QByteArray tentativa = "errada" + QByteArray::number(i);
        QVERIFY(r.open(w.path(), tentativa));
        if (r.checkPassword())
            passa = tentativa;
    }
    QVERIFY(!passa.isEmpty());
    QVERIFY(r.open(w.path(), passa));
    QByteArray dados;
    // The password got past the check byte, so the failure shows only when the content is
    // decrypted and verified.
    QVERIFY(!r.read(0, &dados));
    QCOMPARE(r.error(), ZipReader::WrongPassword);
    QVERIFY(r.errorString().contains(QStringLiteral("senha")));
}

void TestZip::arquivoIlegivelFalhaSemDeixarArquivo()
{
    const QString some = caminho(QStringLiteral("ilegivel/some.txt"));
    QVERIFY(Escrever(some, "dados"));
    QVERIFY(Escrever(caminho(QStringLiteral("ilegivel/fica.txt")), "dados"));
    ZipWriter w;
    const QString arquivo = caminho(QStringLiteral("ilegivel/saida.zip"));
    QVERIFY(w.open(arquivo));
    QVERIFY(w.addFile(QStringLiteral("fica.txt"), caminho(QStringLiteral("ilegivel/fica.txt"))));
    QVERIFY(w.addFile(QStringLiteral("some.txt"), some));
    // Removed after addFile() accepted it and before commit(), so the failure has to surface in
    // commit(). Source files must stay in place until then.
    QVERIFY(QFile::remove(some));
    QVERIFY(!w.commit());
    QCOMPARE(w.failedFile(), some);
    QCOMPARE(w.failedEntry(), QStringLiteral("some.txt"));
    QVERIFY(!w.errorString().isEmpty());
    QVERIFY(!QFile::exists(arquivo));
    // Only the untouched source is left: neither the output nor a temporary file remains in the
    // folder.
    QCOMPARE(QDir(caminho(QStringLiteral("ilegivel"))).entryList(QDir::Files), QStringList {"fica.txt"});
}

void TestZip::substituiArquivoExistente()
{
    const QString arquivo = caminho(QStringLiteral("existente.zip"));
    QVERIFY(Escrever(arquivo, "antigo"));
    ZipWriter w;
    QVERIFY(w.open(arquivo));
    QVERIFY(w.addData(QStringLiteral("a"), "novo"));
    // Until the commit the old file is as it was.
    QCOMPARE(LerArquivoTeste(arquivo), QByteArray("antigo"));
    QVERIFY(w.commit());
    ZipReader r;
    QVERIFY(r.open(arquivo));
    QByteArray dados;
    QVERIFY(r.read(QStringLiteral("a"), &dados));
    QCOMPARE(dados, QByteArray("novo"));
    // An archive dropped before the commit leaves nothing.
    ZipWriter outro;
    QVERIFY(outro.open(caminho(QStringLiteral("descartado.zip"))));
    QVERIFY(outro.addData(QStringLiteral("a"), "x"));
    // Neither the final name nor the temporary one may exist afterwards.
    outro.discard();
    QVERIFY(!QFile::exists(caminho(QStringLiteral("descartado.zip"))));
    QVERIFY(!QFile::exists(ZipWriter::temporaryPath(caminho(QStringLiteral("descartado.zip")))));
}

void TestZip::nomesSemMarcaEmCp850()
{
    // "ação.txt" in the DOS code page 850, without the UTF-8 flag, as Windows archivers write it.
    const QByteArray cp850("a\x87\xc6o.txt");
    const QString arquivo = caminho(QStringLiteral("cp850.zip"));
    int erro = 0;
    zip_t *za = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    QVERIFY(za);
    // Static for the same reason as in ArquivoMalicioso(): libzip reads the buffer in zip_close().
    static const char dados[] = "x";
    // This flag makes libzip store the bytes of the name as they are, without marking them as
    // UTF-8.
    QVERIFY(zip_file_add(za, cp850.constData(), zip_source_buffer(za, dados, 1, 0), ZIP_FL_ENC_CP437) >= 0);
    QCOMPARE(zip_close(za), 0);
    ZipReader r;
    QVERIFY(r.open(arquivo));
    // Byte 0xC6 tells the two DOS code pages apart: it is ã in 850 but a box-drawing character in
    // 437, so decoding as 437 would fail here.
    QCOMPARE(r.entries().at(0).name, QStringLiteral("ação.txt"));
}

TAVOLITE_TEST_MAIN(TestZip)
#include "tst_zip.moc"
