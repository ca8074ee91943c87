/*
 * Drives the login, user-switch and change-password dialogs as a user would, by picking a name,
 * typing and clicking, then checks the recorded messages, the dialog's result, the logged-in user
 * and the stored password. init() prepares a new folder and three logins before each run, and
 * cleanup() undoes the shared settings afterwards. Message boxes are read back through
 * Respostas(), while the password dialog that opens in the middle of a login is answered through
 * Modais(), so its answer must be queued before the click that leads to it. The tests of resent
 * passwords also run a local HTTP server and read the mailed password out of the request it
 * received.
 */
#include "core/forms/frmAlterarSenha.h"
#include "core/forms/frmLoginAcesso.h"
#include "core/forms/frmTrocarUsuario.h"
#include "core/forms/uFormulariosNucleo.h"
#include "core/frmLoading.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "core/uLoading.h"
#include "core/uLoginAcesso.h"
#include "core/uReiniciar.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/JanelaTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"
#include "tests/support/ServidorHttpTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <memory>

// The reply that counts as a sent e-mail, but only together with status 201: reenviarSenha_data()
// has the same body with status 200 as a failure.
static const QByteArray EmailConfirmado = R"({"send_email":{"success":true}})";

// The password an e-mail of the service carried.
static QString SenhaDoEmail(const PedidoRecebido &pedido)
{
    // Yields an empty string when there is no message field or no marked text in it, so callers
    // must check the result before they use it as a password.
    for (const auto &campo : ServidorHttpTeste::LerFormulario(pedido.corpo))
        if (campo.first == QLatin1String("message")) {
            // The match is greedy and does not cross line breaks: with two marked pieces on one
            // line it would capture from the first opening tag to the last closing one.
            const auto m = QRegularExpression(QStringLiteral("<big><big>(.*)</big></big>")).match(campo.second);
            return m.hasMatch() ? m.captured(1) : QString();
        }
    return QString();
}

// The form that makes a user who came in with a given password choose one, answered as a user
// who types nova and confirmacao (nova again when not given) and clicks OK.
static void EscolherSenha(const QString &nova, const QString &confirmacao = QString())
{
    // This only queues the answer, which runs later, when the dialog opens inside the click on OK
    // of the login. The strings are captured by copy because the caller's temporaries are gone by
    // then.
    Modais().Responder([=](QDialog &d) {
        auto *f = qobject_cast<TFormAlterarSenha *>(&d);
        // A failed QVERIFY in here marks the test as failed but leaves just the lambda; the test
        // function itself goes on.
        QVERIFY(f);
        // The given password was typed at the login; the new one is typed twice.
        QVERIFY(!f->EdtSenhaAtual->isVisible());
        QVERIFY(f->EdtConfirmarSenha->isVisible());
        f->EdtNovaSenha->setText(nova);
        // A null string means "not given" and repeats nova. To type an empty confirmation a caller
        // has to pass an empty string that is not null, since QString() counts as left out.
        f->EdtConfirmarSenha->setText(confirmacao.isNull() ? nova : confirmacao);
        QTest::mouseClick(f->BtnOK, Qt::LeftButton);
    });
}

// The notice that comes first among the messages, before the password dialog opens, both for a
// mailed password and for the old default one.
static const QString AvisoSenhaDada
    = QStringLiteral("Você está usando uma senha padrão do sistema, por favor modifique agora mesmo.");

// The picture, and what it is looked at for: every control inside the window, no text cut.
static void Salvar(QWidget &form, const QString &nome)
{
    // Problems are looked for before the picture is taken, so a window with a bad layout leaves no
    // new picture. A failure returns from Salvar only, and the caller goes on to its next window.
    const QStringList problemas = ProblemasJanela(form);
    QVERIFY2(problemas.isEmpty(), qPrintable(nome + QStringLiteral(":\n") + problemas.join(QLatin1Char('\n'))));
    QVERIFY(form.grab().save(PastaSaidaTestes() + "/" + nome + ".png"));
}

class TestFrmLoginAcesso : public QObject
{
    Q_OBJECT
private:
    // Counts the requests to close the program; the action set in initTestCase() adds one here, so
    // the test process keeps running.
    int encerramentos = 0;
    // Holds the folder in which the test's files live; cleanup() releases it.
    std::unique_ptr<PastaTeste> pasta;
    // Made anew by init(). Each carries the login's ID, the person's ID and the password in plain
    // text, which the tests type and compare with.
    LoginTeste admin, maria, jose;

