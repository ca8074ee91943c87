/*
 * Checks the new budget wizard from its client and contact lists to the stored row, and the budget
 * numbering across months, years and processes. Tests fix the clock with DefinirAgora, set the
 * counter in tb_GeneratorID where it matters, work the combos and BtnAvancar, and then read the
 * recorded messages and the database. The program has two modes: main() normally runs the tests,
 * but with TAVOLITE_GERAR_NUMEROS set it only draws numbers from that database file and prints
 * them. doisProcessosNuncaRepetemNumero relies on this to start the program twice as its own
 * children.
 */
#include "budgets/forms/frmWizardOrc.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "budgets/uNumeroOrcamento.h"
#include "budgets/uOrcamento.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/uConexaoBD.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

namespace {

// The value is a QVariant so that a null one can store SQL NULL, which is what the counter holds
// before the first number is drawn. The UPDATE has no WHERE because the counters are kept in a
// single row.
void DefinirContador(const QVariant &valor)
{
    Statement st(BDTeste(), QStringLiteral("UPDATE tb_GeneratorID SET tb_Orcamento = :V"));
    st.bind(QStringLiteral("V"), valor).exec();
}

// Child mode: takes Quantos numbers from the database file and prints them, one a line.
int GerarNumerosFilho(const QString &arquivo, int quantos)
{
    // A child process shares no connection with its parent, so it opens its own on the file it was
    // given.
    ConexaoBD().Banco = QStringLiteral("BD");
    ConexaoBD().Senha = QString::fromLatin1(SenhaBancoDados);
    ConexaoBD().ArquivoDados = arquivo;
    // Exit code 2 makes a failed connection show up in the parent's exit code check.
    if (!ConexaoBD().ConectarBD())
        return 2;
    // The stream is flushed when it is destroyed on return, so the numbers reach the parent before
    // the process ends.
    QTextStream saida(stdout);
    for (int i = 0; i < quantos; ++i)
        saida << GerarNumeroOrcamento() << '\n';
    ConexaoBD().DesconectarBD();
    return 0;
}

} // namespace

class TestFrmWizardOrc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Registering once for the whole run is enough. abertoPelaJanelaPrincipal opens the wizard by
    // its registered name.
    void initTestCase() { RegistrarFormulariosOrcamentos(); }
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        m_login = EntrarTodosDireitosTeste();
        // This date is the source of the 2301 prefix in the expected numbers: year 23, month 01.
        DefinirAgora(QDateTime(QDate(2023, 1, 5), QTime(9, 30)));
    }
    void cleanup()
    {
        // The fixed time must not stay behind for code that runs after the test.
        DefinirAgora(QDateTime());
        m_pasta.reset();
    }

    void janela();
    void clientesAtivosEContatosPorTipo();
    void criaOrcamentoNumerado_data();
    void criaOrcamentoNumerado();
    void contadorSegueEntreMeses();
    void camposEmBranco_data();
    void camposEmBranco();
    void falhaAoGravarMantemJanela();
    void doisProcessosNuncaRepetemNumero();
    void abertoPelaJanelaPrincipal();

private:
    std::unique_ptr<PastaTeste> m_pasta;
    LoginTeste m_login;
};

void TestFrmWizardOrc::janela()
{
    TFormWizardOrc f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Novo Orçamento"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Configuração inicial para criar um novo orçamento no sistema."));
    QCOMPARE(f.HelpContext, 193);
    QCOMPARE(f.BtnAvancar->text(), QStringLiteral("Avançar"));
    QCOMPARE(f.BtnEditaCliente->toolTip(), QStringLiteral("Editar Cliente"));
    QCOMPARE(f.BtnAddCliente->toolTip(), QStringLiteral("Adicionar Cliente"));
    // The client form is not part of this build yet: its buttons stay greyed.
    QCOMPARE(f.BtnAddCliente->isEnabled(), FormularioRegistrado(QStringLiteral("TFormCliente")));
    GravarClienteTeste(QStringLiteral("Eletro Sul Ltda"), true);
    // The form had already loaded its clients before this one was stored, so the list has to be
    // filled again before the client can be chosen.
    f.CarregarClientes();
    Escolher(f.CombCliente, QStringLiteral("Eletro Sul Ltda"));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmWizardOrc.png")));
}

