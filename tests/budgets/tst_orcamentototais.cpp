/*
 * Checks the arithmetic of a budget, from the cost and unit price of one line up to sale, tax,
 * balance and margin. The discount comes off the subtotal to give the sale, tax and percentage
 * costs are taken on the sale, and the balance is what remains after tax, cost and extra costs.
 * Most of this is tested on plain numbers, then on a stored sample budget and on a document built
 * in memory. Amounts are kept unrounded in the totals, while unit prices and the margin text have
 * two decimals.
 */
#include "budgets/uOrcamentoDocumento.h"
#include "core/uAplicacao.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"

#include <limits>

class TestOrcamentoTotais : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totais_data();
    void totais();
    void custosComPorcentagemSeguemAVenda();
    void custoEValorUnitarioDaLinha_data();
    void custoEValorUnitarioDaLinha();
    void documentoCarregaOrcamentoExemplo();
    void documentoInexistente();
    void textoMargem_data();
    void textoMargem();
    void documentoMisturaQuantidades();
};

// The first five columns go in and the last five are expected. In "exemplo", 1000 less 10 % is a
// sale of 900, the tax is 5 % of that, 45, and 900 - 45 - 600 leaves 255, or 28,33 % of the sale.
void TestOrcamentoTotais::totais_data()
{
    QTest::addColumn<double>("custo");
    QTest::addColumn<double>("subtotal");
    QTest::addColumn<double>("desconto");
    QTest::addColumn<double>("imposto");
    QTest::addColumn<double>("adicional"); // one typed value (0 %)
    QTest::addColumn<double>("valorDesconto");
    QTest::addColumn<double>("venda");
    QTest::addColumn<double>("valorImposto");
    QTest::addColumn<double>("saldo");
    QTest::addColumn<double>("margem");
    QTest::newRow("sem linhas") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("exemplo") << 600.0 << 1000.0 << 10.0 << 5.0 << 0.0 << 100.0 << 900.0 << 45.0 << 255.0
                             << 255.0 / 900.0 * 100.0;
    // 900 - 45 - 900 leaves -45. Cost and sale are both 900, so either base gives -5 %; the row
    // with a negative balance and no cost tells them apart.
    QTest::newRow("saldo negativo sobre o custo")
        << 900.0 << 1000.0 << 10.0 << 5.0 << 0.0 << 100.0 << 900.0 << 45.0 << -45.0 << -5.0;
    QTest::newRow("saldo zero sobre o custo")
        << 955.0 << 1000.0 << 0.0 << 0.0 << 45.0 << 0.0 << 1000.0 << 0.0 << 0.0 << 0.0;
    // A discount above 100 % counts as 100 %: the sale stops at 0 instead of going negative, and
    // the margin is 0 with no division by that sale.
    QTest::newRow("desconto acima de 100")
        << 0.0 << 1000.0 << 150.0 << 5.0 << 0.0 << 1000.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // A negative discount counts as none, so it cannot raise the sale above the subtotal.
    QTest::newRow("desconto negativo") << 0.0 << 1000.0 << -5.0 << 0.0 << 0.0 << 0.0 << 1000.0 << 0.0 << 1000.0
                                       << 100.0;
    // 100 - 150 leaves -50, which on the sale would be -50 %. The expected 0 shows that a negative
    // balance is measured against the cost, and that a cost of zero gives no margin.
    QTest::newRow("saldo negativo sem custo")
        << 0.0 << 100.0 << 0.0 << 0.0 << 150.0 << 0.0 << 100.0 << 0.0 << -50.0 << 0.0;
    // The tax is 100 and 1000 - 500 - 100 - 50 leaves 350, which is 35 % of the sale.
    QTest::newRow("com custo adicional") << 500.0 << 1000.0 << 0.0 << 10.0 << 50.0 << 0.0 << 1000.0 << 100.0 << 350.0
                                         << 35.0;
}

void TestOrcamentoTotais::totais()
{
    QFETCH(double, custo);
    QFETCH(double, subtotal);
    QFETCH(double, desconto);
    QFETCH(double, imposto);
    QFETCH(double, adicional);
    // With a percentage of 0 the typed amount is used as it stands, so the extra cost does not
    // depend on the sale in these rows.
    const TTotaisOrcamento t
        = CalcularTotais(custo, subtotal, desconto, imposto, {{1, QStringLiteral("Digitado"), 0, adicional}});
    QCOMPARE(t.ValorCusto, custo);
    QCOMPARE(t.ValorTotal, subtotal);
    QTEST(t.ValorDesconto, "valorDesconto");
    QTEST(t.ValorTotalVenda, "venda");
    QTEST(t.ValorImposto, "valorImposto");
    QCOMPARE(t.ValorTotalAdicional, adicional);
    QTEST(t.ValorSaldoTotal, "saldo");
    QTEST(t.MargemLucro, "margem");
}