    // The login dialog, or the user-switch one, shown.
    static std::unique_ptr<TFormEntradaUsuario> NovoDialogo(bool troca)
    {
        // Both dialogs share this base, so one test body can run on either. Deleting through the
        // base pointer works because QObject's destructor is virtual.
        std::unique_ptr<TFormEntradaUsuario> form;
        if (troca)
            form = std::make_unique<TFormTrocarUsuario>();
        else
            form = std::make_unique<TFormLoginAcesso>();
        form->show();
        return form;
    }

    static void Inativar(int pessoaID)
    {
        // Marks the person, not the login: the ID wanted is PessoaID, and passing a LoginID would
        // touch some other row or none.
        Statement(Database::named(QStringLiteral("BD")),
                  QStringLiteral("UPDATE tb_Pessoa SET ativo = 0 WHERE ID = :ID"))
            .bind(QStringLiteral("ID"), pessoaID)
            .exec();
    }

    static void Entrar(TFormEntradaUsuario &form, const QString &usuario, const QString &senha)
    {
        // Fills in name and password on each call, so it can be repeated on a dialog that stayed
        // open after a refusal. If the entry leads to the password dialog, the click returns after
        // that one is finished too.
        SelecionarTexto(form.CombUsuario, usuario);
        form.EdtSenha->setText(senha);
        QTest::mouseClick(form.BtnOK, Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set once for the whole run. The lambda keeps this, which is fine because the test object
        // outlives all its tests; the count itself starts again in init().
        DefinirAcaoEncerrar([this] { ++encerramentos; });
    }
    void init()
    {
        // The folder comes first, since the logins below are written to the database that is set
        // up with it.
        pasta = std::make_unique<PastaTeste>();
        encerramentos = 0;
        // The logged-in user is shared by the whole process. Without this a test would start with
        // the user of the one before, and reenviarSenhaExpira(), which expects ID 0 after a
        // refusal, would fail.
        UsuarioLogado().Limpar();
        // The three differ on purpose: adminMasterInativoEntra() needs admin as the AdminMaster,
        // the resend tests need maria's e-mail, and reenviarSemEmail() needs jose to have none.
        admin = CriarLoginTeste(QStringLiteral("admin"), QStringLiteral("Adm1"), QString(), QString(), true);
        maria = CriarLoginTeste(QStringLiteral("maria"), QStringLiteral("Segredo"),
                                QStringLiteral("maria@empresa.com.br"));
        jose = CriarLoginTeste(QStringLiteral("jose"), QStringLiteral("abc"));
    }
    void cleanup()
    {
        // An environment variable belongs to the process: left set, it would send the next test to
        // a server that no longer exists. The clock is put back for the same reason, as
        // reenviarSenhaExpira() fixes it.
        qunsetenv("TAVOLITE_API_URL");
        DefinirAgora(QDateTime());
        // Drops answers that were queued but never used, and the list of opened dialogs, which the
        // tests compare exactly.
        Modais().Limpar();
        pasta.reset();
    }

    // Qt Test runs these slots in the order of their declaration and feeds each one the rows of
    // the slot with the same name plus _data. init() and cleanup() run around each row, so a row
    // never sees the logins another row changed.
    void registrados();
    void listas();
    void senhaCorretaAposErros_data();
    void senhaCorretaAposErros();
    void quartaSenhaErradaEncerra_data();
    void quartaSenhaErradaEncerra();
    void camposVaziosNaoContam();
    void funcionarioInativoRecusado_data();
    void funcionarioInativoRecusado();
    void adminMasterInativoEntra();
    void enterExecutaOK();
    void reenviarSenha_data();
    void reenviarSenha();
    void reenviarSenhaExpira_data();
    void reenviarSenhaExpira();
    void reenviarSemEmail();
    void senhaPadraoAntigaTrocadaAoEntrar_data();
    void senhaPadraoAntigaTrocadaAoEntrar();
    void alterarSenha();
    void alterarSenhaFalha();
    void telas();
};

// The forms are created by their name as text. Comparing the class name as well catches a name
// that was registered for the wrong class, which a check for null alone would let through.
void TestFrmLoginAcesso::registrados()
{
    RegistrarFormulariosNucleo();
    for (const char *nome : {"TFormLoginAcesso", "TFormTrocarUsuario", "TFormAlterarSenha"}) {
        auto form = CriarFormulario(QString::fromLatin1(nome), nullptr);
        QVERIFY2(form, nome);
        QCOMPARE(QString::fromLatin1(form->metaObject()->className()), QString::fromLatin1(nome));
    }
}

// The login list is sorted by name, not by creation, which was admin, maria, jose. The user-switch
// list begins with a blank entry and leaves out whoever is logged in.
void TestFrmLoginAcesso::listas()
{
    TFormLoginAcesso login;
    login.show();
    QCOMPARE(ItensCombo(login.CombUsuario), QStringList({"admin", "jose", "maria"}));
    QCOMPARE(login.windowTitle(), QStringLiteral("Login Sistema"));
    QCOMPARE(login.HelpContext, 191);
    QCOMPARE(login.focusWidget(), login.CombUsuario);
    // Passwords show as "*".
    TFormAlterarSenha alterar;
    alterar.show();
    QCOMPARE(alterar.windowTitle(), QStringLiteral("Alterar Senha"));
    QCOMPARE(alterar.HelpContext, 108);
    // The character is asked of the style with the field itself as the widget, because a style may
    // answer differently for each widget.
    for (QLineEdit *edit : {login.EdtSenha, alterar.EdtNovaSenha})
        QCOMPARE(edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit), int('*'));

