/*
 * Drives the access control form through its widgets and checks the outcome twice: in the messages
 * recorded by Respostas() and in the rows stored in tb_LoginAcesso. Before each test, init seeds
 * six employees and three logins and loads the AdminMaster into UsuarioLogado(), the shared object
 * that stands for the logged user. A test may then swap that user, add rows or plant a failing
 * trigger; this comes before Abrir wherever the form has to see it from the start. Selecionar next
 * picks a tree node, the test edits or clicks, and Lido or plain SQL reads the result back from
 * the database.
 */
#include "core/forms/frmAlterarSenha.h"
#include "core/forms/frmControleAcesso.h"
#include "core/forms/frmLoginAcesso.h"
#include "core/forms/uFormulariosNucleo.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <memory>

// Lets the list travel inside a QVariant, which addColumn and QFETCH need in regrasDeMarcacao. The
// macro specialises a Qt template, so it has to stay at global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(QList<TPermissaoAcesso>)

namespace {

// Title expected on the form's own messages. Respostas().Ultima() joins title and text with "|",
// so the tests prepend this constant to the text they expect.
const QString Titulo = QStringLiteral("Usuário Sistema");

// An employee (person, natural person and employee rows); answers the person's ID.
int Funcionario(const QString &nome, const QString &sexo, bool ativo = true)
{
    const int id = GravarPessoaTeste(nome, sexo);
    Database &db = Database::named(QStringLiteral("BD"));
    // The employee row is keyed by the person's ID, so the number returned also serves as
    // funcionarioID in tb_LoginAcesso.
    Statement(db, QStringLiteral("INSERT INTO tb_Funcionario (pessoaID) VALUES (:ID)"))
        .bind(QStringLiteral("ID"), id)
        .exec();
    // The active flag belongs to the person, not to the employee row, so an inactive employee is
    // still a complete one.
    if (!ativo)
        Statement(db, QStringLiteral("UPDATE tb_Pessoa SET ativo = 0 WHERE ID = :ID"))
            .bind(QStringLiteral("ID"), id)
            .exec();
    return id;
}

// Builds the stored form of a set of rights, one character per right. The enum value is the index,
// so the order of the list doesn't matter and a repeated right changes nothing. An empty list
// gives a string with no right granted.
QString Permissoes(const QList<TPermissaoAcesso> &direitos)
{
    TAcesso a(QtdePermissoesAcesso, false);
    for (TPermissaoAcesso d : direitos)
        a[d] = true;
    return TLoginAcesso::GerarPermissao(a);
}

// The one-time password the creation message shows ("... com a senha X.\r\n...").
QString SenhaDaCriacao(const QString &mensagem)
{
    // Takes the run of non-blank characters before the full stop and line break: "com a senha
    // Ab3.\r\n" gives "Ab3". Without a match captured(1) is empty, so callers have to check the
    // result before relying on it.
    return QRegularExpression(QStringLiteral("com a senha (\\S+)\\.\r\n")).match(mensagem).captured(1);
}

// Loads the login into a fresh object, so a test compares what is stored and not what the form or
// UsuarioLogado() holds in memory.
TLoginAcesso Lido(int loginID)
{
    TLoginAcesso l;
    l.ObterDados(loginID);
    return l;
}

// Reads the direct children of the root in display order, so comparing the list checks the sorting
// as well as the texts.
QStringList TextosArvore(const TFormControleAcesso &f)
{
    QStringList r;
    for (int i = 0; i < f.NodeRaiz->childCount(); ++i)
        r << f.NodeRaiz->child(i)->text(0);
    return r;
}

// Collects the ticked rights in enum order, whatever the order of the clicks. QCOMPARE on lists is
// sensitive to order, so expected lists must be written in enum order too. The tick box sits in
// column 1, and each right needs an item in the tree because the pointer is used without a check.
QList<TPermissaoAcesso> Marcadas(const TFormControleAcesso &f)
{
    QList<TPermissaoAcesso> r;
    for (int i = 0; i < QtdePermissoesAcesso; ++i)
        if (f.ItemPermissao(TPermissaoAcesso(i))->checkState(1) == Qt::Checked)
            r << TPermissaoAcesso(i);
    return r;
}

} // namespace

// Qt Test runs init and cleanup around each test function and again around each data row, so a row
// starts from freshly seeded logins. A slot ending in _data supplies the rows for the slot of the
// same name without the suffix.
class TestFrmControleAcesso : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void registradoNoNucleo();
    void telaInicial();
    void usuarioSelecionado();
    void adminMasterSelecionado();
    void regrasDeMarcacao_data();
    void regrasDeMarcacao();
    void selecionarTudo();
    void criarLogin_data();
    void criarLogin();
    void primeiroLoginEscolheSenha();
    void criarLoginRecusas_data();
    void criarLoginRecusas();
    void criarLoginFalhaDoBanco();
    void salvarRenomeiaTrocaSenhaEDireitos();
    void salvarSemSenhaMantemASenha();
    void salvarLoginRepetido_data();
    void salvarLoginRepetido();
    void salvarFalhaMantemOsDireitos();
    void salvarLoginExcluidoEmOutraEstacao();
    void adminMasterSoPeloAdminMaster_data();
    void adminMasterSoPeloAdminMaster();
    void excluirRecusas_data();
    void excluirRecusas();
    void excluir();
    void telas();

