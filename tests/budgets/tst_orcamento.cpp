/*
 * Runs the operations of a budget on a test database: changing a factor, price or product across
 * its lines, removing and duplicating lines, listing items, numbering revisions and saving notes.
 * Many tests start from a sample budget with two boards, a loose product and a service, call a
 * static method of TOrcamento and read the tables back with SQL. A recalculation goes from detail
 * rows to line cost, then to sale price and budget total, and the expected figures follow that
 * path. Tests of failures and invalid numbers compare text snapshots taken before and after.
 */
#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uListaCodec.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoItem.h"
#include "core/uAplicacao.h"
#include "core/uErros.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"

#include <functional>
#include <limits>

namespace {

double Coluna(const QString &coluna, int linhaID)
{
    return ValorSQL(
               QStringLiteral("SELECT %1 FROM tb_Orcamento_Itens_Descricao WHERE ID = %2").arg(coluna).arg(linhaID))
        .toDouble();
}

// Reads the total as stored, without adding up the lines, so a test can tell whether an operation
// refreshed it.
double ValorOrcamento(int id)
{
    return ValorSQL(QStringLiteral("SELECT valorOrcamento FROM tb_Orcamento WHERE ID = %1").arg(id)).toDouble();
}

// Detail rows whose line no longer exists.
int DetalhesOrfaos()
{
    return ContarLinhas("tb_Orcamento_Itens_Detalhe",
                        "orcamentoDetalheID NOT IN (SELECT ID FROM tb_Orcamento_Itens_Descricao)");
}

// The expected state of a line. For a board, custo covers all its units; for a loose product or a
// service it is the cost of one, while venda covers the quantity: 80 with 30 % is 104, times 3 is
// 312.
struct Linha
{
    int id;
    double custo;
    // A percentage on top of the cost: 30 multiplies it by 1,3.
    double fator;
    double venda;
};

// By default a failed QCOMPARE returns from this function and not from the calling test, which
// goes on to its next check. The failure is then reported here, so the caller has to be told from
// the values.
void Conferir(const QList<Linha> &linhas)
{
    for (const Linha &l : linhas) {
        QCOMPARE(Coluna("valorCusto", l.id), l.custo);
        QCOMPARE(Coluna("fator", l.id), l.fator);
        QCOMPARE(Coluna("valorVenda", l.id), l.venda);
    }
}

} // namespace

class TestOrcamento : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new PastaTeste for each test and data row. Queries below without a WHERE rely on finding
    // just the rows their own test stored.
    void init() { m_pasta = std::make_unique<PastaTeste>(); }
    void cleanup() { m_pasta.reset(); }

    void statusSemeados();
    void entidadeGravaEPermaneceIgual();
    void numeroExibicao();
    void recalculosDoOrcamentoExemplo();
    void fatorArredondaMeioAoPar();
    void fatorSemCustoNaoMudaLinhas();
    void recalculoQueFalhaNaoMudaNada_data();
    void recalculoQueFalhaNaoMudaNada();
    void deletarItemListaLevaLinhasEDetalhes();
    void deletarItem();
    void duplicarItem();
    void duplicarItemParaComFalhaDaLinha();
    void listaGeralItens();
    void listaItensQD();
    void revisaoProxima();
    void produtoAvulsoExiste();
    void observacaoVaziaEhNula();
    void numeroInvalidoNaoMudaNada_data();
    void numeroInvalidoNaoMudaNada();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestOrcamento::statusSemeados()
{
    QCOMPARE(ContarLinhas("tb_Status"), 3);
    QCOMPARE(ContarLinhas("tb_Status_Montagem"), 4);
    // The enumerators count from 0 and the table keys from 1, hence the + 1. Reordering the
    // enumeration or the seeded rows breaks this pairing.
    QCOMPARE(ValorSQL("SELECT descricaoStatus FROM tb_Status WHERE ID = " + QString::number(StAprovado + 1)).toString(),
             QStringLiteral("Aprovado"));
    QCOMPARE(ValorSQL("SELECT descricaoStatus FROM tb_Status_Montagem WHERE ID = " + QString::number(stFinalizado + 1))
                 .toString(),
             QStringLiteral("Finalizado"));
}