    // Must come before the dialog is made: with jose logged in the list is blank, admin, maria.
    UsuarioLogado().ObterDados(jose.LoginID);
    TFormTrocarUsuario troca;
    troca.show();
    QCOMPARE(ItensCombo(troca.CombUsuario), QStringList({"", "admin", "maria"}));
    QCOMPARE(troca.HelpContext, 211);
    // The blank first entry is no user.
    troca.CombUsuario->setCurrentIndex(0);
    // A password is typed so that the missing name is the one thing left to complain about.
    troca.EdtSenha->setText(QStringLiteral("x"));
    QTest::mouseClick(troca.BtnOK, Qt::LeftButton);
    QCOMPARE(Respostas().Textos(), QStringList({"Por favor, defina o nome do usuário."}));
    QVERIFY(troca.isVisible());
}

void TestFrmLoginAcesso::senhaCorretaAposErros_data()
{
    QTest::addColumn<int>("erros");
    QTest::newRow("de primeira") << 0;
    QTest::newRow("após um erro") << 1;
    // The highest number that still lets the user in; the fourth wrong password closes the
    // program, as quartaSenhaErradaEncerra() shows.
    QTest::newRow("após três erros") << 3;
}

// Earlier mistakes on the same dialog must not stand in the way of the right password. The wrong
// one used differs by a single letter's case, so this also shows that passwords are compared with
// case.
void TestFrmLoginAcesso::senhaCorretaAposErros()
{
    QFETCH(int, erros);
    TFormLoginAcesso form;
    form.show();
    for (int i = 0; i < erros; ++i)
        Entrar(form, QStringLiteral("maria"), QStringLiteral("segredo")); // the case counts
    Entrar(form, QStringLiteral("maria"), QStringLiteral("Segredo"));

    QCOMPARE(form.result(), int(QDialog::Accepted));
    // One message per mistake and none for the entry that succeeds: with three mistakes there are
    // three messages, not four.
    QCOMPARE(Respostas().chamadas.size(), erros);
    QCOMPARE(encerramentos, 0);
    // ID is the login's key and FuncID the person's; they come from different rows and must not be
    // swapped.
    QCOMPARE(UsuarioLogado().ID, maria.LoginID);
    QCOMPARE(UsuarioLogado().FuncID, maria.PessoaID);
    QCOMPARE(UsuarioLogado().Usuario, QStringLiteral("maria"));
}

void TestFrmLoginAcesso::quartaSenhaErradaEncerra_data()
{
    // These rows also serve funcionarioInativoRecusado() and senhaPadraoAntigaTrocadaAoEntrar(),
    // which fetch the same column. A renamed column or a new row changes all three tests.
    QTest::addColumn<bool>("troca");
    QTest::newRow("login") << false;
    QTest::newRow("trocar usuário") << true;
}

// Three wrong passwords are answered with a message and leave the dialog open; the fourth closes
// it without a message and asks for the program to end.
void TestFrmLoginAcesso::quartaSenhaErradaEncerra()
{
    QFETCH(bool, troca);
    // Someone is logged in beforehand, so that the check of the ID at the end can show that failed
    // tries leave the former user in place.
    UsuarioLogado().ObterDados(admin.LoginID);
    const std::unique_ptr<TFormEntradaUsuario> form = NovoDialogo(troca);
    for (int i = 0; i < 3; ++i) {
        Entrar(*form, QStringLiteral("jose"), QStringLiteral("errada"));
        QVERIFY(form->isVisible());
    }
    QCOMPARE(encerramentos, 0);
    Entrar(*form, QStringLiteral("jose"), QStringLiteral("errada"));

    QCOMPARE(encerramentos, 1);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QCOMPARE(UsuarioLogado().ID, admin.LoginID);
    // The number told is the one before the try is taken off: 3 after the first mistake, 2 after
    // the second, 1 after the third. The list is compared whole, so a message on the fourth try
    // would fail here.
    const QString texto = QStringLiteral("A senha está incorreta, tente novamente. Você tem %1 tentativa(s).");
    QCOMPARE(Respostas().Textos(), QStringList({texto.arg(3), texto.arg(2), texto.arg(1)}));
    for (const auto &c : Respostas().chamadas) {
        QCOMPARE(c.titulo, QStringLiteral("Senha Incorreta"));
        QCOMPARE(c.tipo, msgAtencao);
    }
}