private:
    // Opens the form as the logged user, shown.
    std::unique_ptr<TFormControleAcesso> Abrir();
    // Accepts a login ID, or 0 for the root node.
    void Selecionar(TFormControleAcesso &f, int loginID);

    // Created before the first insert in init and released last in cleanup, so it outlives the
    // work on the data.
    std::unique_ptr<PastaTeste> m_pasta;
    // Person IDs, used where tb_LoginAcesso expects funcionarioID. They are not interchangeable
    // with the login IDs below, which Lido, NoUsuario and Selecionar take.
    int m_zelia = 0, m_bruno = 0, m_jose = 0, m_mariaS = 0, m_inativo = 0, m_inativoLogin = 0;
    int m_loginZelia = 0, m_loginBruno = 0, m_loginInativo = 0;
};

void TestFrmControleAcesso::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    m_zelia = Funcionario(QStringLiteral("Zélia Admin"), QStringLiteral("F"));
    m_bruno = Funcionario(QStringLiteral("BRUNO carvalho"), QStringLiteral("M"));
    m_jose = Funcionario(QStringLiteral("José Silva"), QStringLiteral("M"));
    m_mariaS = Funcionario(QStringLiteral("Maria Souza"), QStringLiteral("F"));
    // Inactive and without a login: must be missing from the list of employees who can get one.
    // criarLogin later gives this person a login to provoke a name clash.
    m_inativo = Funcionario(QStringLiteral("Paulo Inativo"), QStringLiteral("M"), false);
    // Inactive but with a login: hidden from the tree, while the name RITA stays taken.
    m_inativoLogin = Funcionario(QStringLiteral("Rita Saiu"), QStringLiteral("F"), false);
    // Zélia is the AdminMaster. Her stored string below is just "1", and the form still treats her
    // as unrestricted.
    GravarAdminMasterTeste(m_zelia);
    m_loginZelia = GravarLoginTeste(m_zelia, QStringLiteral("ZELIA"), QStringLiteral("Z1"), QStringLiteral("1"));
    // Bruno is the ordinary user: he may open the form and edit, but not include or delete.
    // Cutting the 48 characters to 40 leaves the last eight rights without a position, which the
    // form has to read as not granted.
    m_loginBruno = GravarLoginTeste(m_bruno, QStringLiteral("BRUNO"), QStringLiteral("B1"),
                                    Permissoes({paControlePermissaoAcesso, paControlePermissaoEditar}).left(40));
    m_loginInativo
        = GravarLoginTeste(m_inativoLogin, QStringLiteral("RITA"), QStringLiteral("R1"), QStringLiteral("1"));
    // The AdminMaster is the default user. Tests that need somebody else load that login over this
    // one before opening the form.
    UsuarioLogado().ObterDados(m_loginZelia);
}

void TestFrmControleAcesso::cleanup()
{
    Modais().Limpar();
    // The logged user is a shared object that outlives a single test, so it is emptied here;
    // otherwise the next test could inherit its rights.
    UsuarioLogado().Limpar();
    m_pasta.reset();
}

// The caller owns the form, which is destroyed when the test's local pointer goes out of scope,
// before cleanup releases m_pasta.
std::unique_ptr<TFormControleAcesso> TestFrmControleAcesso::Abrir()
{
    auto f = std::make_unique<TFormControleAcesso>();
    // isVisible() on a child widget is true only while its window is shown too, so the visibility
    // checks in the tests depend on this call.
    f->show();
    return f;
}

void TestFrmControleAcesso::Selecionar(TFormControleAcesso &f, int loginID)
{
    // A login missing from the tree gives a null node, which the next check reports before the
    // pointer is used.
    QTreeWidgetItem *no = loginID > 0 ? f.NoUsuario(loginID) : f.NodeRaiz;
    QVERIFY(no);
    // Changing the current item makes the form react as it does to a user's choice; the comparison
    // after it confirms that the form took the selection over. A failed check leaves this helper
    // but not the calling test, which carries on already marked as failed.
    f.TVListaUsuarios->setCurrentItem(no);
    QCOMPARE(f.LoginSelecionado(), loginID);
}

void TestFrmControleAcesso::registradoNoNucleo()
{
    // Has to run before the lookup, which finds the form by its class name as a string.
    RegistrarFormulariosNucleo();
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormControleAcesso")));
    auto form = CriarFormulario(QStringLiteral("TFormControleAcesso"), nullptr);
    QVERIFY(form);
    // The form comes back from a factory, so the runtime class is compared, to prove that the name
    // leads to this form and not to another one.
    QCOMPARE(QString::fromLatin1(form->metaObject()->className()), QStringLiteral("TFormControleAcesso"));
}

