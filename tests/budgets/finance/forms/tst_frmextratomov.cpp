/*
 * Drives the finance statement forms through their real widgets against a test database with the
 * clock held at one moment, so the expected dates, row counts and totals can be written as
 * constants. Qt Test runs the setup and the teardown around each test and each data row, so a test
 * may change installments without affecting the next one. Answers to dialogs and file choosers are
 * queued before the click that opens them, and the test then reads what the support recorders
 * kept. The amounts expected throughout come from the two accounts saved in the setup.
 */
#include "budgets/finance/forms/frmMovContasPagar.h"
#include "budgets/finance/forms/frmMovContasReceber.h"
#include "budgets/finance/forms/frmMovFinanceira.h"
#include "budgets/finance/forms/frmMovimentacaoFinanceira.h"
#include "budgets/finance/forms/uModeloExtrato.h"
#include "budgets/finance/forms/uPainelNotificacao.h"
#include "budgets/finance/uFormulariosFinanceiro.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/dtmPrincipal.h"
#include "core/forms/frmTavoliteApp.h"
#include "core/uConfigSys.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uRelogio.h"
#include "core/uTemplates.h"
#include "core/uTiposForm.h"
#include "platform/Database.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FinanceiroTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/JanelaTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/PdfTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QPrinter>
#include <QTableView>
#include <QToolButton>

namespace {

// The installments saved in init are placed around this date: some are due before it, one on it
// and some after it. Moving it changes which rows count as overdue and what the relative presets
// cover.
const QDateTime Agora14(QDate(2026, 3, 14), QTime(10, 0));

// Counts the previews asked for instead of showing them.
class PreviewContado : public ReportInteraction
{
public:
    // Returns false, so no printer is chosen during the tests.
    bool choosePrinter(QPrinter &, QWidget *) override { return false; }
    // The dialog is neither executed nor kept, so the click that asked for the preview returns at
    // once and only the count remains.
    void showPreview(QDialog &) override { ++vezes; }
    int vezes = 0;
};

// The payable's record form of the accounts' layer, registered under its name: it records the
// account asked for and saves it (paying its installments) when told.
class FormContaRegistrado : public QDialog
{
public:
    using QDialog::QDialog;
    // Both fields mirror those of TParamCadConta: IDAtivo is filled on opening, and
    // RegistroAlterado is read back so the opener learns whether something was saved.
    int IDAtivo = 0;
    bool RegistroAlterado = false;
};
QList<int> &ContasAbertas()
{
    // A function-local static is built at the first call and lives until the program ends, so the
    // registered callback and the tests share one list. It survives from test to test, which is
    // why init clears it.
    static QList<int> c;
    return c;
}
bool &SalvarConta()
{
    static bool s = false;
    return s;
}

void RegistrarFormCP()
{
    // Three callbacks make up the registration: the first builds the form, the second copies the
    // parameters in and notes the account, the third copies RegistroAlterado out. Without the
    // third, a save in the dialog would not reach the statement that opened it.
    RegistrarFormulario<FormContaRegistrado, TParamCadConta>(
        QStringLiteral("TFormCadCP"), [](QWidget *pai) { return new FormContaRegistrado(pai); },
        [](FormContaRegistrado &f, const TParamCadConta &p) {
            f.IDAtivo = p.IDAtivo;
            ContasAbertas() << p.IDAtivo;
        },
        [](const FormContaRegistrado &f, TParamCadConta &p) { p.RegistroAlterado = f.RegistroAlterado; });
}

// The statement of a data row: 0 payables, 1 receivables, 2 the movement.
std::unique_ptr<TFormExtratoMovGenerico> CriarExtrato(int variante)
{
    // Values other than 0 and 1 fall through to the movement statement, so a mistyped data row
    // would test that form instead of failing.
    if (variante == 0)
        return std::make_unique<TFormMovContasPagar>();
    if (variante == 1)
        return std::make_unique<TFormMovContasReceber>();
    return std::make_unique<TFormMovFinanceira>();
}

void Selecionar(TFormExtratoMovGenerico &f, int preset)
{
    // Choosing a preset sets the period, and the click runs the search. The number is the position
    // in the combo box, so inserting or reordering presets breaks the rows that pass bare indexes
    // such as 8.
    f.CombTipoBusca->setCurrentIndex(preset);
    f.BtnBuscar->click();
}

void DuploClique(TFormExtratoMovGenerico &f, int linha)
{
    QTableView *g = f.NxGridExtrato;
    // Pending layout and paint events must run first, or visualRect could return a position from
    // before the rows were laid out.
    QCoreApplication::processEvents();
    const QRect r = g->visualRect(g->model()->index(linha, TModeloExtrato::NxColNomeRazao));
    // visualRect answers in viewport coordinates, so the events go to the viewport and not to the
    // table. The plain click comes first because an item view takes a double click as such only on
    // the index that was pressed before. Queue the dialog's answer before calling this, since the
    // account opens from inside the double click.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

QVariant Celula(const TFormExtratoMovGenerico &f, int linha, int coluna, int papel = Qt::EditRole)
{
    // Reads the model directly, so hidden columns can be checked too. With the default role the
    // amounts come back as formatted text, such as "270,00".
    return f.Modelo->index(linha, coluna).data(papel);
}

} // namespace

// The hub and the three statements driven as a user would: presets, search, colours, totals,
// the double click to the account, the report in preview and in PDF.
class TestFrmExtratoMov : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup by name around each test function, and once per row where a
    // matching _data function exists. cleanup also runs after a failed check.
    void init();
    void cleanup();
    void hubAbreCadaExtrato();
    void aberturaSemBusca_data();
    void aberturaSemBusca();
    void presetsEDatas();
    void movimentacaoDoMes();
    void totaisDasVariantes_data();
    void totaisDasVariantes();
    void duploCliqueAbreConta();
    void visualizarUsaModeloDaVariante();
    void exportarPDF();
    void pdfQueFalhaEhAvisado();

private:
    // Made anew in init and released last in cleanup, so its folder can be used for the whole of a
    // test.
    std::unique_ptr<PastaTeste> m_pasta;
    // Id of the payable account saved in init, compared with the account that the double click
    // asks for.
    int m_pagar = 0;
};

