/*
 * Checks the login record: its permission string, password, generated login name, last backup time
 * and link to an active person. UsuarioLogado() gives the one shared record of the current user,
 * which the tests change in place, so init and cleanup both clear it. A right is checked against
 * the AdminMaster first, who passes everything, and otherwise against one character of the string.
 * Other tests save a row through gravarLogin and read it back in a second object, so the values
 * come from the database.
 */
#include "core/uAdminMaster.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <memory>

class TestLoginAcesso : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void textoDePermissoes_data();
    void textoDePermissoes();
    void adminMasterPassaEmTudo();
    void semAdminMasterESemUsuarioTudoPassa();
    void permissaoNegadaMostraAMensagemComum();
    void gerarEQtdePermissao();
    void salvarELerLogin();
    void senhaCorreta_data();
    void senhaCorreta();
    void loginInexistenteNaoTrocaOUsuario();
    void senhaPadrao();
    void ultimoBackup();
    void nomeLoginArmazenado_data();
    void nomeLoginArmazenado();
    void gerarNomeLogin_data();
    void gerarNomeLogin();
    void existeLoginComparaComoGuardado();
    void funcionarioAtivo();

private:
    // Returns the new row's ID, or 0 when saving fails. The password goes through DefinirSenha, so
    // the row holds a hash, while usuario is stored as given.
    static int gravarLogin(int funcID, const QString &usuario, const QString &senha, const QString &permissao)
    {
        TLoginAcesso l;
        l.FuncID = funcID;
        l.Usuario = usuario;
        l.DefinirSenha(senha);
        l.Permissao = permissao;
        return l.Salvar() ? l.ID : 0;
    }
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestLoginAcesso::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    UsuarioLogado().Limpar();
}