void TestFrmControleAcesso::telaInicial()
{
    auto f = Abrir();
    QCOMPARE(f->windowTitle(), QStringLiteral("Controle de Acesso"));
    QCOMPARE(f->LblDescricao->text(), QStringLiteral("Controla o nível de acesso dos usuários no sistema"));
    QCOMPARE(f->HelpContext, 161);
    QCOMPARE(f->NodeRaiz->text(0), QStringLiteral("Controle de Usuários"));
    QVERIFY(f->NodeRaiz->isExpanded());
    // By person name; the login of an inactive person is left out.
    QCOMPARE(TextosArvore(*f), QStringList({"Bruno (BRUNO)", "Zélia (ZELIA)"}));
    // Each node text joins the first name and the login: the person "BRUNO carvalho" appears as
    // "Bruno (BRUNO)", so the capitals of the stored name are adjusted for display.
    QCOMPARE(f->NodeUsuarios, f->NoUsuario(m_loginZelia));
    // Active employees without a login, after a blank item.
    QCOMPARE(ItensCombo(f->CombListagemFuncionarios), QStringList({"", "José Silva", "Maria Souza"}));
    QVERIFY(f->CombListagemFuncionarios->isEnabled());
    QVERIFY(f->BtnAddFuncionario->isEnabled());
    // The root is selected: the login fields are covered.
    QCOMPARE(f->LoginSelecionado(), 0);
    // The panel covers the login fields, so both sides are checked: the cover is visible and the
    // field beneath it is not.
    QVERIFY(f->PnSemUsuario->isVisible());
    QVERIFY(!f->EdtLogin->isVisible());
    QVERIFY(!f->PnAdmin->isVisible());
    QVERIFY(!f->ChkSelecionarTudo->isVisible());
    QVERIFY(Marcadas(*f).isEmpty());
    // Fourteen groups and every right once.
    QCOMPARE(f->NxInspAcesso->topLevelItemCount(), 14 + QtdePermissoesAcesso);
    // Rights are top-level rows next to their groups, not children of them, which gives 14 + 48 =
    // 62 rows. The text is trimmed because the comparison concerns the caption and not any padding
    // around it.
    QCOMPARE(f->ItemPermissao(paOrcamentoRevisao)->text(0).trimmed(), QStringLiteral("Criar Revisão"));
    QCOMPARE(f->EdtLogin->maxLength(), 12);
    QCOMPARE(f->EdtSenha->echoMode(), QLineEdit::Password);
    QCOMPARE(f->BtnSalvar->toolTip(), QStringLiteral("Salvar Login"));
    QCOMPARE(f->BtnAddFuncionario->toolTip(), QStringLiteral("Adicionar Funcionário"));
    QCOMPARE(f->E1->text(), QStringLiteral("Excluir"));
}

void TestFrmControleAcesso::usuarioSelecionado()
{
    auto f = Abrir();
    // Bruno's stored string has 40 characters, so this selection also exercises the reading of a
    // short string.
    Selecionar(*f, m_loginBruno);
    QCOMPARE(f->EdtLogin->text(), QStringLiteral("BRUNO"));
    // The password is never shown.
    QVERIFY(f->EdtSenha->text().isEmpty());
    QVERIFY(f->EdtLogin->isVisible());
    QVERIFY(!f->PnSemUsuario->isVisible());
    QVERIFY(!f->PnAdmin->isVisible());
    QVERIFY(f->NxInspAcesso->isVisible());
    QVERIFY(f->NxInspAcesso->isEnabled());
    QVERIFY(f->ChkSelecionarTudo->isVisible());
    QVERIFY(!f->ChkSelecionarTudo->isChecked());
    // A string shorter than 48 shows the missing rights unticked.
    QCOMPARE(Marcadas(*f), QList<TPermissaoAcesso>({paControlePermissaoAcesso, paControlePermissaoEditar}));
    // Back to the root: covered again.
    Selecionar(*f, 0);
    // Going back to the root must undo what the selection uncovered, or the fields of the last
    // user would stay open with no login selected.
    QVERIFY(f->PnSemUsuario->isVisible());
    QVERIFY(!f->ChkSelecionarTudo->isVisible());
}

void TestFrmControleAcesso::adminMasterSelecionado()
{
    auto f = Abrir();
    Selecionar(*f, m_loginZelia);
    QCOMPARE(f->EdtLogin->text(), QStringLiteral("ZELIA"));
    QVERIFY(f->PnAdmin->isVisible());
    QCOMPARE(f->PnAdmin->text(), QStringLiteral("Você é um AdminMaster. \nNão tem restrições de permissões"));
    // The rights are locked for the AdminMaster, but the login name stays visible below: a rename
    // or a new password is still possible, as adminMasterSoPeloAdminMaster shows.
    QVERIFY(!f->NxInspAcesso->isEnabled());
    QVERIFY(!f->ChkSelecionarTudo->isVisible());
    QVERIFY(f->EdtLogin->isVisible());
}

// Each row gives the rights stored beforehand, the one box that is toggled and the boxes ticked
// afterwards. Both lists are in enum order, as Marcadas returns them.
void TestFrmControleAcesso::regrasDeMarcacao_data()
{
    QTest::addColumn<QList<TPermissaoAcesso>>("antes");
    QTest::addColumn<TPermissaoAcesso>("clicada");
    QTest::addColumn<QList<TPermissaoAcesso>>("depois");
    using L = QList<TPermissaoAcesso>;
    // An edit right is of no use without access to its area, so ticking it brings the access right
    // along: nothing ticked, click paProdutoEditar, and both are on.
    QTest::newRow("editar produto marca o acesso") << L() << paProdutoEditar << L({paProdutoAcesso, paProdutoEditar});
    // The access right can't be dropped while a right that depends on it is held: the box is
    // unticked, the rule ticks it again and the set ends as it began.
    QTest::newRow("desmarcar o acesso deixa editar marcado")
        << L({paProdutoAcesso, paProdutoEditar}) << paProdutoAcesso << L({paProdutoAcesso, paProdutoEditar});
    // The rule works in one direction: dropping the dependent right doesn't take the access right
    // with it.
    QTest::newRow("desmarcar editar deixa o acesso")
        << L({paProdutoAcesso, paProdutoEditar}) << paProdutoEditar << L({paProdutoAcesso});
    // One click can bring in more than the access right: the full profile also needs the basic
    // detail, so one toggle ends with three ticks.
    QTest::newRow("perfil completo da agenda")
        << L() << paAgendaVisualizarPerfil
        << L({paAgendaAcesso, paAgendaVisualizarDetalheBasico, paAgendaVisualizarPerfil});
    QTest::newRow("incluir usuário marca o acesso ao controle")
        << L() << paControlePermissaoIncluir << L({paControlePermissaoAcesso, paControlePermissaoIncluir});
    QTest::newRow("trocar usuário não tem acesso a marcar")
        << L() << paUsuarioTrocarUsuario << L({paUsuarioTrocarUsuario});
}

