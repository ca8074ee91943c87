#include "core/uConexaoBD.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"
#include "platform/VersionInfo.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

// The creation tool as ./run uses it: the default data folder on first use, and never a new
// database where an existing folder lost its own.
class TestCriarBD : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pastaPadraoNoPrimeiroUso();
    void pastaSoComOQueAFerramentaFazEhCompletada_data();
    void pastaSoComOQueAFerramentaFazEhCompletada();
    void arquivoInformado();
    void semPastaDeConfiguracaoFalha();
    void criacaoInterrompidaEhRefeita_data();
    void criacaoInterrompidaEhRefeita();
    void arquivoComDadosNuncaEhRefeito_data();
    void arquivoComDadosNuncaEhRefeito();
    void opcoes_data();
    void opcoes();

private:
    // The exit code; saida gets what the tool printed.
    static int Rodar(const QString &home, const QStringList &args, QString *saida = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/data");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home);
        p.start(QCoreApplication::applicationDirPath() + "/../tools/tavolite-criarbd", args);
        if (!p.waitForFinished(30000))
            return -1;
        if (saida)
            *saida = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

void TestCriarBD::pastaPadraoNoPrimeiroUso()
{
    QTemporaryDir home;
    const QString geral = home.path() + "/data/Corvane/Tavolite/doc_geral/";
    const QString banco = geral + "bd/bd_tavolite.ABS";
    QCOMPARE(Rodar(home.path(), {"--pasta-padrao"}), 0);
    QVERIFY(QFile::exists(home.path() + "/data/Corvane/Tavolite/config.ini"));
    for (const char *sub :
         {"bd", "doc_digitalizado", "doc_comprovante", "doc_projeto", "doc_img_produto", "logotipoimg", "doc_img_foto"})
        QVERIFY2(QDir(geral + sub).exists(), sub);
    {
        Database db;
        QVERIFY(db.open(banco));
        Statement st(db, "SELECT MAX(VersionID) FROM tb_BDVersion");
        QVERIFY(st.next());
        QCOMPARE(st.value(0).toString(), VersionInfoValue("CodeVersionBD"));
    }

    // Run again over a usable database: it says so and changes nothing.
    QString saida;
    QCOMPARE(Rodar(home.path(), {"--pasta-padrao"}, &saida), 0);
    QVERIFY2(saida.contains("Banco de dados encontrado"), qPrintable(saida));

    // The folder holds the user's files and its database went missing (perhaps on a share that is
    // offline): the tool says so, makes nothing and fails; the program asks for the folder.
    QVERIFY(EscreverArquivoNaoTavolite(geral + "doc_digitalizado/contrato.pdf", "texto"));
    QVERIFY(QFile::remove(banco));
    QCOMPARE(Rodar(home.path(), {"--pasta-padrao"}, &saida), 1);
    QVERIFY2(saida.contains("já tem arquivos"), qPrintable(saida));
    QVERIFY(!QFile::exists(banco));
}

void TestCriarBD::pastaSoComOQueAFerramentaFazEhCompletada_data()
{
    QTest::addColumn<QStringList>("subpastas");
    QTest::newRow("só a pasta") << QStringList {};
    QTest::newRow("algumas subpastas") << QStringList {"bd", "doc_projeto"};
    QTest::newRow("todas as subpastas") << QStringList {
        "bd", "doc_digitalizado", "doc_comprovante", "doc_projeto", "doc_img_produto", "logotipoimg", "doc_img_foto"};
}

// Killed after making the data folder and config.ini but before the database: the next run
// completes it instead of leaving a program without a database.
void TestCriarBD::pastaSoComOQueAFerramentaFazEhCompletada()
{
    QFETCH(QStringList, subpastas);
    QTemporaryDir home;
    const QString geral = home.path() + "/data/Corvane/Tavolite/doc_geral/";
    QVERIFY(QDir().mkpath(geral));
    for (const QString &sub : subpastas)
        QVERIFY(QDir().mkpath(geral + sub));
    QVERIFY(EscreverArquivoNaoTavolite(home.path() + "/data/Corvane/Tavolite/config.ini", "vazio"));
    QString saida;
    QCOMPARE(Rodar(home.path(), {"--pasta-padrao"}, &saida), 0);
    QVERIFY2(saida.contains("Banco de dados criado"), qPrintable(saida));
    Database db;
    QVERIFY(db.open(geral + "bd/bd_tavolite.ABS"));
    QVERIFY(QDir(geral + "doc_img_foto").exists());
}

void TestCriarBD::arquivoInformado()
{
    QTemporaryDir home;
    const QString arq = home.path() + "/outra/pasta/novo.ABS";
    QCOMPARE(Rodar(home.path(), {arq}), 0);
    Database db;
    QVERIFY(db.open(arq));
    db.close();
    QCOMPARE(Rodar(home.path(), {arq}), 1); // an existing file is never overwritten
    QCOMPARE(Rodar(home.path(), {}), 2);
}

void TestCriarBD::semPastaDeConfiguracaoFalha()
{
    QTemporaryDir home;
    QFile bloqueio(home.path() + "/data");
    QVERIFY(bloqueio.open(QIODevice::WriteOnly)); // a file where the folder should be
    bloqueio.close();
    QCOMPARE(Rodar(home.path(), {"--pasta-padrao"}), 1);
}

void TestCriarBD::criacaoInterrompidaEhRefeita_data()
{
    QTest::addColumn<QString>("sobra");
    QTest::newRow("arquivo vazio") << "vazio";
    QTest::newRow("marcado sem tabelas") << "marcado";
    QTest::newRow("sem marca nem tabelas") << "sqlite";
    QTest::newRow("so o temporario") << "temporario";
}

// What a creation cut off in an older version (or a killed one) leaves behind never blocks the
// next start: the tool recognises it and makes the database again, whole.
void TestCriarBD::criacaoInterrompidaEhRefeita()
{
    QFETCH(QString, sobra);
    QTemporaryDir home;
    const QString banco = home.path() + "/data/Corvane/Tavolite/doc_geral/bd/bd_tavolite.ABS";
    QVERIFY(QDir().mkpath(QFileInfo(banco).path()));
    if (sobra == "vazio")
        QVERIFY(EscreverArquivoNaoTavolite(banco, "vazio"));
    else if (sobra == "marcado")
        QVERIFY(Database::createEmpty(banco));
    else if (sobra == "sqlite")
        QVERIFY(Database::createWithScript(banco, "PRAGMA application_id = 0"));
    else
        QVERIFY(EscreverArquivoNaoTavolite(ArquivoEmCriacao(banco), "texto"));
    QVERIFY(CriacaoInterrompida(banco));

    // The program refuses it with its reason instead of failing at the first query.
    if (sobra == "marcado") {
        ConexaoBD().ArquivoDados = banco;
        QVERIFY(!ConexaoBD().ConectarBD());
        QVERIFY2(ConexaoBD().UltimoErro().contains("incompleto"), qPrintable(ConexaoBD().UltimoErro()));
    }

    QString saida;
    QVERIFY2(Rodar(home.path(), {"--pasta-padrao"}, &saida) == 0, qPrintable(saida));
    QVERIFY(!CriacaoInterrompida(banco));
    QVERIFY(!QFileInfo::exists(ArquivoEmCriacao(banco)));
    Database db;
    QVERIFY(db.open(banco));
    Statement st(db, "SELECT MAX(VersionID) FROM tb_BDVersion");
    QVERIFY(st.next());
    QCOMPARE(st.value(0).toString(), VersionInfoValue("CodeVersionBD"));
}

void TestCriarBD::arquivoComDadosNuncaEhRefeito_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("estrangeiro") << "estrangeiro";
    QTest::newRow("texto") << "texto";
    QTest::newRow("tavolite") << "tavolite";
}

