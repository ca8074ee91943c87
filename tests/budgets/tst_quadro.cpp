/*
 * Saves and loads switchboards and checks their totals, their stored rows and the cases in which a
 * save must be refused. A board is one row in tb_Orcamento_Itens_Descricao with its products as
 * rows in tb_Orcamento_Itens_Detalhe, and both are written together or not at all. Most tests take
 * the unsaved board from Exemplo, change it, call Gravar and compare the tables or a second board
 * loaded from them. Many queries have no WHERE clause and rely on finding just the rows of the
 * current test.
 */
#include "budgets/uQuadro.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/CatalogoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"

#include <limits>

class TestQuadro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The test object lives through the whole run, so the folder is held by pointer and made anew
    // for each test and data row.
    void init() { m_pasta = std::make_unique<PastaTeste>(); }
    void cleanup() { m_pasta.reset(); }

    void totais_data();
    void totais();
    void gravaECarrega();
    void segundaGravacaoAtualizaAMesmaLinha();
    void falhaNaoGravaNada_data();
    void falhaNaoGravaNada();
    void circuitoInvalidoEIgnorado();
    void circuitosIlegiveisMantidosAteSubstituir();
    void linhaExcluidaEmOutraEstacao();
    void numeroInvalidoRecusado_data();
    void numeroInvalidoRecusado();

private:
    TQuadro Exemplo();
    std::unique_ptr<PastaTeste> m_pasta;
};

// The quantity is multiplied by the number of boards, then by the price for the cost, and the
// factor is a percentage added on top. In the last row 1,25 x 3 = 3,75, x 25,5 = 95,625 and x 1,5
// = 143,4375, with nothing rounded on the way.
void TestQuadro::totais_data()
{
    QTest::addColumn<int>("quadros");
    QTest::addColumn<double>("qtde");
    QTest::addColumn<double>("preco");
    QTest::addColumn<double>("fator");
    QTest::addColumn<double>("qtdeTotal");
    QTest::addColumn<double>("custo");
    QTest::addColumn<double>("venda");
    QTest::newRow("3 quadros") << 3 << 2.0 << 10.0 << 0.0 << 6.0 << 60.0 << 60.0;
    QTest::newRow("4 quadros") << 4 << 2.0 << 10.0 << 0.0 << 8.0 << 80.0 << 80.0;
    QTest::newRow("fator 32") << 1 << 1.0 << 1000.0 << 32.0 << 1.0 << 1000.0 << 1320.0;
    QTest::newRow("fracionado sem arredondar") << 3 << 1.25 << 25.5 << 50.0 << 3.75 << 95.625 << 143.4375;
}

void TestQuadro::totais()
{
    QFETCH(int, quadros);
    QFETCH(double, qtde);
    QFETCH(double, preco);
    QFETCH(double, fator);
    QFETCH(double, qtdeTotal);
    QFETCH(double, custo);
    QFETCH(double, venda);
    QCOMPARE(QtdeTotalItem(qtde, quadros), qtdeTotal);
    QCOMPARE(ValorTotalItem(qtde, quadros, preco), custo);
    TItemQuadro i;
    i.Qtde = qtde;
    i.Preco = preco;
    const TTotaisQuadro t = CalcularTotaisQuadro({i}, quadros, fator);
    QCOMPARE(t.Custo, custo);
    QCOMPARE(t.Venda, venda);
    // A board without products sells for 0 whatever the factor is.
    QCOMPARE(CalcularTotaisQuadro({}, quadros, fator).Venda, 0.0);
}

// The budget, the manufacturer and the products are already stored when this returns, but the
// board is not, and its ID is still 0. Its cost is 2 x (3 x 40 + 1,5 x 11) = 273, and the factor
// of 50 makes the sale 409,5.
TQuadro TestQuadro::Exemplo()
{
    TQuadro q;
    q.OrcamentoID = GravarOrcamentoTeste(QStringLiteral("2612-9"));
    q.OrdemItem = 2;
    q.Nome = QStringLiteral("QGBT");
    q.Folha = QStringLiteral("F-03");
    q.Qtde = 2;
    q.Fator = 50;
    q.Observacao = QStringLiteral("Pintura RAL 7035");
    // The second circuit has an empty first field, which must be kept and not make the row
    // unreadable; it is stored as "|TOMADAS|12".
    q.Circuitos = {{QStringLiteral("C1"), QStringLiteral("ILUMINAÇÃO"), 8}, {QString(), QStringLiteral("TOMADAS"), 12}};
    const int fab = GravarPessoaTeste(QStringLiteral("Siemens"));
    TItemQuadro a;
    a.ProdutoID = NovoProduto(QStringLiteral("Disjuntor"))
                      .Codigo(QStringLiteral("DJ"))
                      .Valor(40)
                      .Categoria(2)
                      .Amperagem(32)
                      .Altura(90)
                      .Largura(18)
                      .Fabricante(fab)
                      .Gravar();
    a.Qtde = 3;
    a.Preco = 40;
    TItemQuadro b;
    // No unit: a product the board already holds is never dropped by loading it again.
    b.ProdutoID = NovoProduto(QStringLiteral("Canaleta")).Valor(12).Unidade(0).Gravar();
    b.Qtde = 1.5;
    b.Preco = 11; // the price of the board, not the catalogue's
    q.Itens = {a, b};
    return q;
}

