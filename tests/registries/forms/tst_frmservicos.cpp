/*
 * Drives the service record form and the service list through their widgets, then checks the
 * result in the database, in the recorded messages and in the grid. Answers to questions and
 * handlers for modal dialogs are queued before the click that needs them, because the click does
 * not return until the dialog is done. Respostas() keeps adding up messages, so tests clear it
 * between steps. init() gives each test a new fixture and login, which is why row counts and ids
 * can be stated exactly.
 */
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "registries/forms/frmCadServico.h"
#include "registries/forms/frmListagemServicos.h"
#include "registries/uServico.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Status and id are set before show() so that they are in place when the form appears. The
// defaults open a blank new record; mEditar with an id opens a stored one.
std::unique_ptr<TFormCadServico> AbrirServico(TCVModoSalvar status = mNovo, int id = 0)
{
    auto f = std::make_unique<TFormCadServico>();
    f->Status = status;
    f->IDServico = id;
    f->show();
    return f;
}

} // namespace

// The service record form and the service list.
class TestFrmServicos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        LogarUsuarioTeste();
    }
    void cleanup() { m_pasta.reset(); }

    void cadastroControlesETextos();
    void salvarNovoDepoisEditar();
    void validacao_data();
    void validacao();
    void contadorCompartilhadoComProdutos();
    void novoEFecharPerguntam();
    void listagemBuscaEColunas();
    void listagemNaoDeletaServicoUsado();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestFrmServicos::cadastroControlesETextos()
{
    auto f = AbrirServico();
    QCOMPARE(f->windowTitle(), QStringLiteral("Cadastro de Serviço"));
    QCOMPARE(f->LblDescricao->text(), QStringLiteral("Cadastra os serviços no sistema"));
    QCOMPARE(f->HelpContext, 135);
    QVERIFY(f->ChkAtivo->isChecked());
    // The number is on display before anything is saved; with no items stored yet it is 1.
    QCOMPARE(f->LblServicoID->text(), QStringLiteral("1"));
    QCOMPARE(f->EdtValor->text(), QStringLiteral("0,00"));
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmCadServico.png"));
}

// Follows one record through insert, update and reload. The first save turns the same form from
// mNovo to mEditar, and that is what makes the second save an update.
void TestFrmServicos::salvarNovoDepoisEditar()
{
    auto f = AbrirServico();
    f->EdtCodigo->setText(QStringLiteral("MO-1"));
    f->EdtDescricao->setText(QStringLiteral("Montagem Elétrica"));
    f->EdtValor->setValue(350.25);
    f->MemoObs->setPlainText(QStringLiteral("por quadro"));
    f->BtnSalvarCadastro->click();
    // Comparing the whole list also proves that no second message came up.
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O registro foi incluído com sucesso.")});
    QCOMPARE(f->Status, mEditar);
    // The two flags part here: RegistroAlterado says that this form wrote a record, Alterado that
    // edits are still waiting to be saved.
    QVERIFY(f->RegistroAlterado);
    QVERIFY(!f->Alterado);
    // Read back through TServico, so the checks see what was stored and not what the widgets still
    // hold.
    TServico s;
    s.ObterDados(f->IDServico);
    QCOMPARE(s.Descricao, QStringLiteral("MONTAGEM ELÉTRICA")); // the editor keeps upper case
    QCOMPARE(s.Codigo, QStringLiteral("MO-1"));
    QCOMPARE(s.Valor, 350.25);
    QCOMPARE(s.Observacao, QStringLiteral("por quadro"));
    QVERIFY(s.Ativo);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tipoItem FROM tb_Prod_Servico")).toString(), QStringLiteral("S"));
    QCOMPARE(f->LblServicoID->text(), QString::number(s.ID));

    // Without this the list would still hold the insert message and the next comparison would
    // fail.
    Respostas().Limpar();
    f->EdtValor->setValue(400);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("O registro foi editado com sucesso.")});
    // Still one row: the second save changed the record instead of adding another.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 1);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valor FROM tb_Prod_Servico")).toDouble(), 400.0);

    // A second form has to load the record from the database. Filling its widgets must not count
    // as an edit, so Alterado stays false.
    auto g = AbrirServico(mEditar, s.ID);
    QCOMPARE(g->EdtDescricao->text(), QStringLiteral("MONTAGEM ELÉTRICA"));
    QCOMPARE(g->EdtValor->text(), QStringLiteral("400,00"));
    QVERIFY(!g->Alterado);
}

