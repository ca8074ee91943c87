/*
 * Checks the length limits of text edits: one maximum for masked password edits, constants for
 * free text, and per-column sizes kept in the entity registry. The data-driven tests build a
 * dialog from its class name through CriarForm and find the edit by object name; the others drive
 * a form's public widgets or question the registry itself. Before a test row runs, init makes a
 * new folder and two logins and logs the AdminMaster in, and cleanup ends that session before the
 * folder goes. Messages are answered from a queue, so replies must be queued before the click that
 * asks for them.
 */
#include "core/forms/frmAlterarSenha.h"
#include "core/forms/frmBuscaAvancadaCombBox.h"
#include "core/forms/frmLoginAcesso.h"
#include "core/forms/frmSelecaoPasta.h"
#include "core/forms/frmTransferenciaAdmin.h"
#include "core/forms/frmTrocarUsuario.h"
#include "core/uKVHelpers.h"
#include "core/uKVORM.h"
#include "core/uLoginAcesso.h"
#include "core/uTamanhoCampos.h"
#include "platform/Database.h"
#include "registries/uCliente.h"
#include "registries/uPessoa.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using TFabrica = std::function<QDialog *()>;

// Every form of this layer with an edit that takes a password or free text, by name.
QDialog *CriarForm(const QString &nome)
{
    // Built once, at the first call; the lambdas inside run at each call, so each caller gets a
    // new dialog. The dialogs have no parent, which leaves their deletion to the caller.
    static const QHash<QString, TFabrica> formularios {
        {QStringLiteral("TFormLoginAcesso"), [] { return new TFormLoginAcesso; }},
        {QStringLiteral("TFormTrocarUsuario"), [] { return new TFormTrocarUsuario; }},
        {QStringLiteral("TFormAlterarSenha"), [] { return new TFormAlterarSenha; }},
        {QStringLiteral("TFormTransferenciaAdmin"), [] { return new TFormTransferenciaAdmin; }},
        {QStringLiteral("TFormBuscaAvancadaCombBox"), [] { return new TFormBuscaAvancadaCombBox; }},
        {QStringLiteral("TFormSelecaoPasta"), [] { return new TFormSelecaoPasta; }},
    };
    // An unknown name yields an empty std::function, and calling that throws
    // std::bad_function_call. A misspelt form name in a data row therefore ends the test there
    // instead of passing on a null dialog.
    return formularios.value(nome)();
}

// The password the AdminMaster chose in "Alterar Senha": longer than any old limit.
const QString SenhaLonga = QStringLiteral("Uma senha bem longa #2026!");

} // namespace

class TestTamanhoCampos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each data row as well as before each plain test, so a password
    // changed by one test is not seen by the next.
    void init()
    {
        // Held by a member rather than a local so that the folder lasts through the test body and
        // goes in cleanup.
        m_pasta = std::make_unique<PastaTeste>();
        // The trailing true is given to zelia alone, the login the tests use as AdminMaster; bia
        // is the employee the role is offered to.
        m_admin = CriarLoginTeste(QStringLiteral("zelia"), QStringLiteral("Senha123"), QString(), QString(), true);
        m_bia = CriarLoginTeste(QStringLiteral("bia"), QStringLiteral("outra"));
        // Checking the password on the session object also logs that user in, so forms opened by
        // the tests act for zelia.
        QVERIFY(UsuarioLogado().SenhaCorreta(m_admin.LoginID, QStringLiteral("Senha123")));
        Respostas().Limpar();
    }
    void cleanup()
    {
        // The session object outlives the test, so it is emptied here, while the folder its data
        // came from is still there.
        UsuarioLogado().Limpar();
        m_pasta.reset();
    }

    void umaRegraParaSenhas_data();
    void umaRegraParaSenhas();
    void senhaLongaServeEmTodaParte();
    void limitesDeTexto_data();
    void limitesDeTexto();
    void colunasDeclaradasExistem();
    void colunaSemTamanhoRecusada();
    void tamanhoDeclaradoComAColuna();

private:
    std::unique_ptr<PastaTeste> m_pasta;
    LoginTeste m_admin, m_bia;
};

