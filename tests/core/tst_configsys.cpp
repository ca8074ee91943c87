/*
 * Exercises loading and saving a TConfigSys against config.ini and, when the argument is true,
 * also against the table tb_Configuracao in the database named "BD". Each test first builds a
 * PastaTeste, because the expected paths hang from its folder, then checks a load or save through
 * a second TConfigSys, a fresh IniFile or plain SQL. The exit and restart actions are swapped for
 * recorders before each test, so failure paths can be followed without ending the test process.
 * Messages meant for the user are read back from Respostas().
 */
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uReiniciar.h"
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "platform/PdfExport.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDir>
#include <QFile>

class TestConfigSys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void primeiroInicioCriaDozeChaves();
    void valoresDoPrimeiroInicio();
    void arquivoSemDocxDaPadroesESalvarEscreve();
    void salvarEscreveTodasAsChavesNaOrdem();
    void pastasLidasComSeparador_data();
    void pastasLidasComSeparador();
    void valorDeTipoErradoLeOPadrao_data();
    void valorDeTipoErradoLeOPadrao();
    void salvarMantemChavesDesconhecidas();
    void carregarSemBancoNaoMexeNoCabecalho();
    void tabelaVaziaDaValoresVazios();
    void tabelaIdaEVolta();
    void tabelaUsaPrimeiraLinha();
    void falhaNaTabelaEAvisadaEArquivoGravado();
    void falhaAoGravarArquivoEAvisada();
    void pastaDeConfiguracaoNaoCriadaEncerraUmaVez();

private:
    // Base expected for the backup, PDF and DOCX folders. It ends in a slash, so folder names are
    // appended directly.
    static QString d1(const PastaTeste &p) { return p.caminho() + QStringLiteral("/home/Documents/Corvane/Tavolite/"); }
    // Base expected for config.ini, doc_geral and template.
    static QString d2(const PastaTeste &p) { return p.caminho() + QStringLiteral("/data/Corvane/Tavolite/"); }
    // Replaces the whole file, so a test knows exactly which keys exist before it loads. QVERIFY
    // needs a void function and returns only from this helper; the calling test would go on after
    // a failed open.
    static void escrever(const QString &arq, const QByteArray &conteudo)
    {
        QFile f(arq);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    // Counts with SQL of its own, so the result does not depend on TConfigSys. COUNT(*) gives one
    // row even for an empty table, so one next() is enough. The database must be open, which
    // PastaTeste(false) does not provide.
    static int linhasConfiguracao()
    {
        Statement st(Database::named("BD"), QStringLiteral("SELECT COUNT(*) FROM tb_Configuracao"));
        st.next();
        return st.value(0).toInt();
    }
    // Exit codes in the order they were asked for; empty means nobody tried to end the program.
    QList<int> m_encerrou;
    QList<bool> m_reinicios; // elevated or not, per restart
};

// Qt Test calls this before each test function and each data row, so the recorded lists start
// empty every time.
void TestConfigSys::init()
{
    m_encerrou.clear();
    m_reinicios.clear();
    // The recorder returns, unlike a real exit, so the load that asked to end carries on and its
    // false result can be checked.
    DefinirAcaoEncerrarConfig([this](int codigo) { m_encerrou << codigo; });
    DefinirAcaoReiniciar([this](bool elevado) { m_reinicios << elevado; });
}

// The actions set in init capture this object and live outside it, so they are replaced after each
// test, also after a failed one.
void TestConfigSys::cleanup()
{
    DefinirAcaoEncerrarConfig({});
    DefinirAcaoReiniciar([](bool) {});
    // The last test turns this flag on. Left on, a later folder failure would count as one in an
    // already restarted process.
    DefinirReiniciadoComoAdministrador(false);
}

