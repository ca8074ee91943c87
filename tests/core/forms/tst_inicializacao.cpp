#include "budgets/finance/uFormulariosFinanceiro.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/forms/frmLoginAcesso.h"
#include "core/forms/frmSelecaoInicial.h"
#include "core/forms/frmSplash.h"
#include "core/forms/frmTavoliteApp.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/forms/uImagemPrincipal.h"
#include "core/forms/uInicializacao.h"
#include "core/forms/uPainelStatus.h"
#include "core/uAdminMaster.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uLoginAcesso.h"
#include "core/uReiniciar.h"
#include "core/uRestauracaoBackup.h"
#include "platform/Database.h"
#include "platform/DeferredPlugins.h"
#include "platform/VersionInfo.h"
#include "registries/uFormulariosCadastros.h"
#include "tests/support/BackupTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LogTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"
#include "tests/support/ServidorHttpTeste.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cerrno>

namespace {

// The update service's answer of this very version: nothing newer.
QByteArray RespostaSemNovidade()
{
    return QStringLiteral("{\"software\":{\"date\":\"2026-12-12\",\"url_update\":"
                          "\"https://api.corvane.com.br/tavolite_setup.exe\",\"code\":%1,\"version\":\"%2\"}}")
        .arg(VersionInfoValue(QStringLiteral("CodeVersion")), VersionInfoValue(QStringLiteral("ProductVersion")))
        .toUtf8();
}

void EntrarComoCarla(QDialog &f)
{
    auto *login = qobject_cast<TFormLoginAcesso *>(&f);
    login->CombUsuario->setCurrentIndex(login->CombUsuario->findText(QStringLiteral("CARLA")));
    login->EdtSenha->setText(QStringLiteral("c123"));
    login->BtnOK->click();
}

} // namespace

class TestInicializacao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        DefinirAcaoReiniciar([](bool) {});
    }
    void arquivoAusenteCancelado();
    void arquivoAusenteComEscolha();
    void arquivoDanificadoDaErroDeConexao();
    void abreJanelaPrincipal();
    void restauracaoInterrompidaResolvidaAntesDoBanco_data();
    void restauracaoInterrompidaResolvidaAntesDoBanco();
    void novaInstalacaoAteOTrabalho();
    void todosOsComandosHabilitados();
    void loginAntesDasImagens();
    void versaoInstaladaBD();
    void splashMostraVersao();
};

void TestInicializacao::arquivoAusenteCancelado()
{
    PastaTeste pasta(false);
    DialogosTeste().Responder(QString());
    bool reiniciou = false;
    DefinirAcaoReiniciar([&](bool) { reiniciou = true; });
    const QByteArray antes = [] {
        QFile f(TConfigSys::ArquivoConfig());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QCOMPARE(ExecutarPrograma(), 0);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Banco de Dados"));
    QCOMPARE(
        Respostas().chamadas.at(0).mensagem,
        QStringLiteral("O arquivo de banco de dados não foi encontrado. Selecione o novamente a pasta doc_geral."));
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgErro);
    QCOMPARE(DialogosTeste().chamadas.size(), 1);
    QCOMPARE(DialogosTeste().chamadas.at(0).titulo, QStringLiteral("Selecione a pasta doc_geral"));
    QVERIFY(!reiniciou);
    QFile f(TConfigSys::ArquivoConfig());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), antes);
}

void TestInicializacao::arquivoAusenteComEscolha()
{
    PastaTeste pasta(false);
    const QString outra = pasta.caminho() + QStringLiteral("/outra_pasta");
    DialogosTeste().Responder(outra);
    bool reiniciou = false;
    DefinirAcaoReiniciar([&](bool) { reiniciou = true; });
    QCOMPARE(ExecutarPrograma(), 0);
    QVERIFY(reiniciou);
    // The restarted program reads the new folder back, with its trailing separator.
    ConfigSys() = TConfigSys();
    ConfigSys().CarregarConfig(false);
    QCOMPARE(ConfigSys().DirDocGeral, outra + QLatin1Char('/'));
}

