/*
 * Drives the payable and receivable account forms through their own widgets and compares what the
 * grids, the messages and the database tables then hold. The test slots share a pattern:
 * AbrirConta shows a form, Preencher and Editar put values in, a button is clicked, and helpers
 * such as Coluna, Parcelas and ValorSQL read the result back. Answers to message boxes and
 * handlers for modal dialogs are queued before the click that needs them, because the click
 * returns after those dialogs have closed. init gives a test its own folder, login, fixed clock
 * and one active person, and cleanup empties the shared recorders, so the tests do not depend on
 * their order.
 */
#include "budgets/finance/forms/frmCadCP.h"
#include "budgets/finance/forms/frmCadCR.h"
#include "budgets/finance/forms/frmParcela.h"
#include "budgets/finance/forms/frmSelecaoOrcamentos.h"
#include "budgets/finance/uFormulariosFinanceiro.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "registries/forms/frmCadDescricaoConta.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/uFormulariosCadastros.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Column indexes of NxGridParcelas, used for reading through Coluna and for typing through Editar.
// They must follow the column order of the form's grid, or a value would be typed into the wrong
// editor.
enum { ColParcela, ColVencimento, ColValor, ColPagamento };

// The fixed "today" of the tests. Overdue colours and the due date of a manually added installment
// depend on it, so expected dates such as 14/03/2026 are derived from this constant.
const QDate Hoje0(2026, 3, 14);

// Creates the form for the account type and shows it without running a modal loop, so the test
// goes on and can click its buttons. The caller owns the form, which is destroyed when the
// returned pointer leaves the test. With mEditar the id must be that of a stored account.
std::unique_ptr<TFormCadContasGenerico> AbrirConta(TContaTipo tipo, TCVModoSalvar status = mNovo, int id = 0)
{
    std::unique_ptr<TFormCadContasGenerico> f;
    if (tipo == cPagar)
        f = std::make_unique<TFormCadCP>();
    else
        f = std::make_unique<TFormCadCR>();
    // Mode and record go in before show(): the constructor receives neither, and the tests read
    // the loaded fields right after this function returns.
    f->Status = status;
    f->IDAtivo = id;
    f->show();
    // Makes the form the active window, which Qt needs for keyboard focus. Cell editors depend on
    // focus to open and to be left as they would be for a user.
    QApplication::setActiveWindow(f.get());
    return f;
}

// Reads one column from top to bottom as displayed text, so amounts come back formatted
// ("1.234,56") and dates as dd/mm/yyyy. An empty grid gives an empty list. CelulaTexto takes the
// column before the row, the reverse of the order used by Editar.
QStringList Coluna(const QTableWidget *grid, int col)
{
    QStringList r;
    for (int row = 0; row < grid->rowCount(); ++row)
        r << CelulaTexto(grid, col, row);
    return r;
}

// Counts installments matching an SQL condition. The default "1" is true for any row, so a call
// without arguments counts the whole table, which payable and receivable accounts share; tipoConta
// tells the two apart.
int Parcelas(const QString &onde = QStringLiteral("1"))
{
    return ContarLinhas(QStringLiteral("tb_Parcelas_Contas"), onde);
}

// Payable and receivable accounts live in separate tables, unlike their installments, so the tests
// that run for both types choose the table here.
QString Tabela(TContaTipo tipo)
{
    return tipo == cPagar ? QStringLiteral("tb_Contas_Pagar") : QStringLiteral("tb_Contas_Receber");
}

// A cell typed into as a user would: its editor opened, the value set, the edit left by a click on
// a button.
void Editar(QTableWidget *grid, int row, int col, const QVariant &valor)
{
    // Making the cell current also closes an editor still open in another cell of the same grid,
    // and Qt commits its value then. That is how consecutive calls store the earlier edits.
    grid->setCurrentCell(row, col);
    grid->editItem(grid->item(row, col));
    // indexWidget also returns the editor a delegate opened for the cell. A null result means the
    // cell did not enter edit mode. QVERIFY returns from this helper alone, so the calling test
    // continues although it is already marked as failed.
    QWidget *editor = grid->indexWidget(grid->currentIndex());
    QVERIFY(editor);
    // The editor's class decides how the value is converted: due dates are passed as QDate,
    // amounts as double, and payment dates and descriptions as text. The editor is left open on
    // purpose, so the last value typed reaches the form when another cell becomes current or when
    // the form is saved.
    if (auto *d = qobject_cast<QDateEdit *>(editor))
        d->setDate(valor.toDate());
    else if (auto *v = qobject_cast<QDoubleSpinBox *>(editor))
        v->setValue(valor.toDouble());
    else if (auto *t = qobject_cast<QLineEdit *>(editor))
        t->setText(valor.toString());
    else
        QFAIL("editor desconhecido");
}

// The account's fields as a user fills them.
void Preencher(TFormCadContasGenerico &f, int pessoa, double valor)
{
    // Index 0 is the blank entry, so 1 is the first real description of either account type. No
    // installments are added here: saved like this, the account would have its total lowered to 0,
    // as valorAjustadoAsParcelas shows.
    f.CombDescricao->setCurrentIndex(1);
    SelecionarID(f.CombBeneficiario, pessoa);
    f.EdtReferencia->setText(QStringLiteral("Ref. março"));
    f.EdtOrcamento->setText(QStringLiteral("PED-77"));
    f.EdtNotaFiscal->setText(QStringLiteral("NF 9"));
    f.MemoObs->setPlainText(QStringLiteral("linha 1\nlinha 2"));
    f.EdtNValor->setValue(valor);
}

} // namespace

// The payable and receivable record forms, driven as a user would: fields, the installment
// generator and its dialog, manual installments, receipts, the checks in their order, saving in
// one go, new and close, the person and description buttons, the budget picker and the
// receivable the budget editor offers after an approval.
class TestFrmCadContas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test. Other forms are opened by their registered names, such as
    // TFormCadDescricaoConta from the description button, so these registrations have to be in
    // place before any button is clicked.
    void initTestCase()
    {
        RegistrarFormulariosCadastros();
        RegistrarFormulariosOrcamentos();
        RegistrarFormulariosFinanceiro();
    }
    // QtTest calls init and cleanup around each data row as well as each plain test, so a row
    // never sees the accounts stored by the row before it.
    void init();
    void cleanup();

    // A slot ending in _data supplies the rows for the slot of the same name without the suffix,
    // and that slot then runs once per row. Renaming one without the other breaks the pairing.
    void controlesETextos_data();
    void controlesETextos();
    void salvarNovoDepoisEditar_data();
    void salvarNovoDepoisEditar();
    void gerador_data();
    void gerador();
    void geradorPedeValorDaParcela_data();
    void geradorPedeValorDaParcela();
    void geradorPerguntaESemData();
    void parcelasManuaisECores();
    void celulasEditadasChegamAConta();
    void validacaoEmOrdem_data();
    void validacaoEmOrdem();
    void valorAjustadoAsParcelas_data();
    void valorAjustadoAsParcelas();
    void pessoaDesativadaDepoisDeSalvar();
    void falhaNaInclusaoMantemFormulario();
    void novoEFechar();
    void comprovantes();
    void comprovanteComNomeForaDaPasta();
    void adicionarDescricao();
    void cadastrarPessoa_data();
    void cadastrarPessoa();
    void selecaoDeOrcamentos();
    void registradoPorNome();
    void orcamentoAprovadoOfereceContaReceber();

private:
    // Owned per test: created in init and released in cleanup, or earlier by the test that hands
    // the setup over to the budget editor's helper.
    std::unique_ptr<PastaTeste> m_pasta;
    // ID of the active person stored by init, valid for the current test. It is what Preencher
    // normally receives and what the saved accounts are compared with.
    int m_pessoa = 0;
};

void TestFrmCadContas::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    LogarUsuarioTeste();
    // Fixes the clock before any form is opened, since forms read the current date for new
    // installments and for the overdue check.
    DefinirAgora(QDateTime(Hoje0, QTime(10, 0)));
    m_pessoa = GravarClienteTeste(QStringLiteral("Elétrica São João"), true);
}

