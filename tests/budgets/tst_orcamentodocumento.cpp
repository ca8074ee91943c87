/*
 * Loads a sample budget into a document object and passes that object to the report, quotation,
 * stock and save functions, comparing what comes out with the document or the database. Before a
 * test the budget is built and given a customer, a responsible person, a project, a topic and a
 * drawing, on which the expected values rest. Changes made in the document stay in memory until
 * GravarDocumento writes them, so the save test reads the budget into a second document to see
 * what was stored.
 */
#include "budgets/uCotacao.h"
#include "budgets/uEstoqueOrcamento.h"
#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/dtmPrincipal.h"
#include "core/uComparacaoEntidades.h"
#include "core/uTemplates.h"
#include "platform/Database.h"
#include "platform/ReportDataset.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"

// The budget's document serves the save, the report, the quotation lists and the stock check
// with no window open.
class TestOrcamentoDocumento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init and cleanup around each test and around each data row, so a budget changed
    // by one test does not reach the next.
    void init();
    void cleanup();

    void carregaLinhasListasEDesenhos();
    void relatorioSemJanela();
    void cotacaoSemJanela();
    void estoqueSemJanela();
    void gravaSemJanela();
    void moverLinha_data();
    void moverLinha();

private:
    // The order of the lines is judged by their descriptions, so a swap of two lines with equal
    // text would not be noticed.
    QStringList Descricoes(const TOrcamentoDocumento &d) const
    {
        QStringList l;
        for (const TLinhaOrcamento &linha : d.Linhas)
            l << linha.Item.Descricao;
        return l;
    }

    EditorOrcamentoTeste m_ed;
    OrcamentoExemplo m_ex;
    int m_cliente = 0;
};

// The steps depend on one another: the budget and the customer must exist before their keys are
// used in the update, and m_ed needs the budget's key before AlterarOrcamento is called.
void TestOrcamentoDocumento::init()
{
    m_ed.Preparar();
    m_ex = MontarOrcamentoExemplo();
    m_cliente = GravarClienteTeste(QStringLiteral("Bruno Lima"));
    m_ed.Orcamento = m_ex.Orcamento;
    // The customer's key goes in twice, as clienteID and as text in contatoAdicional; the report
    // test expects "Bruno Lima" under both CLIENTE and CONTATO_RESP.
    m_ed.AlterarOrcamento({{QStringLiteral("clienteID"), m_cliente},
                           {QStringLiteral("contatoAdicional"), QString::number(m_cliente)},
                           {QStringLiteral("funcRespOrcID"), m_ed.Login.PessoaID},
                           {QStringLiteral("projeto"), QStringLiteral("GALPÃO 3")},
                           {QStringLiteral("topicoCustom"), QStringLiteral("Garantia|12 meses")}});
    // The loading test looks for this drawing, and the save test removes it from the document to
    // see the stored row go too.
    BDTeste().exec(QStringLiteral("INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso, "
                                  "descricaoDocumento) VALUES (%1, 'planta.pdf', 'Projeto_1.pdf', 'PLANTA')")
                       .arg(m_ex.Orcamento));
}

void TestOrcamentoDocumento::cleanup()
{
    m_ed.Encerrar();
}

void TestOrcamentoDocumento::carregaLinhasListasEDesenhos()
{
    TOrcamentoDocumento d;
    QVERIFY2(d.Carregar(m_ex.Orcamento), qPrintable(d.Erro()));
    QCOMPARE(d.Linhas.size(), 4);
    QCOMPARE(d.Linhas.first().Item.ID, m_ex.QD1);
    QCOMPARE(d.Topicos.size(), 1);
    QCOMPARE(d.CustosAdicionais.size(), 2);
    QCOMPARE(d.Desenhos.size(), 1);
    QCOMPARE(d.Desenhos.first().ArquivoOrigem, QStringLiteral("planta.pdf"));
    // What was read is what the save compares the stored row with.
    QVERIFY(ColunasDiferentes(d.Orcamento, d.Lido).isEmpty());
    // StatusOrc gives the value of the enumeration, whereas the stored StatusID is one higher, as
    // the stAberto + 1 in the save test shows.
    QCOMPARE(d.StatusOrc(), stAberto);
    QVERIFY(!d.Bloqueado());

    TOrcamentoDocumento ausente;
    // No budget has this key. A failed load has to return false, explain itself through Erro and
    // leave no lines behind.
    QVERIFY(!ausente.Carregar(m_ex.Orcamento + 100));
    QVERIFY(!ausente.Erro().isEmpty());
    QVERIFY(ausente.Linhas.isEmpty());
}

