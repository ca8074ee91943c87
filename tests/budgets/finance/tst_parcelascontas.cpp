/*
 * Checks the sums of TParcelasContas against a fixed set of payables and receivables. init() gives
 * each run a new PastaTeste and a clock held at 14/03/2026, 10:00; the tests that need data call
 * Povoar(), which saves both documents through TContaDocumento. The table tests carry each sum as
 * a callable that runs only inside the test, after that setup. The cases cover an empty table,
 * hand-counted totals, the sign of the payables and a clock moved forward.
 */
#include "budgets/finance/uContaDocumento.h"
#include "budgets/finance/uParcelasContas.h"
#include "core/uRelogio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <functional>

// The ten sums of the statement over a small fixture, each against a count made by hand, on
// 14/03/2026 at 10:00. The fixture (values in reais):
//   payables     100,00 due 14/03 (today) open      receivables  70,00 due 14/03 (today) open
//                 50,00 due 20/03 open                           300,00 due 01/05 open
//                 25,50 due 10/04 open                            45,00 due 20/12/2025 open
//                 10,00 due 01/03 open                          1000,00 paid 12/01
//                200,00 paid 05/02                               500,00 paid 10/03
//                 30,00 paid 14/03 (today)
class TestParcelasContas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tabelaVaziaDaZero_data();
    void tabelaVaziaDaZero();
    void somas_data();
    void somas();
    void valorPagarDoPeriodoTodoEhOTotalNegativo();
    void relogioQueAndaMudaAtrasadasEFuturas();

private:
    static void Povoar();
    std::unique_ptr<PastaTeste> m_pasta;
};

using TSoma = std::function<double()>;
// QTest calls the _data slot before init(), when neither the folder nor the rows exist, so a
// column holds the call and not its result. Declaring the metatype lets a QTest column carry it.
Q_DECLARE_METATYPE(TSoma)

namespace {

const QDate Hoje14(2026, 3, 14);

TLinhaParcela Aberta(const QDate &vencimento, double valor)
{
    return {vencimento, valor, QString()};
}

// The due date and the payment may differ, and the balance goes by the payment: 30,00 due 10/03
// and paid 14/03 is not yet in the balance up to 14/03.
TLinhaParcela Paga(const QDate &vencimento, double valor, const QString &pagamento)
{
    return {vencimento, valor, pagamento};
}

} // namespace

void TestParcelasContas::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    DefinirAgora(QDateTime(Hoje14, QTime(10, 0)));
}

