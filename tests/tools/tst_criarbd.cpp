#include "core/uConexaoBD.h"
#include "platform/Database.h"
#include "platform/VersionInfo.h"
#include "tests/support/TesteApoio.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// The creation tool as ./run uses it: the default data folder on first use, and never a new
// database where an existing folder lost its own.
class TestCriarBD : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pastaPadraoNoPrimeiroUso();
    void arquivoInformado();
    void semPastaDeConfiguracaoFalha();

private:
    static int Rodar(const QString &home, const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", home + "/data");
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationDirPath() + "/../tools/tavolite-criarbd", args);
        if (!p.waitForFinished(30000))
            return -1;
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

    // The folder exists and its database went missing: the program asks, the tool stays out.
    QVERIFY(QFile::remove(banco));
    QCOMPARE(Rodar(home.path(), {"--pasta-padrao"}), 0);
    QVERIFY(!QFile::exists(banco));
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

TAVOLITE_TEST_MAIN(TestCriarBD)
#include "tst_criarbd.moc"