void TestQuadro::gravaECarrega()
{
    TQuadro q = Exemplo();
    QString erro;
    QVERIFY2(q.Gravar(erro), qPrintable(erro));
    QVERIFY(q.ID > 0);
    // The product rows carry both the key of the board and that of the budget, so the count fails
    // if either is missing.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe"),
                          QStringLiteral("orcamentoDetalheID = %1 AND orcamentoID = %2").arg(q.ID).arg(q.OrcamentoID)),
             2);
    // This is the cost for both boards together, not for one: 2 x (120 + 16,5) = 273.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valorCusto FROM tb_Orcamento_Itens_Descricao")).toDouble(), 273.0);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valorVenda FROM tb_Orcamento_Itens_Descricao")).toDouble(), 409.5);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tipo FROM tb_Orcamento_Itens_Descricao")).toString(), QStringLiteral("P"));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT descricaoCircuitos FROM tb_Orcamento_Itens_Descricao")).toString(),
             QStringLiteral("C1|ILUMINAÇÃO|8;|TOMADAS|12"));
    // The highest ID belongs to the product inserted last, Canaleta. For two boards its quantity
    // is 1,5 x 2 = 3 and its value 3 x 11 = 33, using the price of the board and not the 12 of the
    // catalogue.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT qtdeTotal || '/' || valorTotal || '/' || ordemItem"
                                     " FROM tb_Orcamento_Itens_Detalhe ORDER BY ID DESC LIMIT 1"))
                 .toString(),
             QStringLiteral("3.0/33.0/2"));

    TQuadro lido;
    QVERIFY2(lido.Carregar(q.ID, erro), qPrintable(erro));
    QCOMPARE(lido.Nome, q.Nome);
    QCOMPARE(lido.Folha, q.Folha);
    QCOMPARE(lido.Qtde, 2);
    QCOMPARE(lido.Fator, 50.0);
    QCOMPARE(lido.Observacao, q.Observacao);
    QCOMPARE(lido.Circuitos, q.Circuitos);
    QCOMPARE(lido.Itens.size(), 2);
    // Exemplo does not set Texto: it is put together on loading from the product's code, name and
    // manufacturer. Amperagem, CategoriaID and Sigla below also come from the catalogue.
    QCOMPARE(lido.Itens.at(0).Texto, QStringLiteral("CÓDIGO: DJ\n Disjuntor\n FABRICANTE: Siemens"));
    QCOMPARE(lido.Itens.at(0).Amperagem, 32);
    QCOMPARE(lido.Itens.at(0).CategoriaID, 2);
    QCOMPARE(lido.Itens.at(0).Sigla, QStringLiteral("UN"));
    QCOMPARE(lido.Itens.at(1).Preco, 11.0);
    QCOMPARE(lido.Itens.at(1).Qtde, 1.5);
    // Equal totals show that quantity, price and factor all came back in a form that gives the
    // same sale.
    QCOMPARE(lido.Totais().Venda, q.Totais().Venda);

    QVERIFY(!TQuadro().Carregar(9999, erro));
    QVERIFY(!erro.isEmpty());
}

void TestQuadro::segundaGravacaoAtualizaAMesmaLinha()
{
    TQuadro q = Exemplo();
    QString erro;
    QVERIFY(q.Gravar(erro));
    // The first save gives the board its key; the second must use it to update the row, or the
    // budget would hold the board twice.
    const int id = q.ID;
    q.Itens.removeLast();
    q.Qtde = 1;
    QVERIFY(q.Gravar(erro));
    QCOMPARE(q.ID, id);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), 1);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe")), 1);
    // With Canaleta removed and one board left, the cost is 3 x 40 x 1 = 120.
    QCOMPARE(ValorSQL(QStringLiteral("SELECT valorCusto FROM tb_Orcamento_Itens_Descricao")).toDouble(), 120.0);
}