// The twelve keys are the four of Pasta plus the eight of Config. No Docx section is made at this
// point; it first appears on a save.
void TestConfigSys::primeiroInicioCriaDozeChaves()
{
    PastaTeste pasta(false);
    QCOMPARE(TConfigSys::ArquivoConfig(), d2(pasta) + "config.ini");
    // The checked removal proves a file was there before, so the later exists() can only be
    // satisfied by the load itself.
    QVERIFY(QFile::remove(TConfigSys::ArquivoConfig()));
    // The folder goes too, so the load has to create the path as well as the file.
    QDir(d2(pasta)).removeRecursively();

    TConfigSys cfg;
    QVERIFY(cfg.CarregarConfig(false));
    QVERIFY(QFile::exists(d2(pasta) + "config.ini"));

    IniFile ini;
    QVERIFY(ini.load(TConfigSys::ArquivoConfig()));
    // Sections and keys are compared as ordered lists, so moving a key in the first-start code
    // breaks this test even if the values stay right.
    QCOMPARE(ini.sections(), (QStringList {"Pasta", "Config"}));
    QCOMPARE(ini.keys("Pasta"), (QStringList {"DirDocGeral", "DirBackup", "DirOrcPDF", "DirOrcDocx"}));
    QCOMPARE(ini.keys("Config"),
             (QStringList {"PerguntarBackup", "AtualizarIniciar", "NotificarIniciar", "OtimizarPDF",
                           "AtualizarQtdeConectadoRede", "ComprimirPDF", "QualidadePDF", "TemplateOrc"}));
    // The file holds folders without the final separator, while the members carry it: "doc_geral"
    // here becomes "doc_geral/" in DirDocGeral below, and DiretorioBD adds "bd/" to that.
    QCOMPARE(ini.value("Pasta", "DirDocGeral"), d2(pasta) + "doc_geral");
    QCOMPARE(ini.value("Pasta", "DirBackup"), d1(pasta) + "backup_tavolite");
    QCOMPARE(ini.value("Pasta", "DirOrcPDF"), d1(pasta) + "orcamento_pdf");
    QCOMPARE(ini.value("Pasta", "DirOrcDocx"), d1(pasta) + "orcamento_docx");
    for (const char *k :
         {"PerguntarBackup", "AtualizarIniciar", "NotificarIniciar", "AtualizarQtdeConectadoRede", "ComprimirPDF"})
        QCOMPARE(ini.value("Config", k), QStringLiteral("1"));
    QCOMPARE(ini.value("Config", "OtimizarPDF"), QStringLiteral("0"));
    QCOMPARE(ini.value("Config", "QualidadePDF"), QStringLiteral("95"));
    QCOMPARE(ini.value("Config", "TemplateOrc"), QStringLiteral("orcamento_padrao.tvx"));

    // The data folders are not created here; the database is expected in "bd".
    QCOMPARE(cfg.DirDocGeral, d2(pasta) + "doc_geral/");
    QCOMPARE(cfg.DiretorioBD, d2(pasta) + "doc_geral/bd/");
    QVERIFY(!QDir(cfg.DirDocGeral).exists());
    // A missing file is a normal first start, so it must not raise a message.
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestConfigSys::valoresDoPrimeiroInicio()
{
    PastaTeste pasta(false);
    TConfigSys cfg;
    // These two values are already set by construction, before any load.
    QCOMPARE(cfg.LogoEsquerda, 0);
    QCOMPARE(cfg.DiretorioExtratoMovFinanceira, d1(pasta) + "extrato_movimentacao_financeira");
    QVERIFY(cfg.CarregarConfig(false));

    // Six folders are derived from DirDocGeral and move with it; DiretorioTemplate hangs from the
    // data folder itself and does not.
    const QString geral = d2(pasta) + "doc_geral/";
    QCOMPARE(cfg.DiretorioBackup, d1(pasta) + "backup_tavolite/");
    QCOMPARE(cfg.DiretorioOrcPDF, d1(pasta) + "orcamento_pdf/");
    QCOMPARE(cfg.DiretorioOrcDOCX, d1(pasta) + "orcamento_docx/");
    QCOMPARE(cfg.DiretorioDocDigitalizado, geral + "doc_digitalizado/");
    QCOMPARE(cfg.DiretorioComprovante, geral + "doc_comprovante/");
    QCOMPARE(cfg.DiretorioProjeto, geral + "doc_projeto/");
    QCOMPARE(cfg.DiretorioImgProdutos, geral + "doc_img_produto/");
    QCOMPARE(cfg.DiretorioImgLogotipo, geral + "logotipoimg/");
    QCOMPARE(cfg.DiretorioImgFoto, geral + "doc_img_foto/");
    QCOMPARE(cfg.DiretorioTemplate, d2(pasta) + "template/");
    // This folder keeps the value it had before the load and, unlike the others checked here, has
    // no final separator. Code that joins a file name to it must add one.
    QCOMPARE(cfg.DiretorioExtratoMovFinanceira, d1(pasta) + "extrato_movimentacao_financeira");
    QVERIFY(cfg.PerguntarBackup);
    QVERIFY(cfg.AtualizarIniciar);
    QVERIFY(cfg.NotificarIniciar);
    QVERIFY(cfg.ComprimirPDF);
    QVERIFY(!cfg.OtimizarPDF);
    QCOMPARE(cfg.QualidadePDF, 95);
    // CartaApresentacaoRTF has no key in a first-start file, so it reads as empty.
    QCOMPARE(cfg.CartaApresentacaoRTF, QString());
    QCOMPARE(cfg.TemplateOrcamento, QStringLiteral("orcamento_padrao.tvx"));
    QVERIFY(cfg.AtualizarQtdeConectadoRede);
    QVERIFY(!cfg.ConverterPDFDocx);
    QCOMPARE(cfg.TemplateDocx, QStringLiteral("default.docx"));
}

// A file with few keys must load with defaults for the rest, and the next save must complete it.
void TestConfigSys::arquivoSemDocxDaPadroesESalvarEscreve()
{
    PastaTeste pasta(false);
    escrever(TConfigSys::ArquivoConfig(), "[Pasta]\nDirDocGeral=/srv/tavolite/doc_geral\n[Config]\nQualidadePDF=70\n");
    TConfigSys cfg;
    // Both members get values that differ from the defaults, so the checks after the load prove
    // that missing keys reset them instead of leaving them alone.
    cfg.ConverterPDFDocx = true;
    cfg.TemplateDocx = "outro.docx";
    QVERIFY(cfg.CarregarConfig(false));
    QVERIFY(!cfg.ConverterPDFDocx);
    QCOMPARE(cfg.TemplateDocx, QStringLiteral("default.docx"));
    QCOMPARE(cfg.QualidadePDF, 70);
    // The shared PDF export takes the options.
    QCOMPARE(dtmPrincipal().FrxExportarPDF.quality, 70);
    // Neither key is in the file: compressed comes from the default 1 of ComprimirPDF and
    // printOptimized from the default 0 of OtimizarPDF.
    QVERIFY(dtmPrincipal().FrxExportarPDF.compressed);
    QVERIFY(!dtmPrincipal().FrxExportarPDF.printOptimized);

    QVERIFY(cfg.SalvarConfig(false));
    IniFile ini;
    QVERIFY(ini.load(TConfigSys::ArquivoConfig()));
    // The save writes the complete section although the loaded file had no trace of it.
    QCOMPARE(ini.keys("Docx"), (QStringList {"ConverterPDF", "TemplateDocx"}));
    QCOMPARE(ini.value("Docx", "ConverterPDF"), QStringLiteral("0"));
    QCOMPARE(ini.value("Docx", "TemplateDocx"), QStringLiteral("default.docx"));
}

// Compares the whole text of a saved file, so key order, blank lines between sections and the 0/1
// form of booleans are all fixed here. It has fifteen keys: the twelve of a first start plus
// CartaApresentacaoRTF and the two of Docx. ComprimirPDF comes before AtualizarQtdeConectadoRede,
// the reverse of a first start.
void TestConfigSys::salvarEscreveTodasAsChavesNaOrdem()
{
    PastaTeste pasta(false);
    // A save keeps the keys and the order of an existing file, so the old one must go for the
    // result to show the order of the save alone.
    QVERIFY(QFile::remove(TConfigSys::ArquivoConfig()));
    TConfigSys cfg;
    cfg.DirDocGeral = "/srv/dados/";
    cfg.DiretorioBackup = "/srv/bk/";
    cfg.DiretorioOrcPDF = "/srv/pdf/";
    cfg.DiretorioOrcDOCX = "/srv/docx/";
    cfg.PerguntarBackup = false;
    cfg.AtualizarIniciar = true;
    cfg.NotificarIniciar = false;
    cfg.OtimizarPDF = true;
    cfg.ComprimirPDF = false;
    cfg.AtualizarQtdeConectadoRede = false;
    cfg.QualidadePDF = 60;
    // The value holds a semicolon, an equals sign and an accent. It must neither be cut as a
    // comment nor split a second time, and it must be stored as UTF-8.
    cfg.CartaApresentacaoRTF = "/srv/carta; versão=2.rtf";
    cfg.TemplateOrcamento = "meu.tvx";
    cfg.ConverterPDFDocx = true;
    cfg.TemplateDocx = "proposta.docx";
    QVERIFY(cfg.SalvarConfig(false));

    QFile f(TConfigSys::ArquivoConfig());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QStringLiteral("[Pasta]\nDirDocGeral=/srv/dados/\nDirBackup=/srv/bk/\nDirOrcPDF=/srv/pdf/\n"
                            "DirOrcDocx=/srv/docx/\n\n[Config]\nPerguntarBackup=0\nAtualizarIniciar=1\n"
                            "NotificarIniciar=0\nOtimizarPDF=1\nComprimirPDF=0\nAtualizarQtdeConectadoRede=0\n"
                            "QualidadePDF=60\nCartaApresentacaoRTF=/srv/carta; versão=2.rtf\nTemplateOrc=meu.tvx\n\n"
                            "[Docx]\nConverterPDF=1\nTemplateDocx=proposta.docx\n"));

    // Reading into a new object shows that the text is not just well formed but gives back the
    // same values.
    TConfigSys relido;
    QVERIFY(relido.CarregarConfig(false));
    QCOMPARE(relido.DirDocGeral, cfg.DirDocGeral);
    QCOMPARE(relido.CartaApresentacaoRTF, cfg.CartaApresentacaoRTF);
    QCOMPARE(relido.QualidadePDF, 60);
    QVERIFY(relido.OtimizarPDF);
    QVERIFY(!relido.ComprimirPDF);
    QVERIFY(relido.ConverterPDFDocx);
    QCOMPARE(relido.TemplateDocx, QStringLiteral("proposta.docx"));
}