void TestOrcamento::entidadeGravaEPermaneceIgual()
{
    TOrcamento o;
    o.OrcamentoN = QStringLiteral("2601-3");
    o.Revisao = 2;
    o.DataOrcamento = QDate(2026, 1, 15);
    o.Projeto = QStringLiteral("Subestação Ação");
    o.Desconto = 12.5;
    o.IncluirCapa = true;
    // -1 has to come back as -1 and not turn into 0 on the way through the database.
    o.StatusMontID = -1;
    o.CustoAdicional = CodificarCustosAdicionais({{1, QStringLiteral("Frete"), 2, 0}});
    QVERIFY(o.Salvar());
    TOrcamento lido;
    lido.ObterDados(o.ID);
    QCOMPARE(lido.OrcamentoN, o.OrcamentoN);
    QCOMPARE(lido.Revisao, 2);
    QCOMPARE(lido.DataOrcamento, QDate(2026, 1, 15));
    QCOMPARE(lido.Desconto, 12.5);
    QVERIFY(lido.IncluirCapa);
    QCOMPARE(lido.StatusMontID, -1);
    QCOMPARE(lido.CustoAdicional, QStringLiteral("1|Frete|2|0"));
    // The test never sets this column: Salvar derives it from Projeto by dropping the accents.
    QCOMPARE(ValorSQL("SELECT projeto_NAOACENTO FROM tb_Orcamento").toString(), QStringLiteral("Subestacao Acao"));
}

void TestOrcamento::numeroExibicao()
{
    // Revision 0 shows the bare number; later ones get a suffix in parentheses.
    QCOMPARE(NumeroOrcamentoExibicao("2301-15", 0), QStringLiteral("2301-15"));
    QCOMPARE(NumeroOrcamentoExibicao("2301-15", 2), QStringLiteral("2301-15 (RV-2)"));
}

void TestOrcamento::recalculosDoOrcamentoExemplo()
{
    // The steps build on one another, each starting from the rows the previous one left, so
    // changing one shifts the figures after it. At first QD-01 costs 240 + 63,75 + 120 = 423,75
    // for its two boards and QD-02 costs 40.
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    const int o = e.Orcamento;

    // 30 %: 423,75 x 1,3 = 550,875 -> 550,88; services and loose products per unit, times the quantity.
    QVERIFY(TOrcamento::AlterarFatorGeral(o, 30));
    Conferir({{e.QD1, 423.75, 30, 550.88}, {e.QD2, 40, 30, 52}, {e.Avulso, 80, 30, 312}, {e.Servico, 200, 30, 260}});
    // The sum of the rounded sale prices: 550,88 + 52 + 312 + 260.
    QCOMPARE(ValorOrcamento(o), 1174.88);

    // A at 45 in every board: QD-01 270 + 63,75 + 120; QD-02 45.
    QVERIFY(TOrcamento::AlterarValorLista(o, e.A, 45));
    // Six units of A in the two QD-01 boards and one in QD-02: 270 + 45.
    QCOMPARE(ValorSQL("SELECT SUM(valorTotal) FROM tb_Orcamento_Itens_Detalhe WHERE itemID = " + QString::number(e.A))
                 .toDouble(),
             315.0);
    // The lines keep their factor of 30 when the cost changes: 453,75 x 1,3 = 589,875, stored as
    // 589,88. The loose product and the service do not contain A and stay as they were.
    Conferir({{e.QD1, 453.75, 30, 589.88}, {e.QD2, 45, 30, 58.5}, {e.Avulso, 80, 30, 312}, {e.Servico, 200, 30, 260}});
    QCOMPARE(ValorOrcamento(o), 1220.38);

    // C replaced by D at 15: 10 x 15 = 150.
    const int d = GravarProdutoTeste("CN50", "Canaleta 50mm", 15, e.UN);
    QVERIFY(TOrcamento::AlterarItemLista(o, e.C, d, 15));
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe", "itemID = " + QString::number(e.C)), 0);
    QCOMPARE(
        ValorSQL("SELECT valorTotal FROM tb_Orcamento_Itens_Detalhe WHERE itemID = " + QString::number(d)).toDouble(),
        150.0);
    // 453,75 - 120 + 150 = 483,75, and with 30 % 628,875, stored as 628,88.
    Conferir({{e.QD1, 483.75, 30, 628.88}, {e.QD2, 45, 30, 58.5}});
    QCOMPARE(ValorOrcamento(o), 1259.38);

    // A removed: QD-02 held only A and goes with its rows.
    QVERIFY(TOrcamento::DeletarItemLista(o, e.A));
    Conferir({{e.QD1, 213.75, 30, 277.88}, {e.Avulso, 80, 30, 312}, {e.Servico, 200, 30, 260}});
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao", "ID = " + QString::number(e.QD2)), 0);
    // Two rows left in QD-01 (B and D) plus one each for the loose product and the service.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 4);
    QCOMPARE(DetalhesOrfaos(), 0);
    QCOMPARE(ValorOrcamento(o), 849.88);
}

