/*
 * Drives the main window from its start through login, commands and closing, with the dialogs it
 * opens replaced or scripted. Falso registers a FormFalso under a form's real name; the modal
 * runner set in init recognises it and runs its exec, which records the opening in Abertos and
 * returns a chosen result, while other dialogs go to Modais. Message boxes take their answers from
 * Respostas in the order queued. A test makes its PastaTeste, writes people and logins and
 * registers its forms before it builds and shows the window, because showing it sets off the
 * login.
 */
#include "core/dtmPrincipal.h"
#include "core/forms/frmTavoliteApp.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/forms/uFaixaComandos.h"
#include "core/forms/uFormulariosNucleo.h"
#include "core/forms/uPainelStatus.h"
#include "core/uAbrirArquivo.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVSQL.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uReiniciar.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "platform/PdfExport.h"
#include "platform/VersionInfo.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LogTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"
#include "tests/support/ServidorHttpTeste.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <optional>

namespace {

// Forms opened by the window in this test, with the fields the opener set.
struct FormAberto
{
    QString nome;
    // The parameters as they stood when the form opened; what its action writes afterwards is not
    // in here.
    QVariantMap campos;
};
// One list shared by the FormFalso objects and the tests. It is emptied by init, and many tests
// empty it again after the login so that the login form does not count among a command's openings.
QList<FormAberto> &Abertos()
{
    static QList<FormAberto> lista;
    return lista;
}
// Keeps the order of opening and any repeats, so one comparison checks which forms opened, how
// often and in what order.
QStringList NomesAbertos()
{
    QStringList nomes;
    for (const FormAberto &f : Abertos())
        nomes << f.nome;
    return nomes;
}

using TAcaoFalsa = std::function<int(QDialog &)>;

// Stands in for a form of another layer under its real name: records the opening with the
// fields the opener passed and answers at once, as the user would have.
class FormFalso : public QDialog
{
public:
    FormFalso(QWidget *pai, const QString &nome, TAcaoFalsa acao)
        : QDialog(pai)
        , FNome(nome)
        , FAcao(std::move(acao))
    {
        setObjectName(nome);
    }
    // Returns without an event loop, so the code that opened the form carries on at once with the
    // result, as after a real dialog.
    int exec() override
    {
        // A copy is taken before the action runs. The wizard's 42, for example, is inserted by the
        // action and so does not show in this record.
        Abertos() << FormAberto {FNome, campos};
        // With no action given the form accepts, which suits tests that care only whether it was
        // opened.
        const int r = FAcao ? FAcao(*this) : int(QDialog::Accepted);
        // Keeps result() in step with the value returned, for callers that read the one or the
        // other.
        setResult(r);
        return r;
    }
    QVariantMap campos; // the typed parameters as they came in and go back

private:
    QString FNome;
    TAcaoFalsa FAcao;
};

// Registers the stand-in as the real form is registered: with the parameters the main window
// passes to it, if any.
void Falso(const QString &nome, TAcaoFalsa acao = {})
{
    // Captures by value because the registry keeps the factory after Falso has returned. An action
    // that itself captures test variables by reference needs them to live as long as the window
    // can open the form.
    const std::function<FormFalso *(QWidget *)> fabrica
        = [nome, acao](QWidget *pai) { return new FormFalso(pai, nome, acao); };
    // A form that takes parameters has to be registered with the parameter type the window passes,
    // so each of these has its own branch. A new form with typed parameters needs one too;
    // otherwise it falls to the plain registration at the end.
    if (nome == QLatin1String("TFormBackup"))
        RegistrarFormulario<FormFalso, TParamBackup>(nome, fabrica, [](FormFalso &f, const TParamBackup &p) {
            // Copies the parameter into campos before exec, which is how it reaches the record in
            // Abertos.
            f.campos.insert("BackupAutomatico", p.BackupAutomatico);
        });
    else if (nome == QLatin1String("TFormCadEmpresa"))
        RegistrarFormulario<FormFalso, TParamCadEmpresa>(nome, fabrica, [](FormFalso &f, const TParamCadEmpresa &p) {
            f.campos.insert("TipoPessoaSelecionada", p.TipoPessoaSelecionada);
        });
    else if (nome == QLatin1String("TFormWizardOrc"))
        RegistrarFormulario<FormFalso, TParamWizardOrc>(nome, fabrica, {}, [](const FormFalso &f, TParamWizardOrc &p) {
            // The one branch that carries a value back: nothing is copied in, and after the form
            // has run the number its action left in campos goes to the caller's parameter, or 0 if
            // it left none.
            p.OrcGerado = f.campos.value("OrcGerado").toInt();
        });
    else if (nome == QLatin1String("TFormConfiguracoes"))
        RegistrarFormulario<FormFalso, TParamConfiguracoes>(
            nome, fabrica, [](FormFalso &f, const TParamConfiguracoes &p) { f.campos.insert("Pagina", p.Pagina); });
    else if (nome == QLatin1String("TFormNovoOrcamento"))
        RegistrarFormulario<FormFalso, TParamNovoOrcamento>(nome, fabrica,
                                                            [](FormFalso &f, const TParamNovoOrcamento &p) {
                                                                // Both values are kept so that a test can tell which
                                                                // budget was opened and whether it was flagged as
                                                                // changed.
                                                                f.campos.insert("OrcamentoID", p.OrcamentoID);
                                                                f.campos.insert("RegistroAlterado", p.RegistroAlterado);
                                                            });
    else
        RegistrarFormulario(nome, [fabrica](QWidget *pai) -> QDialog * { return fabrica(pai); });
}

// Builds the rights string of a login: starts with each right off, switches on those listed, and
// lets TLoginAcesso encode the result in its own format.
QString Permissoes(const QList<TPermissaoAcesso> &direitos)
{
    // The rights serve as indexes below, so the list must be QtdePermissoesAcesso long before the
    // first is set.
    TAcesso a(QtdePermissoesAcesso, false);
    for (TPermissaoAcesso d : direitos)
        a[d] = true;
    return TLoginAcesso::GerarPermissao(a);
}

// The login dialog as a user who types the right password of that login.
TAcaoFalsa EntrarComo(int loginID, const QString &senha)
{
    // SenhaCorreta does more than compare: on success the session holds that login, and the window
    // reads it once the form has accepted. The ID is captured when EntrarComo is called, so tests
    // that create the login later must call it inside a lambda of their own.
    return [loginID, senha](QDialog &) {
        return UsuarioLogado().SenhaCorreta(loginID, senha) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
}

// A database with the AdminMaster Ana and an employee Bruno, each with a login.
struct Equipe
{
    // Person and login IDs are kept apart: the person is what the AdminMaster role refers to, the
    // login is what EntrarComo needs.
    int ana = 0, bruno = 0;
    int loginAna = 0, loginBruno = 0;
    // Ana gets every right in each test; only Bruno's rights and password vary, so tests of
    // refused commands log in as Bruno.
    explicit Equipe(const QString &direitosBruno = QString(), const QString &senhaBruno = QStringLiteral("b123"))
    {
        ana = GravarPessoaTeste(QStringLiteral("Ana Maria Souza"), QStringLiteral("F"));
        // The role is what makes Ana AdminMaster; full rights on her login would not by themselves
        // give her the role.
        GravarAdminMasterTeste(ana);
        loginAna = GravarLoginTeste(ana, QStringLiteral("ANA"), QStringLiteral("a123"), TLoginAcesso::PermissaoTotal());
        bruno = GravarPessoaTeste(QStringLiteral("Bruno Carvalho"), QStringLiteral("M"));
        loginBruno = GravarLoginTeste(bruno, QStringLiteral("BRUNO"), senhaBruno, direitosBruno);
    }
};

// Shows the window and lets its one-shot start of work run.
void Iniciar(TTavoliteApp &w)
{
    // Showing the window only schedules the login, so the wait below must run the event loop. It
    // ends on either outcome, login or shutdown, and the caller then checks which one it got. On a
    // timeout the macro records the failure and returns from this helper alone.
    w.show();
    QTRY_VERIFY(w.LoginAtivo() || w.Encerrado());
}

} // namespace

class TestTavoliteApp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // There is no cleanup, so whatever a test leaves in the shared registries, lists and hooks is
    // put back here before the next one.
    void init()
    {
        // Stand-ins answer themselves; any other form goes to the scripted runner.
        DefinirExecutorModal([](QDialog &f) {
            // The cast tells the two kinds of dialog apart: a FormFalso answers for itself, while
            // a real dialog, such as the calculator, is handed to the function a test queued in
            // Modais.
            if (auto *falso = dynamic_cast<FormFalso *>(&f))
                return falso->exec();
            return Modais().Executar(f);
        });
        Modais().Limpar();
        Abertos().clear();
        // A command is enabled only if its form is registered, so names left from an earlier test
        // would change which buttons work.
        for (const QString &nome : FormulariosRegistrados())
            RemoverFormulario(nome);
        // An invalid time takes away the fixed clock that a closing test may have set.
        DefinirAgora(QDateTime());
        // Ends the recording of help requests that GravarAjudas starts in the keyboard test.
        PararAjudas();
        // The window calls this action when its run ends. Doing nothing keeps the test program
        // alive, and it also replaces an action that refers to variables of a finished test.
        DefinirAcaoEncerrar([] {});
    }
    void paginasEComandos();
    void inicioEmBancoNovo();
    void inicioInterrompido_data();
    void inicioInterrompido();
    void avisoVersaoEstrutura();
    void senhaPadrao_data();
    void senhaPadrao();
    void atualizacaoAoEntrarSemCaixa_data();
    void atualizacaoAoEntrarSemCaixa();
    void comandoComDireito_data();
    void comandoComDireito();
    void comandoNaoRegistradoDesabilitado();
    void cabecalhoVazio_data();
    void cabecalhoVazio();
    void trocarUsuario();
    void transferenciaSomenteAdmin();
    void novoOrcamento();
    void menuDoFundoUsaOsBotoes();
    void contagemConectados();
    void fechamentoPerguntaBackup();
    void fechamentoSemDireitoOuSemFormulario_data();
    void fechamentoSemDireitoOuSemFormulario();
    void teclasEscEF1();
    void calculadora();
    void manualPDF();
    void abasComLarguraFixa();
    void nomeLongoNaBarraDeStatus();
    void telaAposLogin();
};