// Each row names the table and the kind of write that will be refused, and whether the board was
// saved before. Saving an existing board deletes its product rows and inserts them again, so a
// refusal of either must stop it.
void TestQuadro::falhaNaoGravaNada_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("quando");
    QTest::addColumn<bool>("existente");
    QTest::newRow("novo: produto recusado") << "tb_Orcamento_Itens_Detalhe"
                                            << "INSERT" << false;
    QTest::newRow("novo: linha recusada") << "tb_Orcamento_Itens_Descricao"
                                          << "INSERT" << false;
    QTest::newRow("existente: produto recusado") << "tb_Orcamento_Itens_Detalhe"
                                                 << "INSERT" << true;
    QTest::newRow("existente: remoção recusada") << "tb_Orcamento_Itens_Detalhe"
                                                 << "DELETE" << true;
    QTest::newRow("existente: linha recusada") << "tb_Orcamento_Itens_Descricao"
                                               << "UPDATE" << true;
}

void TestQuadro::falhaNaoGravaNada()
{
    QFETCH(QString, tabela);
    QFETCH(QString, quando);
    QFETCH(bool, existente);
    TQuadro q = Exemplo();
    QString erro;
    if (existente)
        QVERIFY(q.Gravar(erro));
    // For a new board this is 0, and for an existing one the key from the first save.
    const int id = q.ID;
    // The keys are recorded along with the values, so product rows deleted and inserted again with
    // equal values would still be noticed. For a new board the tables are empty, group_concat
    // gives NULL and the texts are empty.
    const QStringList antes {
        ValorSQL(QStringLiteral("SELECT group_concat(ID || ':' || valorTotal) FROM"
                                " tb_Orcamento_Itens_Detalhe"))
            .toString(),
        ValorSQL(QStringLiteral("SELECT group_concat(qtdeItem) FROM tb_Orcamento_Itens_Descricao")).toString()};
    // The changed quantity alters valorTotal and qtdeItem, so a save that was written halfway
    // would show in the second snapshot.
    q.Qtde = 5;
    FalharEscrita(tabela, quando);
    QVERIFY(!q.Gravar(erro));
    // The message of the database has to reach the caller, which proves that the save failed for
    // the planned reason and not for another.
    QVERIFY(erro.contains(QStringLiteral("falha simulada")));
    QCOMPARE(q.ID, id); // a new board stays new
    const QStringList depois {
        ValorSQL(QStringLiteral("SELECT group_concat(ID || ':' || valorTotal) FROM"
                                " tb_Orcamento_Itens_Detalhe"))
            .toString(),
        ValorSQL(QStringLiteral("SELECT group_concat(qtdeItem) FROM tb_Orcamento_Itens_Descricao")).toString()};
    QCOMPARE(depois, antes);
    BDTeste().exec(QStringLiteral("DROP TRIGGER falha_%1").arg(tabela));
}

