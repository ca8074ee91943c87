/*
 * Checks the list behind the notification panel, which gathers open budgets, products low in stock
 * and unpaid installments. Each test writes just the records it needs, asks for the list and
 * compares what comes back, under a clock fixed before each data row. The table-driven tests take
 * one kind at a time and step across its limit, so a limit moved by one day or one unit fails a
 * named row. The last two tests mix the kinds, to fix the full texts and the order of the lines.
 * Since the list is read over the whole database, a record left behind would change the counts.
 */
#include "budgets/finance/uNotificacoes.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FinanceiroTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

// What the notification panel lists, read at a fixed clock: 14/03/2026 at 10:00. Each kind at
// its boundary day, the exact texts, the empty list and the order of the lines.
class TestNotificacoes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void semNadaParaNotificar();
    void orcamentoPorDiasEmAberto_data();
    void orcamentoPorDiasEmAberto();
    void produtoNoLimiteOuForaDeEstoque_data();
    void produtoNoLimiteOuForaDeEstoque();
    void parcelaPorVencimento_data();
    void parcelaPorVencimento();
    void textosExatos();
    void ordemDasLinhas();

private:
    std::unique_ptr<PastaTeste> m_pasta;
    // The person that init writes, used as the client of the budgets and as the other party of
    // most accounts.
    int m_cliente = 0;
};

namespace {

// Due dates are mostly written as a distance from this day, so they move with it; the literal
// dates and texts in the tests do not.
const QDate Hoje14(2026, 3, 14);

} // namespace

void TestNotificacoes::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    DefinirAgora(QDateTime(Hoje14, QTime(10, 0)));
    m_cliente = GravarPessoaTeste(QStringLiteral("Elétrica Ávila Ltda"));
}

