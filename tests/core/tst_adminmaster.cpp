/*
 * Checks how the current AdminMaster is found and handed over, against a database made afresh for
 * each test. init opens a new PastaTeste and cleanup drops it, so rows written by one test do not
 * reach the next. The tests write rows with GravarAdminMasterTeste, act through TAdminMaster and
 * read the outcome back from the table; the last one goes through the replaceable function that
 * opens the registration form.
 */
#include "core/uAdminMaster.h"
#include "core/uKVSQL.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QWidget>
#include <memory>

class TestAdminMaster : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void semRegistroEZero();
    void linhaMaisNovaConta();
    void transferir();
    void transferirParaSiMesmo();
    void transferirComFalhaDoBanco();
    void aberturaDoCadastro();

private:
    static QStringList linhas()
    {
        return TKVSQL::SQLComando("SELECT ID, pessoaID FROM tb_AdminMaster ORDER BY ID").Linhas();
    }
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestAdminMaster::init()
{
    m_pasta = std::make_unique<PastaTeste>();
}

void TestAdminMaster::cleanup()
{
    // The function set by aberturaDoCadastro stays registered after that test returns and holds a
    // reference to one of its locals, so it is dropped here.
    DefinirCadastroAdminMaster(nullptr);
    m_pasta.reset();
}

void TestAdminMaster::semRegistroEZero()
{
    QCOMPARE(TAdminMaster::AdminMaster(), 0);
}

void TestAdminMaster::linhaMaisNovaConta()
{
    const int id = GravarAdminMasterTeste(12);
    QVERIFY(id > 0);
    QCOMPARE(TAdminMaster::AdminMaster(), 12);
    // The later row has the higher ID and the smaller pessoaID: 12 gives way to 4, so the newest
    // row decides, not the largest person number.
    QVERIFY(GravarAdminMasterTeste(4) > id);
    QCOMPARE(TAdminMaster::AdminMaster(), 4);
    TAdminMaster a;
    a.ObterDados(id);
    QCOMPARE(a.PessoaID, 12);
}

void TestAdminMaster::transferir()
{
    GravarAdminMasterTeste(3);
    GravarAdminMasterTeste(12);
    QVERIFY(TAdminMaster::TransferirAdmin(12, 20));
    QCOMPARE(TAdminMaster::AdminMaster(), 20);
    // Only the rows of the current AdminMaster change.
    QCOMPARE(ContarLinhas("tb_AdminMaster", "pessoaID = 3"), 1);
}

void TestAdminMaster::transferirParaSiMesmo()
{
    GravarAdminMasterTeste(7);
    // The snapshot holds both columns, so a row added for the same person would show even though
    // AdminMaster() still gives 7.
    const QStringList antes = linhas();
    QVERIFY(TAdminMaster::TransferirAdmin(7, 7));
    QCOMPARE(linhas(), antes);
    QCOMPARE(TAdminMaster::AdminMaster(), 7);
}

void TestAdminMaster::transferirComFalhaDoBanco()
{
    GravarAdminMasterTeste(7);
    // Without the table the SQL of the transfer fails, and that failure has to come back as false
    // rather than as an exception.
    Database::named("BD").exec("DROP TABLE tb_AdminMaster");
    QVERIFY(!TAdminMaster::TransferirAdmin(7, 8));
}

void TestAdminMaster::aberturaDoCadastro()
{
    QWidget janela;
    QVERIFY(!ExecutarCadastroAdminMaster(&janela));
    QWidget *recebido = nullptr;
    DefinirCadastroAdminMaster([&recebido](QWidget *pai) {
        recebido = pai;
        return GravarAdminMasterTeste(30) > 0;
    });
    QVERIFY(ExecutarCadastroAdminMaster(&janela));
    QCOMPARE(recebido, &janela);
    QCOMPARE(TAdminMaster::AdminMaster(), 30);
}

TAVOLITE_TEST_MAIN(TestAdminMaster)
#include "tst_adminmaster.moc"