void TestFrmControleAcesso::regrasDeMarcacao()
{
    QFETCH(QList<TPermissaoAcesso>, antes);
    QFETCH(TPermissaoAcesso, clicada);
    QFETCH(QList<TPermissaoAcesso>, depois);
    const int pessoa = Funcionario(QStringLiteral("Teste Regra"), QStringLiteral("M"));
    // Stored before the form opens, so that the new login is already in the list when the tree is
    // filled.
    const int login = GravarLoginTeste(pessoa, QStringLiteral("REGRA"), QStringLiteral("x"), Permissoes(antes));
    auto f = Abrir();
    Selecionar(*f, login);
    // Confirms the starting point; without it a wrong load could pass for the effect of the click.
    QCOMPARE(Marcadas(*f), antes);
    QTreeWidgetItem *item = f->ItemPermissao(clicada);
    // Toggles the box through the item, which makes the tree emit itemChanged just as a mouse
    // click would, so the form's rules run.
    item->setCheckState(1, item->checkState(1) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    QCOMPARE(Marcadas(*f), depois);
    // Nothing is stored before "Salvar".
    QCOMPARE(Lido(login).Permissao, Permissoes(antes));
}

void TestFrmControleAcesso::selecionarTudo()
{
    auto f = Abrir();
    Selecionar(*f, m_loginBruno);
    // click() goes through the same signals as a user's click, taking Bruno from two rights to all
    // 48.
    f->ChkSelecionarTudo->click();
    QCOMPARE(Marcadas(*f).size(), QtdePermissoesAcesso);
    // Travar has to be false again once the bulk change is over, here and after the clearing
    // below.
    QVERIFY(!f->Travar);
    // Cleared: every right goes, the access rights too.
    f->ChkSelecionarTudo->click();
    // Under the single-box rule an access right comes back while its edit right is ticked. The
    // bulk clearing must not be caught by that, so nothing may remain.
    QVERIFY(Marcadas(*f).isEmpty());
    QVERIFY(!f->Travar);
    // A user holding every right shows it ticked.
    f->ChkSelecionarTudo->click();
    f->BtnSalvar->click();
    QCOMPARE(Lido(m_loginBruno).Permissao, TLoginAcesso::PermissaoTotal());
    // Leaving the user and coming back loads the rights again, so the box checked below has to
    // reflect the stored string and not the earlier click.
    Selecionar(*f, 0);
    Selecionar(*f, m_loginBruno);
    QVERIFY(f->ChkSelecionarTudo->isChecked());
}

// A login is the first name without accents and in capitals. If that name is taken, "_" and the
// person's ID are added: with ID 4 and MARIA in use, Maria Souza gets MARIA_4.
void TestFrmControleAcesso::criarLogin_data()
{
    QTest::addColumn<QString>("funcionario");
    QTest::addColumn<QString>("loginExistente"); // another person's login stored before
    QTest::addColumn<QString>("esperado"); // "#" stands for the person's id
    QTest::newRow("sem acento, maiúsculas") << "José Silva"
                                            << ""
                                            << "JOSE";
    QTest::newRow("choque com MARIA") << "Maria Souza"
                                      << "MARIA"
                                      << "MARIA_#";
    // The clash must be found even though "José" and "JOSE" differ as stored text, so the
    // comparison has to ignore accents as well as case.
    QTest::newRow("choque com o nome guardado com acento") << "José Silva"
                                                           << "José"
                                                           << "JOSE_#";
    QTest::newRow("choque em outra caixa") << "Maria Souza"
                                           << "maria"
                                           << "MARIA_#";
}

void TestFrmControleAcesso::criarLogin()
{
    QFETCH(QString, funcionario);
    QFETCH(QString, loginExistente);
    QFETCH(QString, esperado);
    // The clashing name goes to the inactive person, whose login isn't listed in the tree. The
    // check for a free name therefore has to look at the stored logins and not at what is on
    // screen.
    if (!loginExistente.isEmpty())
        GravarLoginTeste(m_inativo, loginExistente, QStringLiteral("x"), QStringLiteral("1"));
    const int pessoa = funcionario.startsWith(QStringLiteral("José")) ? m_jose : m_mariaS;
    // The ID is known only after init has run, so the data row carries "#" and the number is put
    // in here: for ID 3, "JOSE_#" becomes "JOSE_3".
    esperado.replace(QLatin1Char('#'), QString::number(pessoa));

    auto f = Abrir();
    SelecionarTexto(f->CombListagemFuncionarios, funcionario);
    f->BtnAddFuncionario->click();

    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, Titulo);
    const QString mensagem = Respostas().chamadas.first().mensagem;
    // The password differs on each run, so it is taken from the message and put back into the
    // expected text. The comparison then covers the rest of the wording; the length check further
    // down catches an empty capture.
    const QString senha = SenhaDaCriacao(mensagem);
    QCOMPARE(mensagem,
             QStringLiteral("O(A) usuário(a) %1 foi inserida com sucesso.\r\nO login padrão é %2 com a senha "
                            "%3.\r\nCaso deseje modificar, selecione o usuário na lista e faça suas alterações.")
                 .arg(funcionario, esperado, senha));
    // The form doesn't hand out the new login's ID, so the row is found through the employee. If
    // no usable value comes back, toInt gives 0 and the next check fails.
    const int id
        = ValorSQL(QStringLiteral("SELECT ID FROM tb_LoginAcesso WHERE funcionarioID = %1").arg(pessoa)).toInt();
    QVERIFY(id > 0);
    const TLoginAcesso l = Lido(id);
    QCOMPARE(l.Usuario, esperado);
    // A one-time password of its own, kept as a hash only; no password of its own yet, and not
    // the old default. Only the phone book granted.
    QCOMPARE(senha.size(), 10);
    QVERIFY(senha != QLatin1String(SenhaPadraoLogin));
    QVERIFY(!ValorSQL(QStringLiteral("SELECT senhaTemporaria FROM tb_LoginAcesso WHERE ID = %1").arg(id))
                 .toString()
                 .contains(senha));
    QVERIFY(!l.UsaSenhaPadrao());
    TLoginAcesso entrada;
    // The password from the message must open the door, but as a provisional entry, which is what
    // leads to the forced change in primeiroLoginEscolheSenha.
    QCOMPARE(entrada.ConferirEntrada(id, senha), TLoginAcesso::TEntrada::Provisoria);
    QCOMPARE(l.Permissao, QStringLiteral("1") + QString(47, QLatin1Char('0')));
    // Listed in the tree, gone from the employees; the root is selected.
    QVERIFY(f->NoUsuario(id));
    // The displayed name keeps its accent while the login loses it: "José (JOSE)".
    QCOMPARE(f->NoUsuario(id)->text(0), PrimeiroNome(funcionario) + QStringLiteral(" (") + esperado + ")");
    QVERIFY(!ItensCombo(f->CombListagemFuncionarios).contains(funcionario));
    QCOMPARE(f->LoginSelecionado(), 0);
}