void TestNotificacoes::cleanup()
{
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

// Every record stays just outside its rule, so the empty list shows that the rules leave records
// out and not that there was nothing to read.
void TestNotificacoes::semNadaParaNotificar()
{
    // Nothing due: a budget of today, a product above its alert, an installment in five days, a
    // paid overdue one.
    GravarOrcamentoDatadoTeste(QStringLiteral("2603-0001"), Hoje14, m_cliente, 100);
    GravarProdutoEstoqueTeste(QStringLiteral("P1"), QStringLiteral("Disjuntor"), 10, 3);
    // Five days ahead is the first day outside the window, and the installment due on 11/03 is
    // past due but paid.
    GravarContaTeste(cPagar, m_cliente,
                     {ParcelaTeste(Hoje14.addDays(5), 10),
                      ParcelaTeste(Hoje14.addDays(-3), 20, QStringLiteral("10/03/2026"))});
    QVERIFY(ListarNotificacoes().isEmpty());
}

void TestNotificacoes::orcamentoPorDiasEmAberto_data()
{
    QTest::addColumn<QString>("data"); // as stored
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("listado");
    // 14 - 5 = 9, so a budget dated 09/03 is the newest one that is listed.
    QTest::newRow("exatamente cinco dias") << QStringLiteral("2026-03-09") << 1 << true;
    QTest::newRow("quatro dias") << QStringLiteral("2026-03-10") << 1 << false;
    QTest::newRow("seis dias") << QStringLiteral("2026-03-08") << 1 << true;
    QTest::newRow("hoje") << QStringLiteral("2026-03-14") << 1 << false;
    // Calendar dates: the hour of the day it was written never delays it.
    QTest::newRow("cinco dias, com hora") << QStringLiteral("2026-03-09 23:59:00") << 1 << true;
    // At 72 days old it would be listed by its date, so the status alone keeps it out.
    QTest::newRow("aprovado") << QStringLiteral("2026-01-01") << 2 << false;
}

void TestNotificacoes::orcamentoPorDiasEmAberto()
{
    QFETCH(QString, data);
    QFETCH(int, status);
    QFETCH(bool, listado);
    // The writing function takes a date, so the stored text is replaced afterwards by SQL. That is
    // how a value with an hour in it gets into the column.
    const int id = GravarOrcamentoDatadoTeste(QStringLiteral("2603-0001"), Hoje14, m_cliente, 100, status);
    Statement st(BDTeste(), QStringLiteral("UPDATE tb_Orcamento SET dataOrcamento = :D WHERE ID = :ID"));
    st.bind(QStringLiteral("D"), data).bind(QStringLiteral("ID"), id).exec();
    const QVector<TOrcamentoNotificado> r = OrcamentosNotificados();
    QCOMPARE(r.size(), listado ? 1 : 0);
    // The list is empty in the other rows, and first() must not be called on an empty list.
    if (listado)
        QCOMPARE(r.first().ID, id);
}

void TestNotificacoes::produtoNoLimiteOuForaDeEstoque_data()
{
    QTest::addColumn<bool>("verifica");
    QTest::addColumn<double>("estoque");
    QTest::addColumn<double>("minimo");
    QTest::addColumn<bool>("listado");
    QTest::addColumn<bool>("fora");
    // The limit itself counts: a stock of 3 with a minimum of 3 is listed, 4 is not.
    QTest::newRow("no limite") << true << 3.0 << 3.0 << true << false;
    QTest::newRow("abaixo do limite") << true << 2.0 << 3.0 << true << false;
    QTest::newRow("acima do limite") << true << 4.0 << 3.0 << false << false;
    // At zero or below, the product is out of stock, which changes the text and raises the alert;
    // a low stock above zero is listed without one.
    QTest::newRow("zerado") << true << 0.0 << 3.0 << true << true;
    // With a minimum of 0, a negative stock still has to be listed.
    QTest::newRow("negativo sem limite") << true << -1.0 << 0.0 << true << true;
    // The stock is zero here too, so it is the product's own setting that keeps it out.
    QTest::newRow("não verifica estoque") << false << 0.0 << 3.0 << false << false;
}

void TestNotificacoes::produtoNoLimiteOuForaDeEstoque()
{
    QFETCH(bool, verifica);
    QFETCH(double, estoque);
    QFETCH(double, minimo);
    QFETCH(bool, listado);
    QFETCH(bool, fora);
    const int id = GravarProdutoEstoqueTeste(QStringLiteral("DJ10"), QStringLiteral("Disjuntor 10A"), estoque, minimo,
                                             verifica);
    const QVector<TNotificacao> r = ListarNotificacoes();
    QCOMPARE(r.size(), listado ? 1 : 0);
    // Leaves before first() is reached, since there is no line to look at.
    if (!listado)
        return;
    // The link carries the id of the record, here the product and further on the account or the
    // budget.
    QCOMPARE(r.first().Link, id);
    QCOMPARE(r.first().Alerta, fora);
    QVERIFY(r.first().Descricao.endsWith(fora ? QStringLiteral("STATUS: O produto está fora de estoque")
                                              : QStringLiteral("STATUS: O produto está no limite de aviso de estoque")));
}

void TestNotificacoes::parcelaPorVencimento_data()
{
    QTest::addColumn<int>("dias"); // due date from today
    QTest::addColumn<bool>("paga");
    QTest::addColumn<bool>("listada");
    QTest::addColumn<bool>("atrasada");
    QTest::newRow("vence hoje") << 0 << false << true << false;
    // Four days ahead is the last day listed, which makes the window five dates with today: 14/03
    // to 18/03.
    QTest::newRow("hoje + 4") << 4 << false << true << false;
    QTest::newRow("hoje + 5") << 5 << false << false << false;
    QTest::newRow("ontem") << -1 << false << true << true;
    // Overdue installments have no oldest date: a year later they are still listed.
    QTest::newRow("um ano atrás") << -365 << false << true << true;
    QTest::newRow("paga, vencida") << -1 << true << false << false;
}

void TestNotificacoes::parcelaPorVencimento()
{
    QFETCH(int, dias);
    QFETCH(bool, paga);
    QFETCH(bool, listada);
    QFETCH(bool, atrasada);
    // Both kinds follow the same dates and differ in the code, the image and the texts.
    for (TContaTipo tipo : {cPagar, cReceber}) {
        const int conta = GravarContaTeste(
            tipo, m_cliente, {ParcelaTeste(Hoje14.addDays(dias), 50, paga ? QStringLiteral("13/03/2026") : QString())});
        const QVector<TNotificacao> r = ListarNotificacoes();
        QCOMPARE(r.size(), listada ? 1 : 0);
        if (listada) {
            QCOMPARE(r.first().Link, conta);
            QCOMPARE(r.first().Tipo, QStringLiteral("CONTAS"));
            QCOMPARE(r.first().SubDetalhe, tipo == cPagar ? QStringLiteral("CP") : QStringLiteral("CR"));
            QCOMPARE(r.first().Imagem, tipo == cPagar ? ImgNotificacaoPagar : ImgNotificacaoReceber);
            QCOMPARE(r.first().Alerta, atrasada);
        }
        // Without this, the payable of the first pass would still be listed and the receivable
        // would make two lines. The account itself stays, but the lines come from installments.
        BDTeste().exec(QStringLiteral("DELETE FROM tb_Parcelas_Contas"));
    }
}

void TestNotificacoes::textosExatos()
{
    const int fornecedor = GravarPessoaTeste(QStringLiteral("Distribuidora Luz"));
    const int orc = GravarOrcamentoDatadoTeste(QStringLiteral("2603-0007"), QDate(2026, 3, 2), m_cliente, 12345.6);
    // With an empty code, the text has to begin at the product name, with no "CODIGO:" line.
    const int semCodigo = GravarProdutoEstoqueTeste(QString(), QStringLiteral("Barramento 1/2\""), 0, 2);
    // A stock equal to the minimum gives the notice of the limit, next to a product that has run
    // out.
    const int comCodigo = GravarProdutoEstoqueTeste(QStringLiteral("CB-25"), QStringLiteral("Cabo 2,5mm"), 2, 2);
    // One account with two late installments must give two lines, both linked to the same account
    // and numbered 1 and 2.
    const int pagar = GravarContaTeste(cPagar, fornecedor,
                                       {ParcelaTeste(QDate(2026, 3, 1), 100), ParcelaTeste(QDate(2026, 3, 13), 1500.5)});
    const int receber = GravarContaTeste(cReceber, m_cliente, {ParcelaTeste(Hoje14, 99.9)});

    const QVector<TNotificacao> r = ListarNotificacoes();
    // One budget, two products, two payable installments and one receivable.
    QCOMPARE(r.size(), 6);
    // The values fill the structure by position, so reordering its fields would change what is
    // compared here.
    const auto linha = [](int link, int img, const QString &texto, const QString &tipo, const QString &sub, bool alerta) {
        return TNotificacao {link, img, texto, tipo, sub, alerta};
    };
    // The amount is written the Brazilian way, with a point for thousands and two decimals:
    // 12345.6 becomes 12.345,60. Lines within the text are parted by \r\n.
    QCOMPARE(r.at(0), linha(orc, 46,
                            QStringLiteral("ORCAMENTO: 2603-0007\r\nDATA: 02/03/2026\r\nCLIENTE: Elétrica Ávila Ltda\r\n"
                                           "VALOR: 12.345,60\r\nSTATUS: Orçamento com 5 dias ou mais em aberto"),
                            QStringLiteral("ORCAMENTO"), QString(), false));
    QCOMPARE(r.at(1), linha(semCodigo, 53,
                            QStringLiteral("PRODUTO: Barramento 1/2\"\r\nSTATUS: O produto está fora de estoque"),
                            QStringLiteral("PRODUTO"), QString(), true));
    QCOMPARE(r.at(2),
             linha(comCodigo, 53,
                   QStringLiteral("CODIGO: CB-25\r\nPRODUTO: Cabo 2,5mm\r\nSTATUS: O produto está no limite de aviso de "
                                  "estoque"),
                   QStringLiteral("PRODUTO"), QString(), false));
    QCOMPARE(r.at(3), linha(pagar, 54,
                            QStringLiteral("VENCIMENTO: 01/03/2026\r\nCONTA TIPO: PAGAR\r\nBENEFICIÁRIO: Distribuidora "
                                           "Luz\r\nPARCELA Nº: 1 / VALOR: 100,00\r\nSTATUS: Conta atrasada"),
                            QStringLiteral("CONTAS"), QStringLiteral("CP"), true));
    QCOMPARE(r.at(4), linha(pagar, 54,
                            QStringLiteral("VENCIMENTO: 13/03/2026\r\nCONTA TIPO: PAGAR\r\nBENEFICIÁRIO: Distribuidora "
                                           "Luz\r\nPARCELA Nº: 2 / VALOR: 1.500,50\r\nSTATUS: Conta atrasada"),
                            QStringLiteral("CONTAS"), QStringLiteral("CP"), true));
    // Due today, so it is announced as coming due and not as late, and the alert stays off. A
    // receivable names a payer where a payable names a beneficiary.
    QCOMPARE(r.at(5), linha(receber, 55,
                            QStringLiteral("VENCIMENTO: 14/03/2026\r\nCONTA TIPO: RECEBER\r\nPAGADOR: Elétrica Ávila "
                                           "Ltda\r\nPARCELA Nº: 1 / VALOR: 99,90\r\nSTATUS: Conta com 5 ou menos dias "
                                           "antes do vencimento"),
                            QStringLiteral("CONTAS"), QStringLiteral("CR"), false));
}

void TestNotificacoes::ordemDasLinhas()
{
    // Installments of both kinds by due date, whatever order they were written in.
    GravarContaTeste(cReceber, m_cliente, {ParcelaTeste(Hoje14.addDays(3), 1)});
    // The due dates are written as 17/03, 15/03 and 12/03, the reverse of the order expected, with
    // the payable between two receivables. A list sorted by kind first, or left as written, would
    // fail.
    GravarContaTeste(cPagar, m_cliente, {ParcelaTeste(Hoje14.addDays(1), 2)});
    GravarContaTeste(cReceber, m_cliente, {ParcelaTeste(Hoje14.addDays(-2), 3)});
    GravarProdutoEstoqueTeste(QStringLiteral("A"), QStringLiteral("A"), 0, 1);
    // Written last, yet expected first: the list runs budgets, products, installments, whatever
    // their dates.
    GravarOrcamentoDatadoTeste(QStringLiteral("2601-0001"), QDate(2026, 1, 5), m_cliente, 1);
    QStringList ordem;
    // The first line of each text is enough to tell the records apart, so section() cuts the rest
    // at the first \r\n.
    for (const TNotificacao &n : ListarNotificacoes())
        ordem << n.Tipo + QLatin1Char(':') + n.Descricao.section(QStringLiteral("\r\n"), 0, 0);
    QCOMPARE(ordem, QStringList({QStringLiteral("ORCAMENTO:ORCAMENTO: 2601-0001"), QStringLiteral("PRODUTO:CODIGO: A"),
                                 QStringLiteral("CONTAS:VENCIMENTO: 12/03/2026"),
                                 QStringLiteral("CONTAS:VENCIMENTO: 15/03/2026"),
                                 QStringLiteral("CONTAS:VENCIMENTO: 17/03/2026")}));
}

TAVOLITE_TEST_MAIN(TestNotificacoes)
#include "tst_notificacoes.moc"