void TestFrmServicos::validacao_data()
{
    QTest::addColumn<bool>("direito");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("mensagem");
    // The description is valid here, so the missing right alone stops the save.
    QTest::newRow("sem direito") << false << "X"
                                 << "Você não tem acesso para esta funcionalidade. Consulte o AdminMaster para mais "
                                    "detalhes.";
    // Two blanks: a description made of spaces counts as empty.
    QTest::newRow("sem descrição") << true << "  "
                                   << "Por favor, defina a descrição.";
}

void TestFrmServicos::validacao()
{
    QFETCH(bool, direito);
    QFETCH(QString, descricao);
    QFETCH(QString, mensagem);
    // Logs in again over the login from init(), this time with or without the right the row asks
    // for.
    LogarUsuarioTeste(direito);
    auto f = AbrirServico();
    f->EdtDescricao->setText(descricao);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Textos(), QStringList {mensagem});
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 0);
    // A refused save leaves the form as it was: still a new record, still with unsaved changes.
    QCOMPARE(f->Status, mNovo);
    QVERIFY(f->Alterado);
    // Leaves a No ready for the save question, as the form is still marked as changed when it goes
    // out of scope.
    Respostas().Responder(msgRNao);
}

// Services and products draw their ids from one counter, kept under the name tb_Produto. If the
// product has id 1, the form shows 2, saves the service as 2, and the next free id is 3.
void TestFrmServicos::contadorCompartilhadoComProdutos()
{
    const int produto = GravarProdutoTeste(QStringLiteral("P"), QStringLiteral("RELE"), 10, 1);
    // Moves the counter up to the product's id by hand, since the form takes its number from the
    // counter.
    QVERIFY(AtualizarGeradorID(QStringLiteral("tb_Produto"), produto));
    auto f = AbrirServico();
    QCOMPARE(f->LblServicoID->text(), QString::number(produto + 1));
    f->EdtDescricao->setText(QStringLiteral("Instalação"));
    f->BtnSalvarCadastro->click();
    QCOMPARE(f->IDServico, produto + 1);
    QCOMPARE(ObterProximoID(QStringLiteral("tb_Produto")), qint64(produto + 2));
}

void TestFrmServicos::novoEFecharPerguntam()
{
    auto f = AbrirServico();
    f->EdtDescricao->setText(QStringLiteral("Projeto"));
    f->ChkAtivo->setChecked(false);
    // Yes to the question that BtnNovoCadastro raises while there are unsaved changes.
    Respostas().Responder(msgRSim);
    f->BtnNovoCadastro->click();
    // The first call is the question; the save it leads to may add messages of its own.
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("O registro foi alterado. Deseja salvar as alterações?"));
    // The cleared check box was saved too, so Yes stores the whole form before it is emptied.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico"), QStringLiteral("ativo = 0")), 1);
    QCOMPARE(f->Status, mNovo);
    QVERIFY(f->EdtDescricao->text().isEmpty());
    QVERIFY(!f->ChkAtivo->isChecked()); // "Ativo" keeps its state
    QVERIFY(!f->Alterado);
    // Makes the form changed again, so that reject() has something to ask about.
    f->EdtDescricao->setText(QStringLiteral("Descartado"));
    Respostas().Limpar();
    Respostas().Responder(msgRNao);
    // No drops the edit and still lets the form close; the count below stays at the one saved row.
    f->reject();
    QVERIFY(!f->isVisible());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 1);
}