// A blank password is a form left unfinished, not a wrong try. Five rounds are one more than the
// four that would close the program if they counted, and the counter still stands at 3.
void TestFrmLoginAcesso::camposVaziosNaoContam()
{
    TFormLoginAcesso form;
    form.show();
    for (int i = 0; i < 5; ++i)
        Entrar(form, QStringLiteral("jose"), QString());
    QCOMPARE(form.NumeroTentativa, 3);
    QCOMPARE(Respostas().chamadas.size(), 5);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Informação em branco"));
    QCOMPARE(Respostas().chamadas.first().mensagem, QStringLiteral("Por favor, defina a senha."));
    QVERIFY(form.isVisible());
    QCOMPARE(encerramentos, 0);
}

void TestFrmLoginAcesso::funcionarioInativoRecusado_data()
{
    quartaSenhaErradaEncerra_data();
}

// The password is judged before the state of the person: the right one brings the message about
// the inactive employee, a wrong one the usual message, which also spends a try. The closing entry
// by jose shows that the dialog stays usable.
void TestFrmLoginAcesso::funcionarioInativoRecusado()
{
    QFETCH(bool, troca);
    UsuarioLogado().ObterDados(admin.LoginID);
    Inativar(maria.PessoaID);
    const std::unique_ptr<TFormEntradaUsuario> form = NovoDialogo(troca);
    // Even with the right password: refused with a message, and no try is spent.
    Entrar(*form, QStringLiteral("maria"), QStringLiteral("Segredo"));
    QCOMPARE(
        Respostas().Textos(),
        QStringList({"O funcionário deste login está inativo e não pode entrar no sistema. Procure o AdminMaster."}));
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Usuário Inativo"));
    QVERIFY(form->isVisible());
    QCOMPARE(form->NumeroTentativa, 3);
    QCOMPARE(UsuarioLogado().ID, admin.LoginID);
    // The refused password is wiped from the field, so the next try has to type one again.
    QVERIFY(form->EdtSenha->text().isEmpty());
    // A wrong password is still a wrong password.
    Respostas().Limpar();
    Entrar(*form, QStringLiteral("maria"), QStringLiteral("errada"));
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Senha Incorreta"));
    // Someone active gets in from the same dialog.
    Entrar(*form, QStringLiteral("jose"), QStringLiteral("abc"));
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(UsuarioLogado().ID, jose.LoginID);
}

void TestFrmLoginAcesso::adminMasterInativoEntra()
{
    // Locking the AdminMaster out would leave nobody to make the person active again.
    Inativar(admin.PessoaID);
    TFormLoginAcesso form;
    form.show();
    Entrar(form, QStringLiteral("admin"), QStringLiteral("Adm1"));
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The entry is silent: the AdminMaster's inactive state brings neither a refusal nor a
    // warning.
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(UsuarioLogado().ID, admin.LoginID);
}

// Return and the keypad's Enter are separate keys in Qt, and both must act as OK, whichever field
// has the focus.
void TestFrmLoginAcesso::enterExecutaOK()
{
    TFormLoginAcesso form;
    form.show();
    SelecionarTexto(form.CombUsuario, QStringLiteral("jose"));
    form.EdtSenha->setText(QStringLiteral("errada"));
    QTest::keyClick(form.EdtSenha, Qt::Key_Return);
    QCOMPARE(form.NumeroTentativa, 2);
    form.EdtSenha->setText(QStringLiteral("abc"));
    // Sent to the list of names and not to the password field, which covers the second place a
    // user may press it.
    QTest::keyClick(form.CombUsuario, Qt::Key_Enter);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(UsuarioLogado().ID, jose.LoginID);

    UsuarioLogado().ObterDados(jose.LoginID);
    // This dialog works on the logged-in user, so jose's data has to be loaded before it.
    TFormAlterarSenha alterar;
    alterar.show();
    alterar.EdtSenhaAtual->setText(QStringLiteral("abc"));
    alterar.EdtNovaSenha->setText(QStringLiteral("nova"));
    // The confirmation is not filled in: a user who changes the own password types the new one
    // once. It is required only where a given password has to be replaced.
    QTest::keyClick(alterar.EdtNovaSenha, Qt::Key_Return);
    QCOMPARE(alterar.result(), int(QDialog::Accepted));
}

