#include "budgets/finance/forms/frmCadCP.h"
#include "core/forms/frmCadRegistro.h"
#include "core/uKVHelpers.h"
#include "registries/forms/frmCadProduto.h"
#include "registries/forms/frmCadServico.h"
#include "registries/forms/frmCliente.h"
#include "tests/registries/forms/ProdutoFormTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

// The record-form base driven through one real form of each kind: a service, a product, a
// person (a client) and an account (a payable, with its installments). Each is opened new, typed
// in and closed or saved as a user would.

namespace {

const QString Pergunta = QStringLiteral("Salvar Registro|O registro foi alterado. Deseja salvar as alterações?");

// A record form as its opener makes it, the editor a test types the record's name in, and the
// table its record goes to.
struct FormTeste
{
    std::unique_ptr<TFormCadRegistro> Form;
    QLineEdit *Nome = nullptr;
    QString Tabela;
};

FormTeste Abrir(const QString &tipo)
{
    FormTeste t;
    int pagador = 0;
    if (tipo == QLatin1String("serviço")) {
        auto f = std::make_unique<TFormCadServico>();
        t.Nome = f->EdtDescricao;
        t.Form = std::move(f);
        t.Tabela = QStringLiteral("tb_Prod_Servico");
    } else if (tipo == QLatin1String("produto")) {
        auto f = std::make_unique<TFormCadProduto>();
        t.Nome = f->EdtProduto;
        t.Form = std::move(f);
        t.Tabela = QStringLiteral("tb_Prod_Servico");
    } else if (tipo == QLatin1String("conta")) {
        pagador = GravarClienteTeste(QStringLiteral("Elétrica São João"), true);
        auto f = std::make_unique<TFormCadCP>();
        t.Nome = f->EdtReferencia;
        t.Form = std::move(f);
        t.Tabela = QStringLiteral("tb_Contas_Pagar");
    } else {
        auto f = std::make_unique<TFormCliente>();
        t.Nome = f->EdtRazaoSocial; // a new client opens as a legal person
        t.Form = std::move(f);
        t.Tabela = QStringLiteral("tb_Pessoa");
    }
    t.Form->show();
    // The product's other required fields, chosen by the program: they do not count as edits.
    if (auto *p = dynamic_cast<TFormCadProduto *>(t.Form.get())) {
        SelecionarID(p->CombUnMedida, UnidadeUN);
        SelecionarID(p->CombCategoria, CategoriaCabos);
        p->Alterado = false;
    }
    // The account's description, payer, value and its one installment, likewise.
    if (auto *c = dynamic_cast<TFormCadContasGenerico *>(t.Form.get())) {
        c->CombDescricao->setCurrentIndex(1);
        SelecionarID(c->CombBeneficiario, pagador);
        c->EdtNValor->setValue(100);
        c->BtnIncluirParc->click();
        c->NxGridParcelas->item(0, 2)->setData(Qt::DisplayRole, 100.0);
        c->Alterado = false;
    }
    return t;
}

void Tipos()
{
    QTest::addColumn<QString>("tipo");
    for (const char *tipo : {"serviço", "produto", "pessoa", "conta"})
        QTest::newRow(tipo) << QString::fromUtf8(tipo);
}

} // namespace

class TestFrmCadRegistro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        LogarUsuarioTeste();
    }
    void cleanup() { m_pasta.reset(); }

    void alteradoSoPeloUsuario_data() { Tipos(); }
    void alteradoSoPeloUsuario();
    void fecharSemAlteracaoNaoPergunta_data() { Tipos(); }
    void fecharSemAlteracaoNaoPergunta();
    void fecharPergunta_data();
    void fecharPergunta();
    void novoPergunta_data();
    void novoPergunta();
    void gravacaoFalhaMantemFormularioEEdicoes_data();
    void gravacaoFalhaMantemFormularioEEdicoes();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestFrmCadRegistro::alteradoSoPeloUsuario()
{
    QFETCH(QString, tipo);
    FormTeste t = Abrir(tipo);
    TFormCadRegistro &f = *t.Form;
    QVERIFY(!f.Alterado);
    QCOMPARE(f.Status, mNovo);
    QCOMPARE(f.SubTituloJanela, f.LblTitulo->text());
    t.Nome->setText(QStringLiteral("Quadro Geral"));
    QVERIFY(f.Alterado);
    // A product and a person show their name in the title; a service and an account keep theirs.
    const QString titulo = tipo == QLatin1String("serviço") || tipo == QLatin1String("conta")
        ? f.SubTituloJanela
        : f.SubTituloJanela + QStringLiteral(" - ") + t.Nome->text();
    QCOMPARE(f.windowTitle(), titulo);

    f.BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    QVERIFY(!f.Alterado);
    QVERIFY(f.RegistroAlterado);
    QCOMPARE(f.Status, mEditar);
    QCOMPARE(ContarLinhas(t.Tabela), 1);
}

void TestFrmCadRegistro::fecharSemAlteracaoNaoPergunta()
{
    QFETCH(QString, tipo);
    FormTeste t = Abrir(tipo);
    t.Form->reject();
    QVERIFY(Respostas().chamadas.isEmpty());
    QVERIFY(!t.Form->isVisible());
}