// A percentage above zero replaces the typed amount with its share of the sale; at zero or below
// the typed amount stays. With a 50 % discount the sale is 500, so Frete is 50 and not 1, and the
// total is 50 + 30 + 5 = 85.
void TestOrcamentoTotais::custosComPorcentagemSeguemAVenda()
{
    const QList<TCustoAdicional> custos {{1, "Frete", 10, 1}, {2, "Seguro", 0, 30}, {3, "Negativo", -2, 5}};
    for (double desconto : {0.0, 50.0}) {
        const TTotaisOrcamento t = CalcularTotais(0, 1000, desconto, 0, custos);
        const double venda = 1000 * (1 - desconto / 100);
        QCOMPARE(t.CustosAdicionais[0].Valor, venda * 0.1);
        QCOMPARE(t.CustosAdicionais[1].Valor, 30.0);
        QCOMPARE(t.CustosAdicionais[2].Valor, 5.0);
        QCOMPARE(t.ValorTotalAdicional, venda * 0.1 + 35);
    }
}

// ValorVenda is for the whole line in each type, but ValorCusto is not: for "P" it already covers
// the line, for "S" and "A" it is for one unit and is multiplied by Qtde.
void TestOrcamentoTotais::custoEValorUnitarioDaLinha_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("qtde");
    QTest::addColumn<double>("custo");
    QTest::addColumn<double>("venda");
    QTest::addColumn<double>("custoLinha");
    QTest::addColumn<double>("unitario");
    QTest::newRow("quadro: custo já da linha") << "P" << 2 << 423.75 << 635.62 << 423.75 << 317.81;
    QTest::newRow("serviço: custo por unidade") << "S" << 3 << 80.0 << 300.0 << 240.0 << 100.0;
    QTest::newRow("avulso") << "A" << 4 << 2.5 << 10.5 << 10.0 << 2.62; // 2,625 to the even neighbour
    // With a quantity of 0 the unit price is 0 and no division takes place.
    QTest::newRow("sem quantidade") << "A" << 0 << 2.5 << 10.0 << 0.0 << 0.0;
}

void TestOrcamentoTotais::custoEValorUnitarioDaLinha()
{
    QFETCH(QString, tipo);
    QFETCH(int, qtde);
    TOrcamentoItem l;
    l.Tipo = tipo;
    l.Qtde = qtde;
    QFETCH(double, custo);
    QFETCH(double, venda);
    l.ValorCusto = custo;
    l.ValorVenda = venda;
    QTEST(CustoLinha(l), "custoLinha");
    QTEST(ValorUnitarioLinha(l), "unitario");
}

void TestOrcamentoTotais::documentoCarregaOrcamentoExemplo()
{
    // Locals are destroyed in reverse order, so the folder declared first outlives the document.
    PastaTeste pasta;
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    // The second piece, "quebrada", lacks the fields of a circuit, so one circuit is read and the
    // stored text no longer matches the list.
    BDTeste().exec("UPDATE tb_Orcamento_Itens_Descricao SET descricaoCircuitos = 'C1|Luz|8;quebrada' WHERE ID = "
                   + QString::number(e.QD1));
    TOrcamentoDocumento doc;
    QVERIFY(doc.Carregar(e.Orcamento));
    QCOMPARE(doc.Orcamento.OrcamentoN, QStringLiteral("2601-7"));
    QCOMPARE(doc.Linhas.size(), 4);
    QCOMPARE(doc.Linhas[0].Item.ID, e.QD1);
    QCOMPARE(doc.Linhas[3].Item.Tipo, QStringLiteral("S"));
    QCOMPARE(doc.Linhas[0].Detalhes.size(), 3);
    QCOMPARE(doc.Linhas[0].Detalhes[1].ItemID, e.B);
    QCOMPARE(doc.Linhas[0].Circuitos.size(), 1);
    // A line can also be fetched by its key, which is steadier than a position because lines can
    // be moved.
    QCOMPARE(doc.Linha(e.QD2)->Detalhes.size(), 1);
    QCOMPARE(doc.CustosAdicionais.size(), 2);

    // Cost 423,75 + 40 + 3 x 80 + 200; subtotal 635,62 + 60 + 300 + 300.
    const TTotaisOrcamento t = doc.Totais();
    QCOMPARE(t.ValorCusto, 903.75);
    QCOMPARE(t.ValorTotal, 1295.62);
    // The discount is 10 % of 1295,62, the tax 5 % of the sale of 1166,058 and Frete 2 % of it,
    // 23,32116. With the typed 150 of Seguro, 1166,058 - 58,3029 - 903,75 - 173,32116 leaves
    // 30,68394.
    QCOMPARE(t.ValorDesconto, 129.562);
    QCOMPARE(t.ValorTotalVenda, 1166.058);
    QCOMPARE(t.ValorImposto, 58.3029);
    QCOMPARE(t.CustosAdicionais[0].Valor, 23.32116);
    QCOMPARE(t.ValorTotalAdicional, 173.32116);
    QCOMPARE(t.ValorSaldoTotal, 30.68394);
    QCOMPARE(t.MargemLucro, 30.68394 / 1166.058 * 100);

    // Totals are applied before the lists are encoded, and the text then carries the computed
    // 23,32116 for Frete along with its percentage.
    doc.AplicarTotais(t);
    doc.CodificarListas();
    QCOMPARE(doc.Orcamento.Valor, 1166.058);
    QCOMPARE(doc.Orcamento.CustoAdicional, QStringLiteral("1|Frete|2|23,32116;2|Seguro|0|150"));
    // The circuit row that does not read back is not dropped: the stored text stays until the
    // circuits are replaced.
    QVERIFY(doc.Linhas[0].CircuitosIlegiveis);
    QCOMPARE(doc.Linhas[0].Item.Circuitos, QStringLiteral("C1|Luz|8;quebrada"));
    // The notice names the board, so the user can tell which circuits were not understood.
    QCOMPARE(doc.ListasIlegiveis(), QStringList {QStringLiteral("circuitos de QD-01")});
}