void TestFrmLoginAcesso::reenviarSenha_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("enviado");
    // The one row that succeeds. Those below each break one thing: the status, the success flag,
    // an error beside a true flag, or the connection itself.
    QTest::newRow("confirmado") << 201 << EmailConfirmado << true;
    QTest::newRow("status 200") << 200 << EmailConfirmado << false;
    QTest::newRow("success false") << 201 << QByteArray(R"({"send_email":{"success":false}})") << false;
    QTest::newRow("error") << 201 << QByteArray(R"({"error":"x","send_email":{"success":true}})") << false;
    // Zero is no HTTP status but this test's sign for a service that cannot be reached.
    QTest::newRow("sem serviço") << 0 << QByteArray() << false;
}

// Follows a resent password through its whole life: the request, the mail, both passwords valid
// side by side, the single entry with the mailed one and its refusal afterwards. Rows that fail
// stop early, after checking that nothing in the database changed.
void TestFrmLoginAcesso::reenviarSenha()
{
    QFETCH(int, status);
    QFETCH(QByteArray, corpo);
    QFETCH(bool, enviado);
    ServidorHttpTeste srv;
    srv.status = status;
    srv.corpo = corpo;
    bool esperaVisivel = false;
    // Runs while the request is on its way, the one moment when the waiting window can be seen;
    // after the click it is already gone. It may also not exist at all, hence the check for null
    // first.
    srv.aoReceber = [&](const PedidoRecebido &) { esperaVisivel = FormLoading() && FormLoading()->isVisible(); };
    if (status == 0)
        qputenv("TAVOLITE_API_URL", ServidorHttpTeste::EnderecoSemServidor().toUtf8());
    else
        srv.UsarComoServico();
    // Read before the click, as the reference for the later checks that the own password was left
    // alone.
    const QString hashAnterior = HashSenhaGravado(maria.LoginID);

    TFormLoginAcesso form;
    form.show();
    SelecionarTexto(form.CombUsuario, QStringLiteral("maria"));
    QTest::mouseClick(form.LblReenviarSenha, Qt::LeftButton);

    QCOMPARE(Respostas().chamadas.size(), 1);
    const MsgRegistrada msg = Respostas().chamadas.first();
    QCOMPARE(msg.titulo, QStringLiteral("Recuperar Senha"));
    QVERIFY(!FormLoading());
    QVERIFY(form.isEnabled());
    // Asks the database directly, without going through a dialog, so the stored state is checked
    // apart from what the user sees.
    TLoginAcesso login;
    if (!enviado) {
        QVERIFY2(msg.mensagem.startsWith(QStringLiteral("Ocorreu um erro no processo de envio da senha.\n\nMotivo: ")),
                 qPrintable(msg.mensagem));
        QCOMPARE(msg.tipo, msgErro);
        QCOMPARE(HashSenhaGravado(maria.LoginID), hashAnterior);
        QVERIFY(login.SenhaCorreta(maria.LoginID, maria.Senha));
        // Nothing went out: nothing is stored either.
        QVERIFY(ValorSQL(QStringLiteral("SELECT senhaTemporaria FROM tb_LoginAcesso WHERE ID = %1").arg(maria.LoginID))
                    .isNull());
        return;
    }
    QCOMPARE(msg.mensagem, QStringLiteral("A senha foi enviada com sucesso para o email maria@empresa.com.br."));
    QVERIFY(esperaVisivel);
    QCOMPARE(srv.pedidos.size(), 1);
    // The fields are compared by position: subject, email, then the message, whose index 2 is used
    // further down. A field put in between would break these checks.
    const auto campos = ServidorHttpTeste::LerFormulario(srv.pedidos.first().corpo);
    QCOMPARE(campos.value(0), qMakePair(QStringLiteral("subject"), QStringLiteral("Reenvio de senha Tavolite")));
    QCOMPARE(campos.value(1), qMakePair(QStringLiteral("email"), QStringLiteral("maria@empresa.com.br")));
    // A one-time password beside the own one, which keeps working: whoever asked for it cannot
    // lock Maria out. The old one is never sent.
    const QString nova = SenhaDoEmail(srv.pedidos.first());
    // The length also guards against a mail without a password in it, for which SenhaDoEmail()
    // returns an empty string.
    QCOMPARE(nova.size(), 10);
    QVERIFY(!campos.value(2).second.contains(maria.Senha));
    QCOMPARE(HashSenhaGravado(maria.LoginID), hashAnterior);
    QCOMPARE(login.ConferirEntrada(maria.LoginID, maria.Senha), TLoginAcesso::TEntrada::Propria);
    // Asking does not use the password up: the entry below still succeeds with it. It is spent
    // once a new password has been chosen.
    QCOMPARE(login.ConferirEntrada(maria.LoginID, nova), TLoginAcesso::TEntrada::Provisoria);

    // It lets her in once, to choose her own password.
    Respostas().Limpar();
    // Has to come before Entrar(), which returns only after the password dialog has been answered.
    EscolherSenha(QStringLiteral("Minha#1"));
    Entrar(form, QStringLiteral("maria"), nova);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(Modais().abertos, QStringList({"TFormAlterarSenha"}));
    QCOMPARE(Respostas().Textos(), QStringList({AvisoSenhaDada, "A senha foi alterada com sucesso."}));
    QCOMPARE(UsuarioLogado().ID, maria.LoginID);
    // The user held in memory must know the new password too, not just the database; otherwise the
    // next check against the current password would go by the old one.
    QVERIFY(UsuarioLogado().ConfereSenha(QStringLiteral("Minha#1")));
    QCOMPARE(login.ConferirEntrada(maria.LoginID, QStringLiteral("Minha#1")), TLoginAcesso::TEntrada::Propria);
    QCOMPARE(login.ConferirEntrada(maria.LoginID, nova), TLoginAcesso::TEntrada::Recusada);

    // A second time it is a wrong password.
    Respostas().Limpar();
    TFormLoginAcesso outra;
    outra.show();
    Entrar(outra, QStringLiteral("maria"), nova);
    QCOMPARE(Respostas().Textos(), QStringList({"A senha está incorreta, tente novamente. Você tem 3 tentativa(s)."}));
    // Still the one dialog from the first entry, as the list was not cleared in between: the
    // second try opened none.
    QCOMPARE(Modais().abertos.size(), 1);
}