void TestFrmCadContas::cleanup()
{
    // A queued dialog handler that was never used means an expected form did not open, and its
    // checks never ran. Looking at the script before it is emptied turns that silent skip into a
    // failure. Leftover message answers are not checked, just dropped below.
    QVERIFY2(Modais().roteiro.isEmpty(), "formulários sobrando no roteiro");
    Modais().Limpar();
    DialogosTeste().Limpar();
    AbridorTeste().abertos.clear();
    Respostas().Limpar();
    // A null date-time replaces the moment fixed by init, so the fixed clock is not carried beyond
    // the test.
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

void TestFrmCadContas::controlesETextos_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("pessoa");
    QTest::addColumn<QStringList>("descricoes");
    // Three help numbers per form, in the order in which the test visits the pages: account data,
    // installments, receipts.
    QTest::addColumn<QList<int>>("ajudas");
    QTest::newRow("pagar") << int(cPagar) << "FormCadCP"
                           << "Cadastro Contas Pagar"
                           << "Cadastra as contas à pagar no sistema"
                           << "Beneficiário:"
                           << QStringList {"", "COMPRA DE MATERIAIS", "SALÁRIOS E ENCARGOS", "ALUGUEL",
                                           "ENERGIA ELÉTRICA", "IMPOSTOS", "FRETE", "OUTRAS DESPESAS"}
                           << QList<int> {185, 202, 143};
    QTest::newRow("receber") << int(cReceber) << "FormCadCR"
                             << "Cadastro Contas Receber"
                             << "Cadastra as contas à receber no sistema"
                             << "Pagador:"
                             << QStringList {"", "VENDA DE QUADROS E PAINÉIS", "PRESTAÇÃO DE SERVIÇOS",
                                             "OUTRAS RECEITAS"}
                             << QList<int> {186, 203, 144};
}

void TestFrmCadContas::controlesETextos()
{
    QFETCH(int, tipo);
    QFETCH(QString, nome);
    QFETCH(QString, titulo);
    QFETCH(QString, descricao);
    QFETCH(QString, pessoa);
    QFETCH(QStringList, descricoes);
    QFETCH(QList<int>, ajudas);
    // Stored without a customer role, unlike the person from init, to show that the combo is not
    // limited to one role. It must exist before the form opens, because the combo is compared
    // straight afterwards.
    GravarPessoaTeste(QStringLiteral("Ana Inativa"));
    auto f = AbrirConta(TContaTipo(tipo));
    QCOMPARE(f->objectName(), nome);
    QCOMPARE(f->windowTitle(), titulo);
    QCOMPARE(f->LblDescricao->text(), descricao);
    QCOMPARE(f->LblBeneficiario->text(), pessoa);
    QCOMPARE(f->LblOrcamento->text(), QStringLiteral("Pedido Nº:"));
    QCOMPARE(ItensCombo(f->CombDescricao), descricoes);
    // Every person, in any role, by name.
    QCOMPARE(ItensCombo(f->CombBeneficiario), QStringList({"", "Ana Inativa", "Elétrica São João"}));
    QCOMPARE(f->EdtNValor->text(), QStringLiteral("0,00"));
    QCOMPARE(f->SpnEdtQtdeParcelas->value(), 1);
    QCOMPARE(f->SpnEdtQtdeParcelas->maximum(), 100);
    QCOMPARE(f->SpnEdtAdicionaDias->minimum(), 1);
    QVERIFY(DataVazia(f->DtInicio->date()));
    QCOMPARE(f->BtnAddDescricao->toolTip(), QStringLiteral("Adicionar Descrição"));
    QCOMPARE(f->BtnCadastro->text(), QStringLiteral("Cadastrar"));
    // Flattens the menu into one list, with "-" for a separator, so a single comparison covers
    // object names, captions and order. The object names matter because cadastrarPessoa finds the
    // actions by them.
    QStringList menu;
    for (QAction *a : f->PMCadastro->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char(' ') + a->text());
    QCOMPARE(menu, QStringList({"F1 Fabricante", "F2 Fornecedor", "C1 Cliente", "-", "F3 Funcionário"}));
    QCOMPARE(Coluna(f->NxGridParcelas, 0), QStringList());
    QCOMPARE(f->NxGridParcelas->horizontalHeaderItem(1)->text(), QStringLiteral("Data Vencimento"));
    QCOMPARE(f->NxGridDocComprovante->horizontalHeaderItem(2)->text(), QStringLiteral(" Descrição"));
    // Looked up by object name because the button belongs to one of the two forms: a null result
    // is the expected outcome for payable and a failure for receivable.
    auto *carregar = f->findChild<QPushButton *>(QStringLiteral("BtnCarregarOrcamentos"));
    QCOMPARE(carregar != nullptr, tipo == cReceber);
    if (carregar)
        QCOMPARE(carregar->toolTip(), QStringLiteral("Carregar Orçamentos"));
    // Filling the combos and setting defaults while opening must not count as a user's change,
    // otherwise closing an untouched form would ask whether to save.
    QVERIFY(!f->Alterado);

    // Each page has its help.
    QCOMPARE(f->HelpContext, ajudas.at(0));
    QCOMPARE(f->PageControl->tabText(0), QStringLiteral("Dados"));
    QCOMPARE(f->PageControlDados->tabText(1), QStringLiteral("Parcelas"));
    // The pictures are written to the output folder for a person to look at; no check compares
    // them.
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmCad%1_informacoes.png").arg(tipo == cPagar ? "CP" : "CR"));
    f->PageControlDados->setCurrentWidget(f->TabSheet2);
    QCOMPARE(f->HelpContext, ajudas.at(1));
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmCad%1_parcelas.png").arg(tipo == cPagar ? "CP" : "CR"));
    f->PageControl->setCurrentWidget(f->TabComprovantes);
    QCOMPARE(f->HelpContext, ajudas.at(2));
    // Returning to the data page gives the second help number, not the first, because the inner
    // tab is still on the installments. The help depends on both tab levels.
    f->PageControl->setCurrentWidget(f->TabDados);
    QCOMPARE(f->HelpContext, ajudas.at(1));
    // Help requests are recorded between this call and PararAjudas, so the click is checked by the
    // number it asks for. The list is emptied at the end of the test because cleanup does not do
    // it.
    GravarAjudas();
    f->BtnAjuda->click();
    PararAjudas();
    QCOMPARE(AjudasPedidas(), QList<int> {ajudas.at(1)});
    AjudasPedidas().clear();
}

void TestFrmCadContas::salvarNovoDepoisEditar_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("pagar") << int(cPagar);
    QTest::newRow("receber") << int(cReceber);
}