// Checks the window as built, before it is shown and so before any login: the pages, the command
// table against the buttons, and the first texts of the status bar.
void TestTavoliteApp::paginasEComandos()
{
    PastaTeste pasta;
    TTavoliteApp w;
    QCOMPARE(w.objectName(), QStringLiteral("TavoliteApp"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tavolite"));
    QStringList paginas;
    for (int i = 0; i < w.AdvBarraFerramenta->count(); ++i)
        paginas << w.AdvBarraFerramenta->tabText(i);
    QCOMPARE(
        paginas,
        QStringList({"Orçamento", "Cadastro", "Empresa", "Financeiro", "Usuário", "Utilitários", "Sistema", "Ajuda"}));
    QCOMPARE(w.AdvBarraFerramenta->currentIndex(), 0);
    // Every command has its button, captioned, with its image, on its page.
    for (const TComandoPrincipal &c : ComandosPrincipal()) {
        // Looks the button up by the command's name, so a row of the table with no button fails
        // here, with its name in the message.
        QToolButton *b = w.Botao(c.Nome);
        QVERIFY2(b, qPrintable(c.Nome));
        QCOMPARE(b->text(), c.Legenda);
        QVERIFY(!b->icon().isNull());
        // A button sits in a group and the group in a page, so the page is two parents up. With
        // one more level between them indexOf would give -1 and the caption would not match.
        QCOMPARE(w.AdvBarraFerramenta->tabText(w.AdvBarraFerramenta->indexOf(b->parentWidget()->parentWidget())),
                 c.Pagina);
    }
    // Pins the size of the table: the loop above would not notice a command that was dropped, nor
    // a page that lost one.
    QCOMPARE(ComandosPrincipal().size(), 28);
    QCOMPARE(w.SbUsuario->Texto(), QStringLiteral("Aguardando Login ..."));
    // The image follows the state of the session: 33 while waiting for a login, 34 for an
    // AdminMaster, 28 for Bruno and 29 for Ana once she has handed the role on.
    QCOMPARE(w.SbUsuario->Imagem(), 33);
    QCOMPARE(w.SbUsuarioConectado->Texto(), QStringLiteral("0"));
    QCOMPARE(w.SbNomePrograma->Texto(), QStringLiteral("Tavolite ") + VersionInfoValue("ProductVersion"));
    // The same program name and version must go into exported PDFs as into the status bar.
    QCOMPARE(dtmPrincipal().FrxExportarPDF.subject, QStringLiteral("Tavolite ") + VersionInfoValue("ProductVersion"));
    QCOMPARE(w.A3->text(), QStringLiteral("Ativar Qtde Usuários Conectados (Tempo Real)"));
    QVERIFY(w.A3->isCheckable());
}

void TestTavoliteApp::inicioEmBancoNovo()
{
    PastaTeste pasta;
    // Filled in by the first form and read by the second, which is why both lambdas capture it by
    // reference.
    int login = 0;
    // The first-run choice registers the AdminMaster (person, role, login with every right).
    Falso(QStringLiteral("TFormSelecaoInicial"), [&](QDialog &) {
        const int p = GravarPessoaTeste(QStringLiteral("Carla Dias"), QStringLiteral("F"));
        GravarAdminMasterTeste(p);
        login = GravarLoginTeste(p, QStringLiteral("CARLA"), QStringLiteral("c123"), TLoginAcesso::PermissaoTotal());
        return int(QDialog::Accepted);
    });
    // EntrarComo copies the ID it is given, so it is called when the form opens; called at
    // registration it would keep the 0 from before the login existed.
    Falso(QStringLiteral("TFormLoginAcesso"), [&](QDialog &d) { return EntrarComo(login, QStringLiteral("c123"))(d); });
    TTavoliteApp w;
    Iniciar(w);
    // Iniciar also returns when the window has ended its run, so success has to be checked apart.
    QVERIFY(!w.Encerrado());
    // The order counts: the first choice creates the login that the second form then uses.
    QCOMPARE(NomesAbertos(), QStringList({"TFormSelecaoInicial", "TFormLoginAcesso"}));
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(w.SbUsuario->Texto(), QStringLiteral("Carla Dias"));
    QCOMPARE(w.SbUsuario->Imagem(), 34);
    QCOMPARE(w.SbUsuarioConectado->Texto(), QStringLiteral("1"));
    // The pane shows the bare number, and its tip gives the same count in words.
    QCOMPARE(w.SbUsuarioConectado->toolTip(), QStringLiteral("1 usuário(s) conectado(s)"));
    QVERIFY(w.isVisible());
    // Default output folders are made under the documents folder and kept in the settings.
    QVERIFY(QFileInfo(ConfigSys().DiretorioBackup).isDir());
    QVERIFY(ConfigSys().DiretorioBackup.contains(QStringLiteral("backup_tavolite")));
    QVERIFY(QFileInfo(ConfigSys().DiretorioOrcPDF).isDir());
    // The login sequence runs once.
    w.ExecutarLogin();
    // Still the two forms of the start: the second call opened neither of them again.
    QCOMPARE(Abertos().size(), 2);
}

// interrompe names the form at which the start ends, which must also be the only one opened.
// Without a team the start stops at the first choice; with one it gets as far as the login, which
// is either cancelled or throws.
void TestTavoliteApp::inicioInterrompido_data()
{
    QTest::addColumn<bool>("comEquipe");
    QTest::addColumn<QString>("interrompe");
    QTest::addColumn<bool>("falha");
    QTest::addColumn<bool>("deixaPapel");
    QTest::newRow("primeira escolha sem cadastro") << false << "TFormSelecaoInicial" << false << false;
    // The person and the role were saved, the login was not, and the user gave up.
    QTest::newRow("cadastro desistido pela metade") << false << "TFormSelecaoInicial" << false << true;
    QTest::newRow("login cancelado") << true << "TFormLoginAcesso" << false << false;
    QTest::newRow("erro no login") << true << "TFormLoginAcesso" << true << false;
}

void TestTavoliteApp::inicioInterrompido()
{
    QFETCH(bool, comEquipe);
    QFETCH(QString, interrompe);
    QFETCH(bool, falha);
    QFETCH(bool, deixaPapel);
    PastaTeste pasta;
    // Optional because two of the rows need a database with no AdminMaster, which is what makes
    // the start ask for the first choice.
    std::optional<Equipe> equipe;
    if (comEquipe)
        equipe.emplace();
    // Registered so that a backup on the way out could happen and would be recorded; the list of
    // opened forms then shows that it did not.
    Falso(QStringLiteral("TFormBackup"));
    // Always cancels, but in one row only after saving the person and the role, so the start must
    // not take a half-finished registration for a complete one.
    Falso(QStringLiteral("TFormSelecaoInicial"), [deixaPapel](QDialog &) {
        if (deixaPapel)
            GravarAdminMasterTeste(GravarPessoaTeste(QStringLiteral("Carla Dias"), QStringLiteral("F")));
        return int(QDialog::Rejected);
    });
    Falso(QStringLiteral("TFormLoginAcesso"), [falha](QDialog &) -> int {
        // The exception leaves the form's exec and has to be caught by the window, which turns it
        // into a single error message and ends the run.
        if (falha)
            throw std::runtime_error("falha no login");
        return QDialog::Rejected;
    });
    bool encerrou = false;
    // Notes the end of the run in place of the empty action from init; the next init drops this
    // lambda along with its reference to a local.
    DefinirAcaoEncerrar([&] { encerrou = true; });
    TTavoliteApp w;
    Iniciar(w);
    ConfigSys().PerguntarBackup = true;
    QVERIFY(encerrou);
    QVERIFY(w.Encerrado());
    QVERIFY(!w.isVisible());
    // Compares the full list: no later form of the start may open, and no backup either.
    QCOMPARE(NomesAbertos(), QStringList {interrompe});
    // Nothing is asked on the way out; an error is told once.
    QCOMPARE(Respostas().chamadas.size(), falha ? 1 : 0);
    if (falha) {
        QCOMPARE(Respostas().chamadas.at(0).tipo, msgErro);
        QVERIFY(Respostas().chamadas.at(0).mensagem.contains(QStringLiteral("falha no login")));
    }
    // An interrupted start must leave nobody logged in and the database closed.
    QCOMPARE(UsuarioLogado().ID, 0);
    QVERIFY(!dtmPrincipal().AbsBaseDados.isOpen());
}

void TestTavoliteApp::avisoVersaoEstrutura()
{
    PastaTeste pasta;
    Equipe equipe;
    // With no version row left, the structure check cannot match the program, and its warning
    // comes up during the start.
    Database::named(QStringLiteral("BD")).exec(QStringLiteral("DELETE FROM tb_BDVersion"));
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginAna, QStringLiteral("a123")));
    TTavoliteApp w;
    Iniciar(w);
    // One warning and no more, although the start continues with the login after it.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Banco de Dados"));
    QCOMPARE(Respostas().chamadas.at(0).mensagem,
             QStringLiteral("Foi detectado que a versão de estrutura de banco de dados é incompatível com a versão "
                            "do sistema.\r\n\r\nPara corrigir esse problema, por favor realize uma atualização do "
                            "software do Tavolite."));
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgAtencao);
    // Work goes on: the login follows.
    QCOMPARE(NomesAbertos(), QStringList {"TFormLoginAcesso"});
    // The mismatch is only a warning; it must not end the run.
    QVERIFY(!w.Encerrado());
}