void TestFrmExtratoMov::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    // The clock is set before forms are created, because they take today's date from it when they
    // open.
    DefinirAgora(Agora14);
    // The recorders are shared by the whole program, so answers or calls left by an earlier test
    // would otherwise be counted in this one.
    Modais().Limpar();
    Respostas().Limpar();
    DialogosTeste().Limpar();
    AbridorTeste().abertos.clear();
    AbridorTeste().aceitar = true;
    ContasAbertas().clear();
    SalvarConta() = false;
    QVERIFY(InstalarTemplates());
    // The apostrophe and the accent are useful here: exportarPDF expects this name to reach the
    // PDF text intact.
    ConfigSys().NomeMontadora = QStringLiteral("Quadros d'Ávila");
    ConfigSys().Cabecalho = QStringLiteral("Rua das Flores, 10 - Campinas/SP");
    const int luz = GravarPessoaTeste(QStringLiteral("Luz Distribuidora"));
    const int avila = GravarPessoaTeste(QStringLiteral("Elétrica Ávila"));
    const int aluguel = GravarDescricaoContaTeste(QStringLiteral("Aluguel"), QStringLiteral("D"));
    const int venda = GravarDescricaoContaTeste(QStringLiteral("Venda de quadros"), QStringLiteral("C"));
    // Parcel numbers follow the list order, so the 200 due on 10 March is parcel 2 and the 50 due
    // on 14 March is parcel 3. A third argument is the payment date. Paid are 100 in March and 30
    // in February; open are 200 + 50 + 80 = 330.
    m_pagar = GravarContaTeste(cPagar, luz,
                               {ParcelaTeste(QDate(2026, 3, 1), 100, QStringLiteral("02/03/2026")),
                                ParcelaTeste(QDate(2026, 3, 10), 200), ParcelaTeste(QDate(2026, 3, 14), 50),
                                ParcelaTeste(QDate(2026, 3, 31), 80),
                                ParcelaTeste(QDate(2026, 2, 20), 30, QStringLiteral("20/02/2026"))},
                               aluguel, QStringLiteral("Galpão"));
    // Received are 1000 in March and 300 in February; open are 500 due on 31 March and 70 due on 1
    // April. The last one lies just outside the current month, so the month searches must leave it
    // out.
    GravarContaTeste(cReceber, avila,
                     {ParcelaTeste(QDate(2026, 3, 5), 1000, QStringLiteral("05/03/2026")),
                      ParcelaTeste(QDate(2026, 3, 31), 500),
                      ParcelaTeste(QDate(2026, 2, 25), 300, QStringLiteral("28/02/2026")),
                      ParcelaTeste(QDate(2026, 4, 1), 70)},
                     venda, QStringLiteral("Orçamento 2603-0007"));
}

