/*
 * Walks the main window and its dialogs through one long scenario that starts on an empty store. A
 * modal dialog holds up the code that opens it, so what to do in each dialog is queued with
 * Modais().Responder, and the answer to a question with Respostas().Responder, before the click
 * that brings them up. Afterwards the recorded dialog names and message texts are compared,
 * together with the database. The steps feed one another: the client, the saved company and the
 * completed header are what later dialogs need, so their order can't change.
 */
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/frmWizardOrc.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/forms/frmConfiguracoes.h"
#include "core/forms/frmLoginAcesso.h"
#include "core/forms/frmTavoliteApp.h"
#include "core/forms/uFormulariosNucleo.h"
#include "core/uConfigSys.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uReiniciar.h"
#include "registries/forms/frmCadEmpresa.h"
#include "registries/uFormulariosCadastros.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// A fresh install on its way to the first budget, as a new user goes: the header question,
// "Sim", the company registered, "Auto Completar", OK, and the budget editor at last.
class TestPrimeiroOrcamento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Registered once for the whole run, since the scenario opens dialogs of all three groups:
    // login and settings, company, then budget wizard and editor.
    void initTestCase()
    {
        RegistrarFormulariosNucleo();
        RegistrarFormulariosCadastros();
        RegistrarFormulariosOrcamentos();
    }
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        InstalarJanelasNucleo();
        DefinirAcaoEncerrar([] {});
        // QFAIL returns only from the lambda, but the test is still recorded as failed, so a
        // restart asked for at any step shows up.
        DefinirAcaoReiniciar([](bool) { QFAIL("o programa não deveria ser reiniciado"); });
    }
    void cleanup()
    {
        // The failing handler goes first, so that it can't outlive the test it belongs to.
        DefinirAcaoReiniciar([](bool) {});
        m_pasta.reset();
    }

    void doCabecalhoVazioAoEditorDeOrcamento();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestPrimeiroOrcamento::doCabecalhoVazioAoEditorDeOrcamento()
{
    const LoginTeste ana = CriarLoginTeste(QStringLiteral("ANA"), QStringLiteral("a123"), QString(),
                                           TLoginAcesso::PermissaoTotal(), true);
    // Stored before any window opens, because the wizard at the end picks this client by name in
    // two of its lists.
    GravarClienteTeste(QStringLiteral("Eletro Sul Ltda"));
    // The scenario rests on this: it is the empty header that makes "Novo Orçamento" ask its
    // question.
    QVERIFY(ConfigSys().Cabecalho.isEmpty());

    // The login, typed in.
    Modais().Responder([&](QDialog &d) {
        // A cast to a reference throws when the dialog is of another class, so the wrong form
        // can't be filled in by mistake.
        auto &f = dynamic_cast<TFormLoginAcesso &>(d);
        SelecionarID(f.CombUsuario, ana.LoginID);
        f.EdtSenha->setText(ana.Senha);
        f.BtnOK->click();
    });
    TTavoliteApp w;
    w.show();
    // Keeps the event loop running while it waits, as the login need not be over when show()
    // returns.
    QTRY_VERIFY(w.LoginAtivo());
    QCOMPARE(UsuarioLogado().ID, ana.LoginID);
    QCOMPARE(Modais().abertos, QStringList {QStringLiteral("TFormLoginAcesso")});

    // "Novo Orçamento" asks for the header first; "Sim" opens the settings on the header, which
    // the user leaves at once: there is no company to complete it from yet.
    Respostas().Responder(msgRSim);
    // Filled inside the handler and compared after the click, once the dialog has closed.
    QString pagina;
    Modais().Responder([&](QDialog &d) {
        auto &f = dynamic_cast<TFormConfiguracoes &>(d);
        pagina = f.PgConfig->tabText(f.PgConfig->currentIndex());
        // Cancelling leaves the header empty, which is why the same question can be answered again
        // further down.
        f.BtnCancelar->click();
    });
    w.Botao(QStringLiteral("AdvBtnNovoOrc"))->click();
    // The recorder joins title and text with "|", so both are checked in one comparison.
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Cabeçalho Geral|Antes de iniciar este processo, é necessário configurar as informações de "
                            "cabeçalho, em \"Cabeçalho Geral\" no sistema. Deseja configurar agora?"));
    QCOMPARE(Modais().abertos.last(), QStringLiteral("TFormConfiguracoes"));
    QCOMPARE(pagina, QStringLiteral("Cabeçalho Geral"));

    // The company, registered through "Inf. Empresa".
    Modais().Responder([](QDialog &d) {
        auto &f = dynamic_cast<TFormCadEmpresa &>(d);
        f.EdtRazaoSocial->setText(QStringLiteral("Quadros Campinas Ltda"));
        f.EdtNomeFantasia->setText(QStringLiteral("QC Painéis"));
        f.EdtEmail->setText(QStringLiteral("contato@qc.com.br"));
        f.EdtNumeroDP->setText(QStringLiteral("120"));
        f.BtnSalvarCadastro->click();
        // Closes the form after the save; the row counted below shows that rejecting it doesn't
        // take the record back.
        f.reject();
    });
    w.Botao(QStringLiteral("AdvBtnEmpInfo"))->click();
    QCOMPARE(Modais().abertos.last(), QStringLiteral("TFormCadEmpresa"));
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Montadora_Quadro")), 1);

    // Again "Novo Orçamento", "Sim", and the header completed from the company.
    Respostas().Responder(msgRSim);
    Modais().Responder([](QDialog &d) {
        auto &f = dynamic_cast<TFormConfiguracoes &>(d);
        QCOMPARE(f.PgConfig->currentWidget(), f.TabCabecalho);
        // Must come before OK: it fills the header fields from the company, and OK then stores
        // them.
        f.BtnAutoCompletar->click();
        f.BtnOK->click();
    });
    w.Botao(QStringLiteral("AdvBtnNovoOrc"))->click();
    // The name comes from EdtNomeFantasia, not EdtRazaoSocial, and in capitals: "QC Painéis"
    // becomes "QC PAINÉIS". It is checked in the loaded settings here and in the table below.
    QCOMPARE(ConfigSys().NomeMontadora, QStringLiteral("QC PAINÉIS"));
    QVERIFY(ConfigSys().Cabecalho.contains(QStringLiteral("Email: contato@qc.com.br")));
    QCOMPARE(ValorSQL("SELECT montadora FROM tb_Configuracao").toString(), QStringLiteral("QC PAINÉIS"));

    // Now the budget road is open: the wizard, then the editor on the new budget.
    int orcamento = 0;
    // Two handlers are queued for a single click, and they are used in order: the first meets the
    // wizard, the second the editor that follows it.
    Modais().Responder([](QDialog &d) {
        auto &f = dynamic_cast<TFormWizardOrc &>(d);
        Escolher(f.CombCliente, QStringLiteral("Eletro Sul Ltda"));
        Escolher(f.CombContResp, QStringLiteral("Eletro Sul Ltda"));
        f.BtnAvancar->click();
    });
    Modais().Responder([&](QDialog &d) {
        auto &f = dynamic_cast<TFormNovoOrcamento &>(d);
        // Read while the editor is still open; the budget already has its ID by then, and
        // rejecting the editor doesn't remove it.
        orcamento = f.OrcamentoID;
        d.reject();
    });
    // Marks where the recorded messages stand, so that mid(perguntas) below holds just those of
    // the last click.
    const int perguntas = Respostas().chamadas.size();
    w.Botao(QStringLiteral("AdvBtnNovoOrc"))->click();
    // No header question any more: the wizard's own news only.
    const QStringList depois = Respostas().Textos().mid(perguntas);
    QCOMPARE(depois.size(), 1);
    QVERIFY2(depois.first().endsWith(QStringLiteral("foi criado com sucesso!")), qPrintable(depois.first()));
    QCOMPARE(Modais().abertos.mid(Modais().abertos.size() - 2),
             (QStringList {QStringLiteral("TFormWizardOrc"), QStringLiteral("TFormNovoOrcamento")}));
    // Needed beside the next check: if no editor had opened, 0 would equal the MAX(ID) of an empty
    // table, which reads as 0.
    QVERIFY(orcamento > 0);
    QCOMPARE(orcamento, ValorSQL("SELECT MAX(ID) FROM tb_Orcamento").toInt());
}

TAVOLITE_TEST_MAIN(TestPrimeiroOrcamento)
#include "tst_primeiroorcamento.moc"
