/*
 * Checks the financial statement from the choice of a period to the printed report, against
 * amounts worked out by hand. The same accounts are written again under a fixed clock before each
 * test and each data row, so no result depends on the real date or on what an earlier test wrote.
 * A preset gives a period, the query turns the period into lines and a total, and the later tests
 * take those lines on to column texts, report fields and report variables. One test looks at the
 * query plans instead of the results, to hold the reading to an index. A change to one installment
 * of the fixture moves the expected numbers of nearly every test here.
 */
#include "budgets/finance/uExtratoFinanceiro.h"
#include "core/uConfigSys.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FinanceiroTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

// The statement at 14/03/2026 10:00 over a fixture counted by hand (values in reais):
//   payables (Luz Distribuidora, "Aluguel", ref. "Galpão")   receivables (Elétrica Ávila, "Venda")
//     100 due 01/03 paid 02/03                                 1000 due 05/03 paid 05/03
//     200 due 10/03 open (overdue)                              500 due 31/03 open
//      50 due 14/03 open (due today: overdue here)              300 due 25/02 paid 28/02
//      80 due 31/03 open                                         70 due 01/04 open
//      30 due 20/02 paid 20/02
// Opening balance of March: 300 - 30 = 270; all-time balance: 1300 - 130 = 1170.
class TestExtratoFinanceiro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void presets_data();
    void presets();
    void movimentacaoDoMesComSaldoCorrente();
    void totais_data();
    void totais();
    void abertasEUltimoDiaNoPeriodo();
    void mesmoDiaPorPagamentoEVencimento();
    void textosDasColunas();
    void datasetEVariaveisDoRelatorio();
    void lidoPeloIndiceDaListagem_data();
    void lidoPeloIndiceDaListagem();
    void contaSemTextosNemPessoa();

private:
    // Held by pointer so that each test gets a new folder in init and gives it up in cleanup,
    // although Qt Test runs them all on one object.
    std::unique_ptr<PastaTeste> m_pasta;
    // The accounts written by init, kept so that a test can check that a line leads back to its
    // own account.
    int m_pagar = 0, m_receber = 0;
};

namespace {

const QDateTime Agora14(QDate(2026, 3, 14), QTime(10, 0));
// Both ends belong to the period: the installments due on 31/03 are expected in its lines.
const TPeriodoExtrato Marco {false, QDate(2026, 3, 1), QDate(2026, 3, 31)};
// The dates stay null here, since the flag alone asks for the whole time.
const TPeriodoExtrato Tudo {true, {}, {}};

// Puts the fields that matter into one text, so that a failed comparison shows the whole line. "CP
// -200.00 1170.00 -A" is a payable of 200, not paid, overdue, which left the balance at 1170. The
// opening line has no account behind it and shows "--" for its code.
QString Resumo(const TLinhaExtrato &l)
{
    // "code value balance paid overdue"
    return QStringLiteral("%1 %2 %3 %4%5")
        .arg(l.Abertura() ? QStringLiteral("--") : l.Codigo)
        .arg(l.Valor, 0, 'f', 2)
        .arg(l.Saldo, 0, 'f', 2)
        .arg(l.Pago ? QLatin1Char('P') : QLatin1Char('-'))
        .arg(l.Atrasado ? QLatin1Char('A') : QLatin1Char('-'));
}

// Keeps the order of the lines, so one comparison checks their count, order, amounts and marks
// together.
QStringList Resumos(const QVector<TLinhaExtrato> &linhas)
{
    QStringList r;
    for (const TLinhaExtrato &l : linhas)
        r << Resumo(l);
    return r;
}

} // namespace

