/*
 * Drives the dialog that hands the AdminMaster role to another employee, with its records set up
 * again before each test. init() stores three people, gives two of them logins and makes one the
 * AdminMaster. A test then picks a name, types the password, queues the answer to the confirmation
 * and clicks BtnOK. The queue has to be filled before the click, because the messages are answered
 * while it runs. The outcome is read from the recorded messages, the dialog's state and
 * TAdminMaster::AdminMaster().
 */
#include "core/forms/frmTransferenciaAdmin.h"
#include "core/uAdminMaster.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uTamanhoCampos.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Returns the ID behind the item now selected, so a caller can check that the name led to the
// right person; the blank item gives -1.
int Selecionar(TFormTransferenciaAdmin &f, const QString &nome)
{
    SelecionarTexto(f.CombListagemFuncionarios, nome);
    return IDSelecionado(f.CombListagemFuncionarios);
}

} // namespace

class TestFrmTransferenciaAdmin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup()
    {
        // The logged-in user is shared by the whole program, so it would otherwise carry over into
        // the next test.
        UsuarioLogado().Limpar();
        // Ends the old folder here: the assignment in init() would build the new one before
        // destroying the old.
        m_pasta.reset();
    }

    void controlesELista();
    void recusas_data();
    void recusas();
    void transfere();
    void paraSiMesmo();
    void falhaDoBanco();

private:
    std::unique_ptr<PastaTeste> m_pasta;
    // IDs written anew by init() for each test. The first three are people; m_loginAdmin is a
    // login, a different number space.
    int m_admin = 0, m_beatriz = 0, m_carlos = 0, m_loginAdmin = 0;
};

void TestFrmTransferenciaAdmin::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    m_admin = GravarPessoaTeste(QStringLiteral("Zélia Admin"));
    m_beatriz = GravarPessoaTeste(QStringLiteral("Beatriz"));
    // Has no login on purpose: controlesELista() expects this name to be missing from the list.
    m_carlos = GravarPessoaTeste(QStringLiteral("Carlos sem login"));
    GravarAdminMasterTeste(m_admin);
    // The 48 ones are the permission string that transfere() expects to find unchanged after the
    // role has moved.
    m_loginAdmin
        = GravarLoginTeste(m_admin, QStringLiteral("zelia"), QStringLiteral("Senha123"), QString(48, QLatin1Char('1')));
    // A failed check in init() makes Qt Test skip the test function, so no test runs on half-made
    // records.
    QVERIFY(GravarLoginTeste(m_beatriz, QStringLiteral("bia"), QStringLiteral("outra"), QStringLiteral("0101")) > 0);
    // Runs on the shared UsuarioLogado() object that cleanup() clears, and takes the ID of the
    // login, not of the person.
    QVERIFY(UsuarioLogado().SenhaCorreta(m_loginAdmin, QStringLiteral("Senha123")));
}

void TestFrmTransferenciaAdmin::controlesELista()
{
    TFormTransferenciaAdmin f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Transferência Titularidade de AdminMaster"));
    QCOMPARE(f.LblDescricao->text(),
             QStringLiteral("Modifica a titularidade de AdminMaster para um outro funcionário. Para realizar esta "
                            "mudança, é necessário que o exista um funcionário com login."));
    QCOMPARE(f.HelpContext, 210);
    QCOMPARE(f.BtnOK->text(), QStringLiteral("Alterar"));
    QCOMPARE(f.EdtSenha->echoMode(), QLineEdit::Password);
    QCOMPARE(f.EdtSenha->maxLength(), TamanhoMaximoSenha);
    QStringList itens;
    for (int i = 0; i < f.CombListagemFuncionarios->count(); ++i)
        itens << f.CombListagemFuncionarios->itemText(i);
    // Everyone with a login, the AdminMaster included, by name; a blank item first.
    QCOMPARE(itens, QStringList({"", "Beatriz", "Zélia Admin"}));
    // Nobody is preselected when the dialog opens, so a choice has to be made before the role can
    // move.
    QCOMPARE(IDSelecionado(f.CombListagemFuncionarios), -1);
    // Only for the picture saved next, which then shows a chosen name.
    Selecionar(f, QStringLiteral("Beatriz"));
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmTransferenciaAdmin.png"));
}