void TestFrmCadRegistro::fecharPergunta_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<int>("gravados");
    for (const char *tipo : {"serviço", "produto", "pessoa", "conta"}) {
        const QString t = QString::fromUtf8(tipo);
        QTest::addRow("%s, Sim", tipo) << t << int(msgRSim) << 1;
        QTest::addRow("%s, Não", tipo) << t << int(msgRNao) << 0;
        // The question offers Sim and Não; any answer but Sim closes without saving.
        QTest::addRow("%s, Cancelar", tipo) << t << int(msgRCancelar) << 0;
    }
}

void TestFrmCadRegistro::fecharPergunta()
{
    QFETCH(QString, tipo);
    QFETCH(int, resposta);
    QFETCH(int, gravados);
    FormTeste t = Abrir(tipo);
    t.Nome->setText(QStringLiteral("Painel Elétrico"));
    Respostas().Responder(TCVMsgResult(resposta));
    t.Form->reject();
    QCOMPARE(Respostas().chamadas.first().titulo + u'|' + Respostas().chamadas.first().mensagem, Pergunta);
    QCOMPARE(Respostas().chamadas.first().tipo, msgInterrogacao);
    QVERIFY(!t.Form->isVisible());
    QCOMPARE(ContarLinhas(t.Tabela), gravados);
    QCOMPARE(t.Form->RegistroAlterado, gravados == 1);
}

void TestFrmCadRegistro::novoPergunta_data()
{
    fecharPergunta_data();
}

void TestFrmCadRegistro::novoPergunta()
{
    QFETCH(QString, tipo);
    QFETCH(int, resposta);
    QFETCH(int, gravados);
    FormTeste t = Abrir(tipo);
    t.Nome->setText(QStringLiteral("Painel Elétrico"));
    Respostas().Responder(TCVMsgResult(resposta));
    // A saved product asks next whether to reuse its data: no.
    if (gravados == 1 && tipo == QLatin1String("produto")) {
        Respostas().Responder(msgROK); // "O registro foi incluído com sucesso."
        Respostas().Responder(msgRNao);
    }
    t.Form->BtnNovoCadastro->click();
    QCOMPARE(Respostas().chamadas.first().titulo + u'|' + Respostas().chamadas.first().mensagem, Pergunta);
    QCOMPARE(ContarLinhas(t.Tabela), gravados);
    // Saved or dropped, the form now holds an empty new record.
    QVERIFY(t.Form->isVisible());
    QCOMPARE(t.Form->Status, mNovo);
    QVERIFY(!t.Form->Alterado);
    QVERIFY(t.Nome->text().isEmpty());
}

void TestFrmCadRegistro::gravacaoFalhaMantemFormularioEEdicoes_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("direito");
    QTest::addColumn<QString>("mensagem");
    for (const char *tipo : {"serviço", "produto", "pessoa", "conta"}) {
        const QString t = QString::fromUtf8(tipo);
        QTest::addRow("%s, falha do banco", tipo) << t << true << "Ocorreu um erro ao incluir o registro.";
        if (t == QLatin1String("conta"))
            continue; // the lists check the account rights before opening the form
        QTest::addRow("%s, sem direito", tipo)
            << t << false << "Você não tem acesso para esta funcionalidade. Consulte o AdminMaster para mais detalhes.";
    }
}

void TestFrmCadRegistro::gravacaoFalhaMantemFormularioEEdicoes()
{
    QFETCH(QString, tipo);
    QFETCH(bool, direito);
    QFETCH(QString, mensagem);
    LogarUsuarioTeste(direito);
    FormTeste t = Abrir(tipo);
    BDTeste().exec(
        QStringLiteral("CREATE TRIGGER tr_falha BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'falha de teste'); END")
            .arg(t.Tabela));
    t.Nome->setText(QStringLiteral("Quadro de Comando"));
    const QString digitado = t.Nome->text();
    const QVariant contador = ValorSQL(QStringLiteral("SELECT tb_Pessoa || '/' || tb_Produto FROM tb_GeneratorID"));

    // "Sim" on the close question: the save is refused or fails, and the form stays open.
    Respostas().Responder(msgRSim);
    t.Form->reject();
    QCOMPARE(Respostas().chamadas.size(), 2);
    const MsgRegistrada falha = Respostas().chamadas.at(1);
    QVERIFY2(falha.mensagem.startsWith(mensagem), qPrintable(falha.mensagem));
    if (direito) {
        // The cause is kept and shown.
        QCOMPARE(falha.titulo, QStringLiteral("Erro"));
        QVERIFY2(falha.mensagem.endsWith(QStringLiteral("falha de teste")), qPrintable(falha.mensagem));
    }
    QVERIFY(t.Form->isVisible());
    QVERIFY(t.Form->Alterado);
    QVERIFY(!t.Form->RegistroAlterado);
    QCOMPARE(t.Form->Status, mNovo);
    QCOMPARE(t.Nome->text(), digitado);
    QCOMPARE(ContarLinhas(t.Tabela), 0);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tb_Pessoa || '/' || tb_Produto FROM tb_GeneratorID")), contador);

    // "Novo" answered "Sim" keeps the record on screen too.
    Respostas().Limpar();
    Respostas().Responder(msgRSim);
    t.Form->BtnNovoCadastro->click();
    QCOMPARE(t.Nome->text(), digitado);
    QVERIFY(t.Form->Alterado);

    // "Não" then drops the edits and closes.
    Respostas().Limpar();
    Respostas().Responder(msgRNao);
    t.Form->reject();
    QVERIFY(!t.Form->isVisible());
    QCOMPARE(ContarLinhas(t.Tabela), 0);
}

TAVOLITE_TEST_MAIN(TestFrmCadRegistro)
#include "tst_frmcadregistro.moc"
