/*
 * Checks how IniFile reads, edits and writes INI text, in memory with parse and toString or on
 * disk with load and save. Several tests compare the complete result, because an edit must leave
 * order, comments, unknown lines and line endings as they were. Table-driven tests take their rows
 * from the function of the same name ending in _data. All tests share one temporary folder, and
 * the helper that writes input reuses one file name there, so a test has to write its content
 * before reading it.
 */
#include "platform/IniFile.h"
#include "tests/support/LimitesTeste.h"
#include "tests/support/MainTeste.h"

#include <QFile>
#include <QTemporaryDir>

class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ordemDoArquivoMantida();
    void valoresLiteraisNaIntegra_data();
    void valoresLiteraisNaIntegra();
    void buscaSemDiferencaDeMaiusculas();
    void utf8();
    void arquivoLatin1AntigoLidoSemPerdas();
    void gravarMantemChavesDesconhecidasEComentarios();
    void novaChaveENovaSecaoNoLugarCerto();
    void inteiroEBooleano_data();
    void inteiroEBooleano();
    void quebraDeLinhaNaoCorrompeArquivo();
    void removerChaveESecao();
    void arquivoAusenteOuSemPermissao();
    void finaisDeLinhaCrLfMantidos();
    void entradasPatologicas_data();
    void entradasPatologicas();

private:
    // Replaces the content of the same file on each call, so a path returned earlier then refers
    // to the new bytes. The file is closed when the function returns, which puts the data on disk
    // before the caller loads it.
    QString escrever(const QByteArray &conteudo)
    {
        const QString arq = m_dir.filePath(QStringLiteral("teste.ini"));
        QFile f(arq);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("não abriu");
        f.write(conteudo);
        return arq;
    }
    // Reads without text translation, so "\r\n" stays visible to the comparisons. A file that
    // cannot be opened gives an empty array.
    static QByteArray ler(const QString &arq)
    {
        QFile f(arq);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Lives as long as the test object, so files from one test are still there during the next;
    // the folder is deleted with it.
    QTemporaryDir m_dir;
};

void TestIniFile::ordemDoArquivoMantida()
{
    IniFile ini;
    ini.parse(QStringLiteral("[Zeta]\nb=1\na=2\n\n[Alfa]\nz=3\nc=4\n[Meio]\n"));
    // File order counts here: sorted names would begin with Alfa and sorted keys with a. A section
    // that is unknown answers like an empty one, with an empty list.
    QCOMPARE(ini.sections(), (QStringList {"Zeta", "Alfa", "Meio"}));
    QCOMPARE(ini.keys("Zeta"), (QStringList {"b", "a"}));
    QCOMPARE(ini.keys("Alfa"), (QStringList {"z", "c"}));
    QVERIFY(ini.keys("Meio").isEmpty());
    QVERIFY(ini.keys("Nenhuma").isEmpty());
}

void TestIniFile::valoresLiteraisNaIntegra_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("esperado");
    // Only the first "=" separates key from value; later ones belong to the value.
    QTest::newRow("igual no valor") << "k=a=b=c"
                                    << "a=b=c";
    QTest::newRow("ponto e vírgula") << "k=texto; não é comentário"
                                     << "texto; não é comentário";
    QTest::newRow("aspas ficam") << "k=\"C:\\Pasta\""
                                 << "\"C:\\Pasta\"";
    // Blanks around the value are data and are kept on both sides, whereas those around a key are
    // dropped, as the last row shows.
    QTest::newRow("espaços mantidos") << "k= valor com espaço  "
                                      << " valor com espaço  ";
    QTest::newRow("vazio") << "k="
                           << "";
    QTest::newRow("cerquilha") << "k=#1 item"
                               << "#1 item";
    QTest::newRow("chave com espaços") << "  k  =x"
                                       << "x";
}

void TestIniFile::valoresLiteraisNaIntegra()
{
    QFETCH(QString, linha);
    QFETCH(QString, esperado);
    IniFile ini;
    ini.parse(QStringLiteral("[S]\n") + linha + QStringLiteral("\n"));
    // The default differs from every expected value, so the row "k=" proves that an existing empty
    // value returns an empty string and not the default.
    QCOMPARE(ini.value("S", "k", "padrão"), esperado);
    // Unchanged lines are written back exactly as read.
    QCOMPARE(ini.toString(), QStringLiteral("[S]\n") + linha + QStringLiteral("\n"));
    // Setting the value just read must survive saving and loading too, including outer blanks,
    // quotes and semicolons.
    ini.setValue("S", "k", esperado);
    const QString arq = m_dir.filePath(QStringLiteral("literal.ini"));
    QVERIFY(ini.save(arq));
    IniFile relido;
    QVERIFY(relido.load(arq));
    QCOMPARE(relido.value("S", "k"), esperado);
}

