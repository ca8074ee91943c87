/*
 * Drives the product picker through its own widgets and checks what lands in the grid, the page
 * spinner, the message list and the dialog result. A test stores its products first, opens the
 * form, searches through Buscar, and then reads cells or picks a row through DuploClique. The same
 * helpers drive TFormSelecaoProdutoAvulso, which is also given the budget in OrcID so that it can
 * refuse a product. A new PastaTeste is made before each test, so the expected row and page counts
 * rest only on what that test stores.
 */
#include "budgets/forms/frmAlterarProduto.h"
#include "budgets/forms/frmSelecaoProdutoAvulso.h"
#include "budgets/forms/frmSelecionarProdutoGenerico.h"
#include "budgets/forms/uPesquisaProdutos.h"
#include "core/uKVHelpers.h"
#include "tests/support/CatalogoTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

// Setting the text only resets the paging; it is the Enter key that runs the search, so both steps
// are needed, in this order.
void Buscar(TFormSelecionarProdutoGenerico &f, const QString &texto)
{
    f.EdtBusca->setText(texto);
    QTest::keyClick(f.EdtBusca, Qt::Key_Return);
}

// Emits the grid's signal directly, so no cell has to be scrolled into view or hit with the mouse.
// An emitted signal does not move the selection as a real click would, which is why the row is
// selected first.
void DuploClique(QTableWidget *grid, int linha)
{
    grid->selectRow(linha);
    Q_EMIT grid->cellDoubleClicked(linha, 2);
}

} // namespace

class TestFrmSelecionarProdutoGenerico : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_pasta = std::make_unique<PastaTeste>(); }
    // The recorded messages are cleared because tests here compare the whole list, either with
    // nothing or with one exact text.
    void cleanup()
    {
        Respostas().Limpar();
        m_pasta.reset();
    }

    void janela();
    void buscaPorTipoEscolhido_data();
    void buscaPorTipoEscolhido();
    void semResultadoMostraPainel();
    void paginasPeloSpinnerMantemContagem();
    void duploCliqueDevolveProduto();
    void avulsoRecusaProdutoJaUsado();
    void avulsoAceitaProdutoDeQuadro();

private:
    // Forms are locals of the test methods, so they are gone before cleanup() drops this folder.
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestFrmSelecionarProdutoGenerico::janela()
{
    NovoProduto(QStringLiteral("Disjuntor 20A")).Codigo(QStringLiteral("DJ20")).Valor(35.9).Gravar();
    TFormSelecionarProdutoGenerico f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Selecionar Produto"));
    QCOMPARE(f.EdtBusca->toolTip(), QStringLiteral("TECLE ENTER PARA BUSCAR. SELECIONE CLICANDO 2X"));
    QCOMPARE(f.RzSpnPagina->minimum(), 1);
    QCOMPARE(f.RzSpnPagina->maximum(), 1);
    // Before a search the label carries no number; afterwards it reads "Total de Página(s): N".
    QCOMPARE(f.LblPaginacao->text(), QStringLiteral("Total de Páginas:"));
    // Each header item keeps its column name under Qt::UserRole. The order checked here fixes the
    // indexes used by the other tests: 3 is the price, 4 the product id and 7 the product name.
    QStringList colunas;
    for (int c = 0; c < f.NxGridProdutos->columnCount(); ++c)
        colunas << f.NxGridProdutos->horizontalHeaderItem(c)->data(Qt::UserRole).toString();
    QCOMPARE(colunas,
             (QStringList {"NxColCodigo", "NxColUnidade", "NxColDescricao", "NxColValorItem", "NxColProdutoID",
                           "NxColCategoriaID", "NxColImg", "NxColProdutoN"}));
    Buscar(f, QStringLiteral("DISJ"));
    QCOMPARE(f.NxGridProdutos->rowCount(), 1);
    // The stored 35.9 is shown with a decimal comma and padded to two decimals.
    QCOMPARE(CelulaTexto(f.NxGridProdutos, 3, 0), QStringLiteral("35,90"));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmSelecionarProdutoGenerico.png")));

    TFormAlterarProduto alterar;
    QCOMPARE(alterar.windowTitle(), QStringLiteral("Alterar Produto"));
    TFormSelecaoProdutoAvulso avulso;
    QCOMPARE(avulso.windowTitle(), QStringLiteral("Selecione um produto"));
}