// Runs before each test and each data row. People and descriptions are written before the
// accounts, which need their ids.
void TestExtratoFinanceiro::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    DefinirAgora(Agora14);
    const int luz = GravarPessoaTeste(QStringLiteral("Luz Distribuidora"));
    const int avila = GravarPessoaTeste(QStringLiteral("Elétrica Ávila"));
    const int aluguel = GravarDescricaoContaTeste(QStringLiteral("Aluguel"), QStringLiteral("D"));
    const int venda = GravarDescricaoContaTeste(QStringLiteral("Venda"), QStringLiteral("C"));
    // The third argument is the payment date as dd/MM/yyyy text, and an installment without it is
    // open. The one due on 20/02 is written last on purpose of order: it must still list first
    // over the whole time, so the order has to come from the query and not from the writing.
    m_pagar = GravarContaTeste(cPagar, luz,
                               {ParcelaTeste(QDate(2026, 3, 1), 100, QStringLiteral("02/03/2026")),
                                ParcelaTeste(QDate(2026, 3, 10), 200), ParcelaTeste(QDate(2026, 3, 14), 50),
                                ParcelaTeste(QDate(2026, 3, 31), 80),
                                ParcelaTeste(QDate(2026, 2, 20), 30, QStringLiteral("20/02/2026"))},
                               aluguel, QStringLiteral("Galpão"));
    // No reference text is given, which leaves the description alone in the column; the payable
    // above covers the case with both.
    m_receber = GravarContaTeste(cReceber, avila,
                                 {ParcelaTeste(QDate(2026, 3, 5), 1000, QStringLiteral("05/03/2026")),
                                  ParcelaTeste(QDate(2026, 3, 31), 500),
                                  ParcelaTeste(QDate(2026, 2, 25), 300, QStringLiteral("28/02/2026")),
                                  ParcelaTeste(QDate(2026, 4, 1), 70)},
                                 venda);
}