void TestFrmLoginAcesso::reenviarSenhaExpira_data()
{
    QTest::addColumn<int>("segundos");
    QTest::addColumn<bool>("valida");
    QTest::newRow("logo depois") << 60 << true;
    // The limit lies exactly at 24 hours, or 86400 seconds: 86399 is accepted here and 86400 is
    // refused in the next row.
    QTest::newRow("um segundo antes de 24 h") << 24 * 3600 - 1 << true;
    QTest::newRow("24 h depois") << 24 * 3600 << false;
    QTest::newRow("dias depois") << 3 * 24 * 3600 << false;
}

void TestFrmLoginAcesso::reenviarSenhaExpira()
{
    QFETCH(int, segundos);
    QFETCH(bool, valida);
    const QDateTime pedido(QDate(2026, 3, 14), QTime(9, 30));
    // The clock is set before the request, because the age of the password counts from then. No
    // test has to wait, and the result does not depend on the real date.
    DefinirAgora(pedido);
    ServidorHttpTeste srv;
    srv.corpo = EmailConfirmado;
    srv.UsarComoServico();
    TFormLoginAcesso form;
    form.show();
    SelecionarTexto(form.CombUsuario, QStringLiteral("maria"));
    QTest::mouseClick(form.LblReenviarSenha, Qt::LeftButton);
    QCOMPARE(srv.pedidos.size(), 1);
    const QString enviada = SenhaDoEmail(srv.pedidos.first());
    QVERIFY(!enviada.isEmpty());

    DefinirAgora(pedido.addSecs(segundos));
    // Clears the message about the sent e-mail, so that the lists below hold only what the entry
    // brings.
    Respostas().Limpar();
    // Given up at the choice of a password: nobody is let in, no try is spent.
    if (valida)
        Modais().Responder(QDialog::Rejected);
    Entrar(form, QStringLiteral("maria"), enviada);
    QVERIFY(form.isVisible());
    // Rejected is 0, which is also the result of a dialog that has not finished yet. That the
    // dialog still waits is shown by isVisible() above.
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(UsuarioLogado().ID, 0);
    if (valida) {
        QCOMPARE(Respostas().Textos(), QStringList({AvisoSenhaDada}));
        QCOMPARE(Modais().abertos, QStringList({"TFormAlterarSenha"}));
        QCOMPARE(form.NumeroTentativa, 3);
    } else {
        QCOMPARE(Respostas().Textos(),
                 QStringList({"A senha está incorreta, tente novamente. Você tem 3 tentativa(s)."}));
        QVERIFY(Modais().abertos.isEmpty());
    }
    // Her own password works all along.
    Respostas().Limpar();
    // In the expired rows one try is already spent, yet the own password enters without a message
    // and without having to be changed.
    Entrar(form, QStringLiteral("maria"), maria.Senha);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(UsuarioLogado().ID, maria.LoginID);
}

