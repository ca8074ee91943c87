/*
 * Runs the product entity against a real test database: defaults and round trips, deletion checks,
 * stock withdrawal and stock tests per budget, code lookup, counts and text search. Tests build
 * their rows with the Gravar...Teste helpers or direct SQL, call the entity, then read the table
 * back with plain SQL so that the entity is not its own witness. Products and services share
 * tb_Prod_Servico and differ by tipoItem, so several tests add a service that must stay out of the
 * result. Exact counts rely on a new folder for each run of init().
 */
#include "core/uAplicacao.h"
#include "core/uErros.h"
#include "core/uKVSQL.h"
#include "platform/Database.h"
#include "registries/uProduto.h"
#include "registries/uServico.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/CatalogoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"

class TestProduto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row, not just each function. Expected
    // counts such as 120 products or 2 matches would drift if rows of an earlier run were still
    // there.
    void init() { m_pasta = std::make_unique<PastaTeste>(); }
    void cleanup() { m_pasta.reset(); }

    void produtoEServicoNaMesmaTabela();
    void exclusaoBloqueadaPorDetalhe();
    void baixaEstoqueUmaVezPelaSoma();
    void baixaEstoqueFalhaNaoMudaNada();
    void temEstoque_data();
    void temEstoque();
    void existeCodigoIgnoraServicos();
    void qtdeProdutos();
    void qtdeProdutosBusca_data();
    void qtdeProdutosBusca();
    void buscaIgualAoLike_data();
    void buscaIgualAoLike();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestProduto::produtoEServicoNaMesmaTabela()
{
    TProduto novo;
    // A blank object must already carry its item type, because that letter is what separates the
    // two kinds in the shared table.
    QCOMPARE(novo.TipoItem, QStringLiteral("P"));
    QVERIFY(novo.Ativo);
    QVERIFY(novo.CalcularMedidas);
    QCOMPARE(TServico().TipoItem, QStringLiteral("S"));

    const int un = GravarUnidadeTeste("UN");
    // The trailing values are no manufacturer (-1), a stock of 7.5, stock control on and one tag;
    // the lines below read the first three back.
    const int id = GravarProdutoTeste("DJ-32", "Disjuntor Elétrico", 40.5, un, -1, 7.5, true, "DISJUNTOR");
    TProduto p;
    p.ObterDados(id);
    QCOMPARE(p.Descricao, QStringLiteral("Disjuntor Elétrico"));
    QCOMPARE(p.QtdeEstoque, 7.5);
    QCOMPARE(p.FabricanteID, -1);
    QVERIFY(p.VerificaEstoque);
    // Saving also fills a shadow column without accents, which the entity does not show here, so
    // it is read by SQL: "Elétrico" must be stored as "Eletrico".
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT nomeItem_NAOACENTO FROM tb_Prod_Servico WHERE ID = %1").arg(id)).toString(),
        QStringLiteral("Disjuntor Eletrico"));

    const int s = GravarServicoTeste("Montagem Elétrica", 300, "SRV1");
    QCOMPARE(ValorSQL(QStringLiteral("SELECT tipoItem FROM tb_Prod_Servico WHERE ID = %1").arg(s)).toString(),
             QStringLiteral("S"));
    TServico lido;
    lido.ObterDados(s);
    QCOMPARE(lido.Valor, 300.0);
    QCOMPARE(lido.Codigo, QStringLiteral("SRV1"));
}

void TestProduto::exclusaoBloqueadaPorDetalhe()
{
    // "Livre" differs from "Usado" just in having no detail row, so a check that answers true for
    // whatever it is given fails here.
    const int livre = GravarProdutoTeste("A", "Livre", 1);
    const int usado = GravarProdutoTeste("B", "Usado", 1);
    const int servico = GravarServicoTeste("Serviço usado", 10);
    const int orc = GravarOrcamentoTeste("2601-1");
    const int linha = GravarLinhaTeste(orc, 1, "P", "QD", 1, 1, 0, 1);
    GravarDetalheTeste(orc, linha, 1, usado, 1, 1, 1);
    // The service sits in the same kind of detail row as the product, which proves that the check
    // inherited or repeated by TServico looks at details too.
    GravarDetalheTeste(orc, linha, 2, servico, 1, 1, 10);
    QVERIFY(!TProduto().ExisteRelacionamentos(livre));
    QVERIFY(TProduto().ExisteRelacionamentos(usado));
    QVERIFY(TServico().ExisteRelacionamentos(servico));
}