void TestFrmExtratoMov::cleanup()
{
    // Done after every test, also those that never registered the form, so that no registration
    // leaks into the next one.
    RemoverFormulario(QStringLiteral("TFormCadCP"));
    // The interaction is held by pointer and the preview counter is a local of its test, so the
    // pointer must be cleared before another test asks for a report.
    setReportInteraction(nullptr);
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

void TestFrmExtratoMov::hubAbreCadaExtrato()
{
    // The main window's "Extrato / Movimentação" opens it by name.
    RegistrarFormulariosFinanceiro();
    // Creating the form by its registered name and casting it checks both that the name is known
    // and that it leads to the right class.
    const std::unique_ptr<QDialog> registrado = CriarFormulario(QStringLiteral("TFormMovimentacaoFinanceira"), nullptr);
    QVERIFY(qobject_cast<TFormMovimentacaoFinanceira *>(registrado.get()));
    TFormMovimentacaoFinanceira hub;
    hub.show();
    QCOMPARE(hub.windowTitle(), QStringLiteral("Extrato / Movimentação"));
    QStringList nomes;
    // One answer is queued for each of the three clicks below. Each reads the name and title while
    // its dialog exists, as nothing of it can be read after the click returns.
    for (int i = 0; i < 3; ++i)
        Modais().Responder([&nomes](QDialog &d) { nomes << d.objectName() + QLatin1Char('|') + d.windowTitle(); });
    hub.BtnCR->click();
    hub.BtnCP->click();
    hub.BtnMov->click();
    // The list follows the click order, so BtnCR is expected to open the payables and BtnCP the
    // receivables. Go by this list, not by the button names, when changing the hub.
    QCOMPARE(Modais().abertos, QStringList({"TFormMovContasPagar", "TFormMovContasReceber", "TFormMovFinanceira"}));
    QCOMPARE(nomes, QStringList({"FormMovContasPagar|Extrato Contas Pagar", "FormMovContasReceber|Extrato Contas Receber",
                                 "FormMovFinanceira|Movimentação Financeira"}));
    GravarAjudas();
    QTest::keyClick(&hub, Qt::Key_F1);
    hub.BtnAjuda->click();
    // The F1 key and the help button must each ask for the same topic, hence the same number
    // twice.
    QCOMPARE(AjudasPedidas(), QList<int>({225, 225}));
    PararAjudas();
    QVERIFY(ProblemasJanela(hub).isEmpty());
    hub.grab().save(PastaSaidaTestes() + QStringLiteral("/frmMovimentacaoFinanceira.png"));
}

void TestFrmExtratoMov::aberturaSemBusca_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<bool>("saldo");
    QTest::addColumn<int>("ajuda");
    QTest::newRow("pagar") << 0 << "Saldo:" << false << 227;
    QTest::newRow("receber") << 1 << "Saldo:" << false << 228;
    QTest::newRow("movimentação") << 2 << "Saldo Atual:" << true << 232;
}