// Two logins made one after the other get different one-time passwords. At the first login the
// employee, who holds no right to change a password, chooses one; the one-time password then no
// longer lets anybody in.
void TestFrmControleAcesso::primeiroLoginEscolheSenha()
{
    auto f = Abrir();
    SelecionarTexto(f->CombListagemFuncionarios, QStringLiteral("José Silva"));
    f->BtnAddFuncionario->click();
    SelecionarTexto(f->CombListagemFuncionarios, QStringLiteral("Maria Souza"));
    f->BtnAddFuncionario->click();
    QCOMPARE(Respostas().chamadas.size(), 2);
    // Copied out now, because Respostas().Limpar() below discards the recorded messages.
    const QString senhaJose = SenhaDaCriacao(Respostas().chamadas.at(0).mensagem);
    // Needed for the next check to mean anything: an empty capture would also differ from the
    // other password.
    QVERIFY(!senhaJose.isEmpty());
    QVERIFY(senhaJose != SenhaDaCriacao(Respostas().chamadas.at(1).mensagem));
    // The form goes first, then the recorded messages and the logged user, so the login below
    // starts with nobody logged in and the texts checked later belong to the login alone.
    f.reset();
    Respostas().Limpar();
    UsuarioLogado().Limpar();

    TFormLoginAcesso login;
    login.show();
    // The answer has to be registered before OK is clicked: the password dialog opens modally
    // inside that click, and mouseClick returns only after the dialog has closed.
    Modais().Responder([](QDialog &d) {
        auto *troca = qobject_cast<TFormAlterarSenha *>(&d);
        QVERIFY(troca);
        troca->EdtNovaSenha->setText(QStringLiteral("Jose#2026"));
        troca->EdtConfirmarSenha->setText(QStringLiteral("Jose#2026"));
        QTest::mouseClick(troca->BtnOK, Qt::LeftButton);
    });
    SelecionarTexto(login.CombUsuario, QStringLiteral("JOSE"));
    // The one-time password serves as an ordinary entry here; it is the accepted login that then
    // asks for a new one.
    login.EdtSenha->setText(senhaJose);
    QTest::mouseClick(login.BtnOK, Qt::LeftButton);
    QCOMPARE(login.result(), int(QDialog::Accepted));
    // Exactly one dialog may open, and it is the password change.
    QCOMPARE(Modais().abertos, QStringList({"TFormAlterarSenha"}));
    QCOMPARE(Respostas().Textos(),
             QStringList({"Você está usando uma senha padrão do sistema, por favor modifique agora mesmo.",
                          "A senha foi alterada com sucesso."}));
    QCOMPARE(UsuarioLogado().FuncID, m_jose);
    QVERIFY(!UsuarioLogado().VerificarPermissao(paUsuarioAlterarSenha));

    const int id = UsuarioLogado().ID;
    TLoginAcesso l;
    // Checked on a separate object, so that the logged user's data plays no part in the answer.
    QCOMPARE(l.ConferirEntrada(id, senhaJose), TLoginAcesso::TEntrada::Recusada);
    QCOMPARE(l.ConferirEntrada(id, QStringLiteral("Jose#2026")), TLoginAcesso::TEntrada::Propria);
    // Once the employee has a password of their own, the column is NULL, so there is nothing left
    // for the old one to match.
    QVERIFY(ValorSQL(QStringLiteral("SELECT senhaTemporaria FROM tb_LoginAcesso WHERE ID = %1").arg(id)).isNull());
}