// Checks what the list shows, how the search matches, and that a record created from the list
// appears in it. The product stored beside the services must not turn up in the full list or in a
// search.
void TestFrmServicos::listagemBuscaEColunas()
{
    GravarServicoTeste(QStringLiteral("Montagem Elétrica"), 300, QStringLiteral("M1"));
    GravarServicoTeste(QStringLiteral("Projeto"), 1500.5, QStringLiteral("P1"));
    GravarServicoTeste(QStringLiteral("Manutenção 50%"), 80, QStringLiteral("X"));
    GravarProdutoTeste(QStringLiteral("PR"), QStringLiteral("Cabo Elétrico"), 10, 1);
    TFormListagemServicos f;
    f.show();
    QCOMPARE(f.objectName(), QStringLiteral("FormListagemServicos"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Listagem de Serviços"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Lista os serviços cadastrados no sistema"));
    QCOMPARE(f.HelpContext, 190);
    QCOMPARE(ItensCombo(f.CombTipoBusca), QStringList {QStringLiteral("Descrição")});
    QCOMPARE(f.NxGridListagem->rowCount(), 3);
    // The helper takes the column first, then the row. The newest record is on top: row 0 is
    // "Manutenção 50%", stored last, and row 1 is "Projeto" with 1500.5.
    QCOMPARE(CelulaTexto(f.NxGridListagem, 2, 0), QStringLiteral("Manutenção 50%"));
    QCOMPARE(CelulaTexto(f.NxGridListagem, 3, 1), QStringLiteral("1.500,50"));
    QCOMPARE(f.LblTotal->text(), QStringLiteral("Total: 3 registros"));
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmListagemServicos.png"));
    // Matching ignores case and accents, so "eletrica" finds "Elétrica", and it works inside the
    // text, so "0%" finds "50%". A lone quote gives no rows instead of an error, and "cabo" finds
    // none because that is a product.
    for (const auto &[texto, n] : QList<QPair<QString, int>> {{QStringLiteral("eletrica"), 1},
                                                              {QStringLiteral("MANUTENÇÃO"), 1},
                                                              {QStringLiteral("50%"), 1},
                                                              {QStringLiteral("0%"), 1},
                                                              {QStringLiteral("'"), 0},
                                                              {QStringLiteral("cabo"), 0}}) {
        f.EdtBusca->setText(texto);
        // Setting the text is not enough here; the Return key starts the search.
        QTest::keyClick(f.EdtBusca, Qt::Key_Return);
        QCOMPARE(f.NxGridListagem->rowCount(), n);
        QCOMPARE(f.TotalRegistros(), n);
    }

    // Novo and Editar open the record form.
    Modais().Responder([](QDialog &d) {
        // A cast to a reference throws if some other dialog opens, so the wrong form cannot slip
        // through.
        auto &c = dynamic_cast<TFormCadServico &>(d);
        QCOMPARE(c.Status, mNovo);
        c.EdtDescricao->setText(QStringLiteral("Frete"));
        c.BtnSalvarCadastro->click();
        // Nothing is unsaved after the save, so closing raises no question.
        c.close();
    });
    f.BtnNovo->click();
    // The last search, "cabo", had left the grid empty. Four rows show that the list was reloaded
    // without that filter once the dialog closed.
    QCOMPARE(f.NxGridListagem->rowCount(), 4);
    // Newest first again, and in upper case because it was typed in the form; the rows stored by
    // the helper kept their mixed case.
    QCOMPARE(CelulaTexto(f.NxGridListagem, 2, 0), QStringLiteral("FRETE"));
}

// A service used in a quote must survive a delete, while an unused one goes after a Yes.
void TestFrmServicos::listagemNaoDeletaServicoUsado()
{
    const int usado = GravarServicoTeste(QStringLiteral("Montagem"), 300);
    const int livre = GravarServicoTeste(QStringLiteral("Projeto"), 100);
    const int orc = GravarOrcamentoTeste(QStringLiteral("2612-1"));
    const int linha = GravarLinhaTeste(orc, 1, QStringLiteral("S"), QStringLiteral("Montagem"), 1, 300, 50, 450);
    // This row carries the service's id and so ties it to the quote; the line above repeats just
    // its text.
    GravarDetalheTeste(orc, linha, 1, usado, 1, 1, 300);
    TFormListagemServicos f;
    f.show();
    // Column 0 holds the id, so the row is found by record and does not depend on the sort order.
    f.NxGridListagem->selectRow(LocalizarLinhaInteiro(f.NxGridListagem, 0, usado));
    f.BtnDeletar->click();
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Registrado vinculado"));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 2);
    Respostas().Limpar();
    // The free service gets as far as the confirmation, which needs this Yes.
    Respostas().Responder(msgRSim);
    f.NxGridListagem->selectRow(LocalizarLinhaInteiro(f.NxGridListagem, 0, livre));
    f.BtnDeletar->click();
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Prod_Servico")), 1);
}

TAVOLITE_TEST_MAIN(TestFrmServicos)
#include "tst_frmservicos.moc"