void TestLoginAcesso::cleanup()
{
    UsuarioLogado().Limpar();
    // Drops the moment fixed by ultimoBackup, so it does not carry over into the next test.
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

// Each right has one character, at the index equal to its enum value. tamanhoDepois is the
// string's length after the check: a shorter one is padded to 48, a longer one keeps its length.
void TestLoginAcesso::textoDePermissoes_data()
{
    QTest::addColumn<QString>("permissao");
    QTest::addColumn<int>("direito");
    QTest::addColumn<bool>("concedido");
    QTest::addColumn<int>("tamanhoDepois");
    QTest::newRow("'1' só: agenda") << "1" << int(paAgendaAcesso) << true << 48;
    QTest::newRow("'1' só: o segundo não") << "1" << int(paAgendaVisualizarDetalheBasico) << false << 48;
    QTest::newRow("'1' só: o último não") << "1" << int(paOrcamentoRevisao) << false << 48;
    QTest::newRow("vazio: nada") << "" << int(paAgendaAcesso) << false << 48;
    // 47 zeros put the '1' at index 47, the place of the last of the 48 rights.
    QTest::newRow("último caractere") << QString(47, QLatin1Char('0')) + "1" << int(paOrcamentoRevisao) << true << 48;
    // Index 47 is still '0' here; the four extra characters belong to no right and grant nothing,
    // though they stay in the string.
    QTest::newRow("mais longo: além de 48 não conta")
        << QString(48, QLatin1Char('0')) + "1111" << int(paOrcamentoRevisao) << false << 52;
    QTest::newRow("só '1' é concedido") << QString(48, QLatin1Char('x')) << int(paProdutoAcesso) << false << 48;
}

void TestLoginAcesso::textoDePermissoes()
{
    QFETCH(QString, permissao);
    QFETCH(int, direito);
    QFETCH(bool, concedido);
    QFETCH(int, tamanhoDepois);
    QVERIFY(GravarAdminMasterTeste(999) > 0); // somebody else is the AdminMaster
    TLoginAcesso &u = UsuarioLogado();
    // Must differ from the AdminMaster's 999, or every row would be granted whatever its string
    // holds.
    u.FuncID = 7;
    u.Permissao = permissao;
    QCOMPARE(u.VerificarPermissao(TPermissaoAcesso(direito)), concedido);
    // The check itself changes the shared record: "1" has become 48 characters by now, and the
    // padding grants nothing.
    QCOMPARE(u.Permissao.size(), tamanhoDepois);
}

void TestLoginAcesso::adminMasterPassaEmTudo()
{
    QVERIFY(GravarAdminMasterTeste(5) > 0);
    TLoginAcesso &u = UsuarioLogado();
    u.FuncID = 5;
    // Every character refuses, so each right that passes below does so because employee 5 is the
    // AdminMaster.
    u.Permissao = QString(48, QLatin1Char('0'));
    for (int i = 0; i < QtdePermissoesAcesso; ++i)
        QVERIFY2(u.VerificarPermissao(TPermissaoAcesso(i)), qPrintable(QString::number(i)));

    // Read on every check: after a transfer the former AdminMaster falls back to the string.
    QVERIFY(TAdminMaster::TransferirAdmin(5, 9));
    // The same record, with FuncID still 5, loses its pass at once, and its string of zeros
    // refuses. With FuncID 9 and the same string the right passes again.
    QVERIFY(!u.VerificarPermissao(paFuncionarioAcesso));
    u.FuncID = 9;
    QVERIFY(u.VerificarPermissao(paFuncionarioAcesso));
}

// With no AdminMaster recorded his number is 0, and a cleared user has FuncID 0 as well; in that
// state every right passes. Giving the user a FuncID is enough to end it.
void TestLoginAcesso::semAdminMasterESemUsuarioTudoPassa()
{
    QCOMPARE(TAdminMaster::AdminMaster(), 0);
    QCOMPARE(UsuarioLogado().ID, 0);
    QCOMPARE(UsuarioLogado().FuncID, 0);
    for (int i = 0; i < QtdePermissoesAcesso; ++i)
        QVERIFY(UsuarioLogado().VerificarPermissao(TPermissaoAcesso(i)));
    UsuarioLogado().FuncID = 3; // a user who is not the (absent) AdminMaster has only the string
    QVERIFY(!UsuarioLogado().VerificarPermissao(paAgendaAcesso));
}

void TestLoginAcesso::permissaoNegadaMostraAMensagemComum()
{
    QVERIFY(GravarAdminMasterTeste(1) > 0);
    UsuarioLogado().FuncID = 2;
    // The fourth character is '1', so the right with value 3 is granted; paProdutoIncluir falls on
    // another place and is refused.
    UsuarioLogado().Permissao = "0001";
    QVERIFY(PermissaoConcedida(paProdutoAcesso));
    // A granted right shows no message; the refusal below shows exactly one, so callers need not
    // add their own.
    QVERIFY(Respostas().chamadas.isEmpty());
    QVERIFY(!PermissaoConcedida(paProdutoIncluir));
    QCOMPARE(Respostas().chamadas.size(), 1);
    const MsgRegistrada m = Respostas().chamadas.first();
    QCOMPARE(m.titulo, QStringLiteral("Sem Permissão Acesso"));
    QCOMPARE(
        m.mensagem,
        QStringLiteral("Você não tem acesso para esta funcionalidade. Consulte o AdminMaster para mais detalhes."));
    QCOMPARE(m.tipo, msgAtencao);
}

void TestLoginAcesso::gerarEQtdePermissao()
{
    QCOMPARE(TLoginAcesso::QtdePermissao(), 48);
    // One character for each flag, in order and without padding: four flags give "1001" and none
    // give an empty string. The short result still works, since the check pads it.
    QCOMPARE(TLoginAcesso::GerarPermissao(TAcesso {true, false, false, true}), QStringLiteral("1001"));
    QCOMPARE(TLoginAcesso::GerarPermissao(TAcesso()), QString());
    TAcesso todos(TLoginAcesso::QtdePermissao(), true);
    QCOMPARE(TLoginAcesso::GerarPermissao(todos), TLoginAcesso::PermissaoTotal());
    QCOMPARE(TLoginAcesso::PermissaoTotal(), QString(48, QLatin1Char('1')));
}

void TestLoginAcesso::salvarELerLogin()
{
    const int id = gravarLogin(4, "maria", "Segredo1", TLoginAcesso::PermissaoTotal());
    QVERIFY(id > 0);
    TLoginAcesso l;
    l.ObterDados(id);
    QCOMPARE(l.ID, id);
    QCOMPARE(l.FuncID, 4);
    QCOMPARE(l.Usuario, QStringLiteral("maria"));
    QCOMPARE(l.Permissao, TLoginAcesso::PermissaoTotal());
    // The stored text names its scheme at the front and does not contain the password typed.
    QVERIFY(l.Senha.startsWith(QStringLiteral("pbkdf2-sha256$")));
    QVERIFY(!l.Senha.contains(QStringLiteral("Segredo1")));
}

// The comparison is exact: a change of case, an added space or an empty entry is refused.
void TestLoginAcesso::senhaCorreta_data()
{
    QTest::addColumn<QString>("digitada");
    QTest::addColumn<bool>("correta");
    QTest::newRow("igual") << "AbC123" << true;
    QTest::newRow("outra caixa numa letra") << "abC123" << false;
    QTest::newRow("tudo maiúsculo") << "ABC123" << false;
    QTest::newRow("vazia") << "" << false;
    QTest::newRow("com espaço") << "AbC123 " << false;
}

void TestLoginAcesso::senhaCorreta()
{
    QFETCH(QString, digitada);
    QFETCH(bool, correta);
    const int id = gravarLogin(8, "joao", "AbC123", "1");
    TLoginAcesso l;
    // One call both loads the row into l and compares the password, so l is filled even when the
    // answer is false.
    QCOMPARE(l.SenhaCorreta(id, digitada), correta);
    // The row is loaded either way.
    QCOMPARE(l.ID, id);
    QCOMPARE(l.Usuario, QStringLiteral("joao"));
}

void TestLoginAcesso::loginInexistenteNaoTrocaOUsuario()
{
    const int id = gravarLogin(8, "joao", "AbC123", "1");
    TLoginAcesso &u = UsuarioLogado();
    QVERIFY(u.SenhaCorreta(id, "AbC123"));
    // When the row does not exist the record keeps its contents, so a failed attempt does not
    // replace the current user.
    QVERIFY(!u.SenhaCorreta(id + 100, "AbC123"));
    QCOMPARE(u.ID, id);
    TLoginAcesso vazio;
    // An empty record has an empty password and the one typed is empty too; without a row the
    // answer must still be false.
    QVERIFY(!vazio.SenhaCorreta(id + 100, ""));
    QCOMPARE(vazio.ID, 0);
}

void TestLoginAcesso::senhaPadrao()
{
    TLoginAcesso l;
    l.DefinirSenha(QString::fromLatin1(SenhaPadraoLogin));
    // Tells whether the stored hash is that of the default password, and stops being true once
    // another one is set.
    QVERIFY(l.UsaSenhaPadrao());
    QVERIFY(l.ConfereSenha("TVLT"));
    QVERIFY(!l.ConfereSenha("tvlt"));
    l.DefinirSenha("outra");
    QVERIFY(!l.UsaSenhaPadrao());
    l.Senha = "TVLT"; // a clear-text value is no hash and never matches
    QVERIFY(!l.ConfereSenha("TVLT"));
}

void TestLoginAcesso::ultimoBackup()
{
    const QDateTime t0(QDate(2026, 5, 4), QTime(10, 0));
    DefinirAgora(t0);
    // With no backup recorded the answer is the current moment, here the fixed 10:00.
    QCOMPARE(UsuarioLogado().LerUltimoBK(), t0);
    UsuarioLogado().GravarUltimoBk();
    DefinirAgora(t0.addSecs(3600));
    // The clock now stands at 11:00 but the recorded 10:00 is returned. After Limpar the record is
    // gone and the answer follows the clock again.
    QCOMPARE(UsuarioLogado().LerUltimoBK(), t0);
    UsuarioLogado().Limpar();
    QCOMPARE(UsuarioLogado().LerUltimoBK(), t0.addSecs(3600));
}

// The stored form is trimmed, without accents and in upper case. A name already in that form comes
// back unchanged, so applying it twice does no harm.
void TestLoginAcesso::nomeLoginArmazenado_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("acentos e caixa") << "José"
                                     << "JOSE";
    QTest::newRow("cedilha e til") << "conceição"
                                   << "CONCEICAO";
    QTest::newRow("espaços em volta") << "  ana "
                                      << "ANA";
    QTest::newRow("já guardado") << "MARIA_12"
                                 << "MARIA_12";
}