void TestFrmExtratoMov::aberturaSemBusca()
{
    QFETCH(int, variante);
    QFETCH(QString, legenda);
    QFETCH(bool, saldo);
    QFETCH(int, ajuda);
    const std::unique_ptr<TFormExtratoMovGenerico> f = CriarExtrato(variante);
    f->show();
    QCOMPARE(f->CombTipoBusca->currentText(), QStringLiteral("Hoje"));
    QCOMPARE(f->DtInicio->date(), Agora14.date());
    QCOMPARE(f->DtFim->date(), Agora14.date());
    QVERIFY(!f->DtInicio->isEnabled() && !f->DtFim->isEnabled());
    // Opening a statement only prepares the filter: "Hoje" is selected with its dates locked, but
    // no rows are read until the search button is clicked.
    QCOMPARE(f->Modelo->rowCount(), 0);
    QCOMPARE(f->LblTotal->text(), QStringLiteral("R$ 0,00"));
    QCOMPARE(f->LblInfoSaldo->text(), legenda);
    QCOMPARE(f->GpFiltro->title(), QStringLiteral("Opções de Filtragem"));
    QCOMPARE(f->BtnOK->text(), QStringLiteral("Visualizar"));
    QCOMPARE(f->BtnCancelar->text(), QStringLiteral("Fechar"));
    QCOMPARE(f->BtnExportarPDF->text(), QStringLiteral("Exportar PDF"));
    QCOMPARE(f->BtnBuscar->toolTip(), QStringLiteral("Buscar"));
    QCOMPARE(f->HelpContext, ajuda);
    // The running balance is shown in the movement only; the payables and the receivables keep
    // that column hidden.
    QCOMPARE(f->NxGridExtrato->isColumnHidden(TModeloExtrato::NxColSaldo), !saldo);
    QCOMPARE(f->Modelo->headerData(TModeloExtrato::NxColNomeRazao, Qt::Horizontal).toString(),
             QStringLiteral(" Nome / Razão Social"));
    // These columns stay hidden in all three variants, though the model still fills them and other
    // tests read some of them.
    for (int c : {0, 8, 9, 10, 11, 12, 13, 14, 15})
        QVERIFY(f->NxGridExtrato->isColumnHidden(c));
    // The caption's right edge 13 pixels left of the total.
    QCOMPARE(f->LblTotal->x() - (f->LblInfoSaldo->x() + f->LblInfoSaldo->width()), 13);
    QVERIFY2(ProblemasJanela(*f).isEmpty(), qPrintable(ProblemasJanela(*f).join(QLatin1Char('\n'))));
}

void TestFrmExtratoMov::presetsEDatas()
{
    TFormMovFinanceira f;
    f.show();
    f.CombTipoBusca->setCurrentIndex(PresetMesCorrente);
    QCOMPARE(f.DtInicio->date(), QDate(2026, 3, 1));
    QCOMPARE(f.DtFim->date(), QDate(2026, 3, 31));
    f.CombTipoBusca->setCurrentIndex(PresetTodoPeriodo);
    QCOMPARE(f.DtInicio->text().trimmed(), QString());
    QCOMPARE(f.DtFim->text().trimmed(), QString());
    // The blank date fields are display only; code that needs the period must look at this flag,
    // since a date edit holds some date even when it shows none.
    QVERIFY(f.Periodo().TodoPeriodo);
    f.CombTipoBusca->setCurrentIndex(PresetPersonalizado);
    // The custom preset is the one that unlocks both dates, which the edits below rely on.
    QVERIFY(f.DtInicio->isEnabled() && f.DtFim->isEnabled());
    f.DtInicio->setDate(QDate(2026, 3, 1));
    f.DtFim->setDate(QDate(2026, 3, 10));
    // A start after the end moves the end to it.
    f.DtInicio->setDate(QDate(2026, 3, 20));
    QCOMPARE(f.DtFim->date(), QDate(2026, 3, 20));
    f.CombTipoBusca->setCurrentIndex(9); // "Próximos 5 dias"
    QCOMPARE(f.DtInicio->date(), QDate(2026, 3, 14));
    // The end is today plus five, 14 + 5 = 19, so the range covers six calendar days with today
    // included.
    QCOMPARE(f.DtFim->date(), QDate(2026, 3, 19));
    QVERIFY(!f.DtInicio->isEnabled());
}