void TestFrmControleAcesso::criarLoginRecusas_data()
{
    QTest::addColumn<bool>("comDireito");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem funcionário escolhido") << true << Titulo << "Por favor, defina um funcionário na lista.";
    QTest::newRow("sem o direito de incluir")
        << false << "Sem Permissão Acesso"
        << "Você não tem acesso para esta funcionalidade. Consulte o AdminMaster para mais detalhes.";
}

void TestFrmControleAcesso::criarLoginRecusas()
{
    QFETCH(bool, comDireito);
    QFETCH(QString, titulo);
    QFETCH(QString, mensagem);
    UsuarioLogado().ObterDados(m_loginBruno); // edit right, no include right
    // Full rights are given in memory only; the stored row stays as it was. The refusal can then
    // come only from the missing employee.
    if (comDireito)
        UsuarioLogado().Permissao = TLoginAcesso::PermissaoTotal();
    auto f = Abrir();
    // The opposite case: an employee is chosen, so the missing right is the only reason left for
    // the refusal.
    if (!comDireito)
        SelecionarTexto(f->CombListagemFuncionarios, QStringLiteral("José Silva"));
    f->BtnAddFuncionario->click();
    QCOMPARE(Respostas().Ultima(), titulo + "|" + mensagem);
    // The three logins from init: Zélia, Bruno and Rita.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_LoginAcesso")), 3);
}

void TestFrmControleAcesso::criarLoginFalhaDoBanco()
{
    // In SQLite, RAISE(ABORT) in a BEFORE trigger makes the insert fail with the given text. It is
    // created after init, whose own logins have to go in first.
    BDTeste().exec(QStringLiteral(
        "CREATE TRIGGER recusa BEFORE INSERT ON tb_LoginAcesso BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    auto f = Abrir();
    SelecionarTexto(f->CombListagemFuncionarios, QStringLiteral("José Silva"));
    f->BtnAddFuncionario->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, Titulo);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY2(Respostas().chamadas.first().mensagem.startsWith(
                 QStringLiteral("Ocorreu um erro ao inserir o usuário José Silva.\n\nMotivo: ")),
             qPrintable(Respostas().chamadas.first().mensagem));
    // The database's own text must reach the user as the reason, not just a general error.
    QVERIFY(Respostas().chamadas.first().mensagem.contains(QStringLiteral("disco cheio")));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_LoginAcesso")), 3);
    // José stays in the list of employees without a login, so the user can try again.
    QVERIFY(ItensCombo(f->CombListagemFuncionarios).contains(QStringLiteral("José Silva")));
}

void TestFrmControleAcesso::salvarRenomeiaTrocaSenhaEDireitos()
{
    auto f = Abrir();
    Selecionar(*f, m_loginBruno);
    // Typed in lower case with an accent, stored as BRUNAO: a rename follows the same spelling
    // rule as a new login.
    f->EdtLogin->setText(QStringLiteral("brunão"));
    f->EdtSenha->setText(QStringLiteral("NovaSenha9"));
    // Only the edit right is ticked here. The expected string below also contains
    // paOrcamentoAcesso, added by the rule on dependent rights.
    f->ItemPermissao(paOrcamentoEditar)->setCheckState(1, Qt::Checked);
    f->BtnSalvar->click();
    QCOMPARE(Respostas().Ultima(), Titulo + QStringLiteral("|As alterações do usuário forem feitas com sucesso."));
    const TLoginAcesso l = Lido(m_loginBruno);
    QCOMPARE(l.Usuario, QStringLiteral("BRUNAO"));
    // A rename must leave the link to the employee alone.
    QCOMPARE(l.FuncID, m_bruno);
    QVERIFY(l.ConfereSenha(QStringLiteral("NovaSenha9")));
    QVERIFY(!l.ConfereSenha(QStringLiteral("B1")));
    QCOMPARE(l.Permissao,
             Permissoes({paControlePermissaoAcesso, paControlePermissaoEditar, paOrcamentoAcesso, paOrcamentoEditar}));
    // Reloaded, the same user still selected, the password field empty again.
    QCOMPARE(f->LoginSelecionado(), m_loginBruno);
    QCOMPARE(f->NoUsuario(m_loginBruno)->text(0), QStringLiteral("Bruno (BRUNAO)"));
    QVERIFY(f->EdtSenha->text().isEmpty());
}

void TestFrmControleAcesso::salvarSemSenhaMantemASenha()
{
    // The hash itself is compared, so that writing the same password again under a new hash would
    // also show up.
    const QString hash = HashSenhaGravado(m_loginBruno);
    auto f = Abrir();
    Selecionar(*f, m_loginBruno);
    // Saved with the password field empty, which means that the current password is kept and not
    // replaced by an empty one.
    f->BtnSalvar->click();
    QCOMPARE(Respostas().Ultima(), Titulo + QStringLiteral("|As alterações do usuário forem feitas com sucesso."));
    QCOMPARE(HashSenhaGravado(m_loginBruno), hash);
    // An empty login is refused.
    Respostas().Limpar();
    f->EdtLogin->clear();
    f->BtnSalvar->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Informação em branco|Por favor, defina o login."));
    QCOMPARE(Lido(m_loginBruno).Usuario, QStringLiteral("BRUNO"));
}

// Accents don't make a name different, and a login hidden from the tree still owns its name. The
// user's own row must be left out of the search, or saving without a rename would be refused.
void TestFrmControleAcesso::salvarLoginRepetido_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("o nome de outro") << "ZELIA" << false;
    QTest::newRow("o nome de outro com acento") << "ZÉLIA" << false;
    QTest::newRow("o nome de um login oculto") << "RITA" << false;
    QTest::newRow("o próprio nome, sem mudar") << "BRUNO" << true;
    QTest::newRow("um nome livre") << "BRUNINHO" << true;
}