// A factor of 100 doubles the cost and lands exactly on half a cent, as these costs are exact in
// binary. 10,125 goes down to the even 10,12 and 10,375 up to the even 10,38. The service rounds
// its unit price first, so it gives 30,36 where rounding 30,375 at the end would give 30,38.
void TestOrcamento::fatorArredondaMeioAoPar()
{
    const int o = GravarOrcamentoTeste("2601-1");
    const int par = GravarLinhaTeste(o, 1, "P", "QD par", 1, 5.0625, 0, 0); // 10,125
    const int impar = GravarLinhaTeste(o, 2, "P", "QD ímpar", 1, 5.1875, 0, 0); // 10,375
    const int servico = GravarLinhaTeste(o, 3, "S", "Serviço", 3, 5.0625, 0, 0); // 10,12 x 3
    QVERIFY(TOrcamento::AlterarFatorGeral(o, 100));
    QCOMPARE(Coluna("valorVenda", par), 10.12);
    QCOMPARE(Coluna("valorVenda", impar), 10.38);
    QCOMPARE(Coluna("valorVenda", servico), 30.36);
}

// A line with cost 0 has nothing to apply a factor to, so it keeps its old factor and even a sale
// price typed by hand, here 7.
void TestOrcamento::fatorSemCustoNaoMudaLinhas()
{
    const int o = GravarOrcamentoTeste("2601-1");
    const int outro = GravarOrcamentoTeste("2601-2");
    const int a = GravarLinhaTeste(o, 1, "P", "QD", 1, 0, 10, 0);
    const int b = GravarLinhaTeste(o, 2, "S", "Serviço grátis", 1, 0, 5, 7);
    const int c = GravarLinhaTeste(outro, 1, "P", "QD outro", 1, 100, 10, 110);
    QVERIFY(TOrcamento::AlterarFatorGeral(o, 40));
    Conferir({{a, 0, 10, 0}, {b, 0, 5, 7}, {c, 100, 10, 110}});
    // The total is still renewed, 0 + 7, while the other budget keeps its stored 0 although it has
    // a line worth 110.
    QCOMPARE(ValorOrcamento(o), 7.0);
    QCOMPARE(ValorOrcamento(outro), 0.0);
}

// operacao is an index into the ops array of the test, so both lists must keep the same order.
void TestOrcamento::recalculoQueFalhaNaoMudaNada_data()
{
    QTest::addColumn<int>("operacao");
    QTest::newRow("fator geral") << 0;
    QTest::newRow("valor na lista") << 1;
    QTest::newRow("produto na lista") << 2;
    QTest::newRow("remover da lista") << 3;
}

void TestOrcamento::recalculoQueFalhaNaoMudaNada()
{
    QFETCH(int, operacao);
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    // Puts the amounts of all detail rows and lines into one string, so a single comparison covers
    // both tables.
    const auto antes = []() -> QString {
        return ValorSQL("SELECT group_concat(ID || ':' || itemID || ':' || valorTotal, ',') FROM"
                        " tb_Orcamento_Itens_Detalhe")
                   .toString()
            + ValorSQL("SELECT group_concat(ID || ':' || valorCusto || ':' || fator || ':' || valorVenda, ',')"
                       " FROM tb_Orcamento_Itens_Descricao")
                  .toString();
    };
    const QString estado = antes();
    // Failing at the end is the hard case: detail rows and lines have already been changed by then
    // and must all be rolled back.
    FalharEscrita(QStringLiteral("tb_Orcamento"), QStringLiteral("UPDATE")); // the last statement of each
    const std::function<bool()> ops[] = {
        [&] { return TOrcamento::AlterarFatorGeral(e.Orcamento, 30); },
        [&] { return TOrcamento::AlterarValorLista(e.Orcamento, e.A, 45); },
        [&] { return TOrcamento::AlterarItemLista(e.Orcamento, e.C, e.L, 15); },
        [&] { return TOrcamento::DeletarItemLista(e.Orcamento, e.A); },
    };
    QVERIFY(!ops[operacao]());
    // The operations return just a bool; the reason is kept in UltimaFalha.
    QVERIFY2(UltimaFalha().contains(QStringLiteral("falha simulada")), qPrintable(UltimaFalha()));
    QCOMPARE(antes(), estado);
}