// The radio value is the position of the button among the children of RdBusca, so the rows depend
// on the order in which the form creates them. An empty nome means that no product may be found.
void TestFrmSelecionarProdutoGenerico::buscaPorTipoEscolhido_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("nome");
    // The upper-case É has to match the é of the stored name, so the comparison must fold case
    // beyond ASCII.
    QTest::newRow("Descrição") << 0 << "RELÉ"
                               << "Relé térmico";
    QTest::newRow("Código") << 1 << "RT-9"
                            << "Relé térmico";
    QTest::newRow("Fabricante") << 2 << "WEG"
                                << "Relé térmico";
    QTest::newRow("Fornecedor") << 3 << "CASA"
                                << "Contator 9A";
    // The part before the equals sign is sought in the description and the part after it in the
    // manufacturer, although the description button is the one chosen.
    QTest::newRow("Descrição=fabricante") << 0 << "CONTATOR=SCHNEIDER"
                                          << "Contator 9A";
    // Quotes and the SQL wildcards % and _ must neither break the query nor bring back a row. The
    // empty message list checked at the end of the test shows that no error was reported.
    QTest::newRow("texto hostil") << 0 << "3/4\" %_'"
                                  << "";
}

void TestFrmSelecionarProdutoGenerico::buscaPorTipoEscolhido()
{
    QFETCH(int, radio);
    QFETCH(QString, texto);
    QFETCH(QString, nome);
    // Casa do Eletricista is only a supplier and the other two are only manufacturers, so a search
    // in the wrong one of these fields finds nothing and fails the row count.
    const int weg = GravarPessoaTeste(QStringLiteral("WEG Equipamentos"));
    const int casa = GravarPessoaTeste(QStringLiteral("Casa do Eletricista"));
    const int schneider = GravarPessoaTeste(QStringLiteral("Schneider Electric"));
    NovoProduto(QStringLiteral("Relé térmico")).Codigo(QStringLiteral("RT-9")).Fabricante(weg).Gravar();
    NovoProduto(QStringLiteral("Contator 9A"))
        .Codigo(QStringLiteral("CT9"))
        .Fabricante(schneider)
        .Fornecedor(casa)
        .Gravar();
    TFormSelecionarProdutoGenerico f;
    f.show();
    f.RdBusca->findChildren<QRadioButton *>().at(radio)->click();
    Buscar(f, texto);
    QCOMPARE(f.NxGridProdutos->rowCount(), nome.isEmpty() ? 0 : 1);
    if (!nome.isEmpty())
        QCOMPARE(CelulaTexto(f.NxGridProdutos, 7, 0), nome);
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestFrmSelecionarProdutoGenerico::semResultadoMostraPainel()
{
    TFormSelecionarProdutoGenerico f;
    f.show();
    Buscar(f, QStringLiteral("INEXISTENTE"));
    QVERIFY(f.PnSemProduto->isVisible());
    QCOMPARE(f.PnSemProduto->text(),
             QStringLiteral(":(\n Não foram encontrados referências no\nproduto que deseja.\nTente novamente."));
    // The count stays at 1 with no rows, which keeps it in line with the spinner's minimum of 1.
    QCOMPARE(f.RzSpnPagina->maximum(), 1);
    QCOMPARE(f.LblPaginacao->text(), QStringLiteral("Total de Página(s): 1"));
}

void TestFrmSelecionarProdutoGenerico::paginasPeloSpinnerMantemContagem()
{
    // At 50 rows a page, 120 products make pages of 50, 50 and 20.
    for (int i = 1; i <= 120; ++i)
        NovoProduto(QStringLiteral("Borne %1").arg(i)).Gravar();
    TFormSelecionarProdutoGenerico f;
    f.show();
    Buscar(f, QStringLiteral("BORNE"));
    QCOMPARE(f.RzSpnPagina->maximum(), 3);
    QCOMPARE(f.LblPaginacao->text(), QStringLiteral("Total de Página(s): 3"));
    QCOMPARE(f.NxGridProdutos->rowCount(), 50);

    // A product added meanwhile changes no count while paging.
    NovoProduto(QStringLiteral("Borne extra")).Gravar();
    // Changing the spinner loads the page by itself, without Enter.
    f.RzSpnPagina->setValue(3);
    QCOMPARE(f.Pesquisa->PaginaAtual, 3);
    QVERIFY(f.Pesquisa->NavegadorPaginas);
    QCOMPARE(f.RzSpnPagina->maximum(), 3);
    // The rows are read afresh even though the total is not: of the 121 products now stored, the
    // first two pages take 100 and 21 are left for page 3.
    QCOMPARE(f.NxGridProdutos->rowCount(), 21);
    QCOMPARE(CelulaTexto(f.NxGridProdutos, 7, 20), QStringLiteral("Borne 1"));

    // Typing starts again from page 1 and counts again.
    f.EdtBusca->setText(QStringLiteral("BORNE "));
    // The added blank makes the text differ from the previous one, and that change alone resets
    // the page before Enter is pressed.
    QCOMPARE(f.Pesquisa->PaginaAtual, 1);
    QVERIFY(!f.Pesquisa->NavegadorPaginas);
    QTest::keyClick(f.EdtBusca, Qt::Key_Return);
    QCOMPARE(f.RzSpnPagina->value(), 1);
    QCOMPARE(f.NxGridProdutos->rowCount(), 50);
}

void TestFrmSelecionarProdutoGenerico::duploCliqueDevolveProduto()
{
    const int id = NovoProduto(QStringLiteral("Canaleta 30x50")).Valor(12.5).Gravar();
    TFormSelecionarProdutoGenerico f;
    f.show();
    Buscar(f, QStringLiteral("CANALETA"));
    DuploClique(f.NxGridProdutos, 0);
    QCOMPARE(f.result(), int(QDialog::Accepted));
    TInfoProduto info;
    // The dialog has already been accepted here, and the chosen product can still be asked for.
    QVERIFY(f.ProdutoSelecionado(info));
    QCOMPARE(info.ProdutoID, id);
    // With -1 as the row, the cell helpers read the row that DuploClique selected.
    QCOMPARE(CelulaInteiro(f.NxGridProdutos, 4, -1), id);
    QCOMPARE(CelulaFloat(f.NxGridProdutos, 3, -1), 12.5);
    QCOMPARE(CelulaTexto(f.NxGridProdutos, 7, -1), QStringLiteral("Canaleta 30x50"));
}

void TestFrmSelecionarProdutoGenerico::avulsoRecusaProdutoJaUsado()
{
    const int usado = NovoProduto(QStringLiteral("Tomada usada")).Gravar();
    NovoProduto(QStringLiteral("Tomada livre")).Gravar();
    const int orc = GravarOrcamentoTeste(QStringLiteral("2612-1"));
    // A line of type A whose detail holds the product is what makes it already sold loose in this
    // budget.
    const int linha = GravarLinhaTeste(orc, 1, QStringLiteral("A"), QStringLiteral("Tomada usada"), 1, 10, 0, 10);
    GravarDetalheTeste(orc, linha, 1, usado, 1, 1, 10);

    TFormSelecaoProdutoAvulso f;
    f.OrcID = orc;
    f.show();
    Buscar(f, QStringLiteral("TOMADA"));
    QCOMPARE(f.NxGridProdutos->rowCount(), 2);
    // The row is looked up by name so that the test does not depend on the sort order. With two
    // rows, 1 - linhaUsada is the other one.
    const int linhaUsada = LocalizarLinhaTexto(f.NxGridProdutos, 7, QStringLiteral("Tomada usada"));
    DuploClique(f.NxGridProdutos, linhaUsada);
    QCOMPARE(Respostas().Textos(),
             QStringList {QStringLiteral("Este produto já existe de maneira avulsa neste orçamento.")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Produto"));
    // A refusal leaves the dialog open, so another product can be picked straight away.
    QVERIFY(f.isVisible());
    DuploClique(f.NxGridProdutos, 1 - linhaUsada);
    QCOMPARE(f.result(), int(QDialog::Accepted));
}

// A breaker used inside a board may also be sold loose: only the loose lines count.
void TestFrmSelecionarProdutoGenerico::avulsoAceitaProdutoDeQuadro()
{
    const int disjuntor = NovoProduto(QStringLiteral("Disjuntor 20 A")).Gravar();
    const int orc = GravarOrcamentoTeste(QStringLiteral("2612-2"));
    // The line is of type P here, not A, so the product in its detail does not count as loose.
    const int quadro = GravarLinhaTeste(orc, 1, QStringLiteral("P"), QStringLiteral("QD-01"), 1, 10, 0, 10);
    GravarDetalheTeste(orc, quadro, 1, disjuntor, 3, 1, 10);

    TFormSelecaoProdutoAvulso f;
    f.OrcID = orc;
    f.show();
    Buscar(f, QStringLiteral("DISJUNTOR"));
    QCOMPARE(f.NxGridProdutos->rowCount(), 1);
    DuploClique(f.NxGridProdutos, 0);
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(f.result(), int(QDialog::Accepted));
}

// The class is defined in a .cpp file, so the moc output for Q_OBJECT is included at the end,
// after the full class definition.
TAVOLITE_TEST_MAIN(TestFrmSelecionarProdutoGenerico)
#include "tst_frmselecionarprodutogenerico.moc"