void TestConfigSys::pastasLidasComSeparador_data()
{
    QTest::addColumn<QString>("gravado");
    // The marker is needed because these rows are built before the test creates its PastaTeste, so
    // the real path is not known yet.
    QTest::addColumn<QString>("lido"); // "<D2>" stands for the common data folder
    QTest::newRow("sem separador, como o diálogo dá") << "/srv/rede/doc_geral"
                                                      << "/srv/rede/doc_geral/";
    QTest::newRow("com separador") << "/srv/rede/doc_geral/"
                                   << "/srv/rede/doc_geral/";
    QTest::newRow("com acentos") << "/srv/Área Técnica/doc_geral"
                                 << "/srv/Área Técnica/doc_geral/";
    // Adding a separator to an empty folder would give "/", the root of the disk. An empty value
    // must fall back to the default folder instead.
    QTest::newRow("vazio não vira a raiz") << ""
                                           << "<D2>doc_geral/";
}

// Each row is saved as given and read by a second object, which must have exactly one final
// separator: both "/srv/rede/doc_geral" and "/srv/rede/doc_geral/" end up as the latter.
void TestConfigSys::pastasLidasComSeparador()
{
    QFETCH(QString, gravado);
    QFETCH(QString, lido);
    PastaTeste pasta(false);
    lido.replace("<D2>", d2(pasta));
    TConfigSys cfg;
    // Loading first fills the other members, so only DirDocGeral differs from a normal
    // configuration when it is saved.
    QVERIFY(cfg.CarregarConfig(false));
    cfg.DirDocGeral = gravado;
    QVERIFY(cfg.SalvarConfig(false));

    TConfigSys relido;
    QVERIFY(relido.CarregarConfig(false));
    QCOMPARE(relido.DirDocGeral, lido);
    // The derived folders must be built from the corrected value; built from the raw one, the
    // first row would give "doc_geralbd/".
    QCOMPARE(relido.DiretorioBD, lido + "bd/");
    QCOMPARE(relido.DiretorioImgFoto, lido + "doc_img_foto/");
}