// Five edits in four forms: TFormAlterarSenha has two rows, since the current and the new password
// must take the same length.
void TestTamanhoCampos::umaRegraParaSenhas_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("edit");
    QTest::newRow("login") << "TFormLoginAcesso"
                           << "EdtSenha";
    QTest::newRow("troca de usuário") << "TFormTrocarUsuario"
                                      << "EdtSenha";
    QTest::newRow("senha atual") << "TFormAlterarSenha"
                                 << "EdtSenhaAtual";
    QTest::newRow("nova senha") << "TFormAlterarSenha"
                                << "EdtNovaSenha";
    QTest::newRow("transferência") << "TFormTransferenciaAdmin"
                                   << "EdtSenha";
}

void TestTamanhoCampos::umaRegraParaSenhas()
{
    QFETCH(QString, form);
    QFETCH(QString, edit);
    // The dialog has no parent, so the unique_ptr is its owner and deletes it when an assertion
    // returns early too.
    std::unique_ptr<QDialog> f(CriarForm(form));
    f->show();
    // The lookup goes by object name and gives null if the edit was renamed; the check below stops
    // the test before the pointer is used.
    auto *senha = f->findChild<QLineEdit *>(edit);
    QVERIFY(senha);
    QCOMPARE(senha->echoMode(), QLineEdit::Password);
    QCOMPARE(senha->maxLength(), TamanhoMaximoSenha);
    // No other masked edit of the form escapes the rule.
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        if (e->echoMode() == QLineEdit::Password)
            QCOMPARE(e->maxLength(), TamanhoMaximoSenha);
    // What is typed is what is kept, case and all.
    QTest::keyClicks(senha, SenhaLonga);
    // QLineEdit drops what exceeds its maximum length, so equality also shows that the limit is no
    // shorter than these 26 characters.
    QCOMPARE(senha->text(), SenhaLonga);
}

// The three blocks depend on their order: the first stores the new password, and the other two
// type it into forms that must accept it.
void TestTamanhoCampos::senhaLongaServeEmTodaParte()
{
    // The AdminMaster changes to a long password...
    {
        TFormAlterarSenha f;
        f.show();
        QTest::keyClicks(f.EdtSenhaAtual, QStringLiteral("Senha123"));
        QTest::keyClicks(f.EdtNovaSenha, SenhaLonga);
        QTest::mouseClick(f.BtnOK, Qt::LeftButton);
        // Comparing the whole list also fails the test if a second message appears.
        QCOMPARE(Respostas().Textos(), QStringList {"A senha foi alterada com sucesso."});
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }
    // ...and can still hand the role on with it...
    {
        Respostas().Limpar();
        TFormTransferenciaAdmin f;
        f.show();
        SelecionarTexto(f.CombListagemFuncionarios, QStringLiteral("BIA"));
        QTest::keyClicks(f.EdtSenha, SenhaLonga);
        // The click below blocks on the question, so its answer is queued first. Reaching the
        // question is taken as proof that the password passed; Não then declines the transfer.
        Respostas().Responder(msgRNao);
        QTest::mouseClick(f.BtnOK, Qt::LeftButton);
        QCOMPARE(Respostas().Textos(),
                 QStringList {"Tem certeza que deseja realizar a transferência de titularidade de AdminMaster para o "
                              "funcionário BIA?"});
    }
    // ...and log in with it.
    {
        Respostas().Limpar();
        // Logged out first, so that the ID compared at the end can come only from this login.
        UsuarioLogado().Limpar();
        TFormLoginAcesso f;
        f.show();
        SelecionarTexto(f.CombUsuario, QStringLiteral("zelia"));
        QTest::keyClicks(f.EdtSenha, SenhaLonga);
        QTest::mouseClick(f.BtnOK, Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(UsuarioLogado().ID, m_admin.LoginID);
        QVERIFY(Respostas().chamadas.isEmpty());
    }
}

void TestTamanhoCampos::limitesDeTexto_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("tamanho");
    QTest::newRow("busca avançada") << "TFormBuscaAvancadaCombBox"
                                    << "EdtBusca" << TamanhoTextoBusca;
    QTest::newRow("pasta digitada") << "TFormSelecaoPasta"
                                    << "EdtPastaSelecionada" << TamanhoCaminhoPasta;
}