// Qt Test calls this even when a check has failed, so neither the fixed time nor the folder
// reaches the next test.
void TestExtratoFinanceiro::cleanup()
{
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

// Each row gives the clock, the position in the preset list, the label expected there and the
// period expected from it.
void TestExtratoFinanceiro::presets_data()
{
    QTest::addColumn<QDateTime>("agora");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QDate>("fim");
    const QDate hoje = Agora14.date();
    QTest::newRow("hoje") << Agora14 << 0 << "Hoje" << hoje << hoje;
    QTest::newRow("mês corrente") << Agora14 << 1 << "Mês Corrente" << QDate(2026, 3, 1) << QDate(2026, 3, 31);
    // The end of the month has to be worked out from the year: 2028 is a leap year, so February
    // ends on the 29th. The clock at 23:59 checks that a late hour does not push the date on.
    QTest::newRow("fevereiro bissexto") << QDateTime(QDate(2028, 2, 10), QTime(23, 59)) << 1 << "Mês Corrente"
                                        << QDate(2028, 2, 1) << QDate(2028, 2, 29);
    // The days are subtracted from today and today is kept: 14 - 5 = 9, so the period runs from
    // 09/03 to 14/03, six calendar dates.
    QTest::newRow("últimos 5") << Agora14 << 3 << "Últimos 5 dias" << QDate(2026, 3, 9) << hoje;
    QTest::newRow("últimos 90") << Agora14 << 8 << "Últimos 90 dias" << QDate(2025, 12, 14) << hoje;
    QTest::newRow("próximos 5") << Agora14 << 9 << "Próximos 5 dias" << hoje << QDate(2026, 3, 19);
    // 17 days are left in March after the 14th, and the other 13 fall in April, hence 13/04.
    QTest::newRow("próximos 30") << Agora14 << 12 << "Próximos 30 dias" << hoje << QDate(2026, 4, 13);
    QTest::newRow("próximos 90") << Agora14 << 14 << "Próximos 90 dias" << hoje << QDate(2026, 6, 12);
    // The dates are the ones the test passes in as the current period, which this preset must hand
    // back untouched.
    QTest::newRow("personalizado mantém") << Agora14 << 15 << "Personalizado" << QDate(2020, 1, 2)
                                          << QDate(2020, 5, 6);
}

void TestExtratoFinanceiro::presets()
{
    QFETCH(QDateTime, agora);
    QFETCH(int, indice);
    QFETCH(QString, item);
    QFETCH(QDate, inicio);
    QFETCH(QDate, fim);
    // Positions run from 0 to 15, and the tests use some of them as plain numbers, so inserting or
    // moving a preset breaks the rows above as well.
    QCOMPARE(PresetsExtrato().size(), 16);
    QCOMPARE(PresetsExtrato().at(indice).Item, item);
    // The 2020 period goes in for every row, so a preset that let it through in place of its own
    // dates would fail.
    const TPeriodoExtrato p = PeriodoPreset(indice, agora, {false, QDate(2020, 1, 2), QDate(2020, 5, 6)});
    QVERIFY(!p.TodoPeriodo);
    QCOMPARE(p.Inicio, inicio);
    QCOMPARE(p.Fim, fim);
    QVERIFY(PeriodoPreset(PresetTodoPeriodo, agora).TodoPeriodo);
    QCOMPARE(PresetsExtrato().at(PresetTodoPeriodo).Valor, QStringLiteral("0"));
}

void TestExtratoFinanceiro::movimentacaoDoMesComSaldoCorrente()
{
    // The balance starts at 270, falls to 170 with the 100 paid on 02/03 and rises to 1170 with
    // the 1000 received on 05/03. The four open lines after that repeat 1170.
    const TExtratoFinanceiro e = ConsultarExtrato(veMovimentacao, Marco, QStringLiteral("R$"));
    // The balance moves only on paid rows; an open payable shows negative but leaves it.
    QCOMPARE(Resumos(e.Linhas), QStringList({QStringLiteral("-- 270.00 270.00 --"),
                                             QStringLiteral("CP -100.00 170.00 P-"),
                                             QStringLiteral("CR 1000.00 1170.00 P-"),
                                             QStringLiteral("CP -200.00 1170.00 -A"),
                                             QStringLiteral("CP -50.00 1170.00 -A"),
                                             QStringLiteral("CP -80.00 1170.00 --"),
                                             QStringLiteral("CR 500.00 1170.00 --")}));
    QCOMPARE(e.Linhas.first().Descricao, QStringLiteral("SALDO ACUMULATIVO"));
    // The opening line belongs to no account, and -1 marks that for code that would open the
    // account of a line.
    QCOMPARE(e.Linhas.first().ContaID, -1);
    // All that was received less all that was paid: 1000 + 300 - 100 - 30.
    QCOMPARE(e.Total, 1170.0);
    QCOMPARE(e.TextoTotal(), QStringLiteral("R$ 1.170,00"));

    // The whole time: no date condition and an opening balance of 0.
    const TExtratoFinanceiro t = ConsultarExtrato(veMovimentacao, Tudo, QStringLiteral("R$"));
    // The opening line, five payables and four receivables.
    QCOMPARE(t.Linhas.size(), 10);
    QCOMPARE(Resumo(t.Linhas.first()), QStringLiteral("-- 0.00 0.00 --"));
    // With nothing carried in, the oldest payment, 30 on 20/02, takes the balance below zero.
    QCOMPARE(Resumo(t.Linhas.at(1)), QStringLiteral("CP -30.00 -30.00 P-"));
    // The last line is open, so it shows its 70 but leaves the balance where the paid lines put
    // it.
    QCOMPARE(Resumo(t.Linhas.last()), QStringLiteral("CR 70.00 1170.00 --"));
    QCOMPARE(t.Total, 1170.0);
}

// In the payable and receivable variants the total adds up the open installments only, while the
// line count takes in the paid ones too. March has four payables, but 200 + 50 + 80 = 330 leaves
// out the 100 already paid.
void TestExtratoFinanceiro::totais_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<QString>("total");
    // The payables total is negative for a period and positive for the whole time.
    QTest::newRow("pagar, março") << int(veContasPagar) << int(PresetMesCorrente) << 4 << "R$ -330,00";
    QTest::newRow("pagar, tudo") << int(veContasPagar) << int(PresetTodoPeriodo) << 5 << "R$ 330,00";
    QTest::newRow("pagar, hoje") << int(veContasPagar) << int(PresetHoje) << 1 << "R$ -50,00";
    // Two lines, 1000 and 500, but the 1000 is paid and stays out of the total.
    QTest::newRow("receber, março") << int(veContasReceber) << int(PresetMesCorrente) << 2 << "R$ 500,00";
    QTest::newRow("receber, tudo") << int(veContasReceber) << int(PresetTodoPeriodo) << 4 << "R$ 570,00";
    // The period ends on 13/04 and so reaches the 70 due on 01/04: 500 + 70.
    QTest::newRow("receber, próximos 30") << int(veContasReceber) << 12 << 2 << "R$ 570,00";
    // The movement shows the all-time balance whatever the period.
    QTest::newRow("movimento, março") << int(veMovimentacao) << int(PresetMesCorrente) << 7 << "R$ 1.170,00";
    // The opening line and the 50 due today.
    QTest::newRow("movimento, hoje") << int(veMovimentacao) << int(PresetHoje) << 2 << "R$ 1.170,00";
    // From 09/03 to 14/03: the opening line, the 200 and the 50.
    QTest::newRow("movimento, últimos 5") << int(veMovimentacao) << 3 << 3 << "R$ 1.170,00";
}