void TestConfigSys::valorDeTipoErradoLeOPadrao_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("qualidade");
    QTest::addColumn<bool>("perguntar");
    QTest::addColumn<bool>("otimizar");
    // Words are not understood as booleans. "não" still gives true and "sim" still gives false,
    // because each falls back to its key's default, 1 and 0.
    QTest::newRow("palavras") << QByteArray("QualidadePDF=alta\nPerguntarBackup=não\nOtimizarPDF=sim\n") << 95 << true
                              << false;
    // A whole number is accepted even if it is not 0 or 1: OtimizarPDF=2 reads as true.
    QTest::newRow("inteiros quaisquer") << QByteArray("QualidadePDF=40\nPerguntarBackup=0\nOtimizarPDF=2\n") << 40
                                        << false << true;
    // A key that is present but empty counts as missing, not as 0 or false.
    QTest::newRow("vazios") << QByteArray("QualidadePDF=\nPerguntarBackup=\nOtimizarPDF=\n") << 95 << true << false;
}

void TestConfigSys::valorDeTipoErradoLeOPadrao()
{
    QFETCH(QByteArray, config);
    QFETCH(int, qualidade);
    QFETCH(bool, perguntar);
    QFETCH(bool, otimizar);
    PastaTeste pasta(false);
    // The rows carry only the key lines; the section header is added here, and without it the keys
    // would belong to no section.
    escrever(TConfigSys::ArquivoConfig(), "[Config]\n" + config);
    TConfigSys cfg;
    QVERIFY(cfg.CarregarConfig(false));
    QCOMPARE(cfg.QualidadePDF, qualidade);
    QCOMPARE(cfg.PerguntarBackup, perguntar);
    QCOMPARE(cfg.OtimizarPDF, otimizar);
}