void TestTavoliteApp::senhaPadrao_data()
{
    QTest::addColumn<bool>("podeAlterar");
    QTest::newRow("com direito de alterar a senha") << true;
    QTest::newRow("sem direito") << false;
}

// A password given by somebody else is replaced at the login itself (the login dialog's own
// test): once in, nobody is asked again, nor refused for lack of the right to change it.
void TestTavoliteApp::senhaPadrao()
{
    QFETCH(bool, podeAlterar);
    PastaTeste pasta;
    // Both rows log in with the default password and differ only in whether Bruno may change it,
    // so the outcome has to be the same for both.
    Equipe equipe(podeAlterar ? Permissoes({paAgendaAcesso, paUsuarioAlterarSenha}) : Permissoes({paAgendaAcesso}),
                  QString::fromLatin1(SenhaPadraoLogin));
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginBruno, QString::fromLatin1(SenhaPadraoLogin)));
    // Registered so that the window could open it; its absence from the list below then means it
    // was not asked for, not that it was unavailable.
    Falso(QStringLiteral("TFormAlterarSenha"));
    TTavoliteApp w;
    Iniciar(w);
    QCOMPARE(w.SbUsuario->Texto(), QStringLiteral("Bruno Carvalho"));
    QCOMPARE(w.SbUsuario->Imagem(), 28);
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(NomesAbertos(), QStringList({"TFormLoginAcesso"}));
}