// One product used by several details must lose the sum of its uses in a single withdrawal. The
// other items cover what must be left alone or may go below zero.
void TestProduto::baixaEstoqueUmaVezPelaSoma()
{
    const int rastreado = GravarProdutoTeste("A", "Rastreado", 1, 0, -1, 20, true);
    const int curto = GravarProdutoTeste("B", "Pouco estoque", 1, 0, -1, 3, true);
    const int livre = GravarProdutoTeste("C", "Sem controle", 1, 0, -1, 20, false);
    const int outroOrc = GravarProdutoTeste("D", "Outro orçamento", 1, 0, -1, 20, true);
    const int servico = GravarServicoTeste("Serviço", 10);
    const int orc = GravarOrcamentoTeste("2601-1");
    const int outro = GravarOrcamentoTeste("2601-2");
    for (int q = 1; q <= 3; ++q) { // the same product on three boards
        // The factor 2 is given to both the board line and its detail but counts once. Multiplying
        // by both would withdraw 4 + 8 + 12 = 24 and leave -4 instead of 8.
        const int l = GravarLinhaTeste(orc, q, "P", QStringLiteral("QD%1").arg(q), 2, 1, 0, 1);
        GravarDetalheTeste(orc, l, 1, rastreado, q, 2, 1); // 2 + 4 + 6
    }
    const int l4 = GravarLinhaTeste(orc, 4, "P", "QD4", 1, 1, 0, 1);
    GravarDetalheTeste(orc, l4, 1, curto, 5, 1, 1);
    GravarDetalheTeste(orc, l4, 2, livre, 5, 1, 1);
    GravarDetalheTeste(orc, l4, 3, servico, 1, 1, 10);
    const int l5 = GravarLinhaTeste(outro, 1, "P", "QD", 1, 1, 0, 1);
    GravarDetalheTeste(outro, l5, 1, outroOrc, 4, 1, 1);

    QVERIFY(TProduto::BaixaEstoque(orc));
    const auto estoque = [](int id) {
        return ValorSQL(QStringLiteral("SELECT qtdeEstoque FROM tb_Prod_Servico WHERE ID = %1").arg(id)).toDouble();
    };
    // 20 - (2 + 4 + 6) = 8. Taking a single matching detail instead of the sum would leave 18, 16
    // or 14.
    QCOMPARE(estoque(rastreado), 8.0);
    // 3 - 5 = -2: a short stock neither stops the withdrawal nor is cut off at zero.
    QCOMPARE(estoque(curto), -2.0); // no lower bound
    QCOMPARE(estoque(livre), 20.0);
    // Its detail belongs to the second budget, so withdrawing for the first must not touch it.
    QCOMPARE(estoque(outroOrc), 20.0);
}

void TestProduto::baixaEstoqueFalhaNaoMudaNada()
{
    const int a = GravarProdutoTeste("A", "Primeiro", 1, 0, -1, 10, true);
    const int b = GravarProdutoTeste("B", "Segundo", 1, 0, -1, 10, true);
    const int orc = GravarOrcamentoTeste("2601-1");
    const int l = GravarLinhaTeste(orc, 1, "P", "QD", 1, 1, 0, 1);
    GravarDetalheTeste(orc, l, 1, a, 2, 1, 1);
    GravarDetalheTeste(orc, l, 2, b, 3, 1, 1);
    // The trigger makes the update of the second product fail while the first could succeed, which
    // is the case that needs a rollback. A TEMP trigger belongs to one connection, so BDTeste()
    // has to be the connection BaixaEstoque writes through.
    BDTeste().exec(QStringLiteral("CREATE TEMP TRIGGER falha_b BEFORE UPDATE ON main.tb_Prod_Servico"
                                  " WHEN OLD.ID = %1 BEGIN SELECT RAISE(ABORT, 'estoque bloqueado'); END")
                       .arg(b));
    QVERIFY(!TProduto::BaixaEstoque(orc));
    QVERIFY2(UltimaFalha().contains(QStringLiteral("estoque bloqueado")), qPrintable(UltimaFalha()));
    // Both products must still hold 10. A withdrawal kept for the first would leave it at 8 and
    // make this count 1.
    QCOMPARE(ContarLinhas("tb_Prod_Servico", "qtdeEstoque = 10"), 2);
}

void TestProduto::temEstoque_data()
{
    QTest::addColumn<double>("estoque");
    QTest::addColumn<bool>("verifica");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("esperado");
    // The budget uses 10.
    QTest::newRow("abaixo") << 9.0 << true << 1 << false;
    QTest::newRow("igual") << 10.0 << true << 1 << true;
    QTest::newRow("acima") << 11.0 << true << 1 << true;
    QTest::newRow("sem controle") << 0.0 << false << 1 << true;
    // The stock is rounded before the comparison, and a half goes to the even neighbour: 9.5
    // becomes 10, which covers the 10 used.
    QTest::newRow("meio arredonda ao par") << 9.5 << true << 1 << true; // 10
    // With status 3 the 10 used are no longer asked for: a stock of 0 passes and -1 does not, so
    // the limit has moved from 10 to 0.
    QTest::newRow("aprovado zerado") << 0.0 << true << 3 << true;
    QTest::newRow("aprovado negativo") << -1.0 << true << 3 << false;
}