void TestQuadro::circuitoInvalidoEIgnorado()
{
    const int orc = GravarOrcamentoTeste(QStringLiteral("2612-3"));
    const int linha = GravarLinhaTeste(orc, 1, QStringLiteral("P"), QStringLiteral("QD"), 1, 0, 0, 0);
    // The update has no WHERE clause because the line just written is the one row in the table. C2
    // lacks a field and the last field of C3 is not a number; C1 and C4 must still load, in their
    // order.
    Statement st(BDTeste(), QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET descricaoCircuitos = :C"));
    st.bind(QStringLiteral("C"), QStringLiteral("C1|LUZ|8;C2|SEM FONTE;C3|TOMADA|grande;C4|MOTOR|10")).exec();
    TQuadro q;
    QString erro;
    QVERIFY(q.Carregar(linha, erro));
    QCOMPARE(q.Circuitos,
             (QList<TCircuito> {{QStringLiteral("C1"), QStringLiteral("LUZ"), 8},
                                {QStringLiteral("C4"), QStringLiteral("MOTOR"), 10}}));
}

// The circuits that did not read back stay stored as they were until the list is replaced.
void TestQuadro::circuitosIlegiveisMantidosAteSubstituir()
{
    const int orc = GravarOrcamentoTeste(QStringLiteral("2612-3"));
    const int linha = GravarLinhaTeste(orc, 1, QStringLiteral("P"), QStringLiteral("QD"), 1, 0, 0, 0);
    const QString texto = QStringLiteral("C1|LUZ|8;C2|SEM FONTE");
    Statement st(BDTeste(), QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET descricaoCircuitos = :C"));
    st.bind(QStringLiteral("C"), texto).exec();
    TQuadro q;
    QString erro;
    QVERIFY(q.Carregar(linha, erro));
    // When a circuit cannot be read, the board keeps the stored text here beside the list of those
    // that could.
    QCOMPARE(q.CircuitosGuardados, texto);
    // Changing another field must not cost the user the unreadable circuit: while
    // CircuitosGuardados is filled, Gravar writes that text and not the list.
    q.Nome = QStringLiteral("QD RENOMEADO");
    QVERIFY2(q.Gravar(erro), qPrintable(erro));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT descricaoCircuitos FROM tb_Orcamento_Itens_Descricao")).toString(), texto);
    // Clearing the text declares the list to be the new content. The next save encodes Circuitos,
    // and C2 is gone from the table.
    q.CircuitosGuardados.clear();
    QVERIFY(q.Gravar(erro));
    QCOMPARE(ValorSQL(QStringLiteral("SELECT descricaoCircuitos FROM tb_Orcamento_Itens_Descricao")).toString(),
             QStringLiteral("C1|LUZ|8"));
}

// Another station deleted the board: saving it is refused, and no product row is left under the
// dead line's key.
void TestQuadro::linhaExcluidaEmOutraEstacao()
{
    TQuadro q = Exemplo();
    QString erro;
    QVERIFY(q.Gravar(erro));
    // The rows vanish behind the back of the board in memory, which still holds its key and so
    // will try to update and not to insert.
    BDTeste().exec(QStringLiteral("DELETE FROM tb_Orcamento_Itens_Detalhe; DELETE FROM tb_Orcamento_Itens_Descricao"));
    q.Fator = 10;
    QVERIFY(!q.Gravar(erro));
    QVERIFY2(erro.contains(QStringLiteral("não existe mais")), qPrintable(erro));
    // Writing products before making sure the line exists would leave rows here that belong to no
    // board.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe")), 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), 0);
}

// The last column is the beginning of the expected message, which has to name the faulty field
// and, for a product, its name.
void TestQuadro::numeroInvalidoRecusado_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("causa");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("quantidade NaN") << "qtde" << nan << "a quantidade de Disjuntor";
    QTest::newRow("quantidade infinita") << "qtde" << inf << "a quantidade de Disjuntor";
    // This number is finite, but with a price of 40 and two boards the product exceeds the largest
    // double, about 1,8e308. A test for NaN and infinity alone would let it through.
    QTest::newRow("quantidade 1e308") << "qtde" << 1e308 << "a quantidade de Disjuntor";
    QTest::newRow("quantidade negativa") << "qtde" << -1.0 << "a quantidade de Disjuntor";
    QTest::newRow("preço NaN") << "preco" << nan << "o preço de Disjuntor";
    QTest::newRow("preço -infinito") << "preco" << -inf << "o preço de Disjuntor";
    // Three pieces in two boards at this price would also exceed the range, so a large finite
    // price is refused as well.
    QTest::newRow("preço 1e308") << "preco" << 1e308 << "o preço de Disjuntor";
    QTest::newRow("fator NaN") << "fator" << nan << "o fator";
}

// NaN would be stored as NULL and an infinity would make every total one: refused, nothing written.
void TestQuadro::numeroInvalidoRecusado()
{
    QFETCH(QString, campo);
    QFETCH(double, valor);
    QFETCH(QString, causa);
    TQuadro q = Exemplo();
    // Exemplo leaves the name of the product empty, and the expected messages contain it.
    q.Itens[0].Nome = QStringLiteral("Disjuntor");
    if (campo == QLatin1String("qtde"))
        q.Itens[0].Qtde = valor;
    else if (campo == QLatin1String("preco"))
        q.Itens[0].Preco = valor;
    else
        q.Fator = valor;
    QString erro;
    QVERIFY(!q.Gravar(erro));
    // Just the start of the message is compared, leaving the rest of its wording free.
    QVERIFY2(erro.startsWith(causa), qPrintable(erro));
    // The board must remain unsaved, so that after the number is corrected the next save inserts
    // it as new.
    QCOMPARE(q.ID, 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Descricao")), 0);
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Orcamento_Itens_Detalhe")), 0);
}

TAVOLITE_TEST_MAIN(TestQuadro)
#include "tst_quadro.moc"
