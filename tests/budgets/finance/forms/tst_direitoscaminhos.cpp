/*
 * Walks paths that lead from one window into another's work and checks that the right needed there
 * still decides the outcome. Each row logs in with that right on or off, and direitoPorCaminho
 * picks by the path's name the method that works the forms. Those methods answer from what was
 * stored, listed or opened, not from what a form claims. The answer must equal the right granted,
 * and the refusal message must have appeared when it was not, except for the notification panel.
 * init stores the people, the product and the account afresh, since the paths change them.
 */
#include "budgets/finance/forms/frmMovContasPagar.h"
#include "budgets/finance/forms/uModeloExtrato.h"
#include "budgets/finance/forms/uPainelNotificacao.h"
#include "budgets/finance/uExtratoFinanceiro.h"
#include "budgets/finance/uFormulariosFinanceiro.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/uControlesVisuais.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "core/uTiposForm.h"
#include "registries/forms/frmCliente.h"
#include "registries/forms/frmFabricante.h"
#include "registries/forms/frmFornecedor.h"
#include "registries/uFormulariosCadastros.h"
#include "registries/uPessoa.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FinanceiroTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QCheckBox>
#include <QMainWindow>
#include <QTableView>
#include <QToolButton>

namespace {

// Title and text joined by '|', the form in which SemPermissaoMostrada builds each recorded
// message.
const QString SemPermissao = QStringLiteral(
    "Sem Permissão Acesso|Você não tem acesso para esta funcionalidade. Consulte o AdminMaster para mais detalhes.");

// Every right but the one missing (or every right when granted).
QString DireitosSem(TPermissaoAcesso faltando, bool concedido)
{
    // Starts from all rights and sets only the one in question, so the two rows of a path differ
    // in nothing else.
    TAcesso a(QtdePermissoesAcesso, true);
    a[faltando] = concedido;
    return TLoginAcesso::GerarPermissao(a);
}

// Finds a role's box by its visible text. The result is null when the group has no such box, and
// callers have to reckon with that.
QCheckBox *Papel(TFormCadGenPessoa &f, const QString &texto)
{
    for (int i = 0; i < f.ChkGrupRegistroTipo->Quantidade(); ++i)
        if (f.ChkGrupRegistroTipo->Item(i)->text() == texto)
            return f.ChkGrupRegistroTipo->Item(i);
    return nullptr;
}

// The name the user types, as the form stores it (upper case).
const QString NomeNovo = QStringLiteral("NOVO CADASTRO LTDA");

bool TemPapel(const QString &nome, TTipoCad papel)
{
    // A name that was not stored gives an empty result, which toInt turns into 0; the role is then
    // not asked for and the answer is false.
    const int id = ValorSQL(QStringLiteral("SELECT ID FROM tb_Pessoa WHERE nome = '%1'").arg(nome)).toInt();
    return id > 0 && TPessoa::VinculadoComo(id, papel);
}

bool SemPermissaoMostrada()
{
    // Looks through all the messages and not just the last, because a path may go on after the
    // refusal and end with a success message.
    for (const MsgRegistrada &m : Respostas().chamadas)
        if (m.titulo + QLatin1Char('|') + m.mensagem == SemPermissao)
            return true;
    return false;
}

// A main window with its notification panel open, read as the logged user.
std::unique_ptr<QMainWindow> JanelaComNotificacao()
{
    auto janela = std::make_unique<QMainWindow>();
    janela->setCentralWidget(new QWidget);
    janela->resize(1100, 760);
    janela->show();
    AbrirNotificacao(janela.get());
    return janela;
}

} // namespace

// Where one window opens another's work, the rights hold as on the ribbon: each row takes one
// right away from a user who holds all the others, walks one path through the real forms, and
// sees the refused-right message and nothing done; with the right the same path does its work.
class TestDireitosCaminhos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void direitoPorCaminho_data();
    void direitoPorCaminho();

private:
    // Each path answers whether its work was done.
    bool PapelPeloClienteDoOrcamento(const QString &papel, TTipoCad tipo);
    // Serves the forms made in direitoPorCaminho and also the client form that the budget editor
    // opens, so f may arrive already shown.
    bool PapelEmNovoCadastro(TFormCadGenPessoa &f, const QString &papel, TTipoCad tipo);
    bool RemoverPapelDoCliente();
    bool PapelMarcadoSemClique();
    bool ContasNaNotificacao();
    bool ContaPelaNotificacao();
    bool ContaPeloExtrato();

    EditorOrcamentoTeste m_ed;
    // The account to pay stored by init, by which ContaPeloExtrato finds its line.
    int m_pagar = 0;
    // A person with two roles, client and manufacturer, so that there is a role to remove.
    int m_clienteFabricante = 0;
};