void TestLoginAcesso::nomeLoginArmazenado()
{
    QFETCH(QString, digitado);
    QFETCH(QString, guardado);
    QCOMPARE(TLoginAcesso::NomeLoginArmazenado(digitado), guardado);
}

// The login is the first name in its stored form. If taken, an underscore and the person's ID are
// added, and if that is taken too, a further number: MARIA, MARIA_15, MARIA_15_2.
void TestLoginAcesso::gerarNomeLogin_data()
{
    QTest::addColumn<QString>("pessoa");
    QTest::addColumn<int>("pessoaID");
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("primeiro nome sem acento") << "José da Silva" << 7 << QStringList() << "JOSE";
    QTest::newRow("nome em minúsculas") << "ângela" << 7 << QStringList() << "ANGELA";
    QTest::newRow("choque: sublinhado e id") << "Maria Souza" << 15 << QStringList {"MARIA"} << "MARIA_15";
    QTest::newRow("choque também com o id") << "Maria Souza" << 15 << QStringList {"MARIA", "MARIA_15"} << "MARIA_15_2";
    QTest::newRow("longo: cabe na coluna") << "Bartholomeuzinho Reis" << 7 << QStringList() << "BARTHOLOMEUZ";
    // The suffix is kept whole and the name gives way: "_1234" takes 5 of the 12 characters, which
    // leaves 7 for BARTHOL.
    QTest::newRow("longo com choque: o nome é cortado")
        << "Bartholomeuzinho Reis" << 1234 << QStringList {"BARTHOLOMEUZ"} << "BARTHOL_1234";
    QTest::newRow("sem nome") << "   " << 3 << QStringList() << "USUARIO";
}