// Removing a product can empty three kinds of line: a board, a loose product and a service. The
// board survives here because Y is still in it.
void TestOrcamento::deletarItemListaLevaLinhasEDetalhes()
{
    const int un = GravarUnidadeTeste("UN");
    const int x = GravarProdutoTeste("X", "Removido", 10, un);
    const int y = GravarProdutoTeste("Y", "Sem preço", 0, un);
    const int s = GravarServicoTeste("Serviço sem valor", 0);
    const int o = GravarOrcamentoTeste("2601-1");
    const int quadro = GravarLinhaTeste(o, 1, "P", "QD", 1, 20, 0, 20);
    GravarDetalheTeste(o, quadro, 1, x, 1, 1, 10);
    // Y has a product price of 0 but 10 in this row; the board must be costed from the row, or it
    // would count as empty.
    GravarDetalheTeste(o, quadro, 2, y, 1, 1, 10);
    const int avulso = GravarLinhaTeste(o, 2, "A", "Removido avulso", 2, 10, 0, 20);
    GravarDetalheTeste(o, avulso, 1, x, 2, 1, 10);
    const int servico = GravarLinhaTeste(o, 3, "S", "Serviço sem valor", 1, 0, 0, 0);
    GravarDetalheTeste(o, servico, 1, s, 1, 1, 0);

    QVERIFY(TOrcamento::DeletarItemLista(o, x));
    // The board keeps Y (10); the loose line of X and the service worth 0 go with their rows.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 1);
    QCOMPARE(Coluna("valorVenda", quadro), 10.0);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 1);
    QCOMPARE(DetalhesOrfaos(), 0);
    QCOMPARE(ValorOrcamento(o), 10.0);
}

void TestOrcamento::deletarItem()
{
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    // An unlikely total put there on purpose: if DeletarItem recalculated the budget, 999 would be
    // gone.
    BDTeste().exec("UPDATE tb_Orcamento SET valorOrcamento = 999");
    QVERIFY(TOrcamento::DeletarItem(e.QD1));
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 3);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe", "orcamentoDetalheID = " + QString::number(e.QD1)), 0);
    // The sample has six detail rows, three of them in QD-01.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 3);
    QCOMPARE(ValorOrcamento(e.Orcamento), 999.0); // the editor recalculates and saves
}

void TestOrcamento::duplicarItem()
{
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    // A position other than 0 is given to the copy, whose description gets the _Copia ending.
    QVERIFY(TOrcamento::DuplicarItem(e.Orcamento, e.QD1, 5));
    // The call returns no key, so the copy is found as the line with the highest ID.
    const int copia = ValorSQL("SELECT MAX(ID) FROM tb_Orcamento_Itens_Descricao").toInt();
    TOrcamentoItem l;
    l.ObterDados(copia);
    QCOMPARE(l.Descricao, QStringLiteral("QD-01_Copia"));
    QCOMPARE(l.OrdemItem, 5);
    QCOMPARE(l.ValorVenda, 635.62);
    QCOMPARE(ValorSQL("SELECT group_concat(itemID || 'x' || qtde || '/' || qtdeTotal || '@' || precoUnitario, ' ')"
                      " FROM (SELECT * FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoDetalheID = "
                      + QString::number(copia) + " ORDER BY ordemItem)")
                 .toString(),
             QStringLiteral("%1x3.0/6.0@40.0 %2x1.25/2.5@25.5 %3x5.0/10.0@12.0").arg(e.A).arg(e.B).arg(e.C));

    // Into another budget with position 0: description and position kept.
    const int outro = GravarOrcamentoTeste("2601-8");
    QVERIFY(TOrcamento::DuplicarItem(outro, e.QD2, 0));
    TOrcamentoItem l2;
    l2.ObterDados(ValorSQL("SELECT MAX(ID) FROM tb_Orcamento_Itens_Descricao").toInt());
    QCOMPARE(l2.Descricao, QStringLiteral("QD-02"));
    QCOMPARE(l2.OrdemItem, 2);
    QCOMPARE(l2.OrcamentoID, outro);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe", "orcamentoID = " + QString::number(outro)), 1);
    QVERIFY(!TOrcamento::DuplicarItem(outro, 9999, 0)); // no such line
}