// The same failed check seen from three sides: linha is the exact text of the status bar, registro
// a part of the log, and doComando the start of the message shown when the user asks for the check
// by its button.
void TestTavoliteApp::atualizacaoAoEntrarSemCaixa_data()
{
    QTest::addColumn<bool>("comDireito");
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("registro");
    QTest::addColumn<QString>("doComando");
    QTest::newRow("sem internet") << true << "Atualizações não verificadas: sem conexão com o servidor"
                                  << "Consulta de atualização"
                                  << "Aconteceu um erro ao conectar ao servidor. Tente novamente!";
    QTest::newRow("sem direito") << false << "Atualizações não verificadas: sem acesso a esta funcionalidade"
                                 << "Verificação de atualizações ao iniciar: o usuário BRUNO não tem acesso"
                                 << "Você não tem acesso para esta funcionalidade. Consulte o AdminMaster para mais "
                                    "detalhes.";
}

// The check at login on a machine without internet, or for a user without the right, puts no box
// in front of the user: a line in the status bar and the log. The command still tells everything.
void TestTavoliteApp::atualizacaoAoEntrarSemCaixa()
{
    QFETCH(bool, comDireito);
    QFETCH(QString, linha);
    QFETCH(QString, registro);
    QFETCH(QString, doComando);
    PastaTeste pasta;
    LogTeste log(pasta.caminho() + QStringLiteral("/log/tavolite.log"));
    // Points the check at an address where no server answers, so it fails the same way on a
    // machine with or without internet. It must be set before the window starts, because the check
    // runs at the login.
    qputenv("TAVOLITE_API_URL", ServidorHttpTeste::EnderecoSemServidor().toUtf8());
    // The update command depends on a registered routine, not on a form; without this its button
    // would be disabled and the check at login would not run.
    RegistrarVerificacaoAtualizacao();
    // A failed assertion returns from the test at once, so the undoing is left to a guard. init
    // removes forms but not routines: left registered, they would enable AdvBtnAtualizar in the
    // test that expects it disabled.
    const auto limpar = qScopeGuard([] {
        qunsetenv("TAVOLITE_API_URL");
        RemoverRotina(QString::fromLatin1(RotinaVerificarAtualizacao));
        RemoverRotina(QString::fromLatin1(RotinaVerificarAtualizacaoInicio));
    });
    QList<TPermissaoAcesso> direitos {paAgendaAcesso};
    // Bruno can log in either way; only the right to the update check varies between the rows.
    if (comDireito)
        direitos << paSistemaAtualizacoes;
    Equipe equipe(Permissoes(direitos));
    ConfigSys().AtualizarIniciar = true;
    // Written to the settings file because the window reads its settings again at the start, which
    // would discard a value set in memory alone.
    ConfigSys().SalvarConfig(false);
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginBruno, QStringLiteral("b123")));
    TTavoliteApp w;
    Iniciar(w);
    QCOMPARE(w.SbUsuario->Texto(), QStringLiteral("Bruno Carvalho"));
    // The joined texts are there for the failure message, to show which box came up.
    QVERIFY2(Respostas().chamadas.isEmpty(), qPrintable(Respostas().Textos().join(QLatin1Char('\n'))));
    QVERIFY(w.SbAtualizacao->isVisibleTo(&w));
    // The status line is the only thing the user sees of the failed check, so its whole text is
    // compared.
    QCOMPARE(w.SbAtualizacao->Texto(), linha);
    QVERIFY2(log.Texto().contains(registro), qPrintable(log.Texto()));
    // Saves a picture for viewing; whether it could be written is not checked.
    w.grab().save(PastaSaidaTestes() + QStringLiteral("/TavoliteAppSemAtualizacao.png"));

    // Asked for by its command, the check tells why it did nothing.
    w.Botao(QStringLiteral("AdvBtnAtualizar"))->click();
    // No box had come up until now, so this single one belongs to the click.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QVERIFY2(Respostas().chamadas.at(0).mensagem.startsWith(doComando),
             qPrintable(Respostas().chamadas.at(0).mensagem));
}

// Pairs a button with the form it opens and the one right it asks for. The right travels as an int
// and is turned back into the enum in the test. Backup, restore and repair share paSistemaBackup.
void TestTavoliteApp::comandoComDireito_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("formulario");
    QTest::addColumn<int>("direito");
    QTest::newRow("Cliente") << "AdvBtnCadCliente"
                             << "TFormListagemClientes" << int(paClienteAcesso);
    QTest::newRow("Controle de Acesso") << "AdvBtnEmpAcesso"
                                        << "TFormControleAcesso" << int(paControlePermissaoAcesso);
    QTest::newRow("Contas Pagar") << "AdvBtnFinancPagar"
                                  << "TFormListagemCP" << int(paFinanceiroAcesso);
    QTest::newRow("Backup") << "AdvBtnBackup"
                            << "TFormBackup" << int(paSistemaBackup);
    QTest::newRow("Restaurar Backup") << "AdvBtnRestaurar"
                                      << "TFormRestaurarBackup" << int(paSistemaBackup);
    QTest::newRow("Reparar BD") << "AdvBtnReparar"
                                << "TFormRepararBD" << int(paSistemaBackup);
}

void TestTavoliteApp::comandoComDireito()
{
    QFETCH(QString, botao);
    QFETCH(QString, formulario);
    QFETCH(int, direito);
    // Runs the refused case first and the allowed one second; the check after the loop reads the
    // opening left by the second pass.
    for (const bool comDireito : {false, true}) {
        // init does not run between the passes, so the folder, logins, forms and window are made
        // anew inside the loop.
        PastaTeste pasta;
        Abertos().clear();
        // In the refused pass Bruno still has a right, only a different one, so the refusal is due
        // to the missing right and not to a login without any.
        Equipe equipe(comDireito ? Permissoes({TPermissaoAcesso(direito)}) : Permissoes({paAgendaAcesso}));
        Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginBruno, QStringLiteral("b123")));
        Falso(formulario);
        TTavoliteApp w;
        Iniciar(w);
        // Drops the login form, leaving just what the click opens.
        Abertos().clear();
        // The button is enabled in both passes: rights are checked at the click, where the user
        // can be told, while the enabled state depends on whether the form is registered.
        QVERIFY(w.Botao(botao)->isEnabled());
        w.Botao(botao)->click();
        if (comDireito) {
            QCOMPARE(NomesAbertos(), QStringList {formulario});
            QVERIFY(Respostas().chamadas.isEmpty());
        } else {
            // The refusal comes before the form is made, so nothing may be recorded.
            QVERIFY(Abertos().isEmpty());
            QCOMPARE(Respostas().chamadas.size(), 1);
            QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Sem Permissão Acesso"));
            QCOMPARE(Respostas().chamadas.at(0).tipo, msgAtencao);
        }
    }
    // The backup started by hand is not the automatic one.
    if (formulario == QLatin1String("TFormBackup"))
        QCOMPARE(Abertos().at(0).campos.value(QStringLiteral("BackupAutomatico")).toInt(), 0);
}

