/*
 * Exercises the pricing of loose products and services, and the saving and importing of budget
 * lines in a test database. The first two tests feed tables of numbers to the pricing functions.
 * The others store budgets and products, save a line with its detail row through
 * GravarLinhaSimples or copy lines with ImportarLinhasOrcamento, and read the tables back. Some
 * make a write fail or delete the rows directly, to check that a refused operation leaves nothing
 * half done.
 */
#include "budgets/uLinhaProdutoServico.h"
#include "core/uAplicacao.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"

#include <limits>

class TestLinhaProdutoServico : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row as well, so the rows of a table do not
    // share a PastaTeste. The exact row counts below depend on that.
    void init() { m_pasta = std::make_unique<PastaTeste>(); }
    void cleanup() { m_pasta.reset(); }

    void produtoAvulso_data();
    void produtoAvulso();
    void servico_data();
    void servico();
    void gravaLinhaEDetalhe();
    void falhaNaoDeixaNada_data();
    void falhaNaoDeixaNada();
    void regravarSubstituiDetalhe();
    void linhaExcluidaEmOutraEstacao();
    void numeroInvalidoRecusado_data();
    void numeroInvalidoRecusado();
    void importarVaiDepoisDasExistentes();
    void importarSemLinhas();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

// The unit price is rounded to cents before it is multiplied: 2,5 with 5 % is 2,625, rounded to
// 2,62, so two cost 5,24 and not 5,25.
void TestLinhaProdutoServico::produtoAvulso_data()
{
    QTest::addColumn<double>("custo");
    QTest::addColumn<double>("fator");
    QTest::addColumn<int>("qtde");
    QTest::addColumn<double>("unitario");
    QTest::addColumn<double>("total");
    QTest::newRow("10 com 32 % x 3") << 10.0 << 32.0 << 3 << 13.2 << 39.6;
    // An exact half goes to the even cent. 2,625 falls to 2,62 while 2,835 rises to 2,84; rounding
    // halves up would give 2,63 here.
    QTest::newRow("meio centavo ao par de baixo") << 2.5 << 5.0 << 2 << 2.62 << 5.24; // 2,625
    QTest::newRow("meio centavo ao par de cima") << 2.7 << 5.0 << 1 << 2.84 << 2.84; // 2,835
    QTest::newRow("sem fator") << 80.0 << 0.0 << 4 << 80.0 << 320.0;
}

void TestLinhaProdutoServico::produtoAvulso()
{
    QFETCH(double, custo);
    QFETCH(double, fator);
    QFETCH(int, qtde);
    // QTEST compares with the column of that name in the current row, so the expected values need
    // no QFETCH.
    QTEST(PrecoVendaUnitario(custo, fator), "unitario");
    QTEST(ValorTotalProdutoAvulso(custo, fator, qtde), "total");
}

// A service keeps its factor while the total equals what the factor proposes, as 100 x 2 with 10 %
// proposes 220. With another total the stored factor is 0, because it no longer explains the
// price.
void TestLinhaProdutoServico::servico_data()
{
    QTest::addColumn<double>("custo");
    QTest::addColumn<int>("qtde");
    QTest::addColumn<double>("fator");
    QTest::addColumn<double>("total"); // what the total field holds
    QTest::addColumn<double>("proposto");
    QTest::addColumn<double>("fatorGravado");
    QTest::newRow("proposto") << 100.0 << 2 << 10.0 << 220.0 << 220.0 << 10.0;
    QTest::newRow("digitado") << 100.0 << 2 << 10.0 << 200.0 << 220.0 << 0.0;
    // One cent is already a different price, so the comparison may forgive rounding but not a
    // whole cent.
    QTest::newRow("um centavo a menos") << 100.0 << 2 << 10.0 << 219.99 << 220.0 << 0.0;
    // 33,33 x 3 x 1,1 = 109,989: the field shows 109,99.
    QTest::newRow("arredondado no campo") << 33.33 << 3 << 10.0 << 109.99 << 109.989 << 10.0;
}