void TestCriarBD::arquivoComDadosNuncaEhRefeito()
{
    QFETCH(QString, tipo);
    QTemporaryDir home;
    const QString arq = home.path() + "/bd.ABS";
    if (tipo == "tavolite")
        QVERIFY(CriarBancoDados(arq));
    else
        QVERIFY(EscreverArquivoNaoTavolite(arq, tipo));
    QFile f(arq);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    QVERIFY(!CriacaoInterrompida(arq));
    QCOMPARE(Rodar(home.path(), {arq}), 1);
    QString erro;
    QVERIFY(!CriarBancoDados(arq, &erro));
    QVERIFY(erro.contains("já existe"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), antes);
    QVERIFY(!QFileInfo::exists(ArquivoEmCriacao(arq)));
}

void TestCriarBD::opcoes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("diz");
    QTest::addColumn<QStringList>("criados"); // what the run leaves in its folder
    const QString uso = QStringLiteral("uso: tavolite-criarbd <arquivo> | --pasta-padrao | --help");
    QTest::newRow("--help") << QStringList {"--help"} << 0 << uso << QStringList {};
    QTest::newRow("-h") << QStringList {"-h"} << 0 << uso << QStringList {};
    QTest::newRow("opção desconhecida") << QStringList {"--ajuda"} << 2 << "Opção desconhecida: --ajuda"
                                        << QStringList {};
    QTest::newRow("opção curta desconhecida") << QStringList {"-x"} << 2 << "Opção desconhecida: -x" << QStringList {};
    QTest::newRow("caminho que começa com -") << QStringList {"-novo.ABS"} << 2 << "./-novo.ABS" << QStringList {};
    QTest::newRow("--help e mais") << QStringList {"--help", "novo.ABS"} << 2 << uso << QStringList {};
    QTest::newRow("caminho vazio") << QStringList {""} << 2 << uso << QStringList {};
    QTest::newRow("sem argumentos") << QStringList {} << 2 << uso << QStringList {};
    QTest::newRow("./-novo.ABS") << QStringList {"./-novo.ABS"} << 0 << "Banco de dados criado"
                                 << QStringList {"-novo.ABS"};
}

// No option is ever taken for a file name: the usage on --help, a refusal for anything else.
void TestCriarBD::opcoes()
{
    QFETCH(QStringList, args);
    QFETCH(int, codigo);
    QFETCH(QString, diz);
    QFETCH(QStringList, criados);
    QTemporaryDir home;
    QString saida;
    QCOMPARE(Rodar(home.path(), args, &saida), codigo);
    QVERIFY2(saida.contains(diz), qPrintable(saida));
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), criados);
}

TAVOLITE_TEST_MAIN(TestCriarBD)
#include "tst_criarbd.moc"