void TestLoginAcesso::gerarNomeLogin()
{
    QFETCH(QString, pessoa);
    QFETCH(int, pessoaID);
    QFETCH(QStringList, existentes);
    QFETCH(QString, esperado);
    // The function asks through this callback whether a candidate is taken, so the rows need no
    // logins in the database.
    const QString nome
        = TLoginAcesso::GerarNomeLogin(pessoa, pessoaID, [&](const QString &n) { return existentes.contains(n); });
    QCOMPARE(nome, esperado);
    QVERIFY(nome.size() <= 12);
}

// Both sides are compared in their stored form, because saving does not convert the name: the row
// keeps "José" and still answers to "JOSE".
void TestLoginAcesso::existeLoginComparaComoGuardado()
{
    // An older row may keep accents or lower case: it is the same login all the same.
    const int jose = gravarLogin(4, "José", "x", "1");
    const int bia = gravarLogin(5, "BIA", "x", "1");
    QVERIFY(TLoginAcesso::ExisteLogin("JOSE"));
    QVERIFY(TLoginAcesso::ExisteLogin("jose"));
    QVERIFY(TLoginAcesso::ExisteLogin("Bía"));
    // The whole name has to match; an existing login that merely begins the same way does not
    // count.
    QVERIFY(!TLoginAcesso::ExisteLogin("JOSEF"));
    // Its own row does not count.
    QVERIFY(!TLoginAcesso::ExisteLogin("JOSE", jose));
    // Leaving out another row changes nothing, as the row that holds the name is still counted.
    QVERIFY(TLoginAcesso::ExisteLogin("JOSE", bia));
}

// The state is read from the person's row on each call, so the same record answers differently
// after the UPDATE.
void TestLoginAcesso::funcionarioAtivo()
{
    TLoginAcesso l;
    l.FuncID = GravarPessoaTeste(QStringLiteral("Ativa"));
    QVERIFY(l.FuncionarioAtivo());
    BDTeste().exec(QStringLiteral("UPDATE tb_Pessoa SET ativo = 0"));
    QVERIFY(!l.FuncionarioAtivo());
    // An employee number with no person behind it counts as inactive and raises no error.
    l.FuncID = 9999; // the person is gone
    QVERIFY(!l.FuncionarioAtivo());
}

TAVOLITE_TEST_MAIN(TestLoginAcesso)
#include "tst_loginacesso.moc"