// When the copy of the line cannot be written, its detail rows must not be written either. The
// count for QD-01 would show them landing on the source line, and the overall count would show
// them anywhere else.
void TestOrcamento::duplicarItemParaComFalhaDaLinha()
{
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    FalharEscrita(QStringLiteral("tb_Orcamento_Itens_Descricao"));
    QVERIFY(!TOrcamento::DuplicarItem(e.Orcamento, e.QD1, 5));
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe", "orcamentoDetalheID = " + QString::number(e.QD1)), 3);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 6);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 4);
}

void TestOrcamento::listaGeralItens()
{
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    const QString regua = QString(69, u'-') + QStringLiteral(" \n");
    // Quantities are added up over the lines, so A shows 6 + 1 = 7, and B shows 2,5 with a decimal
    // comma and no trailing zeros. The service does not appear.
    QCOMPARE(TOrcamento::ListaGeralItens(e.Orcamento),
             QStringLiteral("LISTA GERAL DE ITENS DO ORÇAMENTO\n") + regua
                 + QStringLiteral("  2,5X  M   Barramento Cobre BC10\n"
                                  "   10X  UN  Canaleta\n"
                                  "    7X  UN  Disjuntor 32A DJ32 SIEMENS\n"
                                  "    3X  UN  Tomada Industrial TI\n"));
    // Grouped by price: A at two prices is two rows.
    BDTeste().exec("UPDATE tb_Orcamento_Itens_Detalhe SET precoUnitario = 41 WHERE orcamentoDetalheID = "
                   + QString::number(e.QD2));
    // Four products make five rows, as the single unit in QD-02 now costs 41 and no longer joins
    // the six at 40.
    const QVector<TItemListaGeral> itens = TOrcamento::ItensListaGeral(e.Orcamento, 0);
    QCOMPARE(itens.size(), 5);
    QCOMPARE(itens.first().QtdeTotal, 1.0);
    QCOMPARE(itens.first().ValorUnitario, 41.0);
    QCOMPARE(itens.first().FabricanteID, e.Fabricante);
    // A budget without lines still gives the title and the rule, not an empty text.
    QCOMPARE(TOrcamento::ListaGeralItens(GravarOrcamentoTeste("2601-9")),
             QStringLiteral("LISTA GERAL DE ITENS DO ORÇAMENTO\n") + regua);
}

void TestOrcamento::listaItensQD()
{
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    // This list gives the quantities of one board, with the number of boards in the title: 3
    // breakers here, where the general list counts 6 for QD-01. The items follow their position in
    // the board and not the alphabet.
    QCOMPARE(TOrcamento::ListaItensQD(e.QD1),
             QStringLiteral("2X - QD-01\n") + QString(69, u'-')
                 + QStringLiteral(" \n"
                                  "    3X  UN  Disjuntor 32A DJ32 SIEMENS\n"
                                  " 1,25X  M   Barramento Cobre BC10\n"
                                  "    5X  UN  Canaleta\n"));
}

// A number not in use yet starts at revision 0. With 0 and 1 stored the next is 2, and the
// revision 5 of another budget must not count.
void TestOrcamento::revisaoProxima()
{
    QCOMPARE(TOrcamento::NRevisaoProxima("2601-1"), 0);
    GravarOrcamentoTeste("2601-1", 0);
    GravarOrcamentoTeste("2601-1", 1);
    GravarOrcamentoTeste("2601-2", 5);
    QCOMPARE(TOrcamento::NRevisaoProxima("2601-1"), 2);
}

void TestOrcamento::produtoAvulsoExiste()
{
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    const int outro = GravarOrcamentoTeste("2601-9");
    QVERIFY(TOrcamento::ProdutoAvulsoExiste(e.Orcamento, e.L));
    // The breaker is only inside boards: it may still be sold loose.
    QVERIFY(!TOrcamento::ProdutoAvulsoExiste(e.Orcamento, e.A));
    // The search stays within one budget: the same product sold loose elsewhere does not count.
    QVERIFY(!TOrcamento::ProdutoAvulsoExiste(outro, e.L));
}