void TestInicializacao::arquivoDanificadoDaErroDeConexao()
{
    PastaTeste pasta(false);
    QDir().mkpath(ConfigSys().DiretorioBD);
    QFile f(pasta.arquivoBanco());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("isto não é um banco");
    f.close();
    LogTeste log(pasta.caminho() + QStringLiteral("/log/tavolite.log"));
    QCOMPARE(ExecutarPrograma(), 1);
    QCOMPARE(Respostas().chamadas.size(), 1);
    // The user and the log are told why: here the file is no database of ours.
    QCOMPARE(Respostas().chamadas.at(0).mensagem,
             QStringLiteral("Ocorreu um erro na conexão com o banco.\n\nMotivo: %1").arg(ConexaoBD().UltimoErro()));
    QVERIFY(!ConexaoBD().UltimoErro().isEmpty());
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Banco de Dados"));
    QVERIFY2(log.Texto().contains(ConexaoBD().UltimoErro()), qPrintable(log.Texto()));
}

void TestInicializacao::abreJanelaPrincipal()
{
    PastaTeste pasta;
    ConexaoBD().DesconectarBD();
    // A new database: the first-run choice comes up before the window, which shows, maximised,
    // once the choice is on the screen. Closing the choice without registering anybody ends the
    // run by itself without questions.
    bool antes = true, maximizada = false;
    QString titulo;
    Modais().Responder([&](QDialog &f) {
        antes = TavoliteApp()->isVisible();
        f.show();
        QTRY_VERIFY(TavoliteApp()->isVisible());
        maximizada = TavoliteApp()->windowState().testFlag(Qt::WindowMaximized);
        titulo = TavoliteApp()->windowTitle();
        f.reject();
    });
    QCOMPARE(ExecutarPrograma(), 0);
    QVERIFY(!antes);
    QVERIFY(maximizada);
    QCOMPARE(titulo, QStringLiteral("Tavolite"));
    QCOMPARE(Modais().abertos, QStringList {"TFormSelecaoInicial"});
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestInicializacao::restauracaoInterrompidaResolvidaAntesDoBanco_data()
{
    QTest::addColumn<QString>("passo");
    QTest::addColumn<QString>("mensagem");
    // Cut off between the renames of the data folder: for a moment it is not there at all.
    QTest::newRow("sem a pasta de dados") << "colocar:dados"
                                          << "A restauração do backup de 10/12/2026 18:09:56 foi interrompida antes "
                                             "da troca dos dados e foi desfeita: os dados anteriores continuam em "
                                             "uso, como estavam.";
    QTest::newRow("dados já trocados") << "guardar:dados"
                                       << "A restauração do backup de 10/12/2026 18:09:56 foi interrompida depois "
                                          "da troca dos dados e foi concluída agora: os dados restaurados estão em "
                                          "uso.";
}

// The start finishes or undoes a restore cut off in the last run before it looks for the
// database, and says which.
void TestInicializacao::restauracaoInterrompidaResolvidaAntesDoBanco()
{
    QFETCH(QString, passo);
    QFETCH(QString, mensagem);
    PastaTeste pasta;
    CenarioBackupTeste cenario(QDateTime(QDate(2026, 12, 10), QTime(18, 9, 56)));
    const QString arquivo = CriarBackupTeste();
    ConexaoBD().DesconectarBD();
    const auto semFalha = qScopeGuard([] { DefinirFalhaRestauracao({}); });
    DefinirFalhaRestauracao([&](const QString &p) {
        if (p == QLatin1String("troca_atomica"))
            return EINVAL;
        return p == passo ? PassoInterrompido : 0;
    });
    TRestauracaoBackup r;
    r.Arquivo = arquivo;
    r.DataHorario = QStringLiteral("10/12/2026 18:09:56");
    r.PastaDestino = ConfigSys().DirDocGeral;
    r.PastaOrcPDFLocal = ConfigSys().DiretorioOrcPDF;
    r.NomeArquivoBD = QString::fromLatin1(NomeArquivoBD);
    r.Momento = QDateTime(QDate(2026, 12, 10), QTime(18, 9, 56));
    QVERIFY(!r.Executar());
    QVERIFY(r.Interrompida);
    DefinirFalhaRestauracao({});

    // The first-run choice (the database has no AdminMaster) closed once the window is up.
    Modais().Responder([](QDialog &f) {
        f.show();
        QTRY_VERIFY(TavoliteApp()->isVisible());
        f.reject();
    });
    QCOMPARE(ExecutarPrograma(), 0);
    QVERIFY(!Respostas().chamadas.isEmpty());
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Restaurar Backup"));
    QVERIFY2(Respostas().chamadas.at(0).mensagem.startsWith(mensagem), qPrintable(Respostas().chamadas.at(0).mensagem));
    // The database was found where it belongs: the first-run choice, no other message.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Modais().abertos, QStringList {"TFormSelecaoInicial"});
    QVERIFY(!QFile::exists(ArquivoDiarioRestauracao()));
}

void TestInicializacao::novaInstalacaoAteOTrabalho()
{
    PastaTeste pasta;
    ConexaoBD().DesconectarBD();
    // The registration dialog lives with the registries; here it records what it would.
    DefinirCadastroAdminMaster([](QWidget *) {
        CriarLoginTeste(QStringLiteral("CARLA"), QStringLiteral("c123"), QString(), TLoginAcesso::PermissaoTotal(),
                        true);
        return true;
    });
    // A new installation checks for updates at login: the service has nothing newer.
    ServidorHttpTeste servico;
    servico.UsarComoServico();
    const auto semServico = qScopeGuard([] { qunsetenv("TAVOLITE_API_URL"); });
    servico.corpo = RespostaSemNovidade();
    Modais().Responder([](QDialog &f) { qobject_cast<TFormSelecaoInicial *>(&f)->BtnNovoCadastro->click(); });
    Modais().Responder(EntrarComoCarla);
    // Once logged in, the user reads the status bar and leaves. The start-up check waits on the
    // service in a loop that takes no user input: nobody can close the window until it is over.
    QString usuario;
    std::function<void()> trabalhar = [&] {
        auto *w = TavoliteApp();
        if (!w || !w->LoginAtivo() || QThread::currentThread()->loopLevel() > 1) {
            QTimer::singleShot(0, qApp, trabalhar);
            return;
        }
        usuario = w->SbUsuario->Texto();
        // A new installation has no backup yet: leaving asks for one first.
        Respostas().Responder(msgRNao);
        Respostas().Responder(msgRSim);
        w->close();
    };
    QTimer::singleShot(0, qApp, trabalhar);
    QCOMPARE(ExecutarPrograma(), 0);
    DefinirCadastroAdminMaster({});
    QCOMPARE(Modais().abertos, QStringList({"TFormSelecaoInicial", "TFormLoginAcesso"}));
    QCOMPARE(usuario, QStringLiteral("CARLA"));
    QCOMPARE(servico.pedidos.size(), 1);
    QVERIFY(servico.pedidos.constFirst().caminho.startsWith("/v1/software/info/update/"));
    QCOMPARE(Respostas().Textos(),
             (QStringList {"Deseja realizar um backup agora?", "Tem certeza que deseja sair do sistema?"}));
}

// The program as main() puts it together: every command of the main window and every item of
// its popup menu has its form or routine, so none is greyed for the AdminMaster.
void TestInicializacao::todosOsComandosHabilitados()
{
    PastaTeste pasta;
    CriarLoginTeste(QStringLiteral("CARLA"), QStringLiteral("c123"), QString(), TLoginAcesso::PermissaoTotal(), true);
    ConexaoBD().DesconectarBD();
    RegistrarFormulariosCadastros();
    RegistrarFormulariosOrcamentos();
    RegistrarFormulariosFinanceiro();
    ServidorHttpTeste servico;
    servico.UsarComoServico();
    const auto semServico = qScopeGuard([] { qunsetenv("TAVOLITE_API_URL"); });
    servico.corpo = RespostaSemNovidade();
    Modais().Responder(EntrarComoCarla);
    QStringList botoes, cinzas;
    std::function<void()> olhar = [&] {
        auto *w = TavoliteApp();
        if (!w || !w->LoginAtivo() || QThread::currentThread()->loopLevel() > 1) {
            QTimer::singleShot(0, qApp, olhar);
            return;
        }
        for (const TComandoPrincipal &c : ComandosPrincipal()) {
            QToolButton *b = w->Botao(c.Nome);
            botoes << c.Nome;
            if (!b || !b->isEnabled())
                cinzas << c.Nome;
        }
        for (const QAction *a : w->PMTelaInicial->findChildren<QAction *>())
            if (!a->isSeparator() && !a->isEnabled())
                cinzas << (a->objectName().isEmpty() ? a->text() : a->objectName());
        for (const QMenu *m : w->PMTelaInicial->findChildren<QMenu *>())
            if (!m->menuAction()->isEnabled())
                cinzas << m->title();
        Respostas().Responder(msgRNao);
        Respostas().Responder(msgRSim);
        w->close();
    };
    QTimer::singleShot(0, qApp, olhar);
    QCOMPARE(ExecutarPrograma(), 0);
    QCOMPARE(Modais().abertos, QStringList {"TFormLoginAcesso"});
    QCOMPARE(botoes.size(), ComandosPrincipal().size());
    QVERIFY2(cinzas.isEmpty(), qPrintable(cinzas.join(QStringLiteral(", "))));
}

void TestInicializacao::loginAntesDasImagens()
{
    PastaTeste pasta;
    CriarLoginTeste(QStringLiteral("ana"), QStringLiteral("a123"), QString(), TLoginAcesso::PermissaoTotal(), true);
    ConexaoBD().DesconectarBD();
    // The login comes up before the main window, before any plugin folder is looked through and
    // before the pictures behind it are decoded; they follow once it is on the screen, the user
    // still typing.
    bool adiado = false, semFundo = false, fundoDepois = false, janelaDepois = false;
    Modais().Responder([&](QDialog &f) {
        QVERIFY(qobject_cast<TFormLoginAcesso *>(&f));
        adiado = pluginScanDeferred();
        semFundo = TavoliteApp()->ImgLogo->pixmap().isNull() && TavoliteApp()->ImgRodape->pixmap().isNull()
            && !TavoliteApp()->isVisible();
        f.show();
        QTRY_VERIFY(!TavoliteApp()->ImgLogo->pixmap().isNull());
        fundoDepois = !pluginScanDeferred() && !TavoliteApp()->ImgRodape->pixmap().isNull();
        janelaDepois = TavoliteApp()->isVisible();
        f.reject();
    });
    QCOMPARE(ExecutarPrograma(), 0);
    QCOMPARE(Modais().abertos, QStringList {"TFormLoginAcesso"});
    QVERIFY(adiado);
    QVERIFY(semFundo);
    QVERIFY(fundoDepois);
    QVERIFY(janelaDepois);
    QVERIFY(!pluginScanDeferred());
}

void TestInicializacao::versaoInstaladaBD()
{
    PastaTeste pasta;
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), VersionInfoValue("CodeVersionBD").toInt());
    Database::named("BD").exec("DELETE FROM tb_BDVersion");
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), 0);
    Database::named("BD").exec("DROP TABLE tb_BDVersion");
    QCOMPARE(TConexaoBD::VersaoInstaladaBD(), 0);
}

void TestInicializacao::splashMostraVersao()
{
    TFormSplash splash;
    splash.show();
    QCOMPARE(splash.LblVersion->text(), VersionInfoValue("ProductVersion"));
    QCOMPARE(splash.LblNomeSoftware->text(), QStringLiteral("Tavolite"));
    QVERIFY(splash.grab().save(PastaSaidaTestes() + QStringLiteral("/splash.png")));
}

TAVOLITE_TEST_MAIN(TestInicializacao)
#include "tst_inicializacao.moc"