void TestIniFile::buscaSemDiferencaDeMaiusculas()
{
    IniFile ini;
    ini.parse(QStringLiteral("[Pasta]\nDirDocGeral=/dados\n"));
    // Section and key are both matched without regard to case, and the same rule holds for
    // contains, hasSection and setValue below.
    QCOMPARE(ini.value("PASTA", "dirdocgeral"), QStringLiteral("/dados"));
    QVERIFY(ini.contains("pasta", "DIRDOCGERAL"));
    QVERIFY(ini.hasSection("pAsTa"));
    ini.setValue("pasta", "DIRDOCGERAL", "/outra");
    // The spelling already in the file is kept; no second key appears.
    QCOMPARE(ini.toString(), QStringLiteral("[Pasta]\nDirDocGeral=/outra\n"));
}

void TestIniFile::utf8()
{
    IniFile ini;
    ini.setValue("Configuração", "Empresa", "Montagem Elétrica São João — Ação");
    const QString arq = m_dir.filePath(QStringLiteral("utf8.ini"));
    QVERIFY(ini.save(arq));
    // Checks the raw bytes: é is C3 A9 and ã is C3 A3 in UTF-8. Reading back through IniFile alone
    // would not reveal a different encoding used consistently on both sides.
    QVERIFY(ler(arq).contains("Montagem El\xc3\xa9trica S\xc3\xa3o Jo\xc3\xa3o"));
    QVERIFY(!ler(arq).startsWith("\xef\xbb\xbf"));

    // A byte-order mark written by another editor is not part of the first section name.
    const QString comBom = escrever("\xef\xbb\xbf[Se\xc3\xa7\xc3\xa3o]\nchave=\xc3\xa7\n");
    IniFile relido;
    QVERIFY(relido.load(comBom));
    QCOMPARE(relido.sections(), QStringList {QStringLiteral("Seção")});
    QCOMPARE(relido.value("Seção", "chave"), QStringLiteral("ç"));
}

void TestIniFile::arquivoLatin1AntigoLidoSemPerdas()
{
    // F3 and E7 followed by plain letters are not valid UTF-8, so the loader has to read the file
    // as Latin-1, where they are ó and ç. The literal is split after \xe7 because the following
    // "a" would otherwise be taken as another hex digit of the escape.
    const QString arq = escrever("[Pasta]\nDirBackup=C:\\C\xf3pias\\Or\xe7"
                                 "amentos\n");
    IniFile ini;
    QVERIFY(ini.load(arq));
    QCOMPARE(ini.value("Pasta", "DirBackup"), QStringLiteral("C:\\Cópias\\Orçamentos"));
}

void TestIniFile::gravarMantemChavesDesconhecidasEComentarios()
{
    // Contains lines that a rewrite from parsed values would lose or alter: comments, blanks
    // around "=", an unknown section and a line without "=".
    const QByteArray original = "; configurações da estação\n"
                                "[Pasta]\n"
                                "DirDocGeral=/a\n"
                                "; escolhida pelo suporte\n"
                                "Extra = valor antigo\n"
                                "\n"
                                "[Desconhecida]\n"
                                "x=1\n"
                                "linha sem igual\n"
                                "\n"
                                "[Config]\n"
                                "QualidadePDF=80\n";
    const QString arq = escrever(original);
    IniFile ini;
    QVERIFY(ini.load(arq));
    ini.setValue("Pasta", "DirDocGeral", "/b");
    ini.writeInt("Config", "QualidadePDF", 95);
    QVERIFY(ini.save(arq));
    // The expected bytes are the original with just the two edited values replaced, so any other
    // change to the file fails.
    QByteArray esperado = original;
    esperado.replace("DirDocGeral=/a", "DirDocGeral=/b").replace("QualidadePDF=80", "QualidadePDF=95");
    QCOMPARE(ler(arq), esperado);
}