void TestExtratoFinanceiro::totais()
{
    QFETCH(int, variante);
    QFETCH(int, preset);
    QFETCH(int, linhas);
    QFETCH(QString, total);
    // The period is worked out from the same instant the clock is fixed at, so the preset and the
    // overdue marks agree on what today is.
    const TExtratoFinanceiro e
        = ConsultarExtrato(TVarianteExtrato(variante), PeriodoPreset(preset, Agora14), QStringLiteral("R$"));
    QCOMPARE(e.Linhas.size(), linhas);
    QCOMPARE(e.TextoTotal(), total);
}

void TestExtratoFinanceiro::abertasEUltimoDiaNoPeriodo()
{
    // A period of its last day alone: both open installments due that day are there.
    const QVector<TLinhaExtrato> r
        = ParcelasExtrato(veMovimentacao, {false, QDate(2026, 3, 31), QDate(2026, 3, 31)});
    // Asked for directly, the installments come without an opening line, and on a shared due date
    // the payable comes before the receivable.
    QCOMPARE(Resumos(r), QStringList({QStringLiteral("CP -80.00 0.00 --"), QStringLiteral("CR 500.00 0.00 --")}));
    // A paid installment is listed on its payment date, not on its due date.
    QCOMPARE(ParcelasExtrato(veContasPagar, {false, QDate(2026, 3, 1), QDate(2026, 3, 1)}).size(), 0);
    // This is the 100 due on 01/03 and paid on 02/03, which the check above must not find on its
    // due date.
    QCOMPARE(ParcelasExtrato(veContasPagar, {false, QDate(2026, 3, 2), QDate(2026, 3, 2)}).size(), 1);
}

void TestExtratoFinanceiro::mesmoDiaPorPagamentoEVencimento()
{
    const int outro = GravarPessoaTeste(QStringLiteral("Outro"));
    // Paid on 05/03 as the receivable of 1000, but due before it; and one due on 05/03, open.
    GravarContaTeste(cPagar, outro,
                     {ParcelaTeste(QDate(2026, 3, 5), 7), ParcelaTeste(QDate(2026, 3, 3), 9, QStringLiteral("05/03/2026"))});
    // Three installments fall on 05/03: the open 7 by its due date, the 9 and the 1000 by their
    // payment dates. The 1000 was written first, by init, and must still come last.
    const QVector<TLinhaExtrato> r = ParcelasExtrato(veMovimentacao, {false, QDate(2026, 3, 5), QDate(2026, 3, 5)});
    QStringList ordem;
    for (const TLinhaExtrato &l : r)
        ordem << QStringLiteral("%1 %2").arg(l.Codigo).arg(l.Valor);
    // Open first (no payment date sorts first), then paid by due date.
    QCOMPARE(ordem, QStringList({QStringLiteral("CP -7"), QStringLiteral("CP -9"), QStringLiteral("CR 1000")}));
}

void TestExtratoFinanceiro::textosDasColunas()
{
    const TExtratoFinanceiro e = ConsultarExtrato(veMovimentacao, Marco, QStringLiteral("R$"));
    const TLinhaExtrato &abertura = e.Linhas.at(0);
    // The opening line has no due date, so the column is empty instead of showing a null date.
    QCOMPARE(abertura.TextoVencimento(), QString());
    QCOMPARE(abertura.TextoReferente(), QStringLiteral("SALDO ACUMULATIVO"));
    QCOMPARE(abertura.TextoValor(), QStringLiteral("270,00"));
    // -1 stands for no image, both for the type and for the paid mark.
    QCOMPARE(abertura.ImagemTipo(), -1);
    QCOMPARE(abertura.ImagemPago(), -1);
    const TLinhaExtrato &paga = e.Linhas.at(1);
    // Payment adds a second line to the cell; an open installment, checked at the end, shows the
    // due date alone.
    QCOMPARE(paga.TextoVencimento(), QStringLiteral("01/03/2026\nPago: 02/03/2026"));
    QCOMPARE(paga.Pessoa, QStringLiteral("Luz Distribuidora"));
    // The space after the line break is part of the expected text here, while the report field
    // checked in the next test has none.
    QCOMPARE(paga.TextoReferente(), QStringLiteral("Aluguel\n Galpão"));
    QCOMPARE(paga.TextoValor(), QStringLiteral("-100,00 \n Parc: 1"));
    // The type image tells a payable (32) from a receivable (33), whether paid or not.
    QCOMPARE(paga.ImagemTipo(), 32);
    QCOMPARE(paga.ImagemPago(), 31);
    QCOMPARE(paga.ContaID, m_pagar);
    const TLinhaExtrato &recebida = e.Linhas.at(2);
    QCOMPARE(recebida.Pessoa, QStringLiteral("Elétrica Ávila"));
    QCOMPARE(recebida.TextoReferente(), QStringLiteral("Venda"));
    QCOMPARE(recebida.ImagemTipo(), 33);
    QCOMPARE(recebida.ContaID, m_receber);
    QCOMPARE(e.Linhas.at(3).TextoVencimento(), QStringLiteral("10/03/2026"));
    QCOMPARE(e.Linhas.at(3).ImagemPago(), -1);
}