// An empty note is stored as NULL and not as an empty text, both for the budget and for a line, so
// queries can find missing notes with IS NULL.
void TestOrcamento::observacaoVaziaEhNula()
{
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    QVERIFY(TOrcamento::SalvarObservacao(e.Orcamento, QStringLiteral("Entregar; com nota")));
    QCOMPARE(ValorSQL("SELECT observacao FROM tb_Orcamento").toString(), QStringLiteral("Entregar; com nota"));
    QVERIFY(TOrcamento::SalvarObservacao(e.Orcamento, QString()));
    QCOMPARE(ContarLinhas("tb_Orcamento", "observacao IS NULL"), 1);
    QVERIFY(TOrcamentoItem::SalvarObservacao(e.QD1, QStringLiteral("Painel externo")));
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao", "observacao = 'Painel externo'"), 1);
    QVERIFY(TOrcamentoItem::SalvarObservacao(e.QD1, QString()));
    // The ID is part of the condition because other lines may have no note either.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao", "observacao IS NULL AND ID = " + QString::number(e.QD1)), 1);
}

// causa is the start of the expected error, which names the refused value. The 150 is an ordinary
// number and fails on the limit of a discount, not on being NaN or infinite.
void TestOrcamento::numeroInvalidoNaoMudaNada_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("causa");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("fator NaN") << 0 << nan << "o fator";
    QTest::newRow("fator infinito") << 0 << inf << "o fator";
    QTest::newRow("valor da lista 1e308") << 1 << 1e308 << "o novo valor";
    QTest::newRow("troca a -infinito") << 2 << -inf << "o novo valor";
    QTest::newRow("desconto NaN") << 3 << nan << "o desconto";
    QTest::newRow("desconto infinito") << 3 << inf << "o desconto";
    QTest::newRow("desconto acima de 100") << 3 << 150.0 << "o desconto";
    QTest::newRow("imposto 1e308") << 4 << 1e308 << "o imposto";
}

// NaN is stored as NULL and an infinity turns every total into one: the model refuses both, and
// numbers beyond its bounds, before anything is written.
void TestOrcamento::numeroInvalidoNaoMudaNada()
{
    QFETCH(int, operacao);
    QFETCH(double, valor);
    QFETCH(QString, causa);
    const OrcamentoExemplo e = MontarOrcamentoExemplo();
    // In SQL, joining with NULL gives NULL, and group_concat leaves such rows out. A NaN stored as
    // NULL would therefore still change this text.
    const auto estado = []() -> QString {
        return ValorSQL("SELECT group_concat(ID || ':' || valorTotal || ':' || precoUnitario, ',') FROM"
                        " tb_Orcamento_Itens_Detalhe")
                   .toString()
            + ValorSQL("SELECT group_concat(ID || ':' || fator || ':' || valorVenda, ',') FROM"
                       " tb_Orcamento_Itens_Descricao")
                  .toString()
            + ValorSQL("SELECT desconto || ':' || imposto || ':' || valorOrcamento FROM tb_Orcamento").toString();
    };
    const QString antes = estado();
    bool ok = true;
    QString erro;
    // Operations 0 to 2 change the lines through static methods and leave their reason in
    // UltimaFalha; 3 and 4 save the whole budget and get the reason in the result.
    if (operacao <= 2) {
        ok = operacao == 0  ? TOrcamento::AlterarFatorGeral(e.Orcamento, valor)
            : operacao == 1 ? TOrcamento::AlterarValorLista(e.Orcamento, e.A, valor)
                            : TOrcamento::AlterarItemLista(e.Orcamento, e.C, e.L, valor);
        erro = UltimaFalha();
    } else {
        TOrcamento o;
        o.ObterDados(e.Orcamento);
        TGravacaoOrcamento g;
        // Copied before the field is spoiled, so Lido holds the budget as it was read and o
        // differs from it in that one value.
        g.Lido = o;
        (operacao == 3 ? o.Desconto : o.Imposto) = valor;
        const TResultadoGravacao r = GravarOrcamento(o, g);
        ok = r.Gravado;
        erro = r.Erro;
    }
    QVERIFY(!ok);
    // Checking the start of the message makes sure that the intended value was refused and the
    // save did not fail for some other reason.
    QVERIFY2(erro.startsWith(causa), qPrintable(erro));
    QCOMPARE(estado(), antes);
}

TAVOLITE_TEST_MAIN(TestOrcamento)
#include "tst_orcamento.moc"