void TestFrmControleAcesso::salvarLoginRepetido()
{
    QFETCH(QString, digitado);
    QFETCH(bool, aceito);
    auto f = Abrir();
    Selecionar(*f, m_loginBruno);
    f->EdtLogin->setText(digitado);
    f->BtnSalvar->click();
    QCOMPARE(Respostas().Ultima(),
             Titulo
                 + (aceito ? QStringLiteral("|As alterações do usuário forem feitas com sucesso.")
                           : QStringLiteral("|Já existe um usuário com esse login.")));
    // The accepted names are already in capitals without accents, so they are stored exactly as
    // typed.
    QCOMPARE(Lido(m_loginBruno).Usuario, aceito ? digitado : QStringLiteral("BRUNO"));
}

void TestFrmControleAcesso::salvarFalhaMantemOsDireitos()
{
    // Read before the trigger exists and before any edit, as the reference for the comparison at
    // the end.
    const TLoginAcesso antes = Lido(m_loginBruno);
    BDTeste().exec(QStringLiteral(
        "CREATE TRIGGER recusa BEFORE UPDATE ON tb_LoginAcesso BEGIN SELECT RAISE(ABORT, 'base travada'); END"));
    auto f = Abrir();
    Selecionar(*f, m_loginBruno);
    // Rights, login and password are all changed, so a save that got only part of the way would
    // show in one of the three fields compared below.
    f->ChkSelecionarTudo->click();
    f->EdtLogin->setText(QStringLiteral("OUTRO"));
    f->EdtSenha->setText(QStringLiteral("nova"));
    f->BtnSalvar->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QCOMPARE(Respostas().chamadas.first().titulo, Titulo);
    QVERIFY2(Respostas().chamadas.first().mensagem.startsWith(
                 QStringLiteral("Ocorreu um erro na alteração do usuário.\n\nMotivo: ")),
             qPrintable(Respostas().chamadas.first().mensagem));
    QVERIFY(Respostas().chamadas.first().mensagem.contains(QStringLiteral("base travada")));
    // The stored row is whole; the user's edits stay on screen.
    const TLoginAcesso depois = Lido(m_loginBruno);
    QCOMPARE(depois.Permissao, antes.Permissao);
    QCOMPARE(depois.Usuario, antes.Usuario);
    QCOMPARE(depois.Senha, antes.Senha);
    // A successful save reloads the form, but a failed one must not, or the user would have to
    // type everything again.
    QCOMPARE(f->EdtLogin->text(), QStringLiteral("OUTRO"));
    QCOMPARE(Marcadas(*f).size(), QtdePermissoesAcesso);
}

void TestFrmControleAcesso::salvarLoginExcluidoEmOutraEstacao()
{
    auto f = Abrir();
    Selecionar(*f, m_loginBruno);
    // Removes the row directly while the form still shows the user, as another workstation would.
    BDTeste().exec(QStringLiteral("DELETE FROM tb_LoginAcesso WHERE usuarioAcesso = 'BRUNO'"));
    f->BtnSalvar->click();
    QCOMPARE(Respostas().Ultima(),
             Titulo + QStringLiteral("|Ocorreu um erro na alteração do usuário.\n\nMotivo: o login não existe mais."));
    // Here the tree is refreshed although the save failed: the node points at a login that is
    // gone. Of the three seeded rows, two remain.
    QVERIFY(!f->NoUsuario(m_loginBruno));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_LoginAcesso")), 2);
}

void TestFrmControleAcesso::adminMasterSoPeloAdminMaster_data()
{
    QTest::addColumn<bool>("logadoAdmin");
    QTest::newRow("outro usuário com o direito de editar") << false;
    QTest::newRow("o próprio AdminMaster") << true;
}

void TestFrmControleAcesso::adminMasterSoPeloAdminMaster()
{
    QFETCH(bool, logadoAdmin);
    // Bruno does hold the edit right, so his refusal comes from the target being the AdminMaster
    // and not from a lack of rights.
    UsuarioLogado().ObterDados(logadoAdmin ? m_loginZelia : m_loginBruno);
    auto f = Abrir();
    Selecionar(*f, m_loginZelia);
    f->EdtLogin->setText(QStringLiteral("CHEFE"));
    f->EdtSenha->setText(QStringLiteral("Chefe!"));
    f->BtnSalvar->click();
    const TLoginAcesso l = Lido(m_loginZelia);
    if (logadoAdmin) {
        QCOMPARE(Respostas().Ultima(), Titulo + QStringLiteral("|As alterações do usuário forem feitas com sucesso."));
        QCOMPARE(l.Usuario, QStringLiteral("CHEFE"));
        QVERIFY(l.ConfereSenha(QStringLiteral("Chefe!")));
        // The AdminMaster's stored string is kept; its own in-memory name and password follow.
        QCOMPARE(l.Permissao, QStringLiteral("1"));
        // The logged user changed their own login, so the copy in memory has to follow at once,
        // without a new login.
        QCOMPARE(UsuarioLogado().Usuario, QStringLiteral("CHEFE"));
        QVERIFY(UsuarioLogado().ConfereSenha(QStringLiteral("Chefe!")));
    } else {
        QCOMPARE(Respostas().Ultima(),
                 QStringLiteral("Sem Permissão Acesso|Você não tem acesso para esta funcionalidade. Consulte o "
                                "AdminMaster para mais detalhes."));
        // Both the name and the password were typed in, so both are checked to be unchanged.
        QCOMPARE(l.Usuario, QStringLiteral("ZELIA"));
        QVERIFY(l.ConfereSenha(QStringLiteral("Z1")));
    }
}