void TestLinhaProdutoServico::servico()
{
    QFETCH(double, custo);
    QFETCH(int, qtde);
    QFETCH(double, fator);
    QFETCH(double, total);
    QFETCH(double, proposto);
    // The proposal stays unrounded (109,989), so FatorServicoGravado has to accept the 109,99 of
    // the field as the same value and keep the factor 10.
    QCOMPARE(ValorServico(custo, qtde, fator), proposto);
    QTEST(FatorServicoGravado(total, custo, qtde, fator), "fatorGravado");
}

namespace {

// A line not saved yet, its ID left unset. ValorVenda covers the whole quantity: 10 with 32 % is
// 13,2, times 3 is 39,6, the same figures Detalhe uses.
TOrcamentoItem LinhaAvulsa(int orcamento)
{
    TOrcamentoItem l;
    l.OrcamentoID = orcamento;
    l.OrdemItem = 1;
    l.Descricao = QStringLiteral("Tomada");
    l.ValorCusto = 10;
    l.Fator = 32;
    l.Qtde = 3;
    l.ValorVenda = 39.6;
    l.Tipo = QStringLiteral("A");
    return l;
}

// Neither the budget nor the line is set here. The stored row is later found by both keys, so
// GravarLinhaSimples has to supply them.
TOrcamentoDetalheItem Detalhe(int produto)
{
    TOrcamentoDetalheItem d;
    d.ItemID = produto;
    d.Qtde = 3;
    d.QtdeTotal = 3;
    d.OrdemItem = 1;
    d.Preco = 13.2;
    d.ValorTotal = 39.6;
    return d;
}

} // namespace

void TestLinhaProdutoServico::gravaLinhaEDetalhe()
{
    const int orc = GravarOrcamentoTeste(QStringLiteral("2601-1"));
    const int produto = GravarProdutoTeste(QStringLiteral("TI"), QStringLiteral("Tomada"), 10);
    TOrcamentoItem l = LinhaAvulsa(orc);
    QString erro;
    QVERIFY(GravarLinhaSimples(l, Detalhe(produto), erro));
    QVERIFY(erro.isEmpty());
    // The line is passed by reference and receives its new key from the save; the query below
    // needs it to find the detail row.
    QVERIFY(l.ID > 0);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe",
                          QStringLiteral("orcamentoDetalheID = %1 AND orcamentoID = %2 AND itemID = %3 "
                                         "AND precoUnitario = 13.2")
                              .arg(l.ID)
                              .arg(orc)
                              .arg(produto)),
             1);
    QCOMPARE(ItemDaLinha(l.ID), produto);
    // A key with no detail row gives 0 instead of an error.
    QCOMPARE(ItemDaLinha(l.ID + 100), 0);
}

// A failed insert of the line or of its detail row leaves neither: no detail row ever hangs on
// line 0, and the dialog keeps its line new.
void TestLinhaProdutoServico::falhaNaoDeixaNada_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::newRow("linha") << "tb_Orcamento_Itens_Descricao";
    QTest::newRow("detalhe") << "tb_Orcamento_Itens_Detalhe";
}

void TestLinhaProdutoServico::falhaNaoDeixaNada()
{
    QFETCH(QString, tabela);
    const int orc = GravarOrcamentoTeste(QStringLiteral("2601-1"));
    const int produto = GravarProdutoTeste(QStringLiteral("TI"), QStringLiteral("Tomada"), 10);
    // Comes after the budget and the product are stored, so the failure meets the save under test
    // and not the preparation.
    FalharEscrita(tabela);
    TOrcamentoItem l = LinhaAvulsa(orc);
    QString erro;
    QVERIFY(!GravarLinhaSimples(l, Detalhe(produto), erro));
    QVERIFY2(erro.contains(QStringLiteral("falha simulada")), qPrintable(erro));
    // The key must still be 0: a line holding the key of a rolled back insert would be taken for
    // an existing one at the next save.
    QCOMPARE(l.ID, 0);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 0);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 0);
}