void TestFrmExtratoMov::movimentacaoDoMes()
{
    TFormMovFinanceira f;
    f.show();
    Selecionar(f, PresetMesCorrente);
    // One opening row plus six installments due in March: 100, 200, 50 and 80 payable, 1000 and
    // 500 receivable.
    QCOMPARE(f.Modelo->rowCount(), 7);
    // Only settled amounts count: the opening 270, less 100 paid, plus 1000 received, gives 1170.
    // The open installments are listed but leave the total alone.
    QCOMPARE(f.LblTotal->text(), QStringLiteral("R$ 1.170,00"));
    // The opening row: keys -1, its balance in green while positive.
    QCOMPARE(Celula(f, 0, TModeloExtrato::NxColID).toInt(), -1);
    QCOMPARE(Celula(f, 0, TModeloExtrato::NxColContaID).toInt(), -1);
    QCOMPARE(Celula(f, 0, TModeloExtrato::NxColReferente).toString(), QStringLiteral("SALDO ACUMULATIVO"));
    // The balance carried in from before 1 March: 300 received less 30 paid in February.
    QCOMPARE(Celula(f, 0, TModeloExtrato::NxColSaldo).toString(), QStringLiteral("270,00"));
    QCOMPARE(Celula(f, 0, TModeloExtrato::NxColValor, Qt::BackgroundRole).value<QColor>(), QColor(128, 255, 128));
    // Paid, then open and overdue (light red, marked), then open and not due.
    QCOMPARE(Celula(f, 1, TModeloExtrato::NxColDataVencimento).toString(), QStringLiteral("01/03/2026\nPago: 02/03/2026"));
    // The paid row carries 31 in this column, while the open row 5 below carries -1.
    QCOMPARE(Celula(f, 1, TModeloExtrato::NxColPago).toInt(), 31);
    QCOMPARE(Celula(f, 1, TModeloExtrato::NxColTipo).toInt(), 32);
    // 270 less the 100 paid on this row.
    QCOMPARE(Celula(f, 1, TModeloExtrato::NxColSaldo).toString(), QStringLiteral("170,00"));
    QCOMPARE(Celula(f, 1, TModeloExtrato::NxColPagoEm).toString(), QStringLiteral("CP"));
    QCOMPARE(Celula(f, 2, TModeloExtrato::NxColReferente).toString(),
             QStringLiteral("Venda de quadros\n Orçamento 2603-0007"));
    QCOMPARE(Celula(f, 2, TModeloExtrato::NxColTipo).toInt(), 33);
    QCOMPARE(Celula(f, 3, TModeloExtrato::NxColAtrasado).toInt(), 1);
    QCOMPARE(Celula(f, 3, TModeloExtrato::NxColValorParc).toString(), QStringLiteral("-200,00 \n Parc: 2"));
    QCOMPARE(Celula(f, 3, TModeloExtrato::NxColNomeRazao, Qt::BackgroundRole).value<QColor>(), QColor(255, 166, 166));
    // Still 1170 after the 200 payable, because an unpaid installment does not move the running
    // balance.
    QCOMPARE(Celula(f, 3, TModeloExtrato::NxColSaldo).toString(), QStringLiteral("1.170,00"));
    QCOMPARE(Celula(f, 4, TModeloExtrato::NxColAtrasado).toInt(), 1); // due today
    QCOMPARE(Celula(f, 5, TModeloExtrato::NxColAtrasado).toInt(), 0);
    QVERIFY(!Celula(f, 5, TModeloExtrato::NxColNomeRazao, Qt::BackgroundRole).isValid());
    QCOMPARE(Celula(f, 5, TModeloExtrato::NxColPago).toInt(), -1);
    QCoreApplication::processEvents();
    QVERIFY2(ProblemasJanela(f).isEmpty(), qPrintable(ProblemasJanela(f).join(QLatin1Char('\n'))));
    f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmMovFinanceira.png"));

    // Negative opening balance: red.
    GravarContaTeste(cPagar, 0, {ParcelaTeste(QDate(2026, 1, 5), 5000, QStringLiteral("05/01/2026"))});
    // The account just saved was paid in January, before the period, so it adds no row and changes
    // only the opening balance: 270 - 5000 = -4730. The form shows it only after a new search.
    f.BtnBuscar->click();
    QCOMPARE(Celula(f, 0, TModeloExtrato::NxColSaldo).toString(), QStringLiteral("-4.730,00"));
    QCOMPARE(Celula(f, 0, TModeloExtrato::NxColValor, Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 128));
}

