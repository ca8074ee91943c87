/*
 * Checks the product search of the budget picker: which products a text finds for each search
 * type, how the hits are split into pages, and the texts built from a hit. A small catalogue is
 * stored anew before every test and every data row, chosen so that a wrong filter brings one
 * product too many. Each search is built from a text and a type, then asked for its pages and
 * counts. One test compares the result with a plain LIKE query over a larger catalogue.
 */
#include "budgets/uBuscaProdutos.h"
#include "tests/support/CatalogoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"

class TestBuscaProdutos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_pasta.reset(); }

    void buscaPorTipo_data();
    void buscaPorTipo();
    void paginasDeCinquentaMaisNovosPrimeiro();
    void igualABuscaPorLike_data();
    void igualABuscaPorLike();
    void textoDoProdutoEInfo();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestBuscaProdutos::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    const int siemens = GravarPessoaTeste(QStringLiteral("Siemens Ltda"));
    const int prysmian = GravarPessoaTeste(QStringLiteral("Prysmian"));
    const int eletro = GravarPessoaTeste(QStringLiteral("Eletro Sul"));
    // Quotes and a slash in the name, a maker and a supplier: this product is the expected hit for
    // several of the rows below.
    NovoProduto(QStringLiteral("Disjuntor 3/4\" 20A"))
        .Codigo(QStringLiteral("DJ-20"))
        .Fabricante(siemens)
        .Fornecedor(eletro)
        .Tags(QStringLiteral("DISJUNTOR"))
        .Gravar();
    NovoProduto(QStringLiteral("Cabo flexível 2,5mm"))
        .Codigo(QStringLiteral("CB_25"))
        .Fabricante(prysmian)
        .Tags(QStringLiteral("CABO,FLEXIVEL"))
        .Gravar();
    // Shares its tag and maker with the first product but is inactive, so "DISJUNTOR" or "SIEM"
    // would give two hits if inactive products were let in.
    NovoProduto(QStringLiteral("Relé antigo"))
        .Codigo(QStringLiteral("CBX25"))
        .Ativo(false)
        .Fabricante(siemens)
        .Tags(QStringLiteral("DISJUNTOR"))
        .Gravar();
    NovoProduto(QStringLiteral("Tomada 100%")).Codigo(QStringLiteral("TM1")).Gravar();
    // The counterpart of "Tomada 100%": with the percent sign taken as a wildcard, "100%" would
    // find both.
    NovoProduto(QStringLiteral("Tomada 1000W")).Codigo(QStringLiteral("TM2")).Gravar();
    // A service whose name and code also match "DISJUNTOR" and "DJ"; it must stay out of a product
    // search.
    GravarServicoTeste(QStringLiteral("Disjuntor - montagem"), 50, QStringLiteral("DJ-S"));
}

void TestBuscaProdutos::buscaPorTipo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("nomes");
    const QStringList disjuntor {QStringLiteral("Disjuntor 3/4\" 20A")};
    const QStringList cabo {QStringLiteral("Cabo flexível 2,5mm")};
    QTest::newRow("nome ou tags, só ativos e só produtos") << "DISJUNTOR" << int(bpNome) << disjuntor;
    QTest::newRow("tag de um inativo não o traz") << "CABO" << int(bpNome) << cabo;
    QTest::newRow("sem acento acha o acentuado") << "FLEXIVEL" << int(bpNome) << cabo;
    QTest::newRow("acento digitado") << "FLEXÍVEL" << int(bpNome) << cabo;
    QTest::newRow("aspas e barra") << "3/4\"" << int(bpNome) << disjuntor;
    QTest::newRow("porcento é literal") << "100%" << int(bpNome) << QStringList {QStringLiteral("Tomada 100%")};
    // The underscore stands for itself here and is found inside the code "CB_25".
    QTest::newRow("sublinhado é literal") << "B_2" << int(bpCodigo) << cabo;
    // The whole text is searched for as typed; no name or tag holds it, so the result is empty.
    QTest::newRow("apóstrofo e comentário") << "' OR 1=1 --" << int(bpNome) << QStringList();
    QTest::newRow("código") << "DJ" << int(bpCodigo) << disjuntor;
    QTest::newRow("fabricante") << "SIEM" << int(bpFabricante) << disjuntor;
    QTest::newRow("fornecedor") << "ELETRO" << int(bpFornecedor) << disjuntor;
    // In a name search "=" splits the text: the left part is looked for in the name, the right
    // part in the maker, and both must hold.
    QTest::newRow("nome=fabricante") << "DISJ=SIEMENS" << int(bpNome) << disjuntor;
    QTest::newRow("nome = fabricante com espaços") << "CABO = PRYSMIAN" << int(bpNome) << cabo;
    // The name fits the breaker and the maker fits the cable, but no single product meets both, so
    // nothing is found.
    QTest::newRow("fabricante de outro") << "DISJ=PRYS" << int(bpNome) << QStringList();
    // An empty left part sets no condition on the name, which leaves the maker alone to decide.
    QTest::newRow("nome vazio = fabricante") << "=PRYS" << int(bpNome) << cabo;
    // In a code search "=" doesn't split the text, and no code contains it.
    QTest::newRow("igual no código é texto") << "=" << int(bpCodigo) << QStringList();
}