void TestFrmCadContas::salvarNovoDepoisEditar()
{
    QFETCH(int, tipo);
    const TContaTipo t = TContaTipo(tipo);
    const QString codigo = CodigoConta(t);
    auto f = AbrirConta(t);
    // 300 in three installments gives 100 each, so their sum equals the total and the save shows
    // one message. A difference would add the notice about the adjusted total and break the count
    // below.
    Preencher(*f, m_pessoa, 300);
    f->DtInicio->setDate(QDate(2026, 1, 31));
    f->SpnEdtQtdeParcelas->setValue(3);
    f->BtnGerarParcelas->click();
    // The payment date is left in its open editor, and no later edit closes it. The stored pago =
    // 1 and 2026-02-05 checked below therefore also prove that saving takes in the pending edit.
    Editar(f->NxGridParcelas, 0, ColPagamento, QStringLiteral("05/02/2026"));
    QVERIFY(f->Alterado);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    QCOMPARE(Respostas().chamadas.size(), 1);
    // A successful insert turns the same form into an editor of the new record. Without this
    // change of Status and IDAtivo, the second save below would insert another account instead of
    // updating the first.
    QCOMPARE(f->Status, mEditar);
    QVERIFY(f->IDAtivo > 0);
    QVERIFY(f->RegistroAlterado);
    QVERIFY(!f->Alterado);
    QCOMPARE(f->BeneficiarioID, m_pessoa);
    QCOMPARE(ContarLinhas(Tabela(t)), 1);
    // An installment belongs to an account through the pair contaID and tipoConta. Since the two
    // account tables number their records separately, the ID alone could match an account of the
    // other type.
    const QString conta = QStringLiteral("contaID = %1 AND tipoConta = '%2'").arg(f->IDAtivo).arg(codigo);
    QCOMPARE(Parcelas(conta), 3);
    QCOMPARE(Parcelas(conta + QStringLiteral(" AND pago = 1 AND dataPagamento = '2026-02-05'")), 1);
    // The inner ORDER BY feeds the rows to group_concat in installment order, which keeps the
    // joined text stable. It shows due dates stored in ISO form, with 31 January followed by 28
    // February and then 28 March.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT group_concat(dataVencimento || '=' || valor, ' ') FROM (SELECT * FROM "
                                     "tb_Parcelas_Contas ORDER BY parcela)"))
                 .toString(),
             QStringLiteral("2026-01-31=100.0 2026-02-28=100.0 2026-03-28=100.0"));

    // Saved again: the same account, its installments replaced.
    Respostas().Limpar();
    f->EdtReferencia->setText(QStringLiteral("Ref. abril"));
    f->NxGridParcelas->selectRow(2);
    // The single answer goes to the first message, the delete question. Removing installment 3
    // leaves 100 + 100 = 200 against a total of 300, so the save first announces the adjustment
    // and then reports success.
    Respostas().Responder(msgRSim);
    f->BtnDeletarParc->click();
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Textos(),
             QStringList({"Tem certeza que deseja deletar o registro da parcela 3?",
                          "O valor total vai ser alterado de acordo com a soma indicadas nas parcelas",
                          "O registro foi editado com sucesso."}));
    QCOMPARE(ContarLinhas(Tabela(t)), 1);
    QCOMPARE(Parcelas(), 2);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valor FROM ") + Tabela(t)).toDouble(), 200.0);
    QCOMPARE(f->EdtNValor->text(), QStringLiteral("200,00"));

    // Opened again: what was stored, nothing marked changed.
    auto g = AbrirConta(t, mEditar, f->IDAtivo);
    QCOMPARE(TextoSelecionado(g->CombBeneficiario), QStringLiteral("Elétrica São João"));
    QCOMPARE(IDSelecionado(g->CombDescricao), IDSelecionado(f->CombDescricao));
    QCOMPARE(g->EdtReferencia->text(), QStringLiteral("REF. ABRIL")); // the edits keep upper case
    QCOMPARE(g->EdtOrcamento->text(), QStringLiteral("PED-77"));
    QCOMPARE(g->EdtNotaFiscal->text(), QStringLiteral("NF 9"));
    QCOMPARE(g->MemoObs->toPlainText(), QStringLiteral("linha 1\nlinha 2"));
    QCOMPARE(g->EdtNValor->text(), QStringLiteral("200,00"));
    QCOMPARE(Coluna(g->NxGridParcelas, ColParcela), QStringList({"1", "2"}));
    QCOMPARE(Coluna(g->NxGridParcelas, ColVencimento), QStringList({"31/01/2026", "28/02/2026"}));
    QCOMPARE(Coluna(g->NxGridParcelas, ColPagamento), QStringList({"05/02/2026", ""}));
    QCOMPARE(g->BeneficiarioID, m_pessoa);
    QVERIFY(!g->Alterado);
    // No answer is queued because nothing was changed: an unmodified form closes without asking.
    g->reject();
    QVERIFY(!g->isVisible());
}

void TestFrmCadContas::gerador_data()
{
    // The rows fix two rules. Amounts are cut to whole cents and the last installment takes the
    // rest: 100,00 in 3 gives 33,33 + 33,33 + 33,34. Each due date is counted from the previous
    // one, so a day lost in a short month stays lost: 31/01, 28/02, 28/03 and not 31/03.
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("qtde");
    QTest::addColumn<int>("passo");
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QStringList>("vencimentos");
    QTest::addColumn<QStringList>("valores");
    QTest::newRow("fim de mês") << 100.0 << 3 << 1 << QDate(2025, 1, 31)
                                << QStringList {"31/01/2025", "28/02/2025", "28/03/2025"}
                                << QStringList {"33,33", "33,33", "33,34"};
    QTest::newRow("ano bissexto") << 100.0 << 3 << 1 << QDate(2024, 1, 31)
                                  << QStringList {"31/01/2024", "29/02/2024", "29/03/2024"}
                                  << QStringList {"33,33", "33,33", "33,34"};
    // A step of 12 months from 29 February lands in a common year, where the day does not exist,
    // so the date falls back to 28/02/2025.
    QTest::newRow("29 de fevereiro, de ano em ano")
        << 1000.0 << 2 << 12 << QDate(2024, 2, 29) << QStringList {"29/02/2024", "28/02/2025"}
        << QStringList {"500,00", "500,00"};
    // Combines both rules with a small amount: 0,10 in 3 gives 0,03 + 0,03 and leaves 0,04 for the
    // last. Three months after 30/11 is 28/02, and three months after that is 28/05.
    QTest::newRow("passo de 3 meses") << 0.10 << 3 << 3 << QDate(2026, 11, 30)
                                      << QStringList {"30/11/2026", "28/02/2027", "28/05/2027"}
                                      << QStringList {"0,03", "0,03", "0,04"};
    QTest::newRow("uma parcela") << 1234.56 << 1 << 1 << QDate(2026, 3, 14) << QStringList {"14/03/2026"}
                                 << QStringList {"1.234,56"};
}

void TestFrmCadContas::gerador()
{
    QFETCH(double, total);
    QFETCH(int, qtde);
    QFETCH(int, passo);
    QFETCH(QDate, inicio);
    QFETCH(QStringList, vencimentos);
    QFETCH(QStringList, valores);
    auto f = AbrirConta(cPagar);
    f->EdtNValor->setValue(total);
    f->DtInicio->setDate(inicio);
    f->SpnEdtQtdeParcelas->setValue(qtde);
    // The step is counted in months, whatever the widget's name suggests: a step of 1 takes
    // 31/01/2025 to 28/02/2025.
    f->SpnEdtAdicionaDias->setValue(passo);
    f->BtnGerarParcelas->click();
    // With a total, a start date and an empty grid, the generator has nothing to ask, so any
    // message here is a failure.
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(Coluna(f->NxGridParcelas, ColVencimento), vencimentos);
    QCOMPARE(Coluna(f->NxGridParcelas, ColValor), valores);
    // A list of qtde empty strings: generated installments start unpaid. The next check makes sure
    // that the account object received the rows too, and not just the grid.
    QCOMPARE(Coluna(f->NxGridParcelas, ColPagamento), QStringList(QList<QString>(qtde)));
    QCOMPARE(f->Conta().Parcelas.size(), qtde);
    QVERIFY(f->Alterado);
    // The form has unsaved changes, so closing asks whether to save them; "Não" lets it close
    // without storing anything.
    Respostas().Responder(msgRNao);
    f->reject();
}

void TestFrmCadContas::geradorPedeValorDaParcela_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("valores");
    // With OK the dialog's value is the amount of one installment and the total is worked out from
    // it: 4 x 150,00 = 600,00. Cancelling leaves the total at 0,00 and the grid empty.
    QTest::newRow("OK") << true << "600,00" << QStringList {"150,00", "150,00", "150,00", "150,00"};
    QTest::newRow("Cancelar") << false << "0,00" << QStringList();
}

