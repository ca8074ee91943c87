/*
 * Runs the backup window from click to archive inside a scratch scenario whose clock stands at
 * 10/12/2026 18:09:56, so file names and log lines can be compared literally. The scenario and the
 * login are set up again before every test. A test then clicks the button or sets BackupAutomatico
 * before showing the window. Afterwards it checks the archive, the messages gathered by
 * Respostas(), the HTML log, the recorded backup time and the connection named BD, which must be
 * open again whether the run succeeded or not.
 */
#include "core/forms/frmBackup.h"
#include "core/uBackupSistema.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uLoginAcesso.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "platform/HtmlPanel.h"
#include "platform/ZipReader.h"
#include "tests/support/BackupTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDir>
#include <QProgressBar>
#include <QPushButton>

class TestFrmBackup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // This instant becomes the archive name 10-12-2026_18-09-56.bkvx, day first, and the
        // "10/12/2026 18:09:56" in the log; changing it means changing those literals too.
        m_cenario = std::make_unique<CenarioBackupTeste>(QDateTime(QDate(2026, 12, 10), QTime(18, 9, 56)));
        QDir().mkpath(ConfigSys().DiretorioBackup); // the main window makes it at start
        LogarUsuarioTeste();
        UsuarioLogado().Limpar();
    }
    // Destroyed here and not by the next init: make_unique would build the new scenario before the
    // assignment released the old one, and the two would overlap.
    void cleanup() { m_cenario.reset(); }

    void controlesETextos();
    void backupPeloBotao();
    void outraEstacaoConectadaRecusa();
    void pastaDeBackupInexistente();
    void falhaNaoEhSucessoNemRegistrada();
    void automaticoAoAbrir();
    void naoFechaDuranteOBackup();
    void ajuda();

private:
    // The page is HTML, so text that may hold special characters has to be escaped before it is
    // searched for here.
    QString Log(const TFormBackup &f) const { return f.HTMLPanelLog->page(); }
    std::unique_ptr<CenarioBackupTeste> m_cenario;
};

void TestFrmBackup::controlesETextos()
{
    TFormBackup f;
    f.show();
    QCOMPARE(f.objectName(), QStringLiteral("FormBackup"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Backup"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Realiza o backup dos arquivos importantes do sistema"));
    QCOMPARE(f.HelpContext, 112);
    QCOMPARE(f.BtnIniciar->objectName(), QStringLiteral("BtnIniciar"));
    QCOMPARE(f.BtnIniciar->text(), QStringLiteral("Iniciar Backup"));
    QCOMPARE(f.PbBackup->objectName(), QStringLiteral("PbBackup"));
    QCOMPARE(f.PbBackup->maximum(), 100);
    QCOMPARE(f.HTMLPanelLog->objectName(), QStringLiteral("HTMLPanelLog"));
    QCOMPARE(f.BtnAjuda->objectName(), QStringLiteral("BtnAjuda"));
    // Zero leaves the start to the button; automaticoAoAbrir sets 1 before show to have the run
    // begin by itself.
    QCOMPARE(f.BackupAutomatico, 0);
}

// The backup runs inside click(), so its results can be checked as soon as that returns. The
// window's own closing comes later, through the event loop.
void TestFrmBackup::backupPeloBotao()
{
    PreencherPastaDadosTeste();
    TFormBackup f;
    f.show();
    const QDateTime antes = Agora();
    f.BtnIniciar->click();
    // On failure this prints the messages and the log, which tell at which step the backup
    // stopped.
    QVERIFY2(f.Concluido, qPrintable(Respostas().Textos().join(QLatin1Char('|')) + Log(f)));
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O backup foi realizado com sucesso.")});
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Backup"));
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgAtencao);
    // The folder setting carries its own trailing slash, so the name is appended directly.
    const QString esperado = ConfigSys().DiretorioBackup + QStringLiteral("10-12-2026_18-09-56.bkvx");
    QCOMPARE(QDir::cleanPath(f.ArquivoBackup), QDir::cleanPath(esperado));
    ZipReader r;
    // Opening with SenhaBackup() and running the archive's test shows that it can be read back,
    // which the file's mere presence would not.
    QVERIFY(r.open(esperado, SenhaBackup()));
    QVERIFY(r.test());
    // The log, step by step.
    const QString log = Log(f);
    // Lines are looked for one at a time, so their order isn't checked. They are decoded from
    // UTF-8 for the accents and escaped as the log is.
    for (const char *linha :
         {"Desconectando banco de dados", "Iniciando Backup - 10/12/2026 18:09:56",
          "Adicionando o arquivo config.ini", "Adicionando o arquivo bd/bd_tavolite.ABS",
          "Adicionando o arquivo doc_digitalizado/Certidão de São João.pdf", "Backup realizado com sucesso",
          "Arquivo: 10-12-2026_18-09-56.bkvx", "Conectar banco de dados", "Conectando ao banco de dados",
          "Conectando com sucesso ... OK"})
        QVERIFY2(log.contains(QString::fromUtf8(linha).toHtmlEscaped()), linha);
    QVERIFY(log.contains(QString(QStringLiteral("Diretório: ") + ConfigSys().DiretorioBackup).toHtmlEscaped()));
    // Recorded, reconnected, button back, bar at zero; the window closes itself.
    DefinirAgora(antes.addSecs(30));
    // The clock was moved on 30 seconds because LerUltimoBK gives the current time when no backup
    // is recorded. A recorded one still reads 18:09:56; a missing one would read 18:10:26.
    QCOMPARE(UsuarioLogado().LerUltimoBK(), antes);
    QVERIFY(Database::named(QStringLiteral("BD")).isOpen());
    QVERIFY(f.BtnIniciar->isEnabled());
    QCOMPARE(f.PbBackup->value(), 0);
    // Needs the event loop to turn, hence the retrying check.
    QTRY_VERIFY(!f.isVisible());
    QCOMPARE(f.result(), int(QDialog::Accepted));
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmBackup.png"));
}