void TestFrmLoginAcesso::senhaPadraoAntigaTrocadaAoEntrar_data()
{
    quartaSenhaErradaEncerra_data();
}

// A login made when every new login got the same password still has it: it lets its user in
// once more, to choose a password, which needs no right; the old default then stops working.
void TestFrmLoginAcesso::senhaPadraoAntigaTrocadaAoEntrar()
{
    QFETCH(bool, troca);
    // Made here and not in init(), because the other tests compare the complete list of users.
    const LoginTeste bruno = CriarLoginTeste(QStringLiteral("bruno"), QString::fromLatin1(SenhaPadraoLogin), QString(),
                                             QStringLiteral("1"));
    UsuarioLogado().ObterDados(admin.LoginID);
    const std::unique_ptr<TFormEntradaUsuario> form = NovoDialogo(troca);
    // The new password must be typed alike twice and differ from the given one.
    Modais().Responder([](QDialog &d) {
        auto *f = qobject_cast<TFormAlterarSenha *>(&d);
        QVERIFY(f);
        // Types a pair, clicks OK and expects the dialog to stay open. A failure in here leaves
        // only this inner lambda.
        const auto tentar = [f](const QString &nova, const QString &confirmacao) {
            f->EdtNovaSenha->setText(nova);
            f->EdtConfirmarSenha->setText(confirmacao);
            QTest::mouseClick(f->BtnOK, Qt::LeftButton);
            QVERIFY(f->isVisible());
        };
        // The three bad pairs bring the second, third and fourth message of the list below, in
        // this order: nothing typed, Nova#1 against Nova#2, and the given password chosen again.
        // Changing their order means changing that list.
        tentar(QString(), QString());
        tentar(QStringLiteral("Nova#1"), QStringLiteral("Nova#2"));
        tentar(QString::fromLatin1(SenhaPadraoLogin), QString::fromLatin1(SenhaPadraoLogin));
        f->EdtNovaSenha->setText(QStringLiteral("Nova#1"));
        f->EdtConfirmarSenha->setText(QStringLiteral("Nova#1"));
        QTest::mouseClick(f->BtnOK, Qt::LeftButton);
    });
    Entrar(*form, QStringLiteral("bruno"), QString::fromLatin1(SenhaPadraoLogin));
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(
        Respostas().Textos(),
        QStringList({AvisoSenhaDada, "Por favor, defina a nova senha.", "A confirmação não confere com a nova senha.",
                     "A nova senha deve ser diferente da senha provisória.", "A senha foi alterada com sucesso."}));
    for (const MsgRegistrada &m : Respostas().chamadas)
        QCOMPARE(m.titulo, QStringLiteral("Senha"));
    QCOMPARE(UsuarioLogado().ID, bruno.LoginID);
    TLoginAcesso l;
    // The chosen password replaces the default one for good; without this the old one would keep
    // opening the same dialog.
    QCOMPARE(l.ConferirEntrada(bruno.LoginID, QString::fromLatin1(SenhaPadraoLogin)), TLoginAcesso::TEntrada::Recusada);
    QCOMPARE(l.ConferirEntrada(bruno.LoginID, QStringLiteral("Nova#1")), TLoginAcesso::TEntrada::Propria);
}

// The server is running and would answer, so the empty list of requests shows that none was made,
// not that one failed.
void TestFrmLoginAcesso::reenviarSemEmail()
{
    ServidorHttpTeste srv;
    srv.UsarComoServico();
    const QString hashAnterior = HashSenhaGravado(jose.LoginID);
    TFormLoginAcesso form;
    form.show();
    SelecionarTexto(form.CombUsuario, QStringLiteral("jose"));
    QTest::mouseClick(form.LblReenviarSenha, Qt::LeftButton);
    QCOMPARE(Respostas().Textos(),
             QStringList({"Não há um email cadastrado no seu perfil de funcionário. Procure o "
                          "administrador para a recuperação da senha."}));
    QVERIFY(srv.pedidos.isEmpty());
    QCOMPARE(HashSenhaGravado(jose.LoginID), hashAnterior);
}

