/*
 * Runs the notification panel in a bare main window, and in one test in the whole application
 * window, over records that Povoar writes. A double click on a line leads from the panel through
 * the form registry to a form, which the test scripts before clicking. For accounts the tests
 * register a small form of their own: it notes each request in Pedidos() and passes
 * RegistroAlterado back, after which the panel is built again. init removes the account forms
 * before each test, so a test that needs them registers them after init and before the click.
 */
#include "budgets/finance/forms/uPainelNotificacao.h"
#include "budgets/finance/uFormulariosFinanceiro.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/forms/frmTavoliteApp.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "core/uReiniciar.h"
#include "core/uTiposForm.h"
#include "platform/Database.h"
#include "registries/forms/frmCadProduto.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FinanceiroTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/JanelaTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

namespace {

// The clock is fixed on this day, so an installment due one day earlier is overdue and one due two
// days later is still to come, whenever the tests run.
const QDate Hoje14(2026, 3, 14);

// The account form of the accounts' own layer, as far as the panel knows it: a form registered
// under its name with the typed parameters. It records what it was asked and, when told, pays
// the account's installments as a user saving the account would.
struct PedidoConta
{
    QString Form;
    int IDAtivo = 0; // above 0: that account, for editing
};
// The list lives inside the function, so the registered functions and the tests share one
// instance. init clears it, which lets a test count its own requests from zero.
QList<PedidoConta> &Pedidos()
{
    static QList<PedidoConta> p;
    return p;
}

// One class serves both account forms, told apart only by the object name. It has no Q_OBJECT, so
// qobject_cast cannot recognise it and PagarESalvar uses static_cast.
class FormContaRegistrado : public QDialog
{
public:
    FormContaRegistrado(QWidget *pai, const QString &nome)
        : QDialog(pai)
    {
        // More than a label: PagarESalvar takes the account kind from the last two letters of this
        // name.
        setObjectName(nome);
    }
    int IDAtivo = 0;
    // Stays false unless PagarESalvar sets it, so a form that is merely closed reports no change.
    bool RegistroAlterado = false;
};

// Gives the registry three functions: one creates the form, one puts the parameters in and one
// takes the result out. The name is captured by value because these functions run long after this
// call has returned.
void RegistrarFormConta(const QString &nome)
{
    RegistrarFormulario<FormContaRegistrado, TParamCadConta>(
        nome, [nome](QWidget *pai) { return new FormContaRegistrado(pai, nome); },
        [nome](FormContaRegistrado &f, const TParamCadConta &p) {
            f.IDAtivo = p.IDAtivo;
            // Noted when the parameters go in, so a form that is then rejected still counts as a
            // request.
            Pedidos() << PedidoConta {nome, p.IDAtivo};
        },
        [](const FormContaRegistrado &f, TParamCadConta &p) { p.RegistroAlterado = f.RegistroAlterado; });
}

// Pays every installment of the account the form was opened on and saves, as the user would.
void PagarESalvar(QDialog &d)
{
    // Holds only for forms made by RegistrarFormConta, so this function may be scripted only where
    // such a form is going to open.
    auto &f = static_cast<FormContaRegistrado &>(d);
    Statement st(BDTeste(), QStringLiteral("UPDATE tb_Parcelas_Contas SET pago = 1, dataPagamento = '2026-03-14'"
                                           " WHERE contaID = :ID AND tipoConta = :TIPO"));
    // The last two letters of the name give the kind, as "TFormCadCP" gives "CP". The key alone
    // would not do, because a payable and a receivable can have the same one.
    st.bind(QStringLiteral("ID"), f.IDAtivo).bind(QStringLiteral("TIPO"), f.objectName().right(2)).exec();
    // The flag, not the accepted result, is what the registered function copies back to the panel.
    f.RegistroAlterado = true;
    f.accept();
}

QStringList Tipos(const TPainelNotificacao &p)
{
    QStringList r;
    for (int i = 0; i < p.NxGridNotificacao->rowCount(); ++i)
        r << p.NxGridNotificacao->item(i, 3)->text();
    return r;
}

// Finds the first line of a type, or -1 if there is none, which DuploClique rejects. With both
// accounts listed, "CONTAS" gives the payable, and the receivable is on the line after it.
int Linha(const TPainelNotificacao &p, const QString &tipo)
{
    for (int i = 0; i < p.NxGridNotificacao->rowCount(); ++i)
        if (p.NxGridNotificacao->item(i, 3)->text() == tipo)
            return i;
    return -1;
}

void DuploClique(TPainelNotificacao &p, int linha)
{
    QTableWidget *g = p.NxGridNotificacao;
    // On failure this leaves only the helper: the test is marked as failed, but its caller goes
    // on.
    QVERIFY(linha >= 0);
    QCoreApplication::processEvents(); // the panel just shown lays its list out
    g->selectRow(linha);
    // The rectangle is relative to the viewport, so the line has to be scrolled into view first or
    // the click would land outside it. Column 2 holds the visible text.
    g->scrollTo(g->model()->index(linha, 2));
    const QRect r = g->visualRect(g->model()->index(linha, 2));
    // A single click goes before the double click, as it does with a real mouse.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

// The notification panel in the main window: opened at login when asked, its caption item,
// its empty state and colours, and the double click that opens the record behind a line.
class TestPainelNotificacao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void abreAoEntrarQuandoConfigurado_data();
    void abreAoEntrarQuandoConfigurado();
    void vazioMostraAviso();
    void linhasCoresEAjuda();
    void duploCliqueOrcamentoEProduto();
    void duploCliqueContaSemDireito();
    void duploCliqueContaAlteradaAtualiza();
    void contaIndisponivelAvisa();
    void atualizarNaoReabrePainelFechado();

private:
    void Povoar();
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<QMainWindow> m_janela;
    int m_cliente = 0, m_orcamento = 0, m_produto = 0, m_pagar = 0, m_receber = 0;
};

void TestPainelNotificacao::initTestCase()
{
    // Registration is done once for the whole run because the registry outlives the single test;
    // init then takes out only the two account forms.
    RegistrarFormulariosOrcamentos();
    RegistrarFormulariosFinanceiro();
}

void TestPainelNotificacao::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    DefinirAgora(QDateTime(Hoje14, QTime(10, 0)));
    Modais().Limpar();
    Respostas().Limpar();
    Pedidos().clear();
    // Leaves the account forms unregistered at the start of each test, which
    // contaIndisponivelAvisa relies on.
    RemoverFormulario(QStringLiteral("TFormCadCP"));
    RemoverFormulario(QStringLiteral("TFormCadCR"));
    DefinirAcaoEncerrar([] {});
    m_janela = std::make_unique<QMainWindow>();
    m_janela->setCentralWidget(new QWidget);
    m_janela->resize(1100, 760);
    m_janela->show();
}