// A second connection to the same database file plays the other workstation. It stays open until
// the test returns, so the form finds it when the button is clicked.
void TestFrmBackup::outraEstacaoConectadaRecusa()
{
    Database outra;
    QVERIFY(outra.open(m_cenario->pasta.arquivoBanco()));
    TFormBackup f;
    f.show();
    f.BtnIniciar->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Backup"));
    // The count is 1: the program's own BD connection, open as well, is not included.
    QCOMPARE(Respostas().chamadas.at(0).mensagem,
             QStringLiteral("Não é possível realizar o backup, pois no momento existem 1 usuário(s) conectado(s) na "
                            "rede. \r\nPara prosseguir com o backup, desconecte o(s) usuário(s) ativo(s)."));
    QVERIFY(!f.Concluido);
    QVERIFY(QDir(ConfigSys().DiretorioBackup).entryList(QDir::Files).isEmpty());
    QVERIFY(Database::named(QStringLiteral("BD")).isOpen());
}

// Started by the button, a missing folder is refused and not created, unlike in automaticoAoAbrir.
// The refusal must come before the database is disconnected.
void TestFrmBackup::pastaDeBackupInexistente()
{
    ConfigSys().DiretorioBackup = m_cenario->pasta.caminho() + QStringLiteral("/nao_existe/");
    TFormBackup f;
    f.show();
    f.BtnIniciar->click();
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Backup|O diretório de backup não existe. Por favor, corrija em Configurações na aba "
                            "Sistema."));
    QVERIFY(!QFileInfo::exists(ConfigSys().DiretorioBackup));
    QVERIFY(Log(f).isEmpty() || !Log(f).contains(QStringLiteral("Desconectando")));
}

// A failed group: no archive, no success line nor message, no backup time; the connection is
// opened again and the window stays with its log.
void TestFrmBackup::falhaNaoEhSucessoNemRegistrada()
{
    PreencherPastaDadosTeste();
    // The database's copy has nowhere to go: the temporary folder is taken by a file.
    const QString temp = QDir::cleanPath(DiretorioSistema(dsTemp));
    QDir(temp).removeRecursively();
    QDir().mkpath(QFileInfo(temp).path());
    // The temporary QFile closes at the end of the statement and leaves an empty file under the
    // folder's name, so no directory can be made there.
    QFile(temp).open(QIODevice::WriteOnly);
    TFormBackup f;
    f.show();
    f.BtnIniciar->click();
    QVERIFY(!f.Concluido);
    const QString log = Log(f);
    QVERIFY(!log.contains(QStringLiteral("Backup realizado com sucesso")));
    QVERIFY(log.contains(QStringLiteral("Erro ao adicionar arquivos do banco de dados")));
    QVERIFY(log.contains(QStringLiteral("Conectando com sucesso ... OK")));
    QVERIFY(!Respostas().Textos().contains(QStringLiteral("O backup foi realizado com sucesso.")));
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.last().tipo, msgErro);
    // Hidden files are listed too, so a partial archive left under a hidden name would also fail
    // the test.
    QVERIFY(QDir(ConfigSys().DiretorioBackup).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // No backup time recorded: the exit question still comes.
    DefinirAgora(Agora().addSecs(10));
    // With nothing recorded the answer is the moved clock, 18:10:06; a time wrongly saved by the
    // failed run would read 18:09:56.
    QCOMPARE(UsuarioLogado().LerUltimoBK(), Agora());
    QVERIFY(Database::named(QStringLiteral("BD")).isOpen());
    QVERIFY(f.isVisible());
    QVERIFY(f.BtnIniciar->isEnabled());
}

void TestFrmBackup::automaticoAoAbrir()
{
    ConfigSys().DiretorioBackup = m_cenario->pasta.caminho() + QStringLiteral("/backup_novo/");
    TFormBackup f;
    // Has to be set before show, since showing the window is what starts the run.
    f.BackupAutomatico = 1;
    f.show();
    // Started by itself once shown, the folder made on the way; then the window closes.
    QTRY_VERIFY(f.Concluido);
    QVERIFY(QFileInfo::exists(ConfigSys().DiretorioBackup + QStringLiteral("10-12-2026_18-09-56.bkvx")));
    QTRY_VERIFY(!f.isVisible());
}

void TestFrmBackup::naoFechaDuranteOBackup()
{
    PreencherPastaDadosTeste();
    TFormBackup f;
    f.show();
    bool tentou = false;
    // The zero timer can fire before click() returns only if the backup processes events while it
    // works. The three ways of closing are therefore tried in the middle of the run.
    QTimer::singleShot(0, &f, [&] {
        tentou = true;
        QVERIFY(f.Executando());
        QVERIFY(!f.BtnIniciar->isEnabled());
        f.reject();
        f.close();
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
    });
    f.BtnIniciar->click();
    // Without this check, a timer that never fired during the backup would let the test pass with
    // nothing tried.
    QVERIFY(tentou);
    QVERIFY(f.Concluido);
}

void TestFrmBackup::ajuda()
{
    GravarAjudas();
    TFormBackup f;
    f.show();
    f.BtnAjuda->click();
    QTest::keyClick(&f, Qt::Key_F1);
    // One request comes from the button and one from F1, both carrying the form's HelpContext.
    QCOMPARE(AjudasPedidas(), QList<int>({112, 112}));
    PararAjudas();
}

TAVOLITE_TEST_MAIN(TestFrmBackup)
#include "tst_frmbackup.moc"