void TestIniFile::novaChaveENovaSecaoNoLugarCerto()
{
    IniFile ini;
    ini.parse(QStringLiteral("[A]\nx=1\n\n[B]\ny=2\n"));
    // The new key belongs after the last key of its section and before the blank line that
    // separates it from [B]. A new section goes at the end with one blank line before it.
    ini.setValue("A", "nova", "n");
    ini.setValue("C", "c", "3");
    ini.setValue("C", "d", "4");
    QCOMPARE(ini.toString(), QStringLiteral("[A]\nx=1\nnova=n\n\n[B]\ny=2\n\n[C]\nc=3\nd=4\n"));

    IniFile vazio;
    vazio.setValue("Pasta", "DirDocGeral", "/x");
    vazio.setValue("Config", "QualidadePDF", "95");
    // The first section of an empty file gets no blank line before it; the second one does.
    QCOMPARE(vazio.toString(), QStringLiteral("[Pasta]\nDirDocGeral=/x\n\n[Config]\nQualidadePDF=95\n"));
}

void TestIniFile::inteiroEBooleano_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("inteiro");
    QTest::addColumn<bool>("booleano");
    // Default 7 for integers and true for Booleans.
    QTest::newRow("zero") << "0" << 0 << false;
    QTest::newRow("um") << "1" << 1 << true;
    // Any whole number other than zero reads as true, negatives included.
    QTest::newRow("outro inteiro") << "42" << 42 << true;
    QTest::newRow("negativo") << "-3" << -3 << true;
    QTest::newRow("espaços em volta") << " 0 " << 0 << false;
    QTest::newRow("palavra") << "sim" << 7 << true;
    // Words are not interpreted as Booleans: "false" is no number, so the default true is
    // returned.
    QTest::newRow("palavra false") << "false" << 7 << true;
    // The entire text has to be a number; the leading 95 is not taken on its own.
    QTest::newRow("número e palavra") << "95%" << 7 << true;
    QTest::newRow("decimal") << "1,5" << 7 << true;
    QTest::newRow("vazio") << "" << 7 << true;
    // 99999999999 is above 2147483647, the largest 32-bit int, so it yields the default instead of
    // a truncated number.
    QTest::newRow("estouro") << "99999999999" << 7 << true;
}

void TestIniFile::inteiroEBooleano()
{
    QFETCH(QString, valor);
    QFETCH(int, inteiro);
    QFETCH(bool, booleano);
    IniFile ini;
    ini.parse(QStringLiteral("[S]\nk=") + valor + QStringLiteral("\n"));
    QCOMPARE(ini.readInt("S", "k", 7), inteiro);
    QCOMPARE(ini.readBool("S", "k", true), booleano);
    // A missing key returns the caller's default. The Boolean default is false here, unlike above,
    // so a fixed answer of true would be noticed.
    QCOMPARE(ini.readInt("S", "ausente", 7), 7);
    QCOMPARE(ini.readBool("S", "ausente", false), false);
}

void TestIniFile::quebraDeLinhaNaoCorrompeArquivo()
{
    IniFile ini;
    // Written as it stands, "[Falsa]" would begin a line and open a section, and the key set next
    // would fall into it. Each break, "\r\n" or "\n", comes back as one blank, so the value stays
    // on a single line.
    ini.setValue("S", "texto", "linha 1\r\nlinha 2\n[Falsa]");
    ini.setValue("S", "depois", "ok");
    IniFile relido;
    relido.parse(ini.toString());
    QCOMPARE(relido.sections(), QStringList {"S"});
    QCOMPARE(relido.value("S", "texto"), QStringLiteral("linha 1 linha 2 [Falsa]"));
    QCOMPARE(relido.value("S", "depois"), QStringLiteral("ok"));
}

void TestIniFile::removerChaveESecao()
{
    IniFile ini;
    ini.parse(QStringLiteral("[A]\nx=1\ny=2\n[B]\nz=3\n"));
    // The result tells whether something was removed, so repeating a removal answers false. Names
    // match without regard to case, and removing a section takes its keys along.
    QVERIFY(ini.removeKey("a", "X"));
    QVERIFY(!ini.removeKey("A", "x"));
    QVERIFY(!ini.removeKey("Nenhuma", "x"));
    QVERIFY(ini.removeSection("b"));
    QVERIFY(!ini.removeSection("B"));
    QCOMPARE(ini.toString(), QStringLiteral("[A]\ny=2\n"));
}

void TestIniFile::arquivoAusenteOuSemPermissao()
{
    IniFile ini;
    ini.parse(QStringLiteral("[A]\nx=1\n"));
    QVERIFY(!ini.load(m_dir.filePath(QStringLiteral("nao_existe.ini"))));
    // A failed load also discards what was parsed before, so the value of x falls back to the
    // default.
    QVERIFY(ini.sections().isEmpty());
    QCOMPARE(ini.value("A", "x", "padrão"), QStringLiteral("padrão"));

    // A folder that does not exist: nothing is written and the failure is answered.
    ini.setValue("A", "x", "1");
    QVERIFY(!ini.save(m_dir.filePath(QStringLiteral("sem_pasta/config.ini"))));
    QVERIFY(!ini.errorString().isEmpty());

    // An existing file is replaced whole.
    const QString arq = escrever("[A]\nx=antigo\n");
    QVERIFY(ini.save(arq));
    QCOMPARE(ler(arq), QByteArray("[A]\nx=1\n"));
}