void TestTavoliteApp::comandoNaoRegistradoDesabilitado()
{
    PastaTeste pasta;
    Equipe equipe;
    // Logs in as Ana, who has every right, so a disabled button here cannot be due to a missing
    // one.
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginAna, QStringLiteral("a123")));
    // The one form besides the login that is registered; the enabled and disabled commands below
    // follow from that.
    Falso(QStringLiteral("TFormListagemClientes"));
    TTavoliteApp w;
    Iniciar(w);
    Abertos().clear();
    QVERIFY(w.Botao(QStringLiteral("AdvBtnCadCliente"))->isEnabled());
    QVERIFY(!w.Botao(QStringLiteral("AdvBtnCadProduto"))->isEnabled());
    // Disabled for want of its routine rather than a form, since this test does not register the
    // update check.
    QVERIFY(!w.Botao(QStringLiteral("AdvBtnAtualizar"))->isEnabled());
    // Commands of the window itself are always there.
    for (const char *nome : {"AdvBtnUtilCalculadora", "AdvBtnSair", "AdvBtnAjuda", "AdvBtnAjudaPDF"})
        QVERIFY2(w.Botao(QString::fromLatin1(nome))->isEnabled(), nome);
    // Running it by name does nothing either.
    w.ExecutarComando(QStringLiteral("AdvBtnCadProduto"));
    // A disabled command called by name stays silent: neither a form nor a refusal message.
    QVERIFY(Abertos().isEmpty());
    QVERIFY(Respostas().chamadas.isEmpty());
    // The popup item follows its button.
    QAction *produto = w.PMTelaInicial->findChild<QAction *>(QStringLiteral("P1"));
    // Checks the pointer first, so a renamed action fails the test instead of crashing it.
    QVERIFY(produto && !produto->isEnabled());
    QVERIFY(w.PMTelaInicial->findChild<QAction *>(QStringLiteral("MIC2"))->isEnabled());
    // The budget submenu has nothing to offer yet; the registry one has "Cliente".
    for (QMenu *sub : w.PMTelaInicial->findChildren<QMenu *>())
        QCOMPARE(sub->menuAction()->isEnabled(), sub->title() == QLatin1String("Cadastro"));
}

// Three commands that ask for the header before they open, each with a different course: configure
// now, decline, and agree without the right to configure.
void TestTavoliteApp::cabecalhoVazio_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("formulario");
    QTest::addColumn<bool>("podeConfigurar");
    QTest::addColumn<int>("resposta");
    QTest::newRow("Abrir Orçamento, Sim") << "AdvBtnAbrirOrc"
                                          << "TFormListagemOrcamento" << true << int(msgRSim);
    QTest::newRow("Agenda, Não") << "AdvBtnUtilAgendaTel"
                                 << "TFormAgenda" << true << int(msgRNao);
    QTest::newRow("Extrato, Sim sem direito") << "AdvBtnMovFinanceira"
                                              << "TFormMovimentacaoFinanceira" << false << int(msgRSim);
}

void TestTavoliteApp::cabecalhoVazio()
{
    QFETCH(QString, botao);
    QFETCH(QString, formulario);
    QFETCH(bool, podeConfigurar);
    QFETCH(int, resposta);
    PastaTeste pasta;
    // Covers the commands of all three rows, so the only right that can be missing is the one for
    // the settings.
    QList<TPermissaoAcesso> direitos {paOrcamentoAcesso, paAgendaAcesso, paFinanceiroAcesso};
    if (podeConfigurar)
        direitos << paSistemaConfiguracoes;
    Equipe equipe(Permissoes(direitos));
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginBruno, QStringLiteral("b123")));
    Falso(formulario);
    // Closes without saving, so the header stays empty and the command must not go on to its own
    // form.
    Falso(QStringLiteral("TFormConfiguracoes"), [](QDialog &) { return int(QDialog::Rejected); });
    TTavoliteApp w;
    Iniciar(w);
    Abertos().clear();
    // Cleared after the start, because the start reads the settings again and would overwrite a
    // value set earlier.
    ConfigSys().Cabecalho.clear();
    ConfigSys().NomeMontadora = QStringLiteral("Montadora Exemplo");
    // Queued before the click, which does not return until the question has been answered.
    Respostas().Responder(TCVMsgResult(resposta));
    w.Botao(botao)->click();
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Cabeçalho Geral"));
    QCOMPARE(Respostas().chamadas.at(0).mensagem,
             QStringLiteral("Antes de iniciar este processo, é necessário configurar as informações de cabeçalho, em "
                            "\"Cabeçalho Geral\" no sistema. Deseja configurar agora?"));
    QCOMPARE(Respostas().chamadas.at(0).tipo, msgInterrogacao);
    // The settings open only when the user says Sim and has the right. In the first row both hold;
    // the second fails on the answer and the third on the right.
    const bool abreConfig = resposta == msgRSim && podeConfigurar;
    // The command's own form is missing from both lists: whatever the answer, the first click does
    // not reach it.
    QCOMPARE(NomesAbertos(), abreConfig ? QStringList {"TFormConfiguracoes"} : QStringList());
    // On the page the question is about.
    if (abreConfig)
        QCOMPARE(Abertos().at(0).campos.value("Pagina").toInt(), int(pcCabecalho));
    // Sim without the right gives two messages, the question and then the refusal; the other rows
    // stop at the question.
    QCOMPARE(Respostas().chamadas.size(), resposta == msgRSim && !podeConfigurar ? 2 : 1);

    // With the header filled the form opens without a question.
    Abertos().clear();
    Respostas().Limpar();
    ConfigSys().Cabecalho = QStringLiteral("Cabeçalho");
    w.Botao(botao)->click();
    QCOMPARE(NomesAbertos(), QStringList {formulario});
    QVERIFY(Respostas().chamadas.isEmpty());
}

// Does not use Equipe, because it has to begin with a single login and add the second while the
// window is open.
void TestTavoliteApp::trocarUsuario()
{
    PastaTeste pasta;
    const int ana = GravarPessoaTeste(QStringLiteral("Ana Maria Souza"), QStringLiteral("F"));
    GravarAdminMasterTeste(ana);
    const int loginAna
        = GravarLoginTeste(ana, QStringLiteral("ANA"), QStringLiteral("a123"), TLoginAcesso::PermissaoTotal());
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(loginAna, QStringLiteral("a123")));
    // Still 0 when the form is registered; the lambda reads it by reference when the form opens,
    // by which time Bruno's login exists.
    int loginBruno = 0;
    Falso(QStringLiteral("TFormTrocarUsuario"),
          [&](QDialog &d) { return EntrarComo(loginBruno, QStringLiteral("b123"))(d); });
    TTavoliteApp w;
    Iniciar(w);
    Abertos().clear();
    // One login only: nobody to switch to.
    w.Botao(QStringLiteral("AdvBtnUsuarioTrocar"))->click();
    // The message comes in place of the form, which is registered and could have opened.
    QCOMPARE(Respostas().Textos(), QStringList {"É necessário ter mais de um login de usuário para realizar a troca."});
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Usuário Sistema"));
    QVERIFY(Abertos().isEmpty());

    Respostas().Limpar();
    const int bruno = GravarPessoaTeste(QStringLiteral("Bruno Carvalho"), QStringLiteral("M"));
    // Added with the window already running: the next click must count the logins again rather
    // than rely on what it found before.
    loginBruno = GravarLoginTeste(bruno, QStringLiteral("BRUNO"), QStringLiteral("b123"), Permissoes({paAgendaAcesso}));
    w.Botao(QStringLiteral("AdvBtnUsuarioTrocar"))->click();
    QCOMPARE(NomesAbertos(), QStringList {"TFormTrocarUsuario"});
    // The window follows the new session without a restart, in name and in image.
    QCOMPARE(w.SbUsuario->Texto(), QStringLiteral("Bruno Carvalho"));
    QCOMPARE(w.SbUsuario->Imagem(), 28);
    QVERIFY(!w.Botao(QStringLiteral("AdvBtnTransfAdmin"))->isEnabled());
}