void TestFrmLoginAcesso::alterarSenha()
{
    UsuarioLogado().ObterDados(maria.LoginID);
    // Uses a new dialog for each change and returns whether it closed with OK, so that nothing
    // typed before carries over; what links the calls is the logged-in user and the database.
    const auto alterar = [](const QString &atual, const QString &nova) {
        TFormAlterarSenha form;
        form.show();
        form.EdtSenhaAtual->setText(atual);
        form.EdtNovaSenha->setText(nova);
        QTest::mouseClick(form.BtnOK, Qt::LeftButton);
        return form.result() == QDialog::Accepted;
    };
    // Each call is wrong in one way and matches one message below: no current password, no new
    // one, and the current one in the wrong case.
    QVERIFY(!alterar(QString(), QStringLiteral("x")));
    QVERIFY(!alterar(QStringLiteral("Segredo"), QString()));
    QVERIFY(!alterar(QStringLiteral("segredo"), QStringLiteral("x")));
    QCOMPARE(Respostas().Textos(),
             QStringList({"Por favor, defina a senha atual.", "Por favor, defina a nova senha.",
                          "A senha atual não está correta."}));
    Respostas().Limpar();

    // The second change takes the first one's password as the current one.
    QVERIFY(alterar(QStringLiteral("Segredo"), QStringLiteral("Primeira")));
    QVERIFY(alterar(QStringLiteral("Primeira"), QStringLiteral("Segunda")));
    QCOMPARE(Respostas().Textos(),
             QStringList({"A senha foi alterada com sucesso.", "A senha foi alterada com sucesso."}));
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Senha"));
    TLoginAcesso login;
    // The database and the user in memory are checked apart, as the change has to reach both, and
    // what is stored must not show the password as typed.
    QVERIFY(login.SenhaCorreta(maria.LoginID, QStringLiteral("Segunda")));
    QVERIFY(UsuarioLogado().ConfereSenha(QStringLiteral("Segunda")));
    QVERIFY(!HashSenhaGravado(maria.LoginID).contains(QStringLiteral("Segunda")));
}

// The login's row is deleted while its user is logged in, so the change fails at the storing and
// not at the checks before it.
void TestFrmLoginAcesso::alterarSenhaFalha()
{
    // Must precede the DELETE, as there would be no row left to load. The dialog then still
    // accepts the current password, and the message below speaks of the missing login, not of a
    // wrong password.
    UsuarioLogado().ObterDados(maria.LoginID);
    const QString hash = UsuarioLogado().Senha;
    Database::named(QStringLiteral("BD"))
        .exec(QStringLiteral("DELETE FROM tb_LoginAcesso WHERE usuarioAcesso = 'maria'"));
    TFormAlterarSenha form;
    form.show();
    form.EdtSenhaAtual->setText(QStringLiteral("Segredo"));
    form.EdtNovaSenha->setText(QStringLiteral("Outra"));
    QTest::mouseClick(form.BtnOK, Qt::LeftButton);
    QCOMPARE(Respostas().Textos(),
             QStringList({"Ocorreu um erro ao alterar a senha.\n\nMotivo: o login do usuário não foi encontrado"}));
    QVERIFY(form.isVisible());
    // The password in memory changes only after the database has taken it. If it changed earlier,
    // the user would be held to a password that was never stored.
    QCOMPARE(UsuarioLogado().Senha, hash);
}

void TestFrmLoginAcesso::telas()
{
    UsuarioLogado().ObterDados(admin.LoginID);
    TFormLoginAcesso login;
    login.show();
    SelecionarTexto(login.CombUsuario, QStringLiteral("maria"));
    login.EdtSenha->setText(QStringLiteral("Segredo"));
    // The casts give the list one element type, which the loop needs since the three controls are
    // of different classes.
    for (QWidget *w : {static_cast<QWidget *>(login.CombUsuario), static_cast<QWidget *>(login.EdtSenha),
                       static_cast<QWidget *>(login.BtnOK)})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    Salvar(login, QStringLiteral("frmLoginAcesso"));
    TFormTrocarUsuario troca;
    troca.show();
    Salvar(troca, QStringLiteral("frmTrocarUsuario"));
    TFormAlterarSenha alterar;
    alterar.show();
    // Typed so that the picture shows a filled field with its password characters.
    alterar.EdtSenhaAtual->setText(QStringLiteral("Adm1"));
    Salvar(alterar, QStringLiteral("frmAlterarSenha"));
}

// The class with Q_OBJECT is defined in this .cpp, so the code moc makes for it has to be included
// here, after the class.
TAVOLITE_TEST_MAIN(TestFrmLoginAcesso)
#include "tst_frmloginacesso.moc"