void TestFrmCadContas::geradorPedeValorDaParcela()
{
    QFETCH(bool, ok);
    QFETCH(QString, total);
    QFETCH(QStringList, valores);
    // The total is deliberately left at 0,00, since that is what makes the generator ask for the
    // installment value instead of dividing a total.
    auto f = AbrirConta(cReceber);
    f->DtInicio->setDate(QDate(2026, 4, 10));
    f->SpnEdtQtdeParcelas->setValue(4);
    f->PageControlDados->setCurrentWidget(f->TabSheet2);
    // Queued before the click because the dialog runs inside it. The handler captures ok by
    // reference, and it has been used up before this function ends. A dialog of another class
    // makes the reference cast throw.
    Modais().Responder([&](QDialog &d) {
        auto &p = dynamic_cast<TFormParcela &>(d);
        QCOMPARE(p.windowTitle(), QStringLiteral("Parcela"));
        QCOMPARE(p.LblDescricao->text(), QStringLiteral("Informe o valor unitário de cada parcela"));
        // The same number that the receivable form shows for its installments page, the page
        // selected just above.
        QCOMPARE(p.HelpContext, 203);
        p.grab().save(PastaSaidaTestes() + QStringLiteral("/frmParcela.png"));
        p.EdtValorParcela->setValue(150);
        if (ok)
            p.BtnOK->click();
        else
            p.BtnCancelar->click();
    });
    f->BtnGerarParcelas->click();
    QCOMPARE(Modais().abertos, QStringList {"TFormParcela"});
    QCOMPARE(f->EdtNValor->text(), total);
    QCOMPARE(Coluna(f->NxGridParcelas, ColValor), valores);
    Respostas().Responder(msgRNao);
    f->reject();
}

void TestFrmCadContas::geradorPerguntaESemData()
{
    auto f = AbrirConta(cPagar);
    f->EdtNValor->setValue(90);
    // A total alone is not enough: with the start date still empty, the generator warns and adds
    // no rows.
    f->BtnGerarParcelas->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Informação em branco|Por favor, defina a data de ínicio."));
    QCOMPARE(f->NxGridParcelas->rowCount(), 0);

    f->DtInicio->setDate(QDate(2026, 5, 5));
    f->SpnEdtQtdeParcelas->setValue(2);
    f->BtnGerarParcelas->click();
    QCOMPARE(f->NxGridParcelas->rowCount(), 2);
    // Rows already there: "Não" keeps them, "Sim" replaces them.
    Respostas().Limpar();
    // The total stays at 90, so the row count and the amounts reveal which answer took effect:
    // "Não" leaves the two earlier rows, while "Sim" gives three of 30,00, not five rows in all.
    f->SpnEdtQtdeParcelas->setValue(3);
    Respostas().Responder(msgRNao);
    f->BtnGerarParcelas->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Gerar Parcelas|Já existem parcelas geradas. Se continuar, as "
                                                  "existentes serão apagadas. Deseja continuar?"));
    QCOMPARE(Respostas().chamadas.last().tipo, msgInterrogacao);
    QCOMPARE(f->NxGridParcelas->rowCount(), 2);
    Respostas().Responder(msgRSim);
    f->BtnGerarParcelas->click();
    QCOMPARE(Coluna(f->NxGridParcelas, ColValor), QStringList({"30,00", "30,00", "30,00"}));
    Respostas().Responder(msgRNao);
    f->reject();
}

void TestFrmCadContas::parcelasManuaisECores()
{
    auto f = AbrirConta(cPagar);
    // Deleting with no row selected gives a notice and no question, so no answer has to be queued.
    f->BtnDeletarParc->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Registro não selecionado|Defina um registro."));
    for (int i = 0; i < 3; ++i)
        f->BtnIncluirParc->click();
    QCOMPARE(Coluna(f->NxGridParcelas, ColParcela), QStringList({"1", "2", "3"}));
    // A manually added installment is due on the fixed current date, has no value yet and becomes
    // the selected row, ready to be filled in.
    QCOMPARE(Coluna(f->NxGridParcelas, ColVencimento), QStringList(3, QStringLiteral("14/03/2026")));
    QCOMPARE(Coluna(f->NxGridParcelas, ColValor), QStringList(3, QStringLiteral("0,00")));
    QCOMPARE(LinhaSelecionada(f->NxGridParcelas), 2);
    QVERIFY(f->Alterado);
    Editar(f->NxGridParcelas, 0, ColValor, 10.0);
    Editar(f->NxGridParcelas, 1, ColValor, 20.0);
    Editar(f->NxGridParcelas, 2, ColValor, 30.0);

    // Deleting the second renumbers the rest; "Não" keeps it.
    f->NxGridParcelas->selectRow(1);
    Respostas().Limpar();
    Respostas().Responder(msgRNao);
    f->BtnDeletarParc->click();
    QCOMPARE(f->NxGridParcelas->rowCount(), 3);
    // The row is selected again so that the second attempt does not depend on what the refused one
    // left selected.
    f->NxGridParcelas->selectRow(1);
    Respostas().Responder(msgRSim);
    f->BtnDeletarParc->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Deletar registro|Tem certeza que deseja deletar o registro da "
                                                  "parcela 2?"));
    // Numbers are reassigned after the deletion while the amounts stay with their rows: 10, 20, 30
    // without the second becomes installment 1 with 10,00 and installment 2 with 30,00.
    QCOMPARE(Coluna(f->NxGridParcelas, ColParcela), QStringList({"1", "2"}));
    QCOMPARE(Coluna(f->NxGridParcelas, ColValor), QStringList({"10,00", "30,00"}));

    // Paid: bold green; open and due before today: bold red; due today: black.
    Editar(f->NxGridParcelas, 0, ColVencimento, QDate(2026, 3, 13));
    Editar(f->NxGridParcelas, 1, ColVencimento, QDate(2026, 3, 13));
    Editar(f->NxGridParcelas, 1, ColPagamento, QStringLiteral("13/03/2026"));
    f->BtnIncluirParc->click();
    f->BtnSalvarCadastro->click(); // leaves the last edit
    const auto cor = [&](int row) { return f->NxGridParcelas->item(row, ColValor)->foreground().color(); };
    const auto negrito = [&](int row) { return f->NxGridParcelas->item(row, ColParcela)->font().bold(); };
    QCOMPARE(cor(0), QColor(Qt::red));
    QVERIFY(negrito(0));
    QCOMPARE(cor(1), QColor(0, 128, 0));
    QVERIFY(negrito(1));
    QCOMPARE(cor(2), QColor(Qt::black));
    QVERIFY(!negrito(2));
    f->PageControlDados->setCurrentWidget(f->TabSheet2);
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmCadCP_cores.png"));
    Respostas().Responder(msgRNao);
    f->reject();
}

void TestFrmCadContas::celulasEditadasChegamAConta()
{
    auto f = AbrirConta(cReceber);
    f->EdtNValor->setValue(100);
    f->DtInicio->setDate(QDate(2026, 6, 1));
    f->SpnEdtQtdeParcelas->setValue(2);
    f->BtnGerarParcelas->click();
    // The generator made two installments of 50 due on 01/06 and 01/07. The edits below change
    // date, amount and payment, so a column that failed to reach the account would still show a
    // generated value.
    Editar(f->NxGridParcelas, 1, ColVencimento, QDate(2026, 7, 15));
    Editar(f->NxGridParcelas, 0, ColValor, 40.0);
    Editar(f->NxGridParcelas, 1, ColValor, 60.0);
    Editar(f->NxGridParcelas, 1, ColPagamento, QStringLiteral("20/07/2026"));
    // The edit still open is taken when the user saves.
    f->BtnSalvarCadastro->click();
    const QVector<TLinhaParcela> esperado {{QDate(2026, 6, 1), 40.0, QString()},
                                           {QDate(2026, 7, 15), 60.0, QStringLiteral("20/07/2026")}};
    // The save itself is refused, as no description or person was chosen, but the edits have been
    // copied into the account before the checks run. The payment date is held as the typed text,
    // and an unpaid installment has an empty one.
    QCOMPARE(f->Conta().Parcelas, esperado);
    Respostas().Responder(msgRNao);
    f->reject();
}