void TestFrmExtratoMov::totaisDasVariantes_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<QString>("total");
    // Four of the five payables are due in March. The amount is what is still open, 200 + 50 + 80
    // = 330; the 100 already paid is listed but not added.
    QTest::newRow("pagar, mês") << 0 << int(PresetMesCorrente) << 4 << "R$ -330,00";
    QTest::newRow("pagar, tudo") << 0 << int(PresetTodoPeriodo) << 5 << "R$ 330,00";
    // Two receivables are due in March, and only the 500 is still open.
    QTest::newRow("receber, mês") << 1 << int(PresetMesCorrente) << 2 << "R$ 500,00";
    // All four receivables are listed; the open ones give 500 + 70 = 570.
    QTest::newRow("receber, tudo") << 1 << int(PresetTodoPeriodo) << 4 << "R$ 570,00";
    // Nine installments plus the opening row make ten. Settled amounts give 1000 + 300 - 100 - 30
    // = 1170, the same total as the month, where February comes in through the opening balance.
    QTest::newRow("movimento, tudo") << 2 << int(PresetTodoPeriodo) << 10 << "R$ 1.170,00";
    // The period ends today, so the six installments due up to 14 March are listed with the
    // opening row. Those due on 31 March and 1 April are left out.
    QTest::newRow("movimento, últimos 90") << 2 << 8 << 7 << "R$ 1.170,00";
}

void TestFrmExtratoMov::totaisDasVariantes()
{
    QFETCH(int, variante);
    QFETCH(int, preset);
    QFETCH(int, linhas);
    QFETCH(QString, total);
    const std::unique_ptr<TFormExtratoMovGenerico> f = CriarExtrato(variante);
    f->show();
    Selecionar(*f, preset);
    QCOMPARE(f->Modelo->rowCount(), linhas);
    QCOMPARE(f->LblTotal->text(), total);
}