void TestTavoliteApp::transferenciaSomenteAdmin()
{
    PastaTeste pasta;
    Equipe equipe(Permissoes({paAgendaAcesso}));
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginAna, QStringLiteral("a123")));
    // Does in the database what the real form would: the role passes from Ana to Bruno while Ana
    // stays logged in. The window has to read the role again once the form accepts.
    Falso(QStringLiteral("TFormTransferenciaAdmin"), [&](QDialog &) {
        TKVSQL::SQLComando(TClausulaSQL("UPDATE tb_AdminMaster SET pessoaID = :N").Param("N", equipe.bruno));
        return int(QDialog::Accepted);
    });
    TTavoliteApp w;
    Iniciar(w);
    QCOMPARE(w.SbUsuario->Imagem(), 34);
    // The pointer is kept because the same button is checked before and after the transfer.
    QToolButton *transf = w.Botao(QStringLiteral("AdvBtnTransfAdmin"));
    QVERIFY(transf->isEnabled());
    transf->click();
    // The status bar follows: Ana is an ordinary user now and cannot transfer again.
    QCOMPARE(w.SbUsuario->Imagem(), 29);
    QVERIFY(!transf->isEnabled());
}

void TestTavoliteApp::novoOrcamento()
{
    PastaTeste pasta;
    Equipe equipe;
    ConfigSys().Cabecalho = QStringLiteral("Cabeçalho");
    ConfigSys().NomeMontadora = QStringLiteral("Montadora");
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginAna, QStringLiteral("a123")));
    // Read by reference at each opening, so the one registered wizard cancels the first time and
    // accepts the second.
    bool wizardOK = false;
    Falso(QStringLiteral("TFormWizardOrc"), [&](QDialog &d) {
        // The number is set even when the wizard is cancelled, so the first run shows that a
        // cancelled wizard's result is not used. The cast holds because the action is called only
        // from FormFalso::exec, with itself as the argument.
        static_cast<FormFalso &>(d).campos.insert("OrcGerado", 42);
        return wizardOK ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    Falso(QStringLiteral("TFormNovoOrcamento"));
    TTavoliteApp w;
    Iniciar(w);
    // Settings re-read at start keep the header of the database; set it again for the command.
    ConfigSys().Cabecalho = QStringLiteral("Cabeçalho");
    ConfigSys().NomeMontadora = QStringLiteral("Montadora");
    Abertos().clear();
    w.Botao(QStringLiteral("AdvBtnNovoOrc"))->click();
    // Cancelling ends the command; no budget form follows.
    QCOMPARE(NomesAbertos(), QStringList {"TFormWizardOrc"});
    Abertos().clear();
    wizardOK = true;
    w.Botao(QStringLiteral("AdvBtnNovoOrc"))->click();
    QCOMPARE(NomesAbertos(), QStringList({"TFormWizardOrc", "TFormNovoOrcamento"}));
    // Follows the 42 along its whole path: from the wizard's campos to TParamWizardOrc, through
    // the window to TParamNovoOrcamento, and into the record of the second form.
    QCOMPARE(Abertos().at(1).campos.value(QStringLiteral("OrcamentoID")).toInt(), 42);
    // A budget just made by the wizard is opened as changed, though the user has edited nothing
    // yet.
    QCOMPARE(Abertos().at(1).campos.value(QStringLiteral("RegistroAlterado")).toBool(), true);
}

void TestTavoliteApp::menuDoFundoUsaOsBotoes()
{
    PastaTeste pasta;
    Equipe equipe(Permissoes({paAgendaAcesso}));
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginBruno, QStringLiteral("b123")));
    Falso(QStringLiteral("TFormListagemClientes"));
    Falso(QStringLiteral("TFormSobre"));
    TTavoliteApp w;
    Iniciar(w);
    Abertos().clear();
    // "Cliente" of the popup checks the button's right.
    w.PMTelaInicial->findChild<QAction *>(QStringLiteral("MIC2"))->trigger();
    QVERIFY(Abertos().isEmpty());
    // The popup item gives the same refusal as the button would, since Bruno holds only the agenda
    // right.
    QCOMPARE(Respostas().chamadas.size(), 1);
    w.PMTelaInicial->findChild<QAction *>(QStringLiteral("MIS2"))->trigger();
    // The about form opens for the same user, so it asks for no right that Bruno lacks.
    QCOMPARE(NomesAbertos(), QStringList {"TFormSobre"});
}

void TestTavoliteApp::contagemConectados()
{
    PastaTeste pasta;
    Equipe equipe;
    ConfigSys().AtualizarQtdeConectadoRede = false;
    // Saved before the window exists, so that the settings read at the start have the live count
    // switched off.
    ConfigSys().SalvarConfig(false);
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginAna, QStringLiteral("a123")));
    TTavoliteApp w;
    Iniciar(w);
    QVERIFY(!w.A3->isChecked());
    QVERIFY(!w.TmrUsuarioCon->isActive());
    // The interval, 5000 ms, is set even while the timer is stopped; the menu item only starts and
    // stops it.
    QCOMPARE(w.TmrUsuarioCon->interval(), 5000);
    // Triggering the item toggles its check mark, starts the timer and saves the choice, and the
    // lines below check all three.
    w.A3->trigger();
    QVERIFY(w.A3->isChecked());
    QVERIFY(w.TmrUsuarioCon->isActive());
    // The switch is kept in the settings file.
    ConfigSys() = TConfigSys();
    // The settings in memory were just replaced by fresh ones, so the value checked next has come
    // from the file.
    ConfigSys().CarregarConfig(false);
    QVERIFY(ConfigSys().AtualizarQtdeConectadoRede);
    w.A3->trigger();
    QVERIFY(!w.TmrUsuarioCon->isActive());
    // Reads the file again to show that switching off is saved as well, not only switching on.
    ConfigSys().CarregarConfig(false);
    QVERIFY(!ConfigSys().AtualizarQtdeConectadoRede);
}