void TestFrmCadContas::validacaoEmOrdem_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("esperado");
    const QString branco = QStringLiteral("Informação em branco|Por favor, defina ");
    QTest::newRow("parcela zero") << "parcela 0" << int(cPagar)
                                  << "Informação Válida|O valor não pode ficar em branco.";
    QTest::newRow("data de pagamento inválida") << "31/02/2024" << int(cPagar)
                                                << "Informação Válida|Data Inválida no parcelamento.";
    QTest::newRow("pagador desativado") << "inativa" << int(cReceber)
                                        << "Orçamento|Por favor, defina outro pagador, pois este está desativado.";
    QTest::newRow("beneficiário desativado")
        << "inativa" << int(cPagar) << "Orçamento|Por favor, defina outro beneficiário, pois este está desativado.";
    QTest::newRow("sem descrição") << "descricao" << int(cPagar) << branco + "uma descrição.";
    QTest::newRow("sem beneficiário") << "pessoa" << int(cPagar) << branco + "um beneficiário.";
    QTest::newRow("sem pagador") << "pessoa" << int(cReceber) << branco + "um pagador.";
    QTest::newRow("valor zero") << "valor" << int(cPagar) << branco + "o valor.";
}

void TestFrmCadContas::validacaoEmOrdem()
{
    QFETCH(QString, caso);
    QFETCH(int, tipo);
    QFETCH(QString, esperado);
    // Stored as inactive through the third argument, yet still offered by the combo: a choice of a
    // deactivated person is refused on saving, not hidden from the list.
    const int inativa = GravarClienteTeste(QStringLiteral("Inativa Ltda"), true, false);
    auto f = AbrirConta(TContaTipo(tipo));
    // Every check after the one under test would fail too: the order decides the message.
    f->BtnIncluirParc->click();
    // The total is left at 0 in all the cases, so the last check would fail every time. "parcela
    // 0" also gets the impossible date, a deactivated person and no description, and still has to
    // report the zero installment first.
    Editar(f->NxGridParcelas, 0, ColValor, caso == QLatin1String("parcela 0") ? 0.0 : 50.0);
    Editar(f->NxGridParcelas, 0, ColPagamento,
           caso == QLatin1String("31/02/2024") || caso == QLatin1String("parcela 0") ? QStringLiteral("31/02/2024")
                                                                                     : QString());
    // The deactivated person is chosen for the two installment cases and for the case about that
    // person. The "descricao" and "pessoa" cases leave the combo blank, and "valor" picks the
    // active person further down.
    if (caso == QLatin1String("inativa"))
        SelecionarID(f->CombBeneficiario, inativa);
    else if (caso != QLatin1String("pessoa") && caso != QLatin1String("descricao")
             && caso != QLatin1String("valor"))
        SelecionarID(f->CombBeneficiario, inativa);
    if (caso == QLatin1String("pessoa"))
        f->CombDescricao->setCurrentIndex(1);
    // Description and person are both valid here, so the zero total is the one thing left to
    // refuse. An installment of 50 does not help: the total is checked before it could be adjusted
    // to the sum.
    if (caso == QLatin1String("valor")) {
        f->CombDescricao->setCurrentIndex(1);
        SelecionarID(f->CombBeneficiario, m_pessoa);
    }
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Textos().size(), 1);
    QCOMPARE(Respostas().Ultima(), esperado);
    QCOMPARE(Respostas().chamadas.first().tipo, msgAtencao);
    QCOMPARE(ContarLinhas(Tabela(TContaTipo(tipo))), 0);
    QCOMPARE(Parcelas(), 0);
    QCOMPARE(f->Status, mNovo);
    QVERIFY(f->Alterado);
    // A refused save answered "Sim" on closing keeps the form open with the edits.
    Respostas().Limpar();
    // "Sim" makes closing try the save again. The save is refused for the same reason, and the
    // form has to stay open, or the user's entries would be lost.
    Respostas().Responder(msgRSim);
    f->reject();
    QVERIFY(f->isVisible());
    QCOMPARE(f->NxGridParcelas->rowCount(), 1);
    Respostas().Responder(msgRNao);
    f->reject();
    QVERIFY(!f->isVisible());
}

void TestFrmCadContas::valorAjustadoAsParcelas_data()
{
    QTest::addColumn<QList<double>>("parcelas");
    QTest::addColumn<double>("gravado");
    // The total entered is 100. Installments of 50,00 + 49,99 add up to 99,99, so even one cent of
    // difference counts. With no installments the sum is 0, and 0 is what gets stored.
    QTest::newRow("um centavo a menos") << QList<double> {50.0, 49.99} << 99.99;
    QTest::newRow("sem parcelas") << QList<double>() << 0.0;
}

void TestFrmCadContas::valorAjustadoAsParcelas()
{
    QFETCH(QList<double>, parcelas);
    QFETCH(double, gravado);
    auto f = AbrirConta(cPagar);
    Preencher(*f, m_pessoa, 100);
    for (int i = 0; i < parcelas.size(); ++i) {
        f->BtnIncluirParc->click();
        Editar(f->NxGridParcelas, i, ColValor, parcelas.at(i));
    }
    f->BtnSalvarCadastro->click();
    // The adjustment is announced, not asked: no answer is queued, and the insert follows the
    // notice directly.
    QCOMPARE(Respostas().Textos(),
             QStringList({"O valor total vai ser alterado de acordo com a soma indicadas nas parcelas",
                          "O registro foi incluído com sucesso."}));
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Valores"));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valor FROM tb_Contas_Pagar")).toDouble(), gravado);
    // The field on the form takes the adjusted value as well, so screen and database agree after
    // the save.
    QCOMPARE(f->EdtNValor->value(), gravado);
}

void TestFrmCadContas::pessoaDesativadaDepoisDeSalvar()
{
    auto f = AbrirConta(cReceber);
    Preencher(*f, m_pessoa, 80);
    f->BtnIncluirParc->click();
    Editar(f->NxGridParcelas, 0, ColValor, 80.0);
    f->BtnSalvarCadastro->click();
    // The person is deactivated directly in the table after the account was stored. For a new
    // account this person would be refused, but an existing account that already has the person
    // must remain editable.
    BDTeste().exec(QStringLiteral("UPDATE tb_Pessoa SET ativo = 0 WHERE ID = %1").arg(m_pessoa));
    Respostas().Limpar();
    auto g = AbrirConta(cReceber, mEditar, f->IDAtivo);
    g->EdtReferencia->setText(QStringLiteral("outra"));
    g->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi editado com sucesso."));
}

void TestFrmCadContas::falhaNaInclusaoMantemFormulario()
{
    auto f = AbrirConta(cPagar);
    Preencher(*f, m_pessoa, 100);
    f->BtnIncluirParc->click();
    Editar(f->NxGridParcelas, 0, ColValor, 100.0);
    // Makes writes to the installments table fail through a trigger, whose name is seen in the
    // DROP below. The account row itself could still be written, so the test shows whether account
    // and installments are stored together or not at all.
    FalharEscrita(QStringLiteral("tb_Parcelas_Contas"));
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Erro"));
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY2(Respostas().chamadas.first().mensagem.startsWith(QStringLiteral("Ocorreu um erro ao incluir o registro.")),
             qPrintable(Respostas().chamadas.first().mensagem));
    QVERIFY(Respostas().chamadas.first().mensagem.contains(QStringLiteral("Motivo: ")));
    // Nothing stored, the form still a new account with every edit.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 0);
    QCOMPARE(f->Status, mNovo);
    QVERIFY(!f->RegistroAlterado);
    QVERIFY(f->Alterado);
    QCOMPARE(f->EdtReferencia->text(), QStringLiteral("REF. MARÇO"));
    QCOMPARE(f->NxGridParcelas->rowCount(), 1);

    // "Sim" on closing tries again, fails again and keeps the form open.
    Respostas().Limpar();
    Respostas().Responder(msgRSim);
    f->reject();
    QVERIFY(f->isVisible());
    // Two messages: the question about saving and the error from the repeated attempt.
    QCOMPARE(Respostas().chamadas.size(), 2);

    // Once the engine accepts it, the same form inserts the account once.
    BDTeste().exec(QStringLiteral("DROP TRIGGER falha_tb_Parcelas_Contas"));
    Respostas().Limpar();
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    // Exactly one account after two failures and one success, so the failed attempts left nothing
    // behind that the final save could duplicate.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 1);
    QCOMPARE(Parcelas(), 1);
    QCOMPARE(f->Status, mEditar);
}