// A line that already has a key is updated in place and its detail row is replaced, not added to:
// after saving p1 and then p2 there is one line and one detail row, now of p2.
void TestLinhaProdutoServico::regravarSubstituiDetalhe()
{
    const int orc = GravarOrcamentoTeste(QStringLiteral("2601-1"));
    const int p1 = GravarProdutoTeste(QStringLiteral("TI"), QStringLiteral("Tomada"), 10);
    const int p2 = GravarProdutoTeste(QStringLiteral("PL"), QStringLiteral("Plugue"), 12);
    TOrcamentoItem l = LinhaAvulsa(orc);
    QString erro;
    QVERIFY(GravarLinhaSimples(l, Detalhe(p1), erro));
    const int id = l.ID;
    l.Descricao = QStringLiteral("Plugue");
    QVERIFY(GravarLinhaSimples(l, Detalhe(p2), erro));
    QCOMPARE(l.ID, id);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 1);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 1);
    QCOMPARE(ItemDaLinha(id), p2);

    // A failed update keeps the line's key and the rows as they were.
    FalharEscrita(QStringLiteral("tb_Orcamento_Itens_Detalhe"));
    l.Descricao = QStringLiteral("Outro");
    // The failure hits the detail table, yet the description in the database must stay Plugue too,
    // since line and detail are saved together or not at all. Only the object in memory holds
    // Outro.
    QVERIFY(!GravarLinhaSimples(l, Detalhe(p1), erro));
    QCOMPARE(l.ID, id);
    QCOMPARE(ItemDaLinha(id), p2);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT descricaoItem FROM tb_Orcamento_Itens_Descricao")).toString(),
             QStringLiteral("Plugue"));
}

// Another station deleted the line: its save is refused and leaves no product row behind.
void TestLinhaProdutoServico::linhaExcluidaEmOutraEstacao()
{
    const int orc = GravarOrcamentoTeste(QStringLiteral("2601-1"));
    const int produto = GravarProdutoTeste(QStringLiteral("TI"), QStringLiteral("Tomada"), 10);
    TOrcamentoItem l = LinhaAvulsa(orc);
    QString erro;
    QVERIFY(GravarLinhaSimples(l, Detalhe(produto), erro));
    const int id = l.ID;
    // Deletes directly in the database, so l keeps a key that matches no row. The save must
    // neither report success for an update that changes nothing nor insert the line again.
    BDTeste().exec(QStringLiteral("DELETE FROM tb_Orcamento_Itens_Detalhe; DELETE FROM tb_Orcamento_Itens_Descricao"));
    l.Qtde = 5;
    QVERIFY(!GravarLinhaSimples(l, Detalhe(produto), erro));
    QVERIFY2(erro.contains(QStringLiteral("não existe mais")), qPrintable(erro));
    QCOMPARE(l.ID, id);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 0);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 0);
}

// campo has two jobs: it picks the field to spoil and is the text the error must start with. 1e308
// is a finite number, so testing for NaN and infinity alone would let it through.
void TestLinhaProdutoServico::numeroInvalidoRecusado_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<double>("valor");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("custo NaN") << "o custo" << nan;
    QTest::newRow("venda infinita") << "o valor de venda" << inf;
    QTest::newRow("venda 1e308") << "o valor de venda" << 1e308;
    QTest::newRow("fator -infinito") << "o fator" << -inf;
    QTest::newRow("preço do item NaN") << "o preço do item" << nan;
    QTest::newRow("quantidade do item 1e308") << "a quantidade do item" << 1e308;
}