void TestIniFile::finaisDeLinhaCrLfMantidos()
{
    const QString arq = escrever("[Pasta]\r\nDirDocGeral=C:\\dados\r\n");
    IniFile ini;
    QVERIFY(ini.load(arq));
    QCOMPARE(ini.value("Pasta", "DirDocGeral"), QStringLiteral("C:\\dados"));
    ini.setValue("Pasta", "DirBackup", "D:\\bk");
    QVERIFY(ini.save(arq));
    // The added line takes the "\r\n" ending already used in the file. A plain "\n" would leave
    // mixed endings.
    QCOMPARE(ler(arq), QByteArray("[Pasta]\r\nDirDocGeral=C:\\dados\r\nDirBackup=D:\\bk\r\n"));
}

namespace {

// Joins copies of the pattern with %1 replaced by the index everywhere it occurs: "chave%1=%1\n"
// twice gives "chave0=0\nchave1=1\n". A fresh copy is made each time because replace changes the
// array in place.
QByteArray repetir(const char *modelo, int vezes)
{
    QByteArray r;
    for (int i = 0; i < vezes; ++i)
        r += QByteArray(modelo).replace("%1", QByteArray::number(i));
    return r;
}

} // namespace

void TestIniFile::entradasPatologicas_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("secoes");
    QTest::newRow("30 000 seções") << repetir("[Modelo %1]\nArquivo=m%1.tvx\n", 30000) << 30000;
    QTest::newRow("30 000 chaves") << "[S]\n" + repetir("chave%1=%1\n", 30000) << 1;
    // The headings differ only in case, so all 30 000 of them must merge into one section.
    QTest::newRow("seção repetida em outra caixa") << repetir("[s]\nk=%1\n[S]\nK=%1\n", 15000) << 1;
    QTest::newRow("CR CR no fim") << QByteArray("[A]\nx=1\r\r") << 1;
    QTest::newRow("CR CR em cada linha") << repetir("[A%1]\r\r\nx=1\r\r\n", 1000) << 1000;
    QTest::newRow("só CRs") << QByteArray(200000, '\r') << 0;
    QTest::newRow("linha de 8 MB") << "[A]\nx=" + QByteArray(8 << 20, 'v') + "\n" << 1;
    QTest::newRow("colchetes sem fim") << QByteArray(1 << 20, '[') << 0;
    // The length 13 is given explicitly, since the literal contains null bytes and would otherwise
    // end after "[A]".
    QTest::newRow("bytes nulos") << QByteArray("[A]\0\nx\0=1\0\n\0\0", 13) << 1;
    QTest::newRow("não UTF-8") << QByteArray("[\xff\xfe]\n\xc3=\x80\n") << 1;
    QTest::newRow("só BOM") << QByteArray("\xef\xbb\xbf") << 0;
}

void TestIniFile::entradasPatologicas()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, secoes);
    // Created before the input is written and alive until the function returns, so loading,
    // lookups and both saves fall within its lifetime.
    LimiteTempo limite(QString::fromUtf8(QTest::currentDataTag()));
    const QString arq = escrever(conteudo);
    IniFile ini;
    QVERIFY(ini.load(arq));
    const QStringList nomes = ini.sections();
    QCOMPARE(nomes.size(), secoes);
    // Every value read by name, as the template chooser does, stays linear.
    qsizetype lidos = 0;
    for (const QString &s : nomes)
        for (const QString &k : ini.keys(s))
            lidos += ini.value(s, k).size() >= 0 ? 1 : 0;
    QVERIFY(lidos >= 0);
    QVERIFY(ini.save(arq));
    const QByteArray gravado = ler(arq);
    // The line endings stay those of the file.
    QCOMPARE(gravado.contains("\r\n"), conteudo.contains("\r\n"));
    IniFile relido;
    QVERIFY(relido.load(arq));
    QCOMPARE(relido.sections(), nomes);
    // The first save may differ from odd input, but from then on the output must be stable:
    // loading and saving it again has to give identical bytes.
    QVERIFY(relido.save(arq));
    QCOMPARE(ler(arq), gravado);
    QVERIFY(PicoMemoriaMiB() < LimiteMemoriaMiB);
}

TAVOLITE_TEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