// Each row is one way to end without a transfer. The first three stop before the confirmation, so
// their only message is the refusal; the last gets as far as the question and is answered no.
void TestFrmTransferenciaAdmin::recusas_data()
{
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<QString>("senha");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("titulos");
    const QString pergunta = QStringLiteral(
        "Tem certeza que deseja realizar a transferência de titularidade de AdminMaster para o funcionário Beatriz?");
    // The password is right here, so the missing choice alone causes the refusal.
    QTest::newRow("ninguém escolhido") << ""
                                       << "Senha123" << QStringList {"Por favor, defina um funcionário na lista."}
                                       << QStringList {"Informação em branco"};
    QTest::newRow("senha vazia") << "Beatriz"
                                 << "" << QStringList {"A senha atual não está correta."} << QStringList {"Senha"};
    // Differs from the stored "Senha123" only in its first letter: the password check minds upper
    // and lower case.
    QTest::newRow("outra caixa") << "Beatriz"
                                 << "senha123" << QStringList {"A senha atual não está correta."}
                                 << QStringList {"Senha"};
    QTest::newRow("resposta não") << "Beatriz"
                                  << "Senha123" << QStringList {pergunta} << QStringList {"Usuário Sistema"};
}

void TestFrmTransferenciaAdmin::recusas()
{
    QFETCH(QString, escolhido);
    QFETCH(QString, senha);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, titulos);
    TFormTransferenciaAdmin f;
    f.show();
    if (!escolhido.isEmpty())
        Selecionar(f, escolhido);
    f.EdtSenha->setText(senha);
    // Queued for every row, though only "resposta não" expects the question. If another row asked
    // it too, the extra text would break the comparison below.
    Respostas().Responder(msgRNao);
    f.BtnOK->click();
    QCOMPARE(Respostas().Textos(), mensagens);
    QStringList t;
    for (const auto &c : Respostas().chamadas)
        t << c.titulo;
    QCOMPARE(t, titulos);
    // After a refusal the dialog stays open for another try, and the role is still with its
    // holder.
    QVERIFY(f.isVisible());
    QCOMPARE(TAdminMaster::AdminMaster(), m_admin);
}

void TestFrmTransferenciaAdmin::transfere()
{
    TFormTransferenciaAdmin f;
    f.show();
    // The list must carry the ID of the person, not of the login, since that is what becomes the
    // AdminMaster.
    QCOMPARE(Selecionar(f, QStringLiteral("Beatriz")), m_beatriz);
    f.EdtSenha->setText(QStringLiteral("Senha123"));
    Respostas().Responder(msgRSim);
    f.BtnOK->click();
    QCOMPARE(Respostas().Textos(),
             QStringList({"Tem certeza que deseja realizar a transferência de titularidade de AdminMaster para o "
                          "funcionário Beatriz?",
                          "O registro foi editado com sucesso."}));
    // Indexing is sound here: the comparison above leaves the test unless there were exactly two
    // messages.
    QCOMPARE(Respostas().chamadas[0].tipo, msgInterrogacao);
    QCOMPARE(Respostas().chamadas[1].titulo, QStringLiteral("Usuário Sistema"));
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(TAdminMaster::AdminMaster(), m_beatriz);
    // The former AdminMaster keeps its login and permission string.
    TLoginAcesso antigo;
    antigo.ObterDados(m_loginAdmin);
    QCOMPARE(antigo.FuncID, m_admin);
    QCOMPARE(antigo.Permissao, QString(48, QLatin1Char('1')));
    QVERIFY(m_carlos > 0);
}

// The AdminMaster is in the list too, and choosing it goes through as an ordinary edit: success
// message, dialog accepted, same holder.
void TestFrmTransferenciaAdmin::paraSiMesmo()
{
    TFormTransferenciaAdmin f;
    f.show();
    Selecionar(f, QStringLiteral("Zélia Admin"));
    f.EdtSenha->setText(QStringLiteral("Senha123"));
    Respostas().Responder(msgRSim);
    f.BtnOK->click();
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("O registro foi editado com sucesso."));
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(TAdminMaster::AdminMaster(), m_admin);
}

void TestFrmTransferenciaAdmin::falhaDoBanco()
{
    // Makes any UPDATE of the table abort with the text x, which is the reason the error message
    // must repeat. It is created after init(), whose own records are already in place.
    BDTeste().exec("CREATE TRIGGER recusa BEFORE UPDATE ON tb_AdminMaster BEGIN SELECT RAISE(ABORT, 'x'); END");
    TFormTransferenciaAdmin f;
    f.show();
    Selecionar(f, QStringLiteral("Beatriz"));
    f.EdtSenha->setText(QStringLiteral("Senha123"));
    Respostas().Responder(msgRSim);
    f.BtnOK->click();
    // The confirmation comes first, so the error is looked for in the last message.
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("Ocorreu um erro ao editar o registro.\n\nMotivo: x"));
    QCOMPARE(Respostas().chamadas.last().titulo, QStringLiteral("Usuário Sistema"));
    QVERIFY(f.isVisible());
    QCOMPARE(TAdminMaster::AdminMaster(), m_admin);
}

TAVOLITE_TEST_MAIN(TestFrmTransferenciaAdmin)
#include "tst_frmtransferenciaadmin.moc"