void TestOrcamentoDocumento::relatorioSemJanela()
{
    QVERIFY(InstalarTemplates());
    TOrcamentoDocumento d;
    QVERIFY(d.Carregar(m_ex.Orcamento));
    // The last line goes to the front. A report that read the stored budget again would print the
    // old order and fail the comparison of descriptions below.
    QVERIFY(d.MoverLinha(3, 0)); // an unsaved move is printed as the document holds it
    QVERIFY(PrepararRelatorioOrcamento(d));

    const ReportDataset &o = dtmPrincipal().VTOrcamento;
    QCOMPARE(o.rowCount(), 1);
    QCOMPARE(o.value(0, QStringLiteral("CLIENTE")).toString(), QStringLiteral("Bruno Lima"));
    QCOMPARE(o.value(0, QStringLiteral("CONTATO_RESP")).toString(), QStringLiteral("Bruno Lima"));
    QCOMPARE(o.value(0, QStringLiteral("PROJETO")).toString(), QStringLiteral("GALPÃO 3"));
    // Both totals are compared in whole cents, since the document does not round: the sample's
    // 1166,058 gives 116606, and so would a report value of 1166,06.
    QCOMPARE(qRound(o.value(0, QStringLiteral("TOTAL")).toDouble() * 100), qRound(d.Totais().ValorTotalVenda * 100));

    const ReportDataset &itens = dtmPrincipal().VTOrcamentoItens;
    QStringList descricoes;
    for (int r = 0; r < itens.rowCount(); ++r)
        descricoes << itens.value(r, QStringLiteral("DESCRICAO")).toString();
    QCOMPARE(descricoes, Descricoes(d));
    // The printed number follows the new order and starts at 1, so the line just moved to the
    // front is item 1.
    QCOMPARE(itens.value(0, QStringLiteral("ITEM")).toInt(), 1);

    const ReportDataset &c = dtmPrincipal().VTOrcamentoCondComercial;
    QStringList condicoes;
    // Label and value are joined as "label=value", so one search checks that the two stand in the
    // same row.
    for (int r = 0; r < c.rowCount(); ++r)
        condicoes << c.value(r, 0).toString() + QLatin1Char('=') + c.value(r, 1).toString();
    // ANA is the person logged in, whom init made responsible for the budget. On failure the whole
    // list is printed.
    QVERIFY2(condicoes.contains(QStringLiteral("RESPONSÁVEL:=ANA")), qPrintable(condicoes.join(QLatin1Char('\n'))));
    QVERIFY(condicoes.contains(QStringLiteral("Garantia=12 meses")));
}

void TestOrcamentoDocumento::cotacaoSemJanela()
{
    TOrcamentoDocumento d;
    QVERIFY(d.Carregar(m_ex.Orcamento));
    // The lines taken from the document must match, product by product and in the same order, the
    // general list that is read by the budget's key.
    const QVector<TLinhaCotacao> linhas = LinhasCotacao(d);
    const QVector<TItemListaGeral> lista = TOrcamento::ItensListaGeral(m_ex.Orcamento);
    QCOMPARE(linhas.size(), lista.size());
    // Without this check two empty lists would agree and the loop would test nothing.
    QVERIFY(!linhas.isEmpty());
    for (int i = 0; i < linhas.size(); ++i) {
        QCOMPARE(linhas[i].Item.ProdutoID, lista[i].ProdutoID);
        QVERIFY(!linhas[i].Selecionado);
    }
    const TRemetenteCotacao r = RemetenteCotacao(d);
    QCOMPARE(r.OrcamentoN, d.Orcamento.OrcamentoN);
    QCOMPARE(r.ContatoResp, QStringLiteral("ANA"));
    QCOMPARE(r.FuncionarioRespID, m_ed.Login.PessoaID);
    // Exporting everything ignores the ticks: no line is selected, and still one file comes out
    // that holds all the lines.
    const QVector<TArquivoCotacao> arquivos
        = ArquivosCotacao(linhas, TExportacaoCotacao::Tudo, {}, r.OrcamentoN, r.Revisao);
    QCOMPARE(arquivos.size(), 1);
    QCOMPARE(arquivos.first().Itens.size(), linhas.size());
    // The ticks come from the caller: the window's list, or none.
    QCOMPARE(ArquivosCotacao(linhas, TExportacaoCotacao::Selecionados, {}, r.OrcamentoN, r.Revisao).size(), 0);
    // Ticks are matched to lines by position, so {false, true} selects the second line.
    QCOMPARE(LinhasCotacao(lista, {false, true}).at(1).Selecionado, true);
}