void TestFrmExtratoMov::duploCliqueAbreConta()
{
    RegistrarFormCP();
    // The main window's panel, closed by the user.
    TTavoliteApp principal;
    LogarUsuarioTeste(true); // the account opens for editing, behind the finance edit right
    // Opened and then closed so that the panel exists but is hidden, the state that the first save
    // below must leave as it is.
    AbrirNotificacao(&principal);
    FecharNotificacao(&principal);
    TFormMovContasPagar f;
    f.show();
    Selecionar(f, PresetMesCorrente);
    // Closed without saving: nothing is searched again.
    Modais().Responder(QDialog::Rejected);
    // Row 0 is the installment due on 1 March, so row 1 is the one due on 10 March. Both belong to
    // the same account, and the account's id is what gets passed on.
    DuploClique(f, 1);
    QCOMPARE(ContasAbertas(), QList<int>({m_pagar}));
    QCOMPARE(f.Modelo->rowCount(), 4);
    // Saved: the panel the user closed stays closed and the statement is searched again.
    Modais().Responder([](QDialog &d) {
        // FormContaRegistrado has no Q_OBJECT, so qobject_cast cannot be used on it. The
        // static_cast holds because the registered factory builds exactly this type for the dialog
        // opened here.
        auto &c = static_cast<FormContaRegistrado &>(d);
        BDTeste().exec(QStringLiteral("UPDATE tb_Parcelas_Contas SET pago = 1, dataPagamento = '2026-03-14'"
                                      " WHERE tipoConta = 'CP' AND parcela = 2"));
        c.RegistroAlterado = true;
        c.accept();
    });
    DuploClique(f, 1);
    QVERIFY(!NotificacaoVisivel(&principal));
    // With parcel 2 paid during the dialog, the open amounts are 50 + 80 = 130. The row stays in
    // the list as paid, so row 1 can be double clicked again.
    QCOMPARE(f.LblTotal->text(), QStringLiteral("R$ -130,00"));
    // Open, the panel is read again after a save.
    AbrirNotificacao(&principal);
    // Parcel 2 is already paid, which leaves the one due today; the installments due on 31 March
    // are not notified yet.
    QCOMPARE(PainelNotificacao(&principal)->NxGridNotificacao->rowCount(), 1);
    Modais().Responder([](QDialog &d) {
        auto &c = static_cast<FormContaRegistrado &>(d);
        BDTeste().exec(QStringLiteral("UPDATE tb_Parcelas_Contas SET pago = 1, dataPagamento = '2026-03-14'"
                                      " WHERE tipoConta = 'CP' AND parcela = 3"));
        c.RegistroAlterado = true;
        c.accept();
    });
    DuploClique(f, 1);
    QVERIFY(NotificacaoVisivel(&principal));
    // Paying parcel 3 empties the panel without the test reopening it, which shows that the save
    // itself made it read again.
    QCOMPARE(PainelNotificacao(&principal)->NxGridNotificacao->rowCount(), 0);
    QCOMPARE(Modais().abertos.size(), 3);
}