void TestDireitosCaminhos::initTestCase()
{
    RegistrarFormulariosOrcamentos();
    RegistrarFormulariosFinanceiro();
    RegistrarFormulariosCadastros();
}

void TestDireitosCaminhos::init()
{
    // Fixes the clock at 14 March 2026. The account below fell due the day before, and it also
    // lies in the current month searched in the statement.
    m_ed.Preparar(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    m_ed.GravarOrcamentoDoCliente(GravarClienteTeste(QStringLiteral("Bruno Lima")), QStringLiteral("2603-15"));
    m_clienteFabricante = GravarClienteTeste(QStringLiteral("Ávila Componentes"), true);
    QVERIFY(TPessoa::AdicionarComo(m_clienteFabricante, caFabricante));
    // Gives the notification panel its PRODUTO line, which ContasNaNotificacao expects with or
    // without the right.
    GravarProdutoEstoqueTeste(QStringLiteral("CB-25"), QStringLiteral("Cabo 2,5mm"), 0, 2);
    m_pagar = GravarContaTeste(cPagar, m_clienteFabricante, {ParcelaTeste(QDate(2026, 3, 13), 100)});
    Modais().Limpar();
    // SemPermissaoMostrada searches everything recorded, so a row must start with no message left
    // from the setup.
    Respostas().Limpar();
}

void TestDireitosCaminhos::cleanup()
{
    Modais().Limpar();
    m_ed.Encerrar();
}

void TestDireitosCaminhos::direitoPorCaminho_data()
{
    QTest::addColumn<int>("direito");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<bool>("concedido");
    // Ten paths, each run without and with its right, make twenty rows. The texts are also the
    // keys that direitoPorCaminho compares, so a change here must be made there as well.
    const QList<std::pair<TPermissaoAcesso, QString>> casos {
        {paFabricanteIncluir, QStringLiteral("Novo Orçamento, + cliente, Fabricante")},
        {paFornecedorIncluir, QStringLiteral("Novo Orçamento, + cliente, Fornecedor")},
        {paClienteIncluir, QStringLiteral("Fornecedor novo, Cliente")},
        {paFabricanteIncluir, QStringLiteral("Fornecedor novo, Fabricante")},
        {paClienteIncluir, QStringLiteral("Fabricante novo, Cliente")},
        {paFabricanteDeletar, QStringLiteral("Cliente, remover Fabricante")},
        {paClienteIncluir, QStringLiteral("Fornecedor novo, Cliente marcado sem clique, Salvar")},
        {paFinanceiroAcesso, QStringLiteral("Notificação, linhas de contas")},
        {paFinanceiroEditar, QStringLiteral("Notificação, duplo clique na conta")},
        {paFinanceiroEditar, QStringLiteral("Extrato, duplo clique na conta")},
    };
    for (const auto &[direito, caminho] : casos)
        for (bool concedido : {false, true})
            QTest::newRow(qPrintable(
                caminho + (concedido ? QStringLiteral(" (com o direito)") : QStringLiteral(" (sem o direito)"))))
                << int(direito) << caminho << concedido;
}

void TestDireitosCaminhos::direitoPorCaminho()
{
    QFETCH(int, direito);
    QFETCH(QString, caminho);
    QFETCH(bool, concedido);
    // The login comes before the path makes its forms, so they open with this user's rights.
    EntrarTeste(QStringLiteral("usuario"), QStringLiteral("u1"), DireitosSem(TPermissaoAcesso(direito), concedido));

    bool feito = false;
    if (caminho == QStringLiteral("Novo Orçamento, + cliente, Fabricante"))
        feito = PapelPeloClienteDoOrcamento(QStringLiteral("Fabricante"), caFabricante);
    else if (caminho == QStringLiteral("Novo Orçamento, + cliente, Fornecedor"))
        feito = PapelPeloClienteDoOrcamento(QStringLiteral("Fornecedor"), caFornecedor);
    else if (caminho == QStringLiteral("Fornecedor novo, Cliente")) {
        TFormFornecedor f;
        feito = PapelEmNovoCadastro(f, QStringLiteral("Cliente"), caCliente);
    } else if (caminho == QStringLiteral("Fornecedor novo, Fabricante")) {
        TFormFornecedor f;
        feito = PapelEmNovoCadastro(f, QStringLiteral("Fabricante"), caFabricante);
    } else if (caminho == QStringLiteral("Fabricante novo, Cliente")) {
        TFormFabricante f;
        feito = PapelEmNovoCadastro(f, QStringLiteral("Cliente"), caCliente);
    } else if (caminho == QStringLiteral("Cliente, remover Fabricante"))
        feito = RemoverPapelDoCliente();
    else if (caminho == QStringLiteral("Fornecedor novo, Cliente marcado sem clique, Salvar"))
        feito = PapelMarcadoSemClique();
    else if (caminho == QStringLiteral("Notificação, linhas de contas"))
        feito = ContasNaNotificacao();
    else if (caminho == QStringLiteral("Notificação, duplo clique na conta"))
        feito = ContaPelaNotificacao();
    else if (caminho == QStringLiteral("Extrato, duplo clique na conta"))
        feito = ContaPeloExtrato();
    else
        QFAIL("caminho desconhecido");

    // Works in both directions: the refused row shows that the right blocks, and the granted row
    // shows that the path itself works, so a broken path cannot pass for a refusal.
    QCOMPARE(feito, concedido);
    // The panel simply leaves out what the user may not see; elsewhere the refusal is told.
    if (caminho != QStringLiteral("Notificação, linhas de contas"))
        QCOMPARE(SemPermissaoMostrada(), !concedido);
    else
        QVERIFY(!SemPermissaoMostrada());
}

bool TestDireitosCaminhos::PapelPeloClienteDoOrcamento(const QString &papel, TTipoCad tipo)
{
    TFormNovoOrcamento &editor = m_ed.Abrir();
    bool passou = false;
    // Queued before the click that opens the form. A QVERIFY failing in here leaves only the
    // lambda, so passou tells whether the path was walked to its end.
    Modais().Responder([&](QDialog &d) {
        auto *f = qobject_cast<TFormCliente *>(&d);
        QVERIFY(f);
        // The result is not used; the role is read again from what was stored once the dialog has
        // closed.
        PapelEmNovoCadastro(*f, papel, tipo);
        passou = true;
        d.reject();
    });
    Componente<QToolButton>(editor, "BtnAddCliente")->click();
    // QVERIFY returns without a value, which a bool method does not allow, so it sits in a lambda
    // called on the spot. A failure marks the test as failed but does not stop the method. The
    // other paths do the same.
    [&] { QVERIFY(passou); }();
    return TemPapel(NomeNovo, tipo);
}

bool TestDireitosCaminhos::PapelEmNovoCadastro(TFormCadGenPessoa &f, const QString &papel, TTipoCad tipo)
{
    if (!f.isVisible())
        f.show();
    QCheckBox *c = Papel(f, papel);
    [&] { QVERIFY(c); }();
    // The check above cannot leave the method, so the null box is dealt with here.
    if (!c)
        return false;
    QTest::mouseClick(c, Qt::LeftButton);
    // Refused: the box is as it was, and nothing changed the record.
    if (!c->isChecked()) {
        [&] {
            QCOMPARE(Respostas().Ultima(), SemPermissao);
            QVERIFY(!f.Alterado);
        }();
    }
    f.EdtRazaoSocial->setText(QStringLiteral("Novo Cadastro Ltda"));
    // The save goes on even after a refused role: the person is then included without it. That is
    // why the success message is expected in both cases.
    QTest::mouseClick(f.BtnSalvarCadastro, Qt::LeftButton);
    [&] { QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso.")); }();
    return TemPapel(NomeNovo, tipo);
}

bool TestDireitosCaminhos::RemoverPapelDoCliente()
{
    TFormCliente f;
    f.Status = mEditar;
    f.IDPessoa = m_clienteFabricante;
    f.TipoPessoaSelecionada = tpPJ;
    f.show();
    QCheckBox *c = Papel(f, QStringLiteral("Fabricante"));
    [&] {
        QVERIFY(c);
        // The box must start ticked and enabled; otherwise the click would add the role, or do
        // nothing, and the row would prove nothing.
        QVERIFY(c->isChecked() && c->isEnabled());
    }();
    QTest::mouseClick(c, Qt::LeftButton);
    // With a new name there is something to save even when the removal was refused, so only the
    // role tells the two rows apart.
    f.EdtRazaoSocial->setText(QStringLiteral("Ávila Componentes S.A."));
    QTest::mouseClick(f.BtnSalvarCadastro, Qt::LeftButton);
    return !TPessoa::VinculadoComo(m_clienteFabricante, caFabricante);
}

// Ticks the role with setChecked, which emits no clicked signal, so the refusal has to come from
// the save.
bool TestDireitosCaminhos::PapelMarcadoSemClique()
{
    TFormFornecedor f;
    f.show();
    // Whatever ticked the box, the save asks the right again.
    Papel(f, QStringLiteral("Cliente"))->setChecked(true);
    f.EdtRazaoSocial->setText(QStringLiteral("Novo Cadastro Ltda"));
    QTest::mouseClick(f.BtnSalvarCadastro, Qt::LeftButton);
    if (SemPermissaoMostrada())
        [&] {
            // A refused save stores nothing: the form still counts as altered and no person
            // exists. After a refused click, by contrast, the rest of the record can still be
            // saved.
            QVERIFY(f.Alterado);
            QCOMPARE(ContarLinhas(QStringLiteral("tb_Pessoa"), QStringLiteral("nome = '%1'").arg(NomeNovo)), 0);
        }();
    return TemPapel(NomeNovo, caCliente);
}

bool TestDireitosCaminhos::ContasNaNotificacao()
{
    const auto janela = JanelaComNotificacao();
    QTableWidget *g = PainelNotificacao(janela.get())->NxGridNotificacao;
    QStringList tipos;
    // Column 3 holds the kind of each line, the text by which this path and ContaPelaNotificacao
    // tell accounts from products.
    for (int i = 0; i < g->rowCount(); ++i)
        tipos << g->item(i, 3)->text();
    // The stock line stays for everybody.
    [&] { QVERIFY(tipos.contains(QStringLiteral("PRODUTO"))); }();
    return tipos.contains(QStringLiteral("CONTAS"));
}

bool TestDireitosCaminhos::ContaPelaNotificacao()
{
    // The user may see the finance: the line is there.
    const auto janela = JanelaComNotificacao();
    TPainelNotificacao *p = PainelNotificacao(janela.get());
    int linha = -1;
    for (int i = 0; i < p->NxGridNotificacao->rowCount(); ++i)
        if (p->NxGridNotificacao->item(i, 3)->text() == QLatin1String("CONTAS"))
            linha = i;
    [&] { QVERIFY(linha >= 0); }();
    // Closes the account form as soon as it opens. When the right is missing it does not open, and
    // the Limpar below drops the unused answer.
    Modais().Responder(QDialog::Rejected);
    // The method called next takes no argument, so the line must be the selected one beforehand.
    p->NxGridNotificacao->selectRow(linha);
    p->NxGridNotificacaoCellDblClick();
    // Done means exactly one form opened, and that one the account to pay. The list is read before
    // Limpar.
    const bool aberto = Modais().abertos == QStringList({"TFormCadCP"});
    Modais().Limpar();
    return aberto;
}

bool TestDireitosCaminhos::ContaPeloExtrato()
{
    TFormMovContasPagar f;
    f.show();
    // The current month is March 2026 by the test's clock, so the account due on the 13th is among
    // the results.
    f.CombTipoBusca->setCurrentIndex(PresetMesCorrente);
    f.BtnBuscar->click();
    QTableView *g = f.NxGridExtrato;
    // Lets pending events run after the search, so the rows are laid out when visualRect is asked
    // for their place.
    QCoreApplication::processEvents();
    int linha = -1;
    // Finds the line by the account's ID, so the test does not depend on the position the search
    // gives it.
    for (int i = 0; i < f.Modelo->rowCount(); ++i)
        if (f.Modelo->index(i, TModeloExtrato::NxColContaID).data(Qt::EditRole).toInt() == m_pagar)
            linha = i;
    [&] { QVERIFY(linha >= 0); }();
    Modais().Responder(QDialog::Rejected);
    // The rectangle is in viewport coordinates, so the mouse events go to the viewport and not to
    // the table itself. linha was counted in f.Modelo and is used on the view's model, so both
    // must keep the same row order.
    const QRect r = g->visualRect(g->model()->index(linha, TModeloExtrato::NxColNomeRazao));
    // A single click comes before the double click, as a real mouse would send it.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    const bool aberto = Modais().abertos == QStringList({"TFormCadCP"});
    Modais().Limpar();
    return aberto;
}

TAVOLITE_TEST_MAIN(TestDireitosCaminhos)
#include "tst_direitoscaminhos.moc"