// Lines the program does not know, including comments, belong to whoever edited the file and must
// survive a save.
void TestConfigSys::salvarMantemChavesDesconhecidas()
{
    PastaTeste pasta(false);
    escrever(TConfigSys::ArquivoConfig(),
             "; ajustado pelo suporte\n[Pasta]\nDirDocGeral=/srv/a\nDirExtra=/srv/extra\n"
             "\n[Suporte]\nChamado=1234\n");
    TConfigSys cfg;
    QVERIFY(cfg.CarregarConfig(false));
    cfg.DirDocGeral = "/srv/b";
    QVERIFY(cfg.SalvarConfig(false));
    IniFile ini;
    QVERIFY(ini.load(TConfigSys::ArquivoConfig()));
    // DirDocGeral is changed in place, so DirExtra still follows it directly. The keys of Pasta
    // that were missing can only come after DirExtra.
    QVERIFY(ini.toString().startsWith("; ajustado pelo suporte\n[Pasta]\nDirDocGeral=/srv/b\nDirExtra=/srv/extra\n"));
    QCOMPARE(ini.value("Suporte", "Chamado"), QStringLiteral("1234"));
    // Existing sections keep their place, and the ones the save had to add go to the end.
    QCOMPARE(ini.sections(), (QStringList {"Pasta", "Suporte", "Config", "Docx"}));
}

// The five header fields come from the table, not from the file. With false, a load must leave
// them as they are.
void TestConfigSys::carregarSemBancoNaoMexeNoCabecalho()
{
    PastaTeste pasta(false);
    TConfigSys cfg;
    cfg.NomeMontadora = "Quadros Paulista";
    cfg.Cabecalho = "Cabeçalho";
    cfg.LogoEsquerda = 1;
    cfg.ImgLogo = "logo.png";
    cfg.ImgArqBackground = "fundo.jpg";
    // No database is open: reading the table would fail.
    QVERIFY(cfg.CarregarConfig(false));
    QCOMPARE(cfg.NomeMontadora, QStringLiteral("Quadros Paulista"));
    QCOMPARE(cfg.Cabecalho, QStringLiteral("Cabeçalho"));
    QCOMPARE(cfg.LogoEsquerda, 1);
    QCOMPARE(cfg.ImgLogo, QStringLiteral("logo.png"));
    QCOMPARE(cfg.ImgArqBackground, QStringLiteral("fundo.jpg"));
    // Saving with false must also succeed with no database open.
    QVERIFY(cfg.SalvarConfig(false));
}