void TestOrcamentoDocumento::estoqueSemJanela()
{
    // Product A is tracked and has 4 in stock; the budget uses 2 x 3 + 1 of it.
    BDTeste().exec(
        QStringLiteral("UPDATE tb_Prod_Servico SET verificaEstoque = 1, qtdeEstoque = 4 WHERE ID = %1").arg(m_ex.A));
    TOrcamentoDocumento d;
    QVERIFY(d.Carregar(m_ex.Orcamento));
    const QVector<TItemListaGeral> lista = TOrcamento::ItensListaGeral(m_ex.Orcamento);
    // The expected result is a list of positions in lista, not of product keys. A product that
    // appears twice gives two positions.
    QVector<int> esperado;
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].ProdutoID == m_ex.A)
            esperado << i;
    // If product A were not in the list, an empty result would look right.
    QVERIFY(!esperado.isEmpty());
    QCOMPARE(ItensSemEstoque(d, lista), esperado);
    // The document and the list are unchanged from the first call, so the new answer shows that
    // stock is read from the database at the time of the call. With 100 in stock, the 7 needed are
    // covered.
    BDTeste().exec(QStringLiteral("UPDATE tb_Prod_Servico SET qtdeEstoque = 100 WHERE ID = %1").arg(m_ex.A));
    QVERIFY(ItensSemEstoque(d, lista).isEmpty());
}

void TestOrcamentoDocumento::gravaSemJanela()
{
    TOrcamentoDocumento d;
    QVERIFY(d.Carregar(m_ex.Orcamento));
    // The first line goes to the end; after the save the lines must be stored in this order and
    // numbered again from 1 to 4.
    QVERIFY(d.MoverLinha(0, 3));
    d.Orcamento.Projeto = QStringLiteral("GALPÃO 4");
    d.Orcamento.StatusID = -1; // a blank status keeps the stored one
    d.Topicos.append({QStringLiteral("Frete"), QStringLiteral("CIF")});
    // Emptying the list is how a drawing is removed: the save must delete its stored row and not
    // just add new ones.
    d.Desenhos.clear();
    // The key passed here is stored as the person who last edited the budget, which is checked
    // further down.
    const TResultadoGravacao r = GravarDocumento(d, m_ed.Login.PessoaID);
    QVERIFY2(r.Gravado, qPrintable(r.Erro));

    TOrcamentoDocumento lido;
    QVERIFY(lido.Carregar(m_ex.Orcamento));
    QCOMPARE(Descricoes(lido), Descricoes(d));
    for (int i = 0; i < lido.Linhas.size(); ++i)
        QCOMPARE(lido.Linhas[i].Item.OrdemItem, i + 1);
    QCOMPARE(lido.Orcamento.Projeto, QStringLiteral("GALPÃO 4"));
    QCOMPARE(lido.Orcamento.StatusID, stAberto + 1);
    QCOMPARE(lido.Topicos.size(), 2);
    QVERIFY(lido.Desenhos.isEmpty());
    QCOMPARE(lido.Orcamento.FuncionarioRespOrcEdicaoID, m_ed.Login.PessoaID);
    // The document now holds what it wrote: a second save finds the stored row unchanged.
    QVERIFY(ColunasDiferentes(d.Lido, lido.Orcamento).isEmpty());
    // Had the document kept the row as first loaded, its own earlier save would look like a change
    // made by someone else.
    QVERIFY(GravarDocumento(d, m_ed.Login.PessoaID).Gravado);
}

// The sample has four lines, at positions 0 to 3, so the targets -1 and 4 lie outside and must be
// refused.
void TestOrcamentoDocumento::moverLinha_data()
{
    QTest::addColumn<int>("de");
    QTest::addColumn<int>("para");
    QTest::addColumn<bool>("move");
    QTest::newRow("primeira para baixo") << 0 << 1 << true;
    QTest::newRow("última para cima") << 3 << 2 << true;
    QTest::newRow("primeira para cima") << 0 << -1 << false;
    QTest::newRow("última para baixo") << 3 << 4 << false;
}

void TestOrcamentoDocumento::moverLinha()
{
    QFETCH(int, de);
    QFETCH(int, para);
    QFETCH(bool, move);
    TOrcamentoDocumento d;
    QVERIFY(d.Carregar(m_ex.Orcamento));
    const QStringList antes = Descricoes(d);
    QCOMPARE(d.MoverLinha(de, para), move);
    QStringList esperado = antes;
    // QStringList::move takes the entry out and puts it in at the target, which is the result
    // wanted from the document. It runs just for valid positions, and a refused move must leave
    // the order as it was.
    if (move)
        esperado.move(de, para);
    QCOMPARE(Descricoes(d), esperado);
}

TAVOLITE_TEST_MAIN(TestOrcamentoDocumento)

#include "tst_orcamentodocumento.moc"