void TestLinhaProdutoServico::numeroInvalidoRecusado()
{
    QFETCH(QString, campo);
    QFETCH(double, valor);
    const int orc = GravarOrcamentoTeste(QStringLiteral("2601-1"));
    TOrcamentoItem l = LinhaAvulsa(orc);
    TOrcamentoDetalheItem d = Detalhe(GravarProdutoTeste(QStringLiteral("TI"), QStringLiteral("Tomada"), 10));
    // The name with ç is compared through QStringLiteral because QLatin1String would read its
    // UTF-8 bytes as two characters and never match. The last branch takes the remaining row, the
    // quantity of the detail.
    if (campo == QLatin1String("o custo"))
        l.ValorCusto = valor;
    else if (campo == QLatin1String("o valor de venda"))
        l.ValorVenda = valor;
    else if (campo == QLatin1String("o fator"))
        l.Fator = valor;
    else if (campo == QStringLiteral("o preço do item"))
        d.Preco = valor;
    else
        d.Qtde = valor;
    QString erro;
    QVERIFY(!GravarLinhaSimples(l, d, erro));
    QVERIFY2(erro.startsWith(campo), qPrintable(erro));
    // The refusal comes with nothing stored and no key given, as for a failed write.
    QCOMPARE(l.ID, 0);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 0);
}

// The copies keep the source's order and come after every line already there, whatever the
// stored positions.
void TestLinhaProdutoServico::importarVaiDepoisDasExistentes()
{
    const int destino = GravarOrcamentoTeste(QStringLiteral("2601-1"));
    const int origem = GravarOrcamentoTeste(QStringLiteral("2601-2"));
    const int produto = GravarProdutoTeste(QStringLiteral("TI"), QStringLiteral("Tomada"), 10);
    GravarLinhaTeste(destino, 1, "P", "QD-A", 1, 10, 0, 10);
    GravarLinhaTeste(destino, 4, "S", "Serviço A", 1, 10, 0, 10);
    // Stored with position 2 before the line with position 1, so a copy made in key order would
    // put QD-O2 first and be caught.
    const int o2 = GravarLinhaTeste(origem, 2, "P", "QD-O2", 1, 10, 0, 10);
    GravarLinhaTeste(origem, 1, "A", "Avulso-O1", 1, 10, 0, 10);
    GravarDetalheTeste(origem, o2, 1, produto, 2, 1, 5);
    int n = 0;
    QVERIFY(ImportarLinhasOrcamento(destino, origem, n));
    // n counts the copied lines; the detail row that comes along is not included.
    QCOMPARE(n, 2);
    QStringList ordem;
    Statement st(BDTeste(),
                 QStringLiteral("SELECT descricaoItem, ordemItem FROM tb_Orcamento_Itens_Descricao WHERE "
                                "orcamentoID = :O ORDER BY ordemItem, ID"));
    st.bind(QStringLiteral("O"), destino);
    while (st.next())
        ordem << st.value(0).toString() + QLatin1Char('@') + st.value(1).toString();
    // The target holds positions 1 and 4, so the copies start at 5, after the highest position and
    // not after the number of lines. Source positions 1 and 2 become 5 and 6.
    QCOMPARE(ordem, (QStringList {"QD-A@1", "Serviço A@4", "Avulso-O1@5", "QD-O2@6"}));
    // The copied detail row belongs to the target budget, and the source keeps both of its lines.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe", QStringLiteral("orcamentoID = %1").arg(destino)), 1);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao", QStringLiteral("orcamentoID = %1").arg(origem)), 2);

    // A failure copies nothing.
    FalharEscrita(QStringLiteral("tb_Orcamento_Itens_Detalhe"));
    // Of the four lines, two were there from the start and two came from the first import. Lines
    // written before their detail row failed must be undone as well.
    QVERIFY(!ImportarLinhasOrcamento(destino, origem, n));
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao", QStringLiteral("orcamentoID = %1").arg(destino)), 4);
}

void TestLinhaProdutoServico::importarSemLinhas()
{
    const int destino = GravarOrcamentoTeste(QStringLiteral("2601-1"));
    const int vazio = GravarOrcamentoTeste(QStringLiteral("2601-2"));
    // Starts at -1, which no count can give, so the 0 below shows that the call wrote it. A source
    // without lines is a success and not a failure.
    int n = -1;
    QVERIFY(ImportarLinhasOrcamento(destino, vazio, n));
    QCOMPARE(n, 0);
}

TAVOLITE_TEST_MAIN(TestLinhaProdutoServico)
#include "tst_linhaprodutoservico.moc"