void TestExtratoFinanceiro::datasetEVariaveisDoRelatorio()
{
    const TExtratoFinanceiro e = ConsultarExtrato(veMovimentacao, Marco, QStringLiteral("R$"));
    ReportDataset ds(QStringLiteral("FrxDBExtratoFinanceiro"));
    PreencherDatasetExtrato(ds, e.Linhas);
    QStringList campos;
    for (int i = 0; i < ds.fieldCount(); ++i)
        campos << ds.fieldName(i);
    // Names and order are both compared, and a report layout that binds to a field by name would
    // lose it on a rename.
    QCOMPARE(campos, QStringList({"DATA_VENCIMENTO", "NOME_RAZAO", "REFERENTE", "PARC", "VALOR", "SALDO", "ATRASADO",
                                  "PG", "TIPO"}));
    QCOMPARE(ds.rowCount(), 7);
    // Row 0 is the opening line, so row 1 is the paid 100.
    QCOMPARE(ds.value(1, QStringLiteral("REFERENTE")).toString(), QStringLiteral("Aluguel\nGalpão"));
    QCOMPARE(ds.value(1, QStringLiteral("PARC")).toString(), QStringLiteral("1"));
    // Amounts reach the report as signed numbers and not as formatted text, so a payable keeps its
    // minus sign.
    QCOMPARE(ds.value(3, QStringLiteral("VALOR")).toDouble(), -200.0);
    QCOMPARE(ds.value(3, QStringLiteral("SALDO")).toDouble(), 1170.0);
    QCOMPARE(ds.value(3, QStringLiteral("ATRASADO")).toInt(), 1);
    QCOMPARE(ds.value(2, QStringLiteral("PG")).toInt(), 31);
    QCOMPARE(ds.value(2, QStringLiteral("TIPO")).toInt(), 33);
    QCOMPARE(ds.value(0, QStringLiteral("TIPO")).toInt(), -1);

    Report r;
    TConfigSys config;
    // The apostrophe checks that a text survives being quoted as a report variable and unquoted
    // again.
    config.NomeMontadora = QStringLiteral("Quadros d'Ávila");
    config.LogoEsquerda = 1;
    DefinirVariaveisExtrato(r, e, config);
    QCOMPARE(Report::unquote(r.variable(QStringLiteral("NOME_MONTADORA")).toString()), QStringLiteral("Quadros d'Ávila"));
    QCOMPARE(r.variable(QStringLiteral("IMG_LEFT")).toInt(), 1);
    QCOMPARE(r.variable(QStringLiteral("SALDO_TOTAL")).toDouble(), 1170.0);
    // Overdue payables are added as a positive amount: 200 + 50, the 50 due today included.
    QCOMPARE(r.variable(QStringLiteral("PARCELA_ATRASADA_PAGAR")).toDouble(), 250.0);
    QCOMPARE(r.variable(QStringLiteral("PARCELA_ATRASADA_RECEBER")).toDouble(), 0.0);
    // The open payable that is not overdue yet. With the 250 above it makes up the 330 open in
    // March, so no installment is counted in both.
    QCOMPARE(r.variable(QStringLiteral("LANCAMENTO_PAGAR")).toDouble(), 80.0);
    QCOMPARE(r.variable(QStringLiteral("LANCAMENTO_RECEBER")).toDouble(), 500.0);
    QCOMPARE(Report::unquote(r.variable(QStringLiteral("PERIODO")).toString()),
             QStringLiteral("01/03/2026 - 31/03/2026"));
    // The movement mixes payables and receivables, so the variable naming one kind is left unset.
    QVERIFY(!r.variable(QStringLiteral("TIPO_CONTA")).isValid());

    // A new report, since variables left over from the first one would hide that this variant does
    // not set them.
    Report p;
    DefinirVariaveisExtrato(p, ConsultarExtrato(veContasPagar, Tudo, QStringLiteral("R$")), config);
    QCOMPARE(Report::unquote(p.variable(QStringLiteral("TIPO_CONTA")).toString()), QStringLiteral("Pagar"));
    QCOMPARE(p.variable(QStringLiteral("SALDO_TOTAL")).toDouble(), 330.0);
    QCOMPARE(Report::unquote(p.variable(QStringLiteral("PERIODO")).toString()), QStringLiteral("Completo"));
    QVERIFY(!p.variable(QStringLiteral("LANCAMENTO_PAGAR")).isValid());
}