void TestFrmWizardOrc::clientesAtivosEContatosPorTipo()
{
    const int pf = GravarClienteTeste(QStringLiteral("Bruno Lima"));
    const int pj = GravarClienteTeste(QStringLiteral("Alfa Painéis S.A."), true);
    // The last argument stores the client as inactive, and the list checked below must leave it
    // out.
    GravarClienteTeste(QStringLiteral("Inativo Ltda"), true, false);
    const QString guid = GravarContatoTeste(pj, QStringLiteral("Carla Souza"));
    // This contact belongs to another company and must not be offered for "Alfa Painéis S.A.".
    GravarContatoTeste(GravarClienteTeste(QStringLiteral("Outra"), true), QStringLiteral("Não Aparece"));

    TFormWizardOrc f;
    f.show();
    // The list starts with a blank entry and is sorted by name, not by the order of storing: Bruno
    // Lima was stored first but comes after Alfa.
    QCOMPARE(ItensCombo(f.CombCliente),
             (QStringList {QString(), QStringLiteral("Alfa Painéis S.A."), QStringLiteral("Bruno Lima"),
                           QStringLiteral("Outra")}));

    Escolher(f.CombCliente, QStringLiteral("Bruno Lima"));
    // A private person is their own and only contact, with the client id as the value. The blank
    // entry carries -1.
    QCOMPARE(ValoresCombo(f.CombContResp), (QStringList {QStringLiteral("-1"), QString::number(pf)}));
    QCOMPARE(ItensCombo(f.CombContResp), (QStringList {QString(), QStringLiteral("Bruno Lima")}));
    // Index -1 means nothing is selected, not even the blank entry at index 0, so the user has to
    // make a choice.
    QCOMPARE(f.CombContResp->currentIndex(), -1);

    Escolher(f.CombCliente, QStringLiteral("Alfa Painéis S.A."));
    // A company's contacts are records of their own, and the combo identifies them by guid instead
    // of a client id.
    QVERIFY(ValoresCombo(f.CombContResp).contains(guid));
    QCOMPARE(ItensCombo(f.CombContResp).last(), QStringLiteral("Carla Souza"));
    QCOMPARE(f.CombContResp->count(), 2); // the blank entry and the one contact
    QCOMPARE(f.CombContResp->currentIndex(), -1);
}

void TestFrmWizardOrc::criaOrcamentoNumerado_data()
{
    // The counter holds the last number given out, so the new budget takes the stored value plus
    // one and writes that back: 14 gives 2301-15 and leaves 15. A null counter counts as 0 and
    // gives 1.
    QTest::addColumn<QVariant>("contador");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<int>("guardado");
    QTest::newRow("contador nulo") << QVariant() << "2301-1" << 1;
    QTest::newRow("contador em 14") << QVariant(14) << "2301-15" << 15;
    QTest::newRow("sem zeros à esquerda") << QVariant(999) << "2301-1000" << 1000;
}

void TestFrmWizardOrc::criaOrcamentoNumerado()
{
    QFETCH(QVariant, contador);
    QFETCH(QString, numero);
    QFETCH(int, guardado);
    DefinirContador(contador);
    const int cliente = GravarClienteTeste(QStringLiteral("Bruno Lima"));

    TFormWizardOrc f;
    f.show();
    // The client has to be chosen first, since that choice fills the contact list used in the next
    // step.
    Escolher(f.CombCliente, QStringLiteral("Bruno Lima"));
    Escolher(f.CombContResp, QStringLiteral("Bruno Lima"));
    f.BtnAvancar->click();

    QCOMPARE(f.result(), int(QDialog::Accepted));
    QVERIFY(f.OrcGerado > 0);
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O orçamento %1 foi criado com sucesso!").arg(numero)});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    QCOMPARE(ValorSQL("SELECT tb_Orcamento FROM tb_GeneratorID").toInt(), guardado);

    TOrcamento o;
    o.ObterDados(f.OrcGerado);
    QCOMPARE(o.OrcamentoN, numero);
    QCOMPARE(o.Revisao, 0);
    QCOMPARE(o.ClienteID, cliente);
    // For a private person the contact saved is the client's own id as text, the same value the
    // contact combo offered.
    QCOMPARE(o.ContatoAdicional, QString::number(cliente));
    QCOMPARE(o.FuncionarioRespOrcID, m_login.PessoaID);
    QCOMPARE(o.FuncionarioRespOrcEdicaoID, m_login.PessoaID);
    QCOMPARE(o.DataHoraAlteracao, QStringLiteral("05/01/2023 - 09:30"));
    QCOMPARE(o.DataOrcamento, QDate(2023, 1, 5));
    QCOMPARE(o.StatusID, 1);
    QCOMPARE(o.ProjetoPaisID, 1);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT statusMontID FROM tb_Orcamento WHERE ID = %1").arg(f.OrcGerado)).toInt(),
             0);
    QCOMPARE(ContarLinhas("tb_Orcamento"), 1);
}