void TestPainelNotificacao::cleanup()
{
    // The window and its panel are destroyed while the folder and the fixed clock are still in
    // place.
    m_janela.reset();
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

// Writes one record for each kind of line: a budget, a product with none in stock, a payable due
// yesterday and a receivable due in two days. That makes four lines, the count several tests
// expect.
void TestPainelNotificacao::Povoar()
{
    m_cliente = GravarPessoaTeste(QStringLiteral("Elétrica Ávila Ltda"));
    m_orcamento = GravarOrcamentoDatadoTeste(QStringLiteral("2603-0007"), QDate(2026, 3, 2), m_cliente, 500);
    m_produto = GravarProdutoEstoqueTeste(QStringLiteral("CB-25"), QStringLiteral("Cabo 2,5mm"), 0, 2);
    m_pagar = GravarContaTeste(cPagar, m_cliente, {ParcelaTeste(Hoje14.addDays(-1), 100)});
    m_receber = GravarContaTeste(cReceber, m_cliente, {ParcelaTeste(Hoje14.addDays(2), 40)});
}

void TestPainelNotificacao::abreAoEntrarQuandoConfigurado_data()
{
    QTest::addColumn<bool>("notificar");
    QTest::newRow("ligado") << true;
    QTest::newRow("desligado") << false;
}

void TestPainelNotificacao::abreAoEntrarQuandoConfigurado()
{
    QFETCH(bool, notificar);
    // This test builds the application's own window, so the bare one from init is not needed.
    m_janela.reset();
    Povoar();
    const int ana = GravarPessoaTeste(QStringLiteral("Ana"), QStringLiteral("F"));
    GravarAdminMasterTeste(ana);
    const int login = GravarLoginTeste(ana, QStringLiteral("ANA"), QStringLiteral("a123"), TLoginAcesso::PermissaoTotal());
    // Must be set and saved before the window is built, since it decides whether the panel opens
    // at login.
    ConfigSys().NotificarIniciar = notificar;
    ConfigSys().AtualizarIniciar = false;
    ConfigSys().SalvarConfig(false);
    // The login dialog belongs to the core; here a user who types the right password.
    RegistrarFormulario(QStringLiteral("TFormLoginAcesso"), [](QWidget *pai) { return new QDialog(pai); });
    Modais().Responder([login](QDialog &d) {
        // The plain dialog carries no user, so this check on UsuarioLogado() is the only step of
        // the script that names the login.
        QVERIFY(UsuarioLogado().SenhaCorreta(login, QStringLiteral("a123")));
        d.accept();
    });
    TTavoliteApp w;
    w.show();
    // Login may not have finished when show returns, so this lets events run until it has.
    QTRY_VERIFY(w.LoginAtivo());
    QVERIFY(w.A1->isEnabled());
    QCOMPARE(NotificacaoVisivel(&w), notificar);
    // The closed panel has two captions: "Mostrar Alerta de Notificação" before it was first
    // opened, and "Abrir Notificação" once it has been open and closed again.
    QCOMPARE(w.A1->text(), notificar ? QStringLiteral("Fechar Notificação") : QStringLiteral("Mostrar Alerta de Notificação"));
    // A1 switches the panel and follows it.
    w.A1->trigger();
    QCOMPARE(NotificacaoVisivel(&w), !notificar);
    QCOMPARE(w.A1->text(), notificar ? QStringLiteral("Abrir Notificação") : QStringLiteral("Fechar Notificação"));
    // Brings both data rows to the same state. When the panel opened at login, the trigger above
    // closed it and this one opens it again; otherwise it is already open.
    if (!NotificacaoVisivel(&w))
        w.A1->trigger();
    TPainelNotificacao *p = PainelNotificacao(&w);
    QCOMPARE(p->NxGridNotificacao->rowCount(), 4);
    QVERIFY(p->Sombra && p->Sombra->isVisible());
    // The shadow is a separate widget, three pixels to the right of and below the panel, and the
    // next check wants it wholly inside the window.
    QCOMPARE(p->Sombra->geometry(), p->geometry().translated(3, 3));
    QVERIFY(w.rect().contains(p->Sombra->geometry()));
    w.grab().save(PastaSaidaTestes() + QStringLiteral("/PnNotifica.png"));
    // "Fechar Notificação" of the list's popup, then "Atualizar Informações" opens it again.
    p->F1->trigger();
    QVERIFY(!NotificacaoVisivel(&w));
    // Closing drops the shadow and hides the panel without destroying it, which is why p can still
    // be used below.
    QVERIFY(!p->Sombra);
    QCOMPARE(w.A1->text(), QStringLiteral("Abrir Notificação"));
    // This action opens a closed panel, unlike AtualizarNotificacao, which
    // atualizarNaoReabrePainelFechado expects to leave it closed.
    p->a4->trigger();
    QVERIFY(NotificacaoVisivel(&w));
    QCOMPARE(w.A1->text(), QStringLiteral("Fechar Notificação"));
    p->ImgSair->click();
    QVERIFY(!NotificacaoVisivel(&w));
}

void TestPainelNotificacao::vazioMostraAviso()
{
    // Povoar is not called here, so the panel finds nothing to list.
    AbrirNotificacao(m_janela.get());
    TPainelNotificacao *p = PainelNotificacao(m_janela.get());
    QVERIFY(p->isVisible());
    QCOMPARE(p->NxGridNotificacao->rowCount(), 0);
    QVERIFY(p->PnNaoItemNotificacao->isVisible());
    QCOMPARE(p->PnNaoItemNotificacao->text(), QStringLiteral("Não há itens\npara notificação :)"));
    QCOMPARE(p->LblTitulo->text(), QStringLiteral("ALERTA DE NOTIFICAÇÃO"));
    QVERIFY(ProblemasJanela(*m_janela).isEmpty());
    // Nothing double-clicked opens nothing.
    p->NxGridNotificacaoCellDblClick();
    QVERIFY(Modais().abertos.isEmpty());
}

void TestPainelNotificacao::linhasCoresEAjuda()
{
    Povoar();
    // Three in stock against a limit of three: the product is listed but not coloured, unlike the
    // one with none left.
    GravarProdutoEstoqueTeste(QStringLiteral("DJ"), QStringLiteral("Disjuntor"), 3, 3);
    AbrirNotificacao(m_janela.get());
    TPainelNotificacao *p = PainelNotificacao(m_janela.get());
    // Lines are grouped by type. The product out of stock comes before the one at its limit, and
    // the payable before the receivable, so rows 1 and 3 are the coloured ones.
    QCOMPARE(Tipos(*p), QStringList({"ORCAMENTO", "PRODUTO", "PRODUTO", "CONTAS", "CONTAS"}));
    QVERIFY(!p->PnNaoItemNotificacao->isVisible());
    QTableWidget *g = p->NxGridNotificacao;
    QCOMPARE(g->rowHeight(0), 80);
    // The hidden columns hold the record's key, its type and, for accounts, CP or CR.
    QVERIFY(g->isColumnHidden(0) && g->isColumnHidden(3) && g->isColumnHidden(4));
    QCOMPARE(g->columnWidth(1), 36);
    QCOMPARE(g->horizontalHeaderItem(2)->text(), QStringLiteral(" Informativo"));
    QCOMPARE(g->item(0, 0)->data(Qt::DisplayRole).toInt(), m_orcamento);
    // The text runs over several lines, and only the first is compared.
    QCOMPARE(g->item(0, 2)->text().split(QLatin1Char('\n')).first(), QStringLiteral("ORCAMENTO: 2603-0007"));
    // Out of stock and overdue lines are light red on every column; the others are not.
    const QColor alerta(0xFF, 0xA6, 0xA6);
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(g->item(1, c)->background().color(), alerta);
        QCOMPARE(g->item(3, c)->background().color(), alerta);
        // No brush at all is expected, not merely another colour, so these cells keep the grid's
        // own background.
        QVERIFY(g->item(2, c)->background().style() == Qt::NoBrush);
        QVERIFY(g->item(4, c)->background().style() == Qt::NoBrush);
    }
    QCOMPARE(g->item(3, 4)->text(), QStringLiteral("CP"));
    QCOMPARE(g->item(4, 4)->text(), QStringLiteral("CR"));
    QCOMPARE(p->ImgSair->toolTip(), QStringLiteral("Fechar"));
    QCOMPARE(p->ImgAjuda->toolTip(), QStringLiteral("Ajuda"));
    // Recording starts before the click and stops after the comparison, so only this button's help
    // request is counted.
    GravarAjudas();
    p->ImgAjuda->click();
    QCOMPARE(AjudasPedidas(), QList<int>({154}));
    PararAjudas();
    m_janela->grab().save(PastaSaidaTestes() + QStringLiteral("/PnNotificaLinhas.png"));
}