// Goes through four attempts to close one window, moving the clock between them, since the backup
// question depends on how long ago the last backup was.
void TestTavoliteApp::fechamentoPerguntaBackup()
{
    PastaTeste pasta;
    Equipe equipe;
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginAna, QStringLiteral("a123")));
    // Records the time of the backup as a finished one does; the 120 seconds checked below count
    // from it. An accepted form that did not record it would leave the question coming back at
    // each attempt.
    Falso(QStringLiteral("TFormBackup"), [](QDialog &) {
        UsuarioLogado().GravarUltimoBk();
        return int(QDialog::Accepted);
    });
    // Has the count timer running, so the test can see that it survives a refused close and stops
    // at a real one.
    ConfigSys().AtualizarQtdeConectadoRede = true;
    ConfigSys().SalvarConfig(false);
    bool encerrou = false;
    DefinirAcaoEncerrar([&] { encerrou = true; });
    TTavoliteApp w;
    Iniciar(w);
    // Set after the start, which reads the settings again.
    ConfigSys().PerguntarBackup = true;
    const QString backup = QStringLiteral("Deseja realizar um backup agora?");
    const QString sair = QStringLiteral("Tem certeza que deseja sair do sistema?");
    const QDateTime t0 = QDateTime(QDate(2026, 3, 10), QTime(17, 0, 0));
    // Fixes the clock only once the login is over; the backup below is then recorded at exactly
    // 17:00:00.
    DefinirAgora(t0);

    // No backup yet in this run: both questions; Sim runs the automatic backup, Não keeps working.
    Respostas().Responder(msgRSim);
    // Replies are used in the order queued: Sim goes to the backup question and this Não to the
    // exit question.
    Respostas().Responder(msgRNao);
    // close() returns false when the window refuses to close.
    QVERIFY(!w.close());
    QCOMPARE(Respostas().Textos(), QStringList({backup, sair}));
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Backup"));
    QCOMPARE(Respostas().chamadas.at(1).titulo, QStringLiteral("Sair Sistema"));
    QCOMPARE(Abertos().last().nome, QStringLiteral("TFormBackup"));
    // 1 marks the backup started by the closing window; the one started from its button passes 0.
    QCOMPARE(Abertos().last().campos.value(QStringLiteral("BackupAutomatico")).toInt(), 1);
    QVERIFY(w.isVisible());
    // Refusing to leave must undo nothing: the timer, the database and the session are all as
    // before.
    QVERIFY(w.TmrUsuarioCon->isActive());
    QVERIFY(dtmPrincipal().AbsBaseDados.isOpen());
    QCOMPARE(UsuarioLogado().ID, equipe.loginAna);
    QVERIFY(!encerrou);

    // Within 120 seconds of the finished backup only the exit question.
    for (int segundos : {1, 120}) {
        Respostas().Limpar();
        // The limit is inclusive: at 17:00:01 and at 17:02:00 the backup still counts as recent.
        DefinirAgora(t0.addSecs(segundos));
        Respostas().Responder(msgRNao);
        QVERIFY(!w.close());
        QCOMPARE(Respostas().Textos(), QStringList {sair});
    }
    // Later the backup question comes back; Não to it, Sim to leaving ends the run.
    Respostas().Limpar();
    // One second past the limit, at 17:02:01, the question is asked again.
    DefinirAgora(t0.addSecs(121));
    Respostas().Responder(msgRNao);
    Respostas().Responder(msgRSim);
    // A declined backup does not hold the user back; only the answer to the exit question decides.
    QVERIFY(w.close());
    QCOMPARE(Respostas().Textos(), QStringList({backup, sair}));
    QVERIFY(!w.isVisible());
    // What the refused attempts left running is now shut down: timer, database and session.
    QVERIFY(!w.TmrUsuarioCon->isActive());
    QVERIFY(!dtmPrincipal().AbsBaseDados.isOpen());
    QCOMPARE(UsuarioLogado().ID, 0);
    // The run ends with the window, whatever other window is still up.
    QVERIFY(encerrou);
}

// Each row takes away one of the three conditions for the backup question and leaves the other two
// in place, so each is shown to be enough to suppress it.
void TestTavoliteApp::fechamentoSemDireitoOuSemFormulario_data()
{
    QTest::addColumn<bool>("comDireito");
    QTest::addColumn<bool>("formularioBackup");
    QTest::addColumn<bool>("perguntar");
    QTest::newRow("sem o direito de backup") << false << true << true;
    QTest::newRow("sem o formulário de backup") << true << false << true;
    QTest::newRow("PerguntarBackup desligado") << true << true << false;
}

void TestTavoliteApp::fechamentoSemDireitoOuSemFormulario()
{
    QFETCH(bool, comDireito);
    QFETCH(bool, formularioBackup);
    QFETCH(bool, perguntar);
    PastaTeste pasta;
    Equipe equipe(comDireito ? Permissoes({paSistemaBackup}) : Permissoes({paAgendaAcesso}));
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginBruno, QStringLiteral("b123")));
    if (formularioBackup)
        Falso(QStringLiteral("TFormBackup"));
    TTavoliteApp w;
    Iniciar(w);
    ConfigSys().PerguntarBackup = perguntar;
    // One reply is enough, because the exit question is the only one expected.
    Respostas().Responder(msgRSim);
    QVERIFY(w.close());
    // The exit question is still asked; only the offer of a backup is dropped.
    QCOMPARE(Respostas().Textos(), QStringList {"Tem certeza que deseja sair do sistema?"});
}

void TestTavoliteApp::teclasEscEF1()
{
    PastaTeste pasta;
    Equipe equipe;
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginAna, QStringLiteral("a123")));
    // From here on help requests are noted in a list instead of opening the help, until init stops
    // it for the next test.
    GravarAjudas();
    TTavoliteApp w;
    Iniciar(w);
    QTest::keyClick(&w, Qt::Key_F1);
    // F1 asks for the window's own topic, 157, and the help button for a different one, 110; the
    // second comparison shows both in order.
    QCOMPARE(AjudasPedidas(), QList<int> {157});
    w.Botao(QStringLiteral("AdvBtnAjuda"))->click();
    QCOMPARE(AjudasPedidas(), QList<int>({157, 110}));
    // Escape goes through the same exit question as closing the window, and Não keeps it open.
    Respostas().Responder(msgRNao);
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(Respostas().Textos(), QStringList {"Tem certeza que deseja sair do sistema?"});
    QVERIFY(w.isVisible());
    Respostas().Limpar();
    Respostas().Responder(msgRSim);
    // The exit button leads to that question too, and here Sim lets the window go.
    w.Botao(QStringLiteral("AdvBtnSair"))->click();
    QVERIFY(!w.isVisible());
}