void TestFrmWizardOrc::contadorSegueEntreMeses()
{
    // The prefix follows the clock while the counter simply runs on: 14 becomes 15 in January, 16
    // in February and 17 in the next January.
    DefinirContador(14);
    QCOMPARE(GerarNumeroOrcamento(), QStringLiteral("2301-15"));
    DefinirAgora(QDateTime(QDate(2023, 2, 1), QTime(8, 0)));
    QCOMPARE(GerarNumeroOrcamento(), QStringLiteral("2302-16"));
    DefinirAgora(QDateTime(QDate(2024, 1, 2), QTime(8, 0)));
    QCOMPARE(GerarNumeroOrcamento(), QStringLiteral("2401-17")); // never reset by year
    // The year keeps its leading zero, so November 2009 gives 0911, while the number itself is not
    // padded.
    QCOMPARE(FormatarNumeroOrcamento(QDate(2009, 11, 30), 7), QStringLiteral("0911-7"));
}

void TestFrmWizardOrc::camposEmBranco_data()
{
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("sem cliente") << QString() << "Por favor, defina um cliente.";
    QTest::newRow("PJ sem contatos") << "Sem Contato Ltda"
                                     << "Por favor, defina contato responsável. Se o cliente for PJ, adicione o "
                                        "contato em Contato Empresa no item Contatos Adicionais.";
    // Bruno Lima is offered as his own contact but not preselected, so going on without picking
    // him is refused with the same text as a company that has no contacts.
    QTest::newRow("PF sem escolher") << "Bruno Lima"
                                     << "Por favor, defina contato responsável. Se o cliente for PJ, adicione o "
                                        "contato em Contato Empresa no item Contatos Adicionais.";
}

void TestFrmWizardOrc::camposEmBranco()
{
    QFETCH(QString, cliente);
    QFETCH(QString, mensagem);
    GravarClienteTeste(QStringLiteral("Sem Contato Ltda"), true);
    GravarClienteTeste(QStringLiteral("Bruno Lima"));
    TFormWizardOrc f;
    f.show();
    if (!cliente.isEmpty())
        Escolher(f.CombCliente, cliente);
    f.BtnAvancar->click();
    // Without a client the contact is blank as well, yet a single message is expected: the checks
    // stop at the first missing field.
    QCOMPARE(Respostas().Textos(), QStringList {mensagem});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Informação em branco"));
    QVERIFY(f.isVisible());
    QCOMPARE(f.OrcGerado, 0);
    QCOMPARE(ContarLinhas("tb_Orcamento"), 0);
    QVERIFY(ValorSQL("SELECT tb_Orcamento FROM tb_GeneratorID").isNull()); // no number consumed
}

void TestFrmWizardOrc::falhaAoGravarMantemJanela()
{
    GravarClienteTeste(QStringLiteral("Bruno Lima"));
    // The trigger makes the INSERT itself fail after all fields were accepted. Its text is known,
    // so the test can check that the database error reaches the user's message.
    BDTeste().exec(QStringLiteral("CREATE TRIGGER r BEFORE INSERT ON tb_Orcamento BEGIN "
                                  "SELECT RAISE(ABORT, 'disco cheio'); END"));
    TFormWizardOrc f;
    f.show();
    Escolher(f.CombCliente, QStringLiteral("Bruno Lima"));
    Escolher(f.CombContResp, QStringLiteral("Bruno Lima"));
    f.BtnAvancar->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY(Respostas().chamadas.first().mensagem.startsWith(QStringLiteral("Ocorreu um erro ao criar o orçamento.")));
    QVERIFY(Respostas().chamadas.first().mensagem.contains(QStringLiteral("disco cheio")));
    QVERIFY(f.isVisible());
    // OrcGerado stays 0 on failure, so a value above 0 marks a budget that was really stored.
    QCOMPARE(f.OrcGerado, 0);
}