void TestFrmCadContas::novoEFechar()
{
    auto f = AbrirConta(cPagar);
    Preencher(*f, m_pessoa, 50);
    f->BtnIncluirParc->click();
    Editar(f->NxGridParcelas, 0, ColValor, 50.0);
    f->BtnSalvarCadastro->click();
    const int id = f->IDAtivo;
    // Leaves the first page on purpose, so that the return to the data page after Novo can be
    // observed.
    f->PageControl->setCurrentWidget(f->TabComprovantes);

    // Novo with changes: "Sim" saves them first.
    f->EdtNotaFiscal->setText(QStringLiteral("NF 10"));
    Respostas().Limpar();
    Respostas().Responder(msgRSim);
    f->BtnNovoCadastro->click();
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Salvar Registro"));
    QCOMPARE(Respostas().chamadas.first().mensagem,
             QStringLiteral("O registro foi alterado. Deseja salvar as alterações?"));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT notaFiscalN FROM tb_Contas_Pagar")).toString(), QStringLiteral("NF 10"));
    QCOMPARE(f->Status, mNovo);
    // Novo keeps the ID of the last record and changes only the mode. Status therefore decides
    // between insert and update, which the second account saved below confirms: the count goes to
    // 2 instead of the first being overwritten.
    QCOMPARE(f->IDAtivo, id);
    QVERIFY(!f->Alterado);
    QCOMPARE(f->BeneficiarioID, -1);
    QCOMPARE(IDSelecionado(f->CombDescricao), -1);
    QCOMPARE(IDSelecionado(f->CombBeneficiario), -1);
    QVERIFY(f->EdtNotaFiscal->text().isEmpty());
    QVERIFY(f->MemoObs->toPlainText().isEmpty());
    QCOMPARE(f->EdtNValor->text(), QStringLiteral("0,00"));
    QCOMPARE(f->NxGridParcelas->rowCount(), 0);
    QCOMPARE(f->PageControl->currentWidget(), f->TabDados);
    QCOMPARE(f->PageControlDados->currentWidget(), f->TabSheet1);

    // A new account saved from there is a second one.
    Preencher(*f, m_pessoa, 20);
    f->BtnIncluirParc->click();
    Editar(f->NxGridParcelas, 0, ColValor, 20.0);
    Respostas().Limpar();
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar")), 2);

    // Closing without changes asks nothing; with changes "Não" discards them.
    Respostas().Limpar();
    // The reference field turns its text into upper case, so the query below looks for DESCARTADA.
    // Searching for the lower-case text would find nothing even if the change had been stored.
    f->EdtReferencia->setText(QStringLiteral("descartada"));
    Respostas().Responder(msgRNao);
    f->reject();
    QVERIFY(!f->isVisible());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Contas_Pagar"), QStringLiteral("referencia = 'DESCARTADA'")), 0);
}

void TestFrmCadContas::comprovantes()
{
    QTemporaryDir origem;
    // The accent and the space in the file name are deliberate: the original name has to pass
    // unchanged through the grid, the database and the messages.
    const QString pdf = EscreverArquivoTeste(origem.filePath(QStringLiteral("Boleto março.pdf")), "%PDF-1.4");
    auto f = AbrirConta(cReceber);
    Preencher(*f, m_pessoa, 10);
    f->BtnIncluirParc->click();
    Editar(f->NxGridParcelas, 0, ColValor, 10.0);
    f->BtnSalvarCadastro->click();
    QVERIFY(!f->Alterado);
    f->PageControl->setCurrentWidget(f->TabComprovantes);

    DialogosTeste().Responder(pdf);
    f->BtnAdicionar->click();
    QCOMPARE(DialogosTeste().chamadas.last().filtro, TFormCadGenPessoa::FiltroDocumentos());
    QCOMPARE(f->NxGridDocComprovante->rowCount(), 1);
    QCOMPARE(CelulaTexto(f->NxGridDocComprovante, 1, 0), QStringLiteral("Boleto março.pdf"));
    QCOMPARE(CelulaTexto(f->NxGridDocComprovante, 2, 0), QStringLiteral("Comprovante_Boleto março.pdf"));
    // The copy is kept under a generated name, "Comprovante_" plus 36 characters of hexadecimal
    // digits and hyphens and the original extension. Two files with the same original name
    // therefore do not overwrite each other.
    const QString guardado = CelulaTexto(f->NxGridDocComprovante, 3, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^Comprovante_[0-9a-f-]{36}\\.pdf$")).match(guardado).hasMatch(),
             qPrintable(guardado));
    // The file is copied when it is added, before the account is saved; the database row follows
    // with the save.
    QVERIFY(QFileInfo::exists(DiretorioSistema(dsComprovante) + guardado));
    QVERIFY(f->Alterado);

    // A failed copy adds nothing.
    Respostas().Limpar();
    // This file was never created, so the copy fails. The error must leave the grid with its
    // single row, without an entry that has no file behind it.
    DialogosTeste().Responder(origem.filePath(QStringLiteral("sumiu.pdf")));
    f->BtnAdicionar->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Documentos Digitalizados"));
    QVERIFY(Respostas().chamadas.first().mensagem.startsWith(
        QStringLiteral("Ocorreu um erro no processo de inclusão do arquivo.")));
    QCOMPARE(f->NxGridDocComprovante->rowCount(), 1);

    // The description is edited in place; saved with the account.
    Editar(f->NxGridDocComprovante, 0, 2, QStringLiteral("Boleto pago"));
    Respostas().Limpar();
    f->BtnSalvarCadastro->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi editado com sucesso."));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT descricaoDocumento || '|' || nomeOrigem || '|' || nomeAcesso || '|' || "
                                     "tipoConta FROM tb_DocComprovante"))
                 .toString(),
             QStringLiteral("Boleto pago|Boleto março.pdf|%1|CR").arg(guardado));
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmCadCR_comprovantes.png"));

    // A double click opens it with the desktop's program; a file gone is told.
    f->NxGridDocComprovante->selectRow(0);
    // The handler is called directly and acts on the selected row, which is why the row is
    // selected first.
    f->NxGridDocComprovanteCellDblClick();
    QCOMPARE(AbridorTeste().abertos, QStringList {DiretorioSistema(dsComprovante) + guardado});
    QVERIFY(QFile::remove(DiretorioSistema(dsComprovante) + guardado));
    Respostas().Limpar();
    f->NxGridDocComprovanteCellDblClick();
    // Still one entry, the one from the first call: the missing file was not passed on to be
    // opened. The message shows the original name, which the user knows, not the generated one.
    QCOMPARE(AbridorTeste().abertos.size(), 1);
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Arquivo não existe|O arquivo \"Boleto março.pdf\" não existe mais no diretório das "
                            "imagens digitalizadas. Verifique se o diretório do caminho não foi modificado."));

    // Deleted from the account: the row goes with the save, the file would stay.
    const QString outro = EscreverArquivoTeste(origem.filePath(QStringLiteral("recibo.png")), "png");
    DialogosTeste().Responder(outro);
    f->BtnAdicionar->click();
    // The stored name has to be read now, because the row holding it is gone after the deletion
    // and the file check needs it.
    const QString guardado2 = CelulaTexto(f->NxGridDocComprovante, 3, 1);
    f->NxGridDocComprovante->selectRow(1);
    Respostas().Limpar();
    Respostas().Responder(msgRSim);
    f->BtnDeletar->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Deletar registro|Tem certeza que deseja deletar o registro "
                                                  "recibo.png?"));
    QCOMPARE(f->NxGridDocComprovante->rowCount(), 1);
    QVERIFY(QFileInfo::exists(DiretorioSistema(dsComprovante) + guardado2));
    f->BtnSalvarCadastro->click();
    QCOMPARE(ContarLinhas(QStringLiteral("tb_DocComprovante")), 1);
}