void TestTavoliteApp::calculadora()
{
    PastaTeste pasta;
    Equipe equipe(Permissoes({paAgendaAcesso}));
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginBruno, QStringLiteral("b123")));
    TTavoliteApp w;
    Iniciar(w);
    QString visor;
    // The calculator is not replaced by Falso, so the runner set in init hands the real dialog to
    // this function, which presses 4 + 5 = and reads 9 from the display.
    Modais().Responder([&](QDialog &f) {
        for (const char *b : {"Btn4", "BtnSomar", "Btn5", "BtnIgual"})
            f.findChild<QPushButton *>(QString::fromLatin1(b))->click();
        // Copied out while the dialog is open; it is compared only after the command has returned.
        visor = f.findChild<QLineEdit *>(QStringLiteral("EdtVisor"))->text();
        // Closes the dialog as a user would.
        f.reject();
    });
    w.Botao(QStringLiteral("AdvBtnUtilCalculadora"))->click();
    QCOMPARE(Modais().abertos, QStringList {"TFormCalculadora"});
    QCOMPARE(visor, QStringLiteral("9"));
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestTavoliteApp::telaAposLogin()
{
    PastaTeste pasta;
    Equipe equipe;
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginAna, QStringLiteral("a123")));
    // Forms of the command table that exist by now.
    for (const char *nome :
         {"TFormTrocarUsuario", "TFormAlterarSenha", "TFormTransferenciaAdmin", "TFormListagemClientes",
          "TFormListagemFornecedores", "TFormListagemFabricantes", "TFormListagemFuncionario", "TFormControleAcesso"})
        Falso(QString::fromLatin1(nome));
    TTavoliteApp w;
    Iniciar(w);
    // resize has a lasting effect only on a window that is not maximised, so that state is dropped
    // first.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1280, 800);
    // Measured before any page is changed, as the height the other pages have to keep.
    const int altura = w.AdvBarraFerramenta->height();
    // Orçamento, Cadastro, Usuário and Sistema, counted from 0 in the order of the tabs.
    for (int pagina : {0, 1, 4, 6}) {
        w.AdvBarraFerramenta->setCurrentIndex(pagina);
        // Lets the newly shown page be laid out before its buttons are looked at.
        QCoreApplication::processEvents();
        // A page built as it comes to the front shows all its buttons and keeps the bar's height.
        const QList<QToolButton *> botoes = w.AdvBarraFerramenta->currentWidget()->findChildren<QToolButton *>();
        // Without this a page with no buttons would pass the loop below unchecked.
        QVERIFY(!botoes.isEmpty());
        for (const QToolButton *b : botoes)
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        QCOMPARE(w.AdvBarraFerramenta->height(), altura);
        const QString arquivo = PastaSaidaTestes() + QStringLiteral("/tavoliteapp_%1.png").arg(pagina);
        QVERIFY(w.grab().save(arquivo));
    }
}

// The tests defined below this point run as well: they are slots declared in the class, so where
// their bodies stand makes no difference.
TAVOLITE_TEST_MAIN(TestTavoliteApp)
#include "tst_tavoliteapp.moc"

void TestTavoliteApp::manualPDF()
{
    PastaTeste pasta;
    Equipe equipe;
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(equipe.loginAna, QStringLiteral("a123")));
    TTavoliteApp w;
    Iniciar(w);
    // Replaces the program that opens files with one that only notes the paths, so no PDF viewer
    // starts during the test.
    DefinirAbridorArquivos(&AbridorTeste());
    AbridorTeste().abertos.clear();
    // Built with native separators because the same string must match both the path in the message
    // and the one passed to the opener.
    const QString manual = QDir::toNativeSeparators(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("manual_vx.pdf")));
    // The first half needs the manual to be missing; a copy lying beside the test program would
    // make it meaningless.
    QVERIFY(!QFile::exists(manual));

    // Missing: the user is told where it should be and nothing is opened.
    w.Botao(QStringLiteral("AdvBtnAjudaPDF"))->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.constFirst().titulo, QStringLiteral("Manual PDF"));
    QCOMPARE(Respostas().chamadas.constFirst().mensagem,
             QStringLiteral("O manual em PDF não foi encontrado.\r\n\r\nEle deveria estar em: ") + manual);
    QVERIFY(AbridorTeste().abertos.isEmpty());

    // Present: it goes to the desktop's PDF program, without a word.
    Respostas().Limpar();
    QFile arquivo(manual);
    // Opening for writing creates an empty file, which is enough: the command looks for the manual
    // but does not read it.
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // Removes the file even when an assertion below fails; left behind, it would break the check
    // for a missing manual at the next run.
    const auto remover = qScopeGuard([&] { QFile::remove(manual); });
    w.Botao(QStringLiteral("AdvBtnAjudaPDF"))->click();
    // One path and no message: with the file in place the command goes straight to the opener.
    QCOMPARE(AbridorTeste().abertos, QStringList {manual});
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestTavoliteApp::abasComLarguraFixa()
{
    PastaTeste pasta;
    TTavoliteApp w;
    w.show();
    QTabBar *abas = w.AdvBarraFerramenta->tabBar();
    // Measures all tabs at once, so that one comparison shows a change in any of them.
    auto larguras = [&] {
        QList<int> l;
        for (int i = 0; i < abas->count(); ++i)
            l << abas->tabRect(i).width();
        return l;
    };
    w.AdvBarraFerramenta->setCurrentIndex(0);
    QCoreApplication::processEvents();
    // The widths with the first tab chosen are the reference for the others.
    const QList<int> antes = larguras();
    // Choosing any tab moves none of the others.
    for (int i = 1; i < abas->count(); ++i) {
        w.AdvBarraFerramenta->setCurrentIndex(i);
        QCoreApplication::processEvents();
        // With every width unchanged, the tabs to the right of the chosen one cannot shift either.
        QCOMPARE(larguras(), antes);
    }
}

void TestTavoliteApp::nomeLongoNaBarraDeStatus()
{
    PastaTeste pasta;
    // 376 characters in all, far more than the pane can show in a window 1000 pixels wide.
    const QString nome = QStringLiteral("Ana ") + QString(372, QLatin1Char('x'));
    const int ana = GravarPessoaTeste(nome, QStringLiteral("F"));
    GravarAdminMasterTeste(ana);
    const int login
        = GravarLoginTeste(ana, QStringLiteral("ANA"), QStringLiteral("a123"), TLoginAcesso::PermissaoTotal());
    Falso(QStringLiteral("TFormLoginAcesso"), EntrarComo(login, QStringLiteral("a123")));
    TTavoliteApp w;
    Iniciar(w);
    // Back to a normal window, so that the width set next is the one that counts.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1000, 700);
    QCoreApplication::processEvents();

    // The whole name is kept; the pane shows what fits, ending in "…", and the rest as a tip.
    auto *usuario = w.findChild<TPainelStatus *>(QStringLiteral("SbUsuario"));
    QCOMPARE(usuario->Texto(), nome);
    auto *rotulo = usuario->findChild<QLabel *>(QStringLiteral("LblTexto"));
    // U+2026 is the single ellipsis character, not three dots.
    QVERIFY(rotulo->text().endsWith(QChar(0x2026)));
    QCOMPARE(rotulo->toolTip(), nome);
    // The other panes keep their whole texts.
    for (const char *painel : {"SbNomePrograma", "SbUsuarioConectado", "SbHora"}) {
        auto *p = w.findChild<TPainelStatus *>(QString::fromLatin1(painel));
        // The long name must be shortened in its own pane and not at the expense of the others.
        QCOMPARE(p->findChild<QLabel *>(QStringLiteral("LblTexto"))->text(), p->Texto());
    }
    // Every pane stays inside the window, the clock last.
    auto *hora = w.findChild<TPainelStatus *>(QStringLiteral("SbHora"));
    QVERIFY(hora->isVisible());
    // Maps the clock's right edge into window coordinates: it may touch the window's right border
    // but not pass it.
    QVERIFY(hora->mapTo(&w, QPoint(hora->width(), 0)).x() <= w.width());
    QVERIFY(w.statusBar()->width() <= w.width());
    QVERIFY(w.grab().save(PastaSaidaTestes() + QStringLiteral("/tavoliteapp_nome_longo.png")));
}