void TestParcelasContas::cleanup()
{
    // The clock is no member of this class and would not go away with it, so a null QDateTime
    // replaces the test's instant here.
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

void TestParcelasContas::Povoar()
{
    TContaDocumento pagar(cPagar);
    pagar.Parcelas = {Aberta(QDate(2026, 3, 14), 100.00),
                      Aberta(QDate(2026, 3, 20), 50.00),
                      Aberta(QDate(2026, 4, 10), 25.50),
                      Aberta(QDate(2026, 3, 1), 10.00),
                      Paga(QDate(2026, 2, 1), 200.00, QStringLiteral("05/02/2026")),
                      Paga(QDate(2026, 3, 10), 30.00, QStringLiteral("14/03/2026"))};
    QVERIFY2(pagar.Salvar(), qPrintable(pagar.Erro()));
    TContaDocumento receber(cReceber);
    receber.Parcelas
        = {Aberta(QDate(2026, 3, 14), 70.00), Aberta(QDate(2026, 5, 1), 300.00), Aberta(QDate(2025, 12, 20), 45.00),
           Paga(QDate(2026, 1, 10), 1000.00, QStringLiteral("12/01/2026")),
           Paga(QDate(2026, 3, 5), 500.00, QStringLiteral("10/03/2026"))};
    QVERIFY2(receber.Salvar(), qPrintable(receber.Erro()));
    // Six payables plus five receivables; a row lost or saved twice would upset the expected sums.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Parcelas_Contas")), 11);
    // Paid exactly when there is a payment date.
    QCOMPARE(
        ContarLinhas(QStringLiteral("tb_Parcelas_Contas"), QStringLiteral("(pago = 1) <> (dataPagamento IS NOT NULL)")),
        0);
}

void TestParcelasContas::tabelaVaziaDaZero_data()
{
    QTest::addColumn<TSoma>("soma");
    // [=] copies the dates into the lambdas, which run after this function has returned; a
    // captured reference would dangle by then.
    const QDate i(2000, 1, 1), f(2100, 12, 31);
    QTest::newRow("LancamentosFuturos") << TSoma([=] { return TParcelasContas::LancamentosFuturos(cPagar, i, f); });
    QTest::newRow("LancamentosFuturosTotal")
        << TSoma([] { return TParcelasContas::LancamentosFuturosTotal(cReceber); });
    QTest::newRow("ParcelasAtrasadas") << TSoma([=] { return TParcelasContas::ParcelasAtrasadas(cReceber, i, f); });
    QTest::newRow("ParcelasAtrasadasTotal") << TSoma([] { return TParcelasContas::ParcelasAtrasadasTotal(cPagar); });
    QTest::newRow("SaldoAcumulado") << TSoma([=] { return TParcelasContas::SaldoAcumulado(f); });
    QTest::newRow("SaldoAcumuladoTotal") << TSoma([] { return TParcelasContas::SaldoAcumuladoTotal(); });
    QTest::newRow("ValorPagar") << TSoma([=] { return TParcelasContas::ValorPagar(i, f); });
    QTest::newRow("ValorPagarTotal") << TSoma([] { return TParcelasContas::ValorPagarTotal(); });
    QTest::newRow("ValorReceber") << TSoma([=] { return TParcelasContas::ValorReceber(i, f); });
    QTest::newRow("ValorReceberTotal") << TSoma([] { return TParcelasContas::ValorReceberTotal(); });
}

void TestParcelasContas::tabelaVaziaDaZero()
{
    QFETCH(TSoma, soma);
    // Confirms the premise, as Povoar() is not called here. In SQL a SUM over no rows is NULL,
    // which must still come out as 0.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Parcelas_Contas")), 0);
    const double v = soma();
    // -0.0 compares equal to 0.0, so this line alone would let a negated empty sum through; the
    // sign bit tells the two apart.
    QCOMPARE(v, 0.0);
    QVERIFY(!std::signbit(v)); // never "-0,00"
}

void TestParcelasContas::somas_data()
{
    QTest::addColumn<TSoma>("soma");
    QTest::addColumn<double>("esperado");
    const QDate marco1(2026, 3, 1), marco31(2026, 3, 31);
    // Due today is overdue, not future; BETWEEN takes both ends.
    QTest::newRow("futuros a pagar, total")
        << TSoma([] { return TParcelasContas::LancamentosFuturosTotal(cPagar); }) << 75.50;
    QTest::newRow("futuros a receber, total")
        << TSoma([] { return TParcelasContas::LancamentosFuturosTotal(cReceber); }) << 300.00;
    QTest::newRow("futuros a pagar em março")
        << TSoma([=] { return TParcelasContas::LancamentosFuturos(cPagar, marco1, marco31); }) << 50.00;
    // The only open receivable of March is due today, which is not future, hence 0.
    QTest::newRow("futuros a receber em março")
        << TSoma([=] { return TParcelasContas::LancamentosFuturos(cReceber, marco1, marco31); }) << 0.0;
    QTest::newRow("atrasadas a pagar, total")
        << TSoma([] { return TParcelasContas::ParcelasAtrasadasTotal(cPagar); }) << 110.00;
    QTest::newRow("atrasadas a receber, total")
        << TSoma([] { return TParcelasContas::ParcelasAtrasadasTotal(cReceber); }) << 115.00;
    // The 110,00 needs both ends to count: 10,00 is due on the first day and 100,00 on the last.
    QTest::newRow("atrasadas a pagar de 01/03 a hoje")
        << TSoma([=] { return TParcelasContas::ParcelasAtrasadas(cPagar, marco1, Hoje14); }) << 110.00;
    QTest::newRow("atrasadas a pagar de 02/03 em diante")
        << TSoma([=] { return TParcelasContas::ParcelasAtrasadas(cPagar, QDate(2026, 3, 2), marco31); }) << 100.00;
    QTest::newRow("atrasadas a receber em 2026")
        << TSoma([] { return TParcelasContas::ParcelasAtrasadas(cReceber, QDate(2026, 1, 1), QDate(2026, 12, 31)); })
        << 70.00;
    // A payment on the date itself is left out.
    QTest::newRow("saldo até hoje") << TSoma([] { return TParcelasContas::SaldoAcumulado(Hoje14); }) << 1300.00;
    // One day later the 30,00 paid on 14/03 enters. The 1300,00 before it is 1000,00 + 500,00
    // received less 200,00 paid.
    QTest::newRow("saldo até amanhã") << TSoma([] { return TParcelasContas::SaldoAcumulado(QDate(2026, 3, 15)); })
                                      << 1270.00;
    // The first payment is of 12/01 itself, a day that is left out, so nothing counts yet.
    QTest::newRow("saldo antes de tudo") << TSoma([] { return TParcelasContas::SaldoAcumulado(QDate(2026, 1, 12)); })
                                         << 0.0;
    QTest::newRow("saldo total") << TSoma([] { return TParcelasContas::SaldoAcumuladoTotal(); }) << 1270.00;
    // Over a period the payables come out negative, -(100,00 + 50,00 + 10,00), while the total in
    // the next row is positive. The 30,00 due 10/03 is already paid and stays out.
    QTest::newRow("a pagar em março") << TSoma([=] { return TParcelasContas::ValorPagar(marco1, marco31); }) << -160.00;
    QTest::newRow("a pagar, total") << TSoma([] { return TParcelasContas::ValorPagarTotal(); }) << 185.50;
    QTest::newRow("a receber em março") << TSoma([=] { return TParcelasContas::ValorReceber(marco1, marco31); })
                                        << 70.00;
    QTest::newRow("a receber, total") << TSoma([] { return TParcelasContas::ValorReceberTotal(); }) << 415.00;
}

void TestParcelasContas::somas()
{
    QFETCH(TSoma, soma);
    QFETCH(double, esperado);
    Povoar();
    QCOMPARE(soma(), esperado);
}

void TestParcelasContas::valorPagarDoPeriodoTodoEhOTotalNegativo()
{
    Povoar();
    // The range 1900 to 2999 takes in every due date of the fixture, so only the sign may differ:
    // -185,50 against 185,50.
    QCOMPARE(TParcelasContas::ValorPagar(QDate(1900, 1, 1), QDate(2999, 12, 31)), -TParcelasContas::ValorPagarTotal());
}

// The clock moves to 20/03: the installment due that day is late at once, future no more.
void TestParcelasContas::relogioQueAndaMudaAtrasadasEFuturas()
{
    Povoar();
    // One second past midnight is enough, since the day decides and not the hour.
    DefinirAgora(QDateTime(QDate(2026, 3, 20), QTime(0, 0, 1)));
    // 100,00 + 10,00 + 50,00, the last being the one due on 20/03; only the 25,50 of April remains
    // in the future.
    QCOMPARE(TParcelasContas::ParcelasAtrasadasTotal(cPagar), 160.00);
    QCOMPARE(TParcelasContas::LancamentosFuturosTotal(cPagar), 25.50);
}

TAVOLITE_TEST_MAIN(TestParcelasContas)
#include "tst_parcelascontas.moc"