// Two programs numbering at the same moment on one database file never share a number.
void TestFrmWizardOrc::doisProcessosNuncaRepetemNumero()
{
    const int porProcesso = 40;
    QList<QProcess *> filhos;
    for (int i = 0; i < 2; ++i) {
        // The test object owns the processes, so they are still freed if a failed check leaves the
        // method early.
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These variables switch the child to number drawing in main(). Without them it would run
        // this whole test program again, including this test.
        env.insert(QStringLiteral("TAVOLITE_GERAR_NUMEROS"), m_pasta->arquivoBanco());
        env.insert(QStringLiteral("TAVOLITE_GERAR_QUANTOS"), QString::number(porProcesso));
        p->setProcessEnvironment(env);
        filhos << p;
    }
    // Both children are started before either is waited for. Waiting inside this loop would run
    // them one after the other, and they would not compete for the counter.
    for (QProcess *p : filhos)
        p->start(QCoreApplication::applicationFilePath(), {});
    QSet<QString> numeros;
    for (QProcess *p : filhos) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
        const QStringList linhas = QString::fromUtf8(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), porProcesso);
        for (const QString &n : linhas)
            numeros.insert(n);
    }
    // A set drops duplicates, so 80 entries from two outputs of 40 lines prove that each number is
    // different. The counter starts as null and must end at 80 too, which shows that none was
    // skipped.
    QCOMPARE(numeros.size(), 2 * porProcesso);
    QCOMPARE(ValorSQL("SELECT tb_Orcamento FROM tb_GeneratorID").toInt(), 2 * porProcesso);
}

// The main window's "Novo Orçamento" runs the wizard and opens the editor on the new budget.
void TestFrmWizardOrc::abertoPelaJanelaPrincipal()
{
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormWizardOrc")));
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormNovoOrcamento")));
    GravarClienteTeste(QStringLiteral("Bruno Lima"));
    // AbrirFormulario returns only once the dialog has closed, so the steps to take inside it are
    // handed over beforehand. The cast is valid because the wizard is the only dialog opened here,
    // as the last check confirms.
    Modais().Responder([](QDialog &d) {
        auto &f = static_cast<TFormWizardOrc &>(d);
        Escolher(f.CombCliente, QStringLiteral("Bruno Lima"));
        Escolher(f.CombContResp, QStringLiteral("Bruno Lima"));
        f.BtnAvancar->click();
    });
    // The caller never holds the form itself, so the id of the new budget comes back through this
    // parameter object.
    TParamWizardOrc p;
    QCOMPARE(AbrirFormulario(QStringLiteral("TFormWizardOrc"), nullptr, p), int(QDialog::Accepted));
    QCOMPARE(p.OrcGerado, int(ValorSQL("SELECT MAX(ID) FROM tb_Orcamento").toInt()));
    QCOMPARE(Modais().abertos, QStringList {QStringLiteral("TFormWizardOrc")});
}

// The child that draws numbers runs in the same program, under the same application object.
int main(int argc, char *argv[])
{
    QTEST_SET_MAIN_SOURCE_PATH
    return ExecutarTestes(argc, argv, [](int argc_, char *argv_[]) {
        // The mode is decided before any test object runs, because the test framework writes to
        // standard output as well and the parent counts each line there as a number.
        const QString arquivo = qEnvironmentVariable("TAVOLITE_GERAR_NUMEROS");
        if (!arquivo.isEmpty())
            return GerarNumerosFilho(arquivo, qEnvironmentVariableIntValue("TAVOLITE_GERAR_QUANTOS"));
        TestFrmWizardOrc tc;
        return QTest::qExec(&tc, argc_, argv_);
    });
}

#include "tst_frmwizardorc.moc"