void TestOrcamentoTotais::documentoInexistente()
{
    PastaTeste pasta;
    TOrcamentoDocumento doc;
    QVERIFY(!doc.Carregar(4242));
    QVERIFY(doc.Erro().contains(QStringLiteral("4242")));
    QVERIFY(doc.Linhas.isEmpty());
    QCOMPARE(doc.Orcamento.ID, 0);
    // Totals can still be asked for after a failed load: with no lines they are zero, and the
    // margin does not divide by the zero sale.
    const TTotaisOrcamento t = doc.Totais();
    QCOMPARE(t.ValorTotalVenda, 0.0);
    QCOMPARE(t.MargemLucro, 0.0);
}

// The sign comes first, then two decimals with a comma and a dot between thousands. Infinity and
// NaN are shown as 0,00 so that no such word reaches the user.
void TestOrcamentoTotais::textoMargem_data()
{
    QTest::addColumn<double>("margem");
    QTest::addColumn<QString>("texto");
    QTest::newRow("exemplo") << 255.0 / 900.0 * 100.0 << "% 28,33";
    QTest::newRow("negativa") << -5.0 << "% -5,00";
    QTest::newRow("milhar") << 1234.5 << "% 1.234,50";
    QTest::newRow("infinita") << std::numeric_limits<double>::infinity() << "% 0,00";
    QTest::newRow("não é número") << std::numeric_limits<double>::quiet_NaN() << "% 0,00";
}

void TestOrcamentoTotais::textoMargem()
{
    QFETCH(double, margem);
    QTEST(TextoMargemLucro(margem), "texto");
}

// In memory, no database: each kind of line with quantities above 1.
void TestOrcamentoTotais::documentoMisturaQuantidades()
{
    const auto linha = [](const char *tipo, int qtde, double custo, double venda) {
        TLinhaOrcamento l;
        l.Item.Tipo = QString::fromLatin1(tipo);
        l.Item.Qtde = qtde;
        l.Item.ValorCusto = custo;
        l.Item.ValorVenda = venda;
        return l;
    };
    // A new document has no discount, tax or extra costs, so the balance is simply the subtotal
    // less the cost.
    TOrcamentoDocumento doc;
    doc.Linhas = {linha("P", 2, 423.75, 635.62), linha("A", 3, 80, 300), linha("S", 2, 100, 220)};
    const TTotaisOrcamento t = doc.Totais();
    QCOMPARE(t.ValorCusto, 863.75); // 423,75 + 3 x 80 + 2 x 100
    // Sales are added without the quantities, 635,62 + 300 + 220, since ValorVenda is already for
    // the line.
    QCOMPARE(t.ValorTotal, 1155.62);
    QCOMPARE(t.ValorSaldoTotal, 1155.62 - 863.75);
    // The balance of 291,87 divided by the sale of 1155,62 is 25,2566 %, shown as 25,26.
    QCOMPARE(TextoMargemLucro(t.MargemLucro), QStringLiteral("% 25,26"));
}

TAVOLITE_TEST_MAIN(TestOrcamentoTotais)
#include "tst_orcamentototais.moc"