// The rows also fix the order of the checks, since a selection may break more than one rule and
// only the first message appears. Names are used because the login IDs are known only after init.
void TestFrmControleAcesso::excluirRecusas_data()
{
    QTest::addColumn<QString>("logado");
    QTest::addColumn<QString>("selecionado");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("a raiz") << "ZELIA"
                            << ""
                            << "Por favor, defina um usuário.";
    // Zélia is both the logged user and the AdminMaster; the expected text shows that the check on
    // one's own login comes first.
    QTest::newRow("a si mesmo") << "ZELIA"
                                << "ZELIA"
                                << "Você não pode deletar você mesmo, pois está logado.";
    QTest::newRow("o AdminMaster")
        << "BRUNO"
        << "ZELIA"
        << "O AdminMaster não pode ser deletado. Ele é padrão no contexto universal do sistema.";
    // Same user and selection as the row above, but without the right: the missing right is
    // reported before the AdminMaster rule.
    QTest::newRow("sem o direito de deletar") << "BRUNO"
                                              << "ZELIA"
                                              << "Você não tem acesso para esta funcionalidade. Consulte o AdminMaster "
                                                 "para mais detalhes.";
}

void TestFrmControleAcesso::excluirRecusas()
{
    QFETCH(QString, logado);
    QFETCH(QString, selecionado);
    QFETCH(QString, mensagem);
    UsuarioLogado().ObterDados(logado == QLatin1String("ZELIA") ? m_loginZelia : m_loginBruno);
    // The other refusals run with full rights, set in memory only, because the check on the right
    // would otherwise answer first.
    if (!mensagem.startsWith(QStringLiteral("Você não tem acesso")))
        UsuarioLogado().Permissao = TLoginAcesso::PermissaoTotal();
    auto f = Abrir();
    // An empty name selects the root, which stands for login ID 0.
    Selecionar(*f, selecionado.isEmpty() ? 0 : selecionado == QLatin1String("ZELIA") ? m_loginZelia : m_loginBruno);
    f->E1->trigger();
    // A single message also proves that a refusal comes without the confirmation question.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().mensagem, mensagem);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_LoginAcesso")), 3);
}

void TestFrmControleAcesso::excluir()
{
    auto f = Abrir();
    Selecionar(*f, m_loginBruno);
    // "Não" keeps it.
    Respostas().Responder(msgRNao);
    f->E1->trigger();
    // The question names the user by the text of the tree node, and with "Não" it must be the only
    // message shown.
    QCOMPARE(Respostas().Textos(),
             QStringList({"Deseja deletar o usuário Bruno (BRUNO) na sua lista de logins?. O mesmo irá perder acesso "
                          "ao sistema."}));
    QCOMPARE(Respostas().chamadas.first().tipo, msgInterrogacao);
    QVERIFY(f->NoUsuario(m_loginBruno));
    Respostas().Limpar();
    Respostas().Responder(msgRSim);
    f->E1->trigger();
    // The question is recorded before this message, so the last entry is the result of the
    // deletion.
    QCOMPARE(Respostas().Ultima(), Titulo + QStringLiteral("|O usuário foi deletado na lista de login."));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_LoginAcesso"), QStringLiteral("ID = %1").arg(m_loginBruno)), 0);
    QVERIFY(!f->NoUsuario(m_loginBruno));
    // Bruno may get a login again.
    QVERIFY(ItensCombo(f->CombListagemFuncionarios).contains(QStringLiteral("BRUNO carvalho")));
    QCOMPARE(f->LoginSelecionado(), 0);
}

// Saves pictures of the three states of the form: root, ordinary user and AdminMaster. They are
// not compared with anything; the test fails only when a picture can't be written or a selection
// doesn't take.
void TestFrmControleAcesso::telas()
{
    auto f = Abrir();
    QVERIFY(f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmControleAcesso_raiz.png")));
    Selecionar(*f, m_loginBruno);
    // The tick and the password below are just for the picture and are not saved.
    f->ItemPermissao(paProdutoEditar)->setCheckState(1, Qt::Checked);
    f->EdtSenha->setText(QStringLiteral("nova"));
    QVERIFY(f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmControleAcesso_usuario.png")));
    Selecionar(*f, m_loginZelia);
    QVERIFY(f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmControleAcesso_admin.png")));
}

// The .moc include that follows brings in the meta-object code a Q_OBJECT class needs when it is
// declared in a .cpp; without it the test wouldn't link.
TAVOLITE_TEST_MAIN(TestFrmControleAcesso)
#include "tst_frmcontroleacesso.moc"