void TestPainelNotificacao::duploCliqueOrcamentoEProduto()
{
    Povoar();
    LogarUsuarioTeste(true);
    AbrirNotificacao(m_janela.get());
    TPainelNotificacao *p = PainelNotificacao(m_janela.get());
    Modais().Responder([this](QDialog &d) {
        auto *f = qobject_cast<TFormNovoOrcamento *>(&d);
        QVERIFY(f);
        // Shows that the key of the clicked line reached the form and not just that some budget
        // was opened.
        QCOMPARE(f->OrcamentoID, m_orcamento);
        d.reject();
    });
    DuploClique(*p, Linha(*p, QStringLiteral("ORCAMENTO")));
    Modais().Responder([this](QDialog &d) {
        auto *f = qobject_cast<TFormCadProduto *>(&d);
        QVERIFY(f);
        QCOMPARE(int(f->Status), int(mEditar));
        QCOMPARE(f->IDProduto, m_produto);
        d.reject();
    });
    DuploClique(*p, Linha(*p, QStringLiteral("PRODUTO")));
    QCOMPARE(Modais().abertos, QStringList({"TFormNovoOrcamento", "TFormCadProduto"}));
    // cleanup does not look for unused scripts in this class, so the test checks here that both
    // forms were really opened.
    QVERIFY(Modais().roteiro.isEmpty());
}