void TestProduto::temEstoque()
{
    QFETCH(double, estoque);
    QFETCH(bool, verifica);
    QFETCH(int, status);
    QFETCH(bool, esperado);
    const int p = GravarProdutoTeste("A", "Produto", 1, 0, -1, estoque, verifica);
    const int orc = GravarOrcamentoTeste("2601-1", 0, 0, 0, QString(), status);
    const int l1 = GravarLinhaTeste(orc, 1, "P", "QD1", 2, 1, 0, 1);
    const int l2 = GravarLinhaTeste(orc, 2, "P", "QD2", 1, 1, 0, 1);
    // The use is the sum over both boards: 3 x 2 on the first plus 4 x 1 on the second gives 10.
    GravarDetalheTeste(orc, l1, 1, p, 3, 2, 1);
    GravarDetalheTeste(orc, l2, 1, p, 4, 1, 1);
    QCOMPARE(TProduto::TemEstoque(orc, p, 0), esperado);
}

void TestProduto::existeCodigoIgnoraServicos()
{
    const int p = GravarProdutoTeste("X-1", "Produto", 1);
    GravarServicoTeste("Serviço", 1, "S-1");
    // The odd start value shows that id is written in both outcomes: the product's ID when found,
    // 0 when not.
    int id = -5;
    QVERIFY(TProduto::ExisteCodigo("X-1", id));
    QCOMPARE(id, p);
    QVERIFY(!TProduto::ExisteCodigo("S-1", id));
    QCOMPARE(id, 0);
    QVERIFY(!TProduto::ExisteCodigo("x-1", id)); // exact comparison

    // A service's stock test and an item the budget does not use are always enough.
    const int s = GravarServicoTeste("Outro", 1, "S-2");
    const int orc = GravarOrcamentoTeste("2601-1");
    // Neither item has a detail row in this budget, and the product was saved without any stock
    // argument, yet both answers must be true.
    QVERIFY(TProduto::TemEstoque(orc, s, 1));
    QVERIFY(TProduto::TemEstoque(orc, p, 1));
}

void TestProduto::qtdeProdutos()
{
    Database &db = BDTeste();
    // One transaction around the 150 inserts spares a disk commit for each of them.
    Transaction tr(db);
    Statement st(db, QStringLiteral("INSERT INTO tb_Prod_Servico (tipoItem, nomeItem) VALUES (:T, 'x')"));
    for (int i = 0; i < 150; ++i) {
        // A prepared statement must be reset before it takes new values and runs again.
        st.reset();
        // Rows 0 to 119 become products and the other 30 services, so a count that forgets the
        // type would give 150.
        st.bind(QStringLiteral("T"), i < 120 ? QStringLiteral("P") : QStringLiteral("S")).exec();
    }
    tr.commit();
    QCOMPARE(TProduto::QtdeProdutos(), 120);
}

void TestProduto::qtdeProdutosBusca_data()
{
    QTest::addColumn<QString>("busca");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("esperado");
    // "Cabo Elétrico" matches by name and "Caixa" by its tag ELETRICO, so accents and case are
    // ignored on both sides.
    QTest::newRow("nome acentuado ou tag") << "elétrico" << int(bpNome) << 2;
    QTest::newRow("serviço com tag não conta") << "MONTAGEM" << int(bpNome) << 0;
    QTest::newRow("código") << "CB-" << int(bpCodigo) << 2;
    // "Sié" loses its accent and matches "Siemens Ltda", the manufacturer of CB-1 alone.
    QTest::newRow("fabricante") << "Sié" << int(bpFabricante) << 1;
    QTest::newRow("fornecedor") << "dist" << int(bpFornecedor) << 1;
    QTest::newRow("apóstrofo") << "d'água" << int(bpNome) << 1;
    // As a LIKE wildcard the percent sign would match all the products; taken as text it matches
    // none.
    QTest::newRow("porcento é literal") << "%" << int(bpNome) << 0;
    // An equals sign splits the text into item name and manufacturer, with blanks around it
    // dropped. "Caixa" has no manufacturer, so the next row finds nothing.
    QTest::newRow("nome = fabricante") << "cabo = sié" << int(bpNome) << 1;
    QTest::newRow("nome = outro fabricante") << "caixa=siemens" << int(bpNome) << 0;
    // Quotes switch the split off: the whole text, equals sign included, is looked for in the
    // name.
    QTest::newRow("aspas em volta do igual") << "\"cabo=sié\"" << int(bpNome) << 0;
    // A control character typed or pasted is no part of the text searched for.
    QTest::newRow("NUL no meio") << QStringLiteral("cab") + QChar(0) + QStringLiteral("o") << int(bpNome) << 1;
    QTest::newRow("NUL no código") << QStringLiteral("CB") + QChar(0) + QStringLiteral("-") << int(bpCodigo) << 2;
    QTest::newRow("tabulação") << QStringLiteral("\tcaixa\r\n") << int(bpNome) << 1;
    // Characters without an ASCII form find themselves and nothing else.
    QTest::newRow("cirílico") << QStringLiteral("мир") << int(bpNome) << 1;
    // Were such letters dropped or swapped for one common mark, this word and the one above would
    // each find both panels. An ideogram reduced to nothing would likewise match everything
    // instead of 0.
    QTest::newRow("outro cirílico") << QStringLiteral("лес") << int(bpNome) << 1;
    QTest::newRow("emoji") << QStringLiteral("😀") << int(bpNome) << 1;
    QTest::newRow("ideograma") << QStringLiteral("電") << int(bpNome) << 0;
}