void TestExtratoFinanceiro::lidoPeloIndiceDaListagem_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<bool>("todo");
    QTest::newRow("movimento, março") << int(veMovimentacao) << false;
    QTest::newRow("movimento, tudo") << int(veMovimentacao) << true;
    QTest::newRow("pagar, março") << int(veContasPagar) << false;
    QTest::newRow("receber, tudo") << int(veContasReceber) << true;
}

// Years of installments are read in the order they are listed, from the listing index: no
// statement of the query sorts or reads the installments' table whole.
void TestExtratoFinanceiro::lidoPeloIndiceDaListagem()
{
    QFETCH(int, variante);
    QFETCH(bool, todo);
    // The plans of the statements run inside the lambda are collected, so a query added to the
    // statement later is checked as well.
    const QStringList planos = PlanosConsultas(
        [&] { ConsultarExtrato(TVarianteExtrato(variante), todo ? Tudo : Marco, QStringLiteral("R$")); });
    // With no plans the loop below would check nothing and pass.
    QVERIFY(!planos.isEmpty());
    bool listagem = false;
    for (const QString &p : planos) {
        // SQLite reports a temporary B-tree when it has to sort rows itself because no index gives
        // the order.
        QVERIFY2(!p.contains(QLatin1String("TEMP B-TREE")), qPrintable(p));
        // Matches a scan of the table under its alias or its full name. The closing group demands
        // a space, a semicolon or the end, so a longer name that merely starts the same is not
        // taken for it.
        QVERIFY2(!p.contains(QRegularExpression(QStringLiteral("SCAN (PC|tb_Parcelas_Contas)( |;|$)"))), qPrintable(p));
        // One ordered statement using the listing index is enough, since the others may read
        // different tables.
        listagem = listagem
            || (p.contains(QLatin1String("ORDER BY")) && p.contains(QLatin1String("ix_Parcelas_Contas_listagem")));
    }
    QVERIFY2(listagem, qPrintable(planos.join(QLatin1Char('\n'))));
}

// An installment whose account lost its person and description still lists, with empty texts.
void TestExtratoFinanceiro::contaSemTextosNemPessoa()
{
    // There is no WHERE, but the fixture holds a single payable account, and the receivable keeps
    // its texts for comparison.
    BDTeste().exec(QStringLiteral("UPDATE tb_Contas_Pagar SET beneficiarioID = NULL, descricaoID = NULL,"
                                  " referencia = NULL"));
    const TExtratoFinanceiro e = ConsultarExtrato(veMovimentacao, Marco, QStringLiteral("R$"));
    // A join that demanded a person or a description would drop the four payables and leave 3
    // lines.
    QCOMPARE(e.Linhas.size(), 7);
    QCOMPARE(e.Linhas.at(1).Pessoa, QString());
    QCOMPARE(e.Linhas.at(1).TextoReferente(), QString());
    QCOMPARE(e.Linhas.at(2).Pessoa, QStringLiteral("Elétrica Ávila"));
}

// The class with Q_OBJECT lives in this .cpp, so the moc output has to be included after its
// definition.
TAVOLITE_TEST_MAIN(TestExtratoFinanceiro)
#include "tst_extratofinanceiro.moc"