void TestFrmCadContas::comprovanteComNomeForaDaPasta()
{
    // A stored name another program wrote: never opened outside the receipts folder.
    QTemporaryDir fora;
    const QString alvo = EscreverArquivoTeste(fora.filePath(QStringLiteral("segredo.txt")), "x");
    auto f = AbrirConta(cPagar);
    Preencher(*f, m_pessoa, 10);
    f->BtnIncluirParc->click();
    Editar(f->NxGridParcelas, 0, ColValor, 10.0);
    f->BtnSalvarCadastro->click();
    // Builds a stored name that climbs out of the receipts folder and still leads to an existing
    // file. The "não existe" message expected below therefore comes from the name being refused,
    // not from a file that is absent.
    const QString relativo = QDir(DiretorioSistema(dsComprovante)).relativeFilePath(alvo);
    // The row is inserted directly because the form generates its own names and could not produce
    // this one. The account must be saved first, as the row needs its ID.
    Statement st(BDTeste(), QStringLiteral("INSERT INTO tb_DocComprovante (contaID, tipoConta, nomeOrigem, "
                                           "nomeAcesso, descricaoDocumento) VALUES (:ID, 'CP', 'segredo.txt', "
                                           ":ACESSO, 'x')"));
    st.bind(QStringLiteral("ID"), f->IDAtivo).bind(QStringLiteral("ACESSO"), relativo).exec();
    auto g = AbrirConta(cPagar, mEditar, f->IDAtivo);
    QCOMPARE(g->NxGridDocComprovante->rowCount(), 1);
    QCOMPARE(CelulaTexto(g->NxGridDocComprovante, 0, 0), QStringLiteral("0")); // no file-type icon
    g->NxGridDocComprovante->selectRow(0);
    Respostas().Limpar();
    g->NxGridDocComprovanteCellDblClick();
    QVERIFY(AbridorTeste().abertos.isEmpty());
    QVERIFY(Respostas().Ultima().startsWith(QStringLiteral("Arquivo não existe|")));
}

void TestFrmCadContas::adicionarDescricao()
{
    auto f = AbrirConta(cReceber);
    f->CombDescricao->setCurrentIndex(2);
    // The ID is remembered instead of the index, since reloading the list may move entries. After
    // the dialog closes, the same description must be selected in the combo and held by the
    // account.
    const int escolhida = IDSelecionado(f->CombDescricao);
    Modais().Responder([&](QDialog &d) {
        QVERIFY(dynamic_cast<TFormCadDescricaoConta *>(&d));
        // Both rows are stored while the dialog is open, as the real form would do. The receivable
        // combo must pick up the one of type 'C' and leave out the one of type 'D', and it must do
        // so although the dialog ends with reject().
        BDTeste().exec(
            QStringLiteral("INSERT INTO tb_Descricao_Contas (tituloDescricao, tipo) VALUES ('ALUGUEL RECEBIDO', 'C')"));
        BDTeste().exec(
            QStringLiteral("INSERT INTO tb_Descricao_Contas (tituloDescricao, tipo) VALUES ('MULTAS PAGAS', 'D')"));
        d.reject();
    });
    f->BtnAddDescricao->click();
    QCOMPARE(Modais().abertos, QStringList {"TFormCadDescricaoConta"});
    QVERIFY(ItensCombo(f->CombDescricao).contains(QStringLiteral("ALUGUEL RECEBIDO")));
    QVERIFY(!ItensCombo(f->CombDescricao).contains(QStringLiteral("MULTAS PAGAS")));
    QCOMPARE(IDSelecionado(f->CombDescricao), escolhida);
    QCOMPARE(f->Conta().DescricaoID, escolhida);
    Respostas().Responder(msgRNao);
    f->reject();
}

void TestFrmCadContas::cadastrarPessoa_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("formulario");
    QTest::addColumn<int>("direito");
    // Each row ties a menu action to the form it opens and to the position of its right in the
    // user's permission string.
    QTest::newRow("Fabricante") << "F1" << "TFormFabricante" << int(paFabricanteIncluir);
    QTest::newRow("Fornecedor") << "F2" << "TFormFornecedor" << int(paFornecedorIncluir);
    QTest::newRow("Cliente") << "C1" << "TFormCliente" << int(paClienteIncluir);
    QTest::newRow("Funcionário") << "F3" << "TFormFuncionario" << int(paFuncionarioIncluir);
}

void TestFrmCadContas::cadastrarPessoa()
{
    QFETCH(QString, item);
    QFETCH(QString, formulario);
    QFETCH(int, direito);
    // Without the role's right: the refusal, nothing opened.
    UsuarioLogado().Permissao.fill(QLatin1Char('0'));
    auto f = AbrirConta(cPagar);
    QAction *acao = f->PMCadastro->findChild<QAction *>(item);
    QVERIFY(acao && acao->isEnabled());
    acao->trigger();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sem Permissão Acesso|Você não tem acesso para esta "
                                                  "funcionalidade. Consulte o AdminMaster para mais detalhes."));
    QVERIFY(Modais().abertos.isEmpty());

    // With it: the role's form for a new person, who is then selected.
    UsuarioLogado().Permissao[direito] = QLatin1Char('1');
    SelecionarID(f->CombBeneficiario, m_pessoa);
    int nova = 0;
    Modais().Responder([&](QDialog &d) {
        auto &cad = dynamic_cast<TFormCadGenPessoa &>(d);
        QCOMPARE(int(cad.Status), int(mNovo));
        // What the role form reports once it saved the person.
        nova = GravarClienteTeste(QStringLiteral("Nova Pessoa Ltda"), true);
        // The caller relies on these two fields and not on the dialog's result: the dialog closes
        // with reject(), yet the new person must be loaded into the combo and selected.
        cad.IDPessoa = nova;
        cad.RegistroAlterado = true;
        d.reject();
    });
    acao->trigger();
    QCOMPARE(Modais().abertos, QStringList {formulario});
    QVERIFY(ItensCombo(f->CombBeneficiario).contains(QStringLiteral("Nova Pessoa Ltda")));
    QCOMPARE(IDSelecionado(f->CombBeneficiario), nova);
    QCOMPARE(f->Conta().PessoaID, nova);

    // Closed without saving: the choice stays.
    Modais().Limpar();
    // This time the dialog closes without RegistroAlterado being set, so the person selected
    // before must remain.
    Modais().Responder(QDialog::Rejected);
    acao->trigger();
    QCOMPARE(IDSelecionado(f->CombBeneficiario), nova);
    Respostas().Responder(msgRNao);
    f->reject();
}