void TestPainelNotificacao::duploCliqueContaSemDireito()
{
    Povoar();
    // With the form registered, the refusal below can only come from the missing right and not
    // from an unavailable form.
    RegistrarFormConta(QStringLiteral("TFormCadCP"));
    // Sees the finance, may not edit it.
    EntrarTeste(QStringLiteral("leitor"), QStringLiteral("l1"), TLoginAcesso::GerarPermissao([] {
                    // Starts with every right denied and grants only access to the finance, so
                    // editing remains refused.
                    TAcesso a(QtdePermissoesAcesso, false);
                    a[paFinanceiroAcesso] = true;
                    return a;
                }()));
    AbrirNotificacao(m_janela.get());
    TPainelNotificacao *p = PainelNotificacao(m_janela.get());
    DuploClique(*p, Linha(*p, QStringLiteral("CONTAS")));
    QVERIFY(Modais().abertos.isEmpty());
    // The form must not even be asked for: the right is checked before the parameters are handed
    // over.
    QVERIFY(Pedidos().isEmpty());
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Sem Permissão Acesso|Você não tem acesso para esta funcionalidade. Consulte o AdminMaster "
                            "para mais detalhes."));
}

void TestPainelNotificacao::duploCliqueContaAlteradaAtualiza()
{
    Povoar();
    RegistrarFormConta(QStringLiteral("TFormCadCP"));
    RegistrarFormConta(QStringLiteral("TFormCadCR"));
    LogarUsuarioTeste(true);
    AbrirNotificacao(m_janela.get());
    TPainelNotificacao *p = PainelNotificacao(m_janela.get());
    QCOMPARE(p->NxGridNotificacao->rowCount(), 4);
    // Closed without saving: the list stays as it was.
    Modais().Responder(QDialog::Rejected);
    // The receivable is listed right after the payable, so one line further down selects it, as
    // the TFormCadCR request below confirms.
    DuploClique(*p, Linha(*p, QStringLiteral("CONTAS")) + 1);
    QCOMPARE(Pedidos().size(), 1);
    QCOMPARE(Pedidos().at(0).Form, QStringLiteral("TFormCadCR"));
    QCOMPARE(Pedidos().at(0).IDAtivo, m_receber);
    QCOMPARE(p->NxGridNotificacao->rowCount(), 4);
    // The payable paid and saved: the panel is built again without it, and stays open.
    Modais().Responder(PagarESalvar);
    DuploClique(*p, Linha(*p, QStringLiteral("CONTAS")));
    // The earlier request is still in the list, so this one is the second, at index 1.
    QCOMPARE(Pedidos().size(), 2);
    QCOMPARE(Pedidos().at(1).Form, QStringLiteral("TFormCadCP"));
    QCOMPARE(Pedidos().at(1).IDAtivo, m_pagar);
    QVERIFY(NotificacaoVisivel(m_janela.get()));
    // Only the paid account disappears. The receivable moves up from row 3 to row 2, and p still
    // points to the panel after it is rebuilt.
    QCOMPARE(Tipos(*p), QStringList({"ORCAMENTO", "PRODUTO", "CONTAS"}));
    QCOMPARE(p->NxGridNotificacao->item(2, 4)->text(), QStringLiteral("CR"));
}