void TestTamanhoCampos::limitesDeTexto()
{
    QFETCH(QString, form);
    QFETCH(QString, edit);
    QFETCH(int, tamanho);
    std::unique_ptr<QDialog> f(CriarForm(form));
    f->show();
    auto *e = f->findChild<QLineEdit *>(edit);
    QVERIFY(e);
    QCOMPARE(e->maxLength(), tamanho);
    // Typing on past the limit keeps the first characters only.
    e->clear();
    // Types five characters too many into the emptied edit: with a limit of N, N + 5 are typed and
    // N must remain.
    QTest::keyClicks(e, QString(tamanho + 5, QLatin1Char('a')));
    QCOMPARE(e->text().size(), tamanho);
}

void TestTamanhoCampos::colunasDeclaradasExistem()
{
    // A size is declared for a column of the schema, never for a misspelt one.
    int declarados = 0;
    for (const TEntidade *e : TRegistroEntidades::Todas()) {
        for (const TPropriedade &p : e->Propriedades()) {
            // Zero stands for a column with no declared size, which has nothing to compare.
            if (p.Campo.Tamanho == 0)
                continue;
            ++declarados;
            const QString coluna = e->Tabela().NomeTabela + QLatin1Char('.') + p.Campo.Nome;
            QVERIFY2(p.Campo.Tamanho > 0, qPrintable(coluna));
            Statement st(BDTeste(), QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(:T) WHERE name = :C"));
            st.bind(QStringLiteral("T"), e->Tabela().NomeTabela).bind(QStringLiteral("C"), p.Campo.Nome);
            QVERIFY(st.next());
            QVERIFY2(st.value(0).toInt() == 1, qPrintable(coluna));
            QCOMPARE(TamanhoCampo(*e, p.Campo.Nome), p.Campo.Tamanho);
        }
    }
    // Without this the loops would pass on an empty registry, having checked nothing.
    QVERIFY(declarados > 0);
    QCOMPARE(TamanhoCampo<TLoginAcesso>(QStringLiteral("usuarioAcesso")), 12);
}

void TestTamanhoCampos::colunaSemTamanhoRecusada()
{
    // A form that limits an edit by a column nobody sized fails at once, where its author sees it.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, TamanhoCampo<TPessoa>(QStringLiteral("skype")));
    QLineEdit e;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, LimitarTamanho<TPessoa>(&e, QStringLiteral("naoExiste")));
    // The password column has no size of its own; password edits are held to TamanhoMaximoSenha
    // instead.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, TamanhoCampo<TLoginAcesso>(QStringLiteral("senhaAcesso")));
}

namespace {

// The smallest entity that offers both a number and a text member, to try size declarations on.
class TComTamanho : public TKVORM
{
public:
    int ID = 0;
    QString Nome; // abstract: only its declaration is tried
};

} // namespace

void TestTamanhoCampos::tamanhoDeclaradoComAColuna()
{
    // A role finds the sizes its person classes declare; the column's case is not the point.
    QCOMPARE(TamanhoCampo<TClientePF>(QStringLiteral("nome")), TamanhoCampo<TPessoa>(QStringLiteral("nome")));
    QCOMPARE(TamanhoCampo<TClientePF>(QStringLiteral("NOME")), 150);
    // A size goes with the text column declared just before it, and with nothing else.
    using T = TComTamanho;
    // Three declarations that must be refused: a size straight after the table, with no column
    // yet; a size on the integer ID; and a size of zero, which would read the same as no size at
    // all.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             TEntidade::Classe<T>(QStringLiteral("TComTamanho")).Tabela("tb_X", "ID").Tamanho(10));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             TEntidade::Classe<T>(QStringLiteral("TComTamanho")).Campo("ID", &T::ID, "ID").Tamanho(10));
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument,
        TEntidade::Classe<T>(QStringLiteral("TComTamanho")).Campo("Nome", &T::Nome, "nome").Tamanho(0));
}

TAVOLITE_TEST_MAIN(TestTamanhoCampos)
#include "tst_tamanhocampos.moc"