void TestFrmExtratoMov::visualizarUsaModeloDaVariante()
{
    PreviewContado preview;
    setReportInteraction(&preview);
    TFormMovContasReceber f;
    f.show();
    // Before any search the statement is empty.
    f.BtnOK->click();
    // An empty statement still produces a preview; the form does not refuse or warn.
    QCOMPARE(preview.vezes, 1);
    QCOMPARE(dtmPrincipal().VTExtratoFinanceiro.rowCount(), 0);
    QCOMPARE(QFileInfo(dtmPrincipal().FrxGeral.fileName()).fileName(), QStringLiteral("relatorio_extrato_cp_cr.tvx"));
    Selecionar(f, PresetTodoPeriodo);
    f.BtnOK->click();
    QCOMPARE(preview.vezes, 2);
    // The report's rows come from the last search, so the dataset goes from 0 to the four
    // receivables only after Selecionar.
    QCOMPARE(dtmPrincipal().VTExtratoFinanceiro.rowCount(), 4);
    const Report &r = dtmPrincipal().FrxGeral;
    // Text variables are stored quoted for the report's expressions and must be unquoted before
    // comparing; SALDO_TOTAL is a number and needs no such step.
    QCOMPARE(Report::unquote(r.variable(QStringLiteral("TIPO_CONTA")).toString()), QStringLiteral("Receber"));
    QCOMPARE(Report::unquote(r.variable(QStringLiteral("PERIODO")).toString()), QStringLiteral("Completo"));
    QCOMPARE(r.variable(QStringLiteral("SALDO_TOTAL")).toDouble(), 570.0);
    QVERIFY(r.pageCount() >= 1);
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestFrmExtratoMov::exportarPDF()
{
    TFormMovFinanceira f;
    f.show();
    Selecionar(f, PresetMesCorrente);
    const QString arquivo = m_pasta->caminho() + QStringLiteral("/extrato marco");
    // The chosen name has no extension on purpose: the form must add ".pdf" itself, and the opened
    // file is compared with the completed name.
    DialogosTeste().Responder(arquivo);
    f.BtnExportarPDF->click();
    QCOMPARE(DialogosTeste().chamadas.size(), 1);
    QCOMPARE(DialogosTeste().chamadas.at(0).filtro, QStringLiteral("Arquivo PDF(*.pdf)"));
    // The file dialog starts from a folder path ending in a slash, with no file name suggested.
    QVERIFY(DialogosTeste().chamadas.at(0).inicial.endsWith(QLatin1Char('/')));
    QVERIFY2(Respostas().chamadas.isEmpty(), qPrintable(Respostas().Ultima()));
    const QString pdf = arquivo + QStringLiteral(".pdf");
    QCOMPARE(AbridorTeste().abertos, QStringList({pdf}));
    // QFile::copy does not overwrite, so the copy from an earlier run has to go first.
    QFile::remove(PastaSaidaTestes() + QStringLiteral("/relatorio_mov_financeiro.pdf"));
    QFile::copy(pdf, PastaSaidaTestes() + QStringLiteral("/relatorio_mov_financeiro.pdf"));
    const QString texto = TextoPdf(pdf);
    // The 250,00 is the overdue payables, 200 due on 10 March plus 50 due today, and the R$
    // 1.170,00 is the same total that the form shows for the month.
    for (const QString &esperado :
         {QStringLiteral("MOVIMENTAÇÃO FINANCEIRA"), QStringLiteral("Período: 01/03/2026 - 31/03/2026"),
          QStringLiteral("Quadros d'Ávila"), QStringLiteral("SALDO ACUMULATIVO"), QStringLiteral("Luz Distribuidora"),
          QStringLiteral("Galpão"), QStringLiteral("Pago: 02/03/2026"), QStringLiteral("-200,00"),
          QStringLiteral("Parcelas atrasadas a pagar:"), QStringLiteral("250,00"), QStringLiteral("R$ 1.170,00")})
        QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral(" em:\n") + texto));
    // The opening balance is no entry of the period.
    const int lancamentos = dtmPrincipal().VTExtratoFinanceiro.rowCount() - 1;
    // The month has seven rows, so six entries are expected. The check for more than zero keeps an
    // empty dataset from matching a report with nothing in it.
    QVERIFY(lancamentos > 0);
    QVERIFY2(texto.contains(QStringLiteral("Lançamentos: %1").arg(lancamentos)), qPrintable(texto));
}

void TestFrmExtratoMov::pdfQueFalhaEhAvisado()
{
    TFormMovContasPagar f;
    f.show();
    Selecionar(f, PresetTodoPeriodo);
    // A folder that does not exist: nothing is written, the user is told why, nothing opens.
    const QString arquivo = m_pasta->caminho() + QStringLiteral("/nao/existe/extrato.pdf");
    DialogosTeste().Responder(arquivo);
    f.BtnExportarPDF->click();
    QVERIFY(!QFileInfo::exists(arquivo));
    QVERIFY(AbridorTeste().abertos.isEmpty());
    // Exactly one message is expected, titled with the statement's own window title.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Extrato Contas Pagar"));
    // The name already ends in ".pdf", so it is used unchanged, and the message shows it with the
    // platform's separators. Only the start is compared, because the reason that follows varies
    // with the system.
    QVERIFY2(Respostas().chamadas.at(0).mensagem.startsWith(
                 QStringLiteral("O arquivo %1 não foi gerado.").arg(QDir::toNativeSeparators(arquivo))),
             qPrintable(Respostas().Ultima()));
    QVERIFY(Respostas().chamadas.at(0).mensagem.contains(QStringLiteral("Motivo: ")));
}

// The test class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included
// here, after the full class definition, or the program would not link.
TAVOLITE_TEST_MAIN(TestFrmExtratoMov)
#include "tst_frmextratomov.moc"