void TestFrmCadContas::selecaoDeOrcamentos()
{
    const auto orcamento = [&](const QString &numero, int revisao, int status, double valor) {
        Statement st(BDTeste(), QStringLiteral("INSERT INTO tb_Orcamento (orcamentoN, revisao, statusID, clienteID, "
                                               "valorOrcamento, dataOrcamento) VALUES (:N, :REV, :ST, :CLI, :V, "
                                               "'2026-03-10')"));
        st.bind(QStringLiteral("N"), numero)
            .bind(QStringLiteral("REV"), revisao)
            .bind(QStringLiteral("ST"), status)
            .bind(QStringLiteral("CLI"), m_pessoa)
            .bind(QStringLiteral("V"), valor)
            .exec();
    };
    // Three budgets for the same person and date. The one with status 1 must not be listed; the
    // two with status 3 appear with 2603-3 first. Revision 0 shows the bare number, and revision 2
    // adds "(RV-2)".
    orcamento(QStringLiteral("2603-1"), 0, 3, 1500.50);
    orcamento(QStringLiteral("2603-2"), 0, 1, 99.0);
    orcamento(QStringLiteral("2603-3"), 2, 3, 2500.00);
    auto f = AbrirConta(cReceber);
    auto *carregar = f->findChild<QPushButton *>(QStringLiteral("BtnCarregarOrcamentos"));

    // Esc: nothing taken.
    Modais().Responder([&](QDialog &d) {
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    carregar->click();
    QCOMPARE(f->EdtNValor->value(), 0.0);

    Modais().Responder([&](QDialog &d) {
        auto &s = dynamic_cast<TFormSelecaoOrcamentos &>(d);
        QCOMPARE(s.windowTitle(), QStringLiteral("Selecione um orçamento, com dois cliques"));
        QCOMPARE(Coluna(s.NxGridOrcamentos, 1), QStringList({"2603-3 (RV-2)", "2603-1"}));
        QCOMPARE(Coluna(s.NxGridOrcamentos, 2), QStringList({"10/03/2026", "10/03/2026"}));
        QCOMPARE(Coluna(s.NxGridOrcamentos, 3), QStringList(2, QStringLiteral("Elétrica São João")));
        QCOMPARE(Coluna(s.NxGridOrcamentos, 4), QStringList({"2.500,00", "1.500,50"}));
        QCOMPARE(CelulaTexto(s.NxGridOrcamentos, 0, 0), QStringLiteral("39"));
        s.grab().save(PastaSaidaTestes() + QStringLiteral("/frmSelecaoOrcamentos.png"));
        s.NxGridOrcamentos->selectRow(0);
        // Emits the grid's signal directly instead of simulating the mouse. Row 0 is the budget
        // 2603-3, whose value, person and number with revision are then expected on the account.
        emit s.NxGridOrcamentos->cellDoubleClicked(0, 1);
    });
    carregar->click();
    QCOMPARE(Modais().abertos, QStringList({"TFormSelecaoOrcamentos", "TFormSelecaoOrcamentos"}));
    QCOMPARE(f->EdtNValor->text(), QStringLiteral("2.500,00"));
    QCOMPARE(IDSelecionado(f->CombBeneficiario), m_pessoa);
    QCOMPARE(f->EdtOrcamento->text(), QStringLiteral("2603-3 (RV-2)"));
    QCOMPARE(f->Conta().OrcamentoNumero, QStringLiteral("2603-3 (RV-2)"));
    QCOMPARE(f->Conta().Valor, 2500.0);
    QVERIFY(f->Alterado);
    Respostas().Responder(msgRNao);
    f->reject();
}

void TestFrmCadContas::registradoPorNome()
{
    // The notifications and the budget editor open the forms by name.
    TParamCadConta conta;
    conta.EdtOrcamento = QStringLiteral("2603-9");
    conta.CombBeneficiario = m_pessoa;
    conta.EdtNValor = 450.75;
    Modais().Responder([&](QDialog &d) {
        auto &f = dynamic_cast<TFormCadCR &>(d);
        QCOMPARE(f.Status, mNovo);
        QCOMPARE(f.EdtOrcamento->text(), QStringLiteral("2603-9"));
        QCOMPARE(IDSelecionado(f.CombBeneficiario), m_pessoa);
        QCOMPARE(f.EdtNValor->text(), QStringLiteral("450,75"));
        // Prefilled values are not the user's changes, so closing right away would not ask to save
        // them.
        QVERIFY(!f.Alterado);
        f.CombDescricao->setCurrentIndex(1);
        f.DtInicio->setDate(QDate(2026, 4, 1));
        f.SpnEdtQtdeParcelas->setValue(3);
        f.BtnGerarParcelas->click();
        f.BtnSalvarCadastro->click();
        d.reject();
    });
    // The result is Rejected although the account was saved, so callers have to look at
    // RegistroAlterado. The amounts divide evenly here: 450.75 / 3 = 150.25 for each installment.
    QCOMPARE(AbrirFormulario(QStringLiteral("TFormCadCR"), nullptr, conta), int(QDialog::Rejected));
    QVERIFY(conta.RegistroAlterado);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT orcamentoN || '|' || pagadorID || '|' || valor FROM tb_Contas_Receber"))
                 .toString(),
             QStringLiteral("2603-9|%1|450.75").arg(m_pessoa));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT group_concat(valor, ' ') FROM tb_Parcelas_Contas")).toString(),
             QStringLiteral("150.25 150.25 150.25"));

    const int id = ValorSQL(QStringLiteral("SELECT ID FROM tb_Contas_Receber")).toInt();
    TParamCadConta editar;
    // Setting the ID is enough to open the form for editing. It is closed without a save, so
    // RegistroAlterado must stay false and the caller has no reason to reload.
    editar.IDAtivo = id;
    Modais().Responder([&](QDialog &d) {
        auto &f = dynamic_cast<TFormCadCR &>(d);
        QCOMPARE(f.Status, mEditar);
        QCOMPARE(f.NxGridParcelas->rowCount(), 3);
        d.reject();
    });
    AbrirFormulario(QStringLiteral("TFormCadCR"), nullptr, editar);
    QVERIFY(!editar.RegistroAlterado);
    // These forms are checked for registration only and are not opened. The first check also
    // covers the parameter type, which callers have to match.
    QVERIFY(FormularioRegistradoCom<TParamCadConta>(QStringLiteral("TFormCadCP")));
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormListagemCP")));
    QVERIFY(FormularioRegistrado(QStringLiteral("TFormListagemCR")));
}

void TestFrmCadContas::orcamentoAprovadoOfereceContaReceber()
{
    // Gives up the folder from init before the budget editor's helper makes its own preparations.
    // The person from init is not used afterwards; a new customer is stored once the helper is
    // ready.
    m_pasta.reset();
    EditorOrcamentoTeste ed;
    ed.Preparar(QDateTime(Hoje0, QTime(9, 0)));
    const int cliente = GravarClienteTeste(QStringLiteral("Bruno Lima"), false, true, QStringLiteral("11144477735"));
    const int orcamento = ed.GravarOrcamentoDoCliente(cliente, QStringLiteral("2603-15"), 2);
    // The budget needs a priced line so that its value is above zero; otherwise comparing the
    // receivable's total with the budget's would pass with 0 on both sides.
    GravarLinhaTeste(orcamento, 1, QStringLiteral("S"), QStringLiteral("MONTAGEM"), 1, 1000, 50, 1500);
    TFormNovoOrcamento &editor = ed.Abrir();
    Escolher(Componente<QComboBox>(editor, "CombStatus"), QStringLiteral("Aprovado"));
    Respostas().Limpar();
    // Answers are taken in the order of the messages: first the notice that the budget was saved,
    // then the question about the receivable. Swapping the two lines would give "Sim" to the
    // notice and OK to the question.
    Respostas().Responder(msgROK); // saved
    Respostas().Responder(msgRSim); // the receivable
    Modais().Responder([&](QDialog &d) {
        auto &f = dynamic_cast<TFormCadCR &>(d);
        QCOMPARE(f.Status, mNovo);
        QCOMPARE(f.EdtOrcamento->text(), QStringLiteral("2603-15 (RV-2)"));
        QCOMPARE(IDSelecionado(f.CombBeneficiario), cliente);
        // Compared with the value stored in the database after the save, so the receivable must
        // start from the budget's saved total.
        QCOMPARE(f.EdtNValor->value(), ed.ValorOrcamento(QStringLiteral("valorOrcamento")).toDouble());
        QVERIFY(f.EdtNValor->value() > 0);
        d.reject();
    });
    QVERIFY2(editor.BtnSalvarAlteracoesClick(), qPrintable(Respostas().Textos().join(QLatin1Char('\n'))));
    QCOMPARE(Modais().abertos, QStringList {"TFormCadCR"});
    QVERIFY(Respostas().Textos().contains(
        QStringLiteral("Como o orçamento foi aprovado, você deseja configurar essas informações no financeiro de "
                       "contas à receber?")));
    ed.Encerrar();
}

// The moc include below is required because the class with Q_OBJECT is defined in this .cpp and
// not in a header. The generated code holds the slot table through which QtTest finds the tests.
TAVOLITE_TEST_MAIN(TestFrmCadContas)
#include "tst_frmcadcontas.moc"