void TestBuscaProdutos::buscaPorTipo()
{
    QFETCH(QString, texto);
    QFETCH(int, tipo);
    QFETCH(QStringList, nomes);
    // The type travels through the data table as int, which needs no metatype of its own, and is
    // turned back into the enum here.
    const TBuscaProdutos busca(texto, TTipoBuscaProd(tipo));
    QStringList achados;
    for (const TProdutoEncontrado &p : busca.Pagina(1))
        achados << p.Nome;
    QCOMPARE(achados, nomes);
    QCOMPARE(busca.QtdeRegistros(), nomes.size());
    // Holds for the rows without hits too: an empty result still counts as one page.
    QCOMPARE(busca.QtdePaginas(), 1);
}

void TestBuscaProdutos::paginasDeCinquentaMaisNovosPrimeiro()
{
    // 120 products make pages of 50, 50 and 20. With the newest first, page 1 runs from 120 down
    // to 71, page 2 from 70 to 21, and page 3 from 20 to 1.
    for (int i = 1; i <= 120; ++i)
        NovoProduto(QStringLiteral("Borne %1").arg(i)).Codigo(QStringLiteral("BR%1").arg(i)).Gravar();
    const TBuscaProdutos busca(QStringLiteral("BORNE"), bpNome);
    QCOMPARE(busca.QtdeRegistros(), 120);
    QCOMPARE(busca.QtdePaginas(), 3);
    const auto p1 = busca.Pagina(1);
    QCOMPARE(p1.size(), 50);
    QCOMPARE(p1.first().Nome, QStringLiteral("Borne 120"));
    QCOMPARE(p1.last().Nome, QStringLiteral("Borne 71"));
    const auto p3 = busca.Pagina(3);
    QCOMPARE(p3.size(), 20);
    QCOMPARE(p3.last().Nome, QStringLiteral("Borne 1"));
    // A page past the end gives an empty list, not the last page again.
    QVERIFY(busca.Pagina(4).isEmpty());
    QCOMPARE(TBuscaProdutos(QStringLiteral("NADA DISSO"), bpNome).QtdePaginas(), 1);
}

void TestBuscaProdutos::igualABuscaPorLike_data()
{
    QTest::addColumn<QString>("texto");
    for (const TTextoBusca &t : TextosBusca())
        QTest::newRow(t.Caso) << t.Texto;
}

// Every page and the count of the picker hold exactly the active products the plain LIKE finds,
// newest first.
void TestBuscaProdutos::igualABuscaPorLike()
{
    QFETCH(QString, texto);
    GravarCatalogoBusca();
    const TBuscaProdutos busca(texto, bpNome);
    QVector<int> achados;
    // Joins the pages in order, so a product repeated or lost at a page break shows up as a
    // difference in the IDs.
    for (int pagina = 1; pagina <= busca.QtdePaginas(); ++pagina)
        for (const TProdutoEncontrado &p : busca.Pagina(pagina))
            achados << p.ID;
    const QVector<int> esperados = ProdutosPorLike(texto, true);
    QCOMPARE(achados, esperados);
    QCOMPARE(busca.QtdeRegistros(), esperados.size());
}

void TestBuscaProdutos::textoDoProdutoEInfo()
{
    const auto p = TBuscaProdutos(QStringLiteral("DJ-20"), bpCodigo).Pagina(1);
    QCOMPARE(p.size(), 1);
    QCOMPARE(p.first().Sigla, QStringLiteral("UN"));
    QCOMPARE(p.first().TextoProduto(),
             QStringLiteral("Disjuntor 3/4\" 20A\n FABRICANTE: Siemens Ltda\n FORNECEDOR: Eletro Sul"));
    const TInfoProduto info = TInfoProduto::De(p.first());
    // The code goes on a line of its own before the product text, which is otherwise unchanged.
    QCOMPARE(info.Descricao, QStringLiteral("CÓDIGO: DJ-20\n ") + p.first().TextoProduto());
    QCOMPARE(info.Nome, QStringLiteral("Disjuntor 3/4\" 20A"));
    // Without a code the "CÓDIGO" line is left out altogether, not written with an empty value.
    QCOMPARE(TInfoProduto::DescricaoComCodigo(QString(), QStringLiteral("X")), QStringLiteral("X"));
}

TAVOLITE_TEST_MAIN(TestBuscaProdutos)
#include "tst_buscaprodutos.moc"