void TestPainelNotificacao::contaIndisponivelAvisa()
{
    Povoar();
    // The user is logged in first, so the message below is about the missing form and not about a
    // missing right.
    LogarUsuarioTeste(true);
    AbrirNotificacao(m_janela.get());
    TPainelNotificacao *p = PainelNotificacao(m_janela.get());
    DuploClique(*p, Linha(*p, QStringLiteral("CONTAS")));
    QVERIFY(Modais().abertos.isEmpty());
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Financeiro|O cadastro de contas não está disponível nesta versão do sistema."));
}

void TestPainelNotificacao::atualizarNaoReabrePainelFechado()
{
    Povoar();
    AbrirNotificacao(m_janela.get());
    FecharNotificacao(m_janela.get());
    // The panel was just closed, and a refresh must not bring it back.
    AtualizarNotificacao(m_janela.get());
    QVERIFY(!NotificacaoVisivel(m_janela.get()));
    // Open, it is read again.
    AbrirNotificacao(m_janela.get());
    TPainelNotificacao *p = PainelNotificacao(m_janela.get());
    QCOMPARE(p->NxGridNotificacao->rowCount(), 4);
    // Account lines come from installments, so without any the list drops from four to two, the
    // budget and the product. The open panel shows this only after the refresh.
    BDTeste().exec(QStringLiteral("DELETE FROM tb_Parcelas_Contas"));
    AtualizarNotificacao(m_janela.get());
    QVERIFY(NotificacaoVisivel(m_janela.get()));
    QCOMPARE(p->NxGridNotificacao->rowCount(), 2);
}

// Supplies the program's main function; the moc include follows because the test class is defined
// in this source.
TAVOLITE_TEST_MAIN(TestPainelNotificacao)
#include "tst_painelnotificacao.moc"