// An empty table is a valid state that clears the five fields; keeping the old texts would show
// data that is not stored. The final count shows that loading does not insert a row.
void TestConfigSys::tabelaVaziaDaValoresVazios()
{
    PastaTeste pasta;
    QCOMPARE(linhasConfiguracao(), 0);
    TConfigSys cfg;
    cfg.NomeMontadora = "antigo";
    cfg.Cabecalho = "antigo";
    cfg.LogoEsquerda = 1;
    cfg.ImgLogo = "antigo.png";
    cfg.ImgArqBackground = "antigo.jpg";
    QVERIFY(cfg.CarregarConfig(true));
    QCOMPARE(cfg.NomeMontadora, QString());
    QCOMPARE(cfg.Cabecalho, QString());
    QCOMPARE(cfg.LogoEsquerda, 0);
    QCOMPARE(cfg.ImgLogo, QString());
    QCOMPARE(cfg.ImgArqBackground, QString());
    QCOMPARE(linhasConfiguracao(), 0);
}

// Covers both ways a save reaches the table: the first one inserts the row and the second one
// updates it.
void TestConfigSys::tabelaIdaEVolta()
{
    PastaTeste pasta;
    TConfigSys cfg;
    QVERIFY(cfg.CarregarConfig(true));
    cfg.NomeMontadora = "Montagens Elétricas São José Ltda";
    // The line break, quotes, dash and semicolon would damage a statement built by joining text,
    // or come back changed.
    cfg.Cabecalho = "Rua das Flores, 10\n'Centro' — São José; SC";
    cfg.LogoEsquerda = 1;
    cfg.ImgLogo = "LibImg_logo.png";
    cfg.ImgArqBackground = "fundo.jpg";
    QVERIFY(cfg.SalvarConfig(true));
    QCOMPARE(linhasConfiguracao(), 1);

    TConfigSys outra;
    QVERIFY(outra.CarregarConfig(true));
    QCOMPARE(outra.NomeMontadora, cfg.NomeMontadora);
    QCOMPARE(outra.Cabecalho, cfg.Cabecalho);
    QCOMPARE(outra.LogoEsquerda, 1);
    QCOMPARE(outra.ImgLogo, cfg.ImgLogo);
    QCOMPARE(outra.ImgArqBackground, cfg.ImgArqBackground);

    // With a row in place, saving updates it instead of adding another.
    outra.NomeMontadora = "Nova Razão";
    outra.LogoEsquerda = 0;
    outra.ImgLogo.clear();
    QVERIFY(outra.SalvarConfig(true));
    QCOMPARE(linhasConfiguracao(), 1);
    // cfg still holds the old values, so this load must replace them, including an image name that
    // was cleared in the table. The background was not edited and has to survive the update.
    QVERIFY(cfg.CarregarConfig(true));
    QCOMPARE(cfg.NomeMontadora, QStringLiteral("Nova Razão"));
    QCOMPARE(cfg.LogoEsquerda, 0);
    QCOMPARE(cfg.ImgLogo, QString());
    QCOMPARE(cfg.ImgArqBackground, QStringLiteral("fundo.jpg"));
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestConfigSys::tabelaUsaPrimeiraLinha()
{
    PastaTeste pasta;
    Database &db = Database::named("BD");
    // ID decides which row counts as the first, as in the query at the end of this test.
    db.exec("INSERT INTO tb_Configuracao (montadora, logoEsquerda) VALUES ('Primeira', 1);"
            "INSERT INTO tb_Configuracao (montadora, logoEsquerda) VALUES ('Segunda', 0);");
    TConfigSys cfg;
    QVERIFY(cfg.CarregarConfig(true));
    QCOMPARE(cfg.NomeMontadora, QStringLiteral("Primeira"));
    QCOMPARE(cfg.LogoEsquerda, 1);
    cfg.NomeMontadora = "Alterada";
    QVERIFY(cfg.SalvarConfig(true));
    Statement st(db, "SELECT montadora FROM tb_Configuracao ORDER BY ID");
    QStringList nomes;
    while (st.next())
        nomes << st.value(0).toString();
    // The save must touch only the row that was loaded. An update without a condition would give
    // "Alterada" twice.
    QCOMPARE(nomes, (QStringList {"Alterada", "Segunda"}));
}

// The two halves of a save are independent: when the table fails, the result is false and one
// message appears, yet the file is still written.
void TestConfigSys::falhaNaTabelaEAvisadaEArquivoGravado()
{
    PastaTeste pasta;
    // Dropping the table leaves the connection open, so it is the statement that fails and not the
    // access to the database.
    Database::named("BD").exec("DROP TABLE tb_Configuracao");
    TConfigSys cfg;
    // The load skips the table, which no longer exists, so the only message counted below comes
    // from the save.
    QVERIFY(cfg.CarregarConfig(false));
    cfg.TemplateOrcamento = "escolhido.tvx";
    QVERIFY(!cfg.SalvarConfig(true));
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Configuração"));
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    TConfigSys relido;
    QVERIFY(relido.CarregarConfig(false));
    QCOMPARE(relido.TemplateOrcamento, QStringLiteral("escolhido.tvx"));
}

void TestConfigSys::falhaAoGravarArquivoEAvisada()
{
    PastaTeste pasta(false);
    // A folder cannot be created while a file has the same name, so the file goes first.
    QVERIFY(QFile::remove(TConfigSys::ArquivoConfig()));
    // A folder in the file's place: nothing can be written there.
    QVERIFY(QDir().mkpath(TConfigSys::ArquivoConfig()));
    TConfigSys cfg;
    QVERIFY(!cfg.SalvarConfig(false));
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Configuração"));
    // The message has to name the path, so that the user knows which file could not be written.
    QVERIFY(Respostas().chamadas.first().mensagem.contains(TConfigSys::ArquivoConfig()));
    // A failed save leaves the program running; only a configuration folder that cannot be made
    // ends it.
    QVERIFY(m_encerrou.isEmpty());
}

void TestConfigSys::pastaDeConfiguracaoNaoCriadaEncerraUmaVez()
{
    PastaTeste pasta(false);
    // A plain file where a parent folder should be: the folder can never be made, whoever runs it.
    const QString bloqueio = pasta.caminho() + "/bloqueio";
    escrever(bloqueio, "não é uma pasta");
    // The data folder now lies below a plain file, so creating it fails while the rest of the test
    // folder stays usable.
    qputenv("XDG_DATA_HOME", (bloqueio + "/data").toUtf8());
    Respostas().Limpar();

    // First the program restarts itself with more rights, silently.
    TConfigSys cfg;
    QVERIFY(!cfg.CarregarConfig(false));
    // The value true means a restart with elevated rights.
    QCOMPARE(m_reinicios, QList<bool> {true});
    QVERIFY(m_encerrou.isEmpty());
    QVERIFY(Respostas().chamadas.isEmpty());

    // The restarted process fails too: it tells why and ends with an error, no new restart.
    DefinirReiniciadoComoAdministrador(true);
    TConfigSys reiniciado;
    QVERIFY(!reiniciado.CarregarConfig(false));
    // This is still the single entry of the first attempt. A second one would mean the program
    // could restart itself forever.
    QCOMPARE(m_reinicios, QList<bool> {true});
    QCOMPARE(m_encerrou, QList<int> {1});
    QCOMPARE(Respostas().chamadas.size(), 1);
    const MsgRegistrada msg = Respostas().chamadas.first();
    QCOMPARE(msg.titulo, QStringLiteral("Configuração"));
    QCOMPARE(msg.tipo, msgErro);
    QVERIFY(msg.mensagem.contains(bloqueio + "/data/Corvane/Tavolite/"));
    QVERIFY(msg.mensagem.contains("encerrado"));
    // The load stopped before it filled any folder, so no default path is left behind that looks
    // usable.
    QVERIFY(reiniciado.DirDocGeral.isEmpty());
}

// The class with Q_OBJECT is declared in this .cpp, so its moc file must be included here or
// linking fails for lack of the meta-object.
TAVOLITE_TEST_MAIN(TestConfigSys)
#include "tst_configsys.moc"