void TestProduto::qtdeProdutosBusca()
{
    QFETCH(QString, busca);
    QFETCH(int, tipo);
    QFETCH(int, esperado);
    const int fab = GravarPessoaTeste(QStringLiteral("Siemens Ltda"));
    const int forn = GravarPessoaTeste(QStringLiteral("Distribuidora Sul"));
    GravarProdutoTeste("CB-1", "Cabo Elétrico", 1, 0, fab);
    GravarProdutoTeste("CB-2", "Caixa", 1, 0, -1, 0, false, "CAIXA,ELETRICO");
    GravarProdutoTeste("BM", "Bomba d'água", 1);
    TProduto comFornecedor;
    // This product is saved through the entity to set FornecedorID, which the helper calls here do
    // not pass; it is the one that "dist" must find.
    comFornecedor.Descricao = QStringLiteral("Fornecido");
    comFornecedor.FornecedorID = forn;
    QVERIFY(comFornecedor.Salvar());
    GravarServicoTeste("Montagem", 1);
    GravarProdutoTeste("RU-1", "Painel мир", 1);
    GravarProdutoTeste("RU-2", "Painel лес", 1);
    GravarProdutoTeste("LP", "Lâmpada 😀", 1);
    // The service gets a matching tag directly, so the "MONTAGEM" row gives 0 because of the item
    // type and not for want of a match.
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET tags = 'MONTAGEM' WHERE tipoItem = 'S'"));
    QCOMPARE(TProduto::QtdeProdutosBusca(busca, TTipoBuscaProd(tipo)), esperado);
}

void TestProduto::buscaIgualAoLike_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("produtos");
    QTest::addColumn<bool>("indice");
    for (const TTextoBusca &t : TextosBusca())
        QTest::newRow(t.Caso) << t.Texto << t.Produtos << t.Indice;
}

// The index only narrows: the list's condition and its count find exactly what the plain LIKE
// finds, inactive products included.
void TestProduto::buscaIgualAoLike()
{
    QFETCH(QString, texto);
    QFETCH(int, produtos);
    QFETCH(bool, indice);
    GravarCatalogoBusca();
    // The plain LIKE result is the reference. Its size is first held against the fixed number, so
    // a wrong reference cannot agree unnoticed with an equally wrong search.
    const QVector<int> esperados = ProdutosPorLike(texto, false);
    QCOMPARE(esperados.size(), produtos);
    const TClausulaSQL condicao = TProduto::CondicaoBusca(texto, bpNome);
    // The presence of MATCH tells whether the full-text index takes part; without this check a
    // search that fell back to LIKE would still pass.
    QCOMPARE(condicao.Texto.contains(QStringLiteral(" MATCH ")), indice);
    const TKVListItem r = TKVSQL::SQLComando(
        QStringLiteral("SELECT PROD.ID FROM tb_Prod_Servico PROD LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                       " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE ")
        + TProduto::FiltroProdutos(abTodos) + " AND " + condicao + " ORDER BY PROD.ID DESC");
    QVector<int> achados;
    // The result list counts from 1, hence the inclusive end. The vectors are compared in order,
    // so the query's descending IDs must agree with the order of the reference.
    for (int i = 1; i <= r.CountItem(); ++i)
        achados << r.GetItemList(i, QStringLiteral("ID")).toInt();
    QCOMPARE(achados, esperados);
    QCOMPARE(TProduto::QtdeProdutosBusca(texto, bpNome), produtos);
}

TAVOLITE_TEST_MAIN(TestProduto)
#include "tst_produto.moc"
