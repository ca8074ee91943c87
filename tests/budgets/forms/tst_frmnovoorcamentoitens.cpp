/*
 * Drives the items tab and the general product list of the budget editor as a user would, and
 * checks the grid, the total labels, the messages and the database rows against worked figures.
 * Tests store their budget lines first and then open the editor, because the form is filled from
 * what is stored at that moment. Answers to messages (Respostas) and to modal dialogs (Modais) are
 * queued before the click that needs them, since the click returns only after they have been dealt
 * with. Each test starts from a new budget with 10 % discount and 5 % tax, which the expected
 * totals build on unless the test changes them.
 */
#include "budgets/forms/frmAddQuadro.h"
#include "budgets/forms/frmAddServico.h"
#include "budgets/forms/frmAddTipo.h"
#include "budgets/forms/frmAlterarProduto.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uPainelItensOrcamento.h"
#include "budgets/forms/uPainelListaGeralOrcamento.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "platform/Database.h"
#include "registries/forms/frmAlterarValor.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Columns of the items grid the tests read.
enum { ColID = 0, ColItem = 1, ColDescricao = 3, ColCusto = 5 };

// Reads the description column from top to bottom, so one comparison with a list checks the number
// of lines, their texts and their order. An empty grid gives an empty list.
QStringList Descricoes(const QTableWidget *g)
{
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i)
        r << CelulaTexto(g, ColDescricao, i);
    return r;
}

// Tail of the success messages of actions that also save the budget. The leading space belongs to
// the text, since it follows the full stop directly. The import test compares its message without
// this tail.
const QString Salvas = QStringLiteral(" Todas as informações do orçamento já foram salvas.");

} // namespace

// Qt Test runs the private slots in order of declaration, with init before and cleanup after each
// test function and each data row. A slot ending in _data supplies the rows for the slot of the
// same name without that ending.
class TestFrmNovoOrcamentoItens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    // Runs also when a check has failed and returned early, so the editor is closed before the
    // next init prepares another.
    void cleanup() { m_ed.Encerrar(); }

    void totais_data();
    void totais();
    void descontoAcimaDeCemViraCem();
    void descontoComDecimais();
    void margemNegativaDestacada();
    void custoPorQuantidadeNaMistura();
    void removerLinha();
    void semSelecaoPedeItem_data();
    void semSelecaoPedeItem();
    void duplicarLinha();
    void moverLinhas();
    void fatorGeral();
    void adicionarServico();
    void importarDeOutroOrcamento();
    void importarOrcamentoVazio();
    void falhaNaGravacaoNaoDizSalvo();
    void listaGeralRemoveProdutoAvulso();
    void quadroNovoEEditado();
    void listaGeralTrocaProduto();
    void listaGeralAlteraValor();

private:
    TFormNovoOrcamento &Abrir();
    // A board of one product and a service; the board selected and the next question answered "Sim".
    TFormNovoOrcamento &AbrirQuadroEServico();
    EditorOrcamentoTeste m_ed;
    // ID of the budget that init wrote; the lines and details of a test hang on it. It is replaced
    // before each test.
    int m_orc = 0;
};

void TestFrmNovoOrcamentoItens::init()
{
    m_ed.Preparar(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    // The last two figures are the discount of 10 % and the tax of 5 %. The client's name matters
    // to the import test, whose combo shows it after the budget number.
    m_orc = m_ed.GravarOrcamentoDoCliente(GravarClienteTeste(QStringLiteral("Bruno Lima")), QStringLiteral("2612-4"), 0,
                                          10, 5);
    m_ed.AlterarOrcamento({{QStringLiteral("statusMontID"), 1}});
}

TFormNovoOrcamento &TestFrmNovoOrcamentoItens::Abrir()
{
    // Tests of the general list start on the items tab too and then switch tab themselves.
    return m_ed.Abrir(QStringLiteral("TabItens"));
}

TFormNovoOrcamento &TestFrmNovoOrcamentoItens::AbrirQuadroEServico()
{
    // The board costs 100, its one detail being 10 units at 10, and sells for 200; with the
    // service at 100 the subtotal starts at 300. The line is written first because the detail
    // needs its ID.
    const int quadro = GravarLinhaTeste(m_orc, 1, "P", "QD-01", 1, 100, 0, 200);
    GravarDetalheTeste(m_orc, quadro, 1, GravarProdutoTeste("X", "Produto X", 10), 10, 1, 10);
    GravarLinhaTeste(m_orc, 2, "S", "Montagem", 1, 50, 0, 100);
    TFormNovoOrcamento &f = Abrir();
    Componente<QTableWidget>(f, "NxGridItensOrcamento")->selectRow(0);
    // Covers the next question only, so a test that raises another must queue its own answer.
    Respostas().Responder(msgRSim);
    return f;
}

// Labels as the user reads them, from lines kept in the database; discount 10 %, tax 5 %.
void TestFrmNovoOrcamentoItens::totais_data()
{
    QTest::addColumn<double>("custo");
    QTest::addColumn<double>("venda");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QStringList>("rotulos"); // cost, subtotal, discount, sale, tax, balance, margin
    // The discount is 10 % of 1000, the tax 5 % of the 900 that is left, and the balance 900 - 45
    // - 600 = 255. A positive margin is taken over the sale: 255 / 900 = 28,33 %.
    QTest::newRow("exemplo") << 600.0 << 1000.0 << "S"
                             << QStringList {"600,00", "1.000,00", "100,00", "900,00", "45,00", "255,00", "% 28,33"};
    // The balance is 900 - 45 - 900 = -45. Cost and sale after discount are both 900 here, so the
    // divisor of a loss shows in descontoAcimaDeCemViraCem, where the two differ.
    QTest::newRow("saldo negativo sobre o custo")
        << 900.0 << 1000.0 << "P"
        << QStringList {"900,00", "1.000,00", "100,00", "900,00", "45,00", "-45,00", "% -5,00"};
    // Freight of 150 typed in the additional costs: balance -64,50 over no cost.
    QTest::newRow("saldo negativo sem custo: margem 0")
        << 0.0 << 100.0 << "P" << QStringList {"0,00", "100,00", "10,00", "90,00", "4,50", "-64,50", "% 0,00"};
    // A cost of -1 tells the test to write no line; it is not an amount. An empty budget must show
    // zeros throughout, the margin included, although there is no sale to divide by.
    QTest::newRow("sem linhas") << -1.0 << 0.0 << ""
                                << QStringList {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "% 0,00"};
}

void TestFrmNovoOrcamentoItens::totais()
{
    QFETCH(double, custo);
    QFETCH(double, venda);
    QFETCH(QString, tipo);
    // Zero is a valid cost and still writes a line; only a negative one skips it.
    if (custo >= 0)
        GravarLinhaTeste(m_orc, 1, tipo, "Linha", 1, custo, 0, venda);
    // The freight of 150 lowers the balance, 90 - 4,50 - 150 = -64,50, but is not part of the cost
    // label, which stays 0,00. With no cost to divide by, the margin is shown as 0.
    if (custo == 0)
        m_ed.AlterarOrcamento({{QStringLiteral("custoAdicional"), QStringLiteral("1|Frete|0|150")}});
    TFormNovoOrcamento &f = Abrir();
    // Gathered in the same order as the expected list, so one comparison covers all seven labels.
    const QStringList lidos {Componente<QLabel>(f, "LblValorCusto")->text(),      Componente<QLabel>(f, "LblValorSubtotal")->text(), Componente<QLabel>(f, "LblValorDesconto")->text(),
                             Componente<QLabel>(f, "LblValorVenda")->text(),      Componente<QLabel>(f, "LblValorImposto")->text(),  Componente<QLabel>(f, "LblValorSaldoTotal")->text(),
                             Componente<QLabel>(f, "LblValorMargemLucro")->text()};
    QTEST(lidos, "rotulos");
    // Loading fills the same fields a user edits, so this checks that opening alone does not mark
    // the budget as changed.
    QVERIFY(!f.Alterado());
}

void TestFrmNovoOrcamentoItens::descontoAcimaDeCemViraCem()
{
    GravarLinhaTeste(m_orc, 1, "S", "Linha", 1, 600, 0, 1000);
    TFormNovoOrcamento &f = Abrir();
    // The picture is for a person to look at; the check is only that it could be written.
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_itens_totais.png")));
    // The 150 ends up as 100, so the whole 1000 is taken off. Sale and tax are then 0 and the
    // balance is -600, which over the cost of 600 gives -100 %: a loss is measured against the
    // cost.
    Componente<QDoubleSpinBox>(f, "EdtNDesconto")->setValue(150);
    QCOMPARE(Componente<QDoubleSpinBox>(f, "EdtNDesconto")->value(), 100.0);
    QCOMPARE(Componente<QLabel>(f, "LblValorDesconto")->text(), QStringLiteral("1.000,00"));
    QCOMPARE(Componente<QLabel>(f, "LblValorVenda")->text(), QStringLiteral("0,00"));
    QCOMPARE(Componente<QLabel>(f, "LblValorMargemLucro")->text(), QStringLiteral("% -100,00"));
    QVERIFY(f.Alterado());
    Componente<QDoubleSpinBox>(f, "EdtNImposto")->setValue(0);
    QCOMPARE(Componente<QLabel>(f, "LblValorImposto")->text(), QStringLiteral("0,00"));
}

// A discount of 2,5 % opens as 2,5 % and is saved back as 2,5.
void TestFrmNovoOrcamentoItens::descontoComDecimais()
{
    // The fraction has to survive loading, display and saving. The tax is set to zero as it plays
    // no part here.
    m_ed.AlterarOrcamento({{QStringLiteral("desconto"), 2.5}, {QStringLiteral("imposto"), 0}});
    GravarLinhaTeste(m_orc, 1, "S", "Linha", 1, 600, 0, 1000);
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(Componente<QDoubleSpinBox>(f, "EdtNDesconto")->value(), 2.5);
    QCOMPARE(Componente<QDoubleSpinBox>(f, "EdtNDesconto")->text(), QStringLiteral("2,50 %"));
    QCOMPARE(Componente<QLabel>(f, "LblValorDesconto")->text(), QStringLiteral("25,00"));
    // Ctrl+A selects the old figure so that the typed one replaces it. The decimal comma is typed
    // as a user would, and 7,25 % of 1000 gives 72,50.
    QTest::keyClick(Componente<QDoubleSpinBox>(f, "EdtNDesconto"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Componente<QDoubleSpinBox>(f, "EdtNDesconto"), QStringLiteral("7,25"));
    QCOMPARE(Componente<QDoubleSpinBox>(f, "EdtNDesconto")->value(), 7.25);
    QCOMPARE(Componente<QLabel>(f, "LblValorDesconto")->text(), QStringLiteral("72,50"));
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("desconto")).toDouble(), 7.25);
}

// A negative margin stands out from a positive one.
void TestFrmNovoOrcamentoItens::margemNegativaDestacada()
{
    GravarLinhaTeste(m_orc, 1, "P", "Linha", 1, 900, 0, 1000);
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(Componente<QLabel>(f, "LblValorMargemLucro")->text(), QStringLiteral("% -5,00"));
    // The colour is looked for in the text of the style sheet, so a new highlight colour means
    // changing both checks in this test.
    QVERIFY(Componente<QLabel>(f, "LblValorMargemLucro")->styleSheet().contains(QStringLiteral("#C00000")));
    // Without discount and tax the balance is 1000 - 900 = 100, which is 10 % of the sale, and the
    // highlight must go away again while the form stays open.
    Componente<QDoubleSpinBox>(f, "EdtNDesconto")->setValue(0);
    Componente<QDoubleSpinBox>(f, "EdtNImposto")->setValue(0);
    QCOMPARE(Componente<QLabel>(f, "LblValorMargemLucro")->text(), QStringLiteral("% 10,00"));
    QVERIFY(!Componente<QLabel>(f, "LblValorMargemLucro")->styleSheet().contains(QStringLiteral("#C00000")));
}

// A board's cost is already its line's; a service's or loose product's is per unit and counts
// once per unit in the totals, and the grid's cost column shows each line's cost as the total
// counts it, so the column adds up to "Valor Custo".
void TestFrmNovoOrcamentoItens::custoPorQuantidadeNaMistura()
{
    m_ed.AlterarOrcamento({{QStringLiteral("desconto"), 0}, {QStringLiteral("imposto"), 0}});
    // The figures are quantity, cost, factor in percent and sale of the whole line. The board's
    // 423,75 already covers its 2 units, while the loose product counts 3 x 80 = 240 and the
    // service 2 x 100 = 200.
    GravarLinhaTeste(m_orc, 1, "P", "QD-01", 2, 423.75, 50, 635.62);
    GravarLinhaTeste(m_orc, 2, "A", "Tomada", 3, 80, 25, 300);
    GravarLinhaTeste(m_orc, 3, "S", "Montagem", 2, 100, 10, 220);
    TFormNovoOrcamento &f = Abrir();
    // 423,75 + 240 + 200 = 863,75 and 635,62 + 300 + 220 = 1.155,62. The difference is 291,87, and
    // 291,87 / 1.155,62 = 25,26 %.
    QCOMPARE(Componente<QLabel>(f, "LblValorCusto")->text(), QStringLiteral("863,75"));
    QCOMPARE(Componente<QLabel>(f, "LblValorSubtotal")->text(), QStringLiteral("1.155,62"));
    QCOMPARE(Componente<QLabel>(f, "LblValorSaldoTotal")->text(), QStringLiteral("291,87"));
    QCOMPARE(Componente<QLabel>(f, "LblValorMargemLucro")->text(), QStringLiteral("% 25,26"));
    QCOMPARE(CelulaTexto(Componente<QTableWidget>(f, "NxGridItensOrcamento"), ColCusto, 0), QStringLiteral("423,75"));
    QCOMPARE(CelulaTexto(Componente<QTableWidget>(f, "NxGridItensOrcamento"), ColCusto, 1), QStringLiteral("240,00"));
    QCOMPARE(CelulaTexto(Componente<QTableWidget>(f, "NxGridItensOrcamento"), ColCusto, 2), QStringLiteral("200,00"));
    // Adds up the column from its cells and formats the sum like the label, which also keeps tiny
    // floating point differences out of the comparison.
    double coluna = 0;
    for (int r = 0; r < Componente<QTableWidget>(f, "NxGridItensOrcamento")->rowCount(); ++r)
        coluna += CelulaFloat(Componente<QTableWidget>(f, "NxGridItensOrcamento"), ColCusto, r);
    QCOMPARE(FormatarValor(coluna), Componente<QLabel>(f, "LblValorCusto")->text());
    QCOMPARE(CelulaTexto(Componente<QTableWidget>(f, "NxGridItensOrcamento"), 4, 1), QStringLiteral("100,00")); // unit sale price
}

void TestFrmNovoOrcamentoItens::removerLinha()
{
    TFormNovoOrcamento &f = AbrirQuadroEServico();
    Componente<QPushButton>(f, "BtnRemoverItem")->click();
    // Question and result are compared as one list, so an extra message would fail the test too.
    QCOMPARE(Respostas().Textos(),
             (QStringList {QStringLiteral("Tem certeza que deseja deletar o item QD-01? Atenção: Esta ação é "
                                          "irreversível."),
                           QStringLiteral("O item QD-01 foi deletado com sucesso.") + Salvas}));
    QCOMPARE(Descricoes(Componente<QTableWidget>(f, "NxGridItensOrcamento")), QStringList {QStringLiteral("Montagem")});
    // The service was item 2 and becomes item 1: a removal leaves no gap in the numbering.
    QCOMPARE(CelulaInteiro(Componente<QTableWidget>(f, "NxGridItensOrcamento"), ColItem, 0), 1);
    QCOMPARE(Componente<QLabel>(f, "LblValorSubtotal")->text(), QStringLiteral("100,00"));
    // The board's detail goes with its line; an orphan row would still be counted here.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 0);
    // The stored value is the sale after discount, 100 less 10 % = 90; the tax is not taken off.
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("valorOrcamento")).toDouble(), 90.0);
    QVERIFY(f.RegistroAlterado);

    // "Não" changes nothing.
    Respostas().Limpar();
    Componente<QTableWidget>(f, "NxGridItensOrcamento")->selectRow(0);
    Respostas().Responder(msgRNao);
    Componente<QPushButton>(f, "BtnRemoverItem")->click();
    // One call means the question came up and nothing was reported after it; the earlier messages
    // were cleared first.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Componente<QTableWidget>(f, "NxGridItensOrcamento")->rowCount(), 1);
}

void TestFrmNovoOrcamentoItens::semSelecaoPedeItem_data()
{
    // The object name of the button, and then the part of the message that differs from button to
    // button.
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("falta");
    QTest::newRow("editar") << "BtnEditarItem"
                            << "pelo menos um item na lista para editar";
    QTest::newRow("remover") << "BtnRemoverItem"
                             << "pelo menos um item na lista para excluir";
    QTest::newRow("duplicar") << "BtnDuplicarItem"
                              << "pelo menos um item na lista para duplicar";
}

void TestFrmNovoOrcamentoItens::semSelecaoPedeItem()
{
    QFETCH(QString, botao);
    QFETCH(QString, falta);
    GravarLinhaTeste(m_orc, 1, "S", "Montagem", 1, 50, 0, 100);
    TFormNovoOrcamento &f = Abrir();
    // Makes the test independent of which row, if any, is selected on opening.
    Componente<QTableWidget>(f, "NxGridItensOrcamento")->clearSelection();
    f.findChild<QPushButton *>(botao)->click();
    // The whole list is compared: without a selected row the click gives this one message and asks
    // for no confirmation.
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina %1.").arg(falta)});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
}

void TestFrmNovoOrcamentoItens::duplicarLinha()
{
    TFormNovoOrcamento &f = AbrirQuadroEServico();
    Componente<QPushButton>(f, "BtnDuplicarItem")->click();
    // The copy goes to the end, not next to its original, and its description gains _Copia.
    QCOMPARE(Descricoes(Componente<QTableWidget>(f, "NxGridItensOrcamento")),
             (QStringList {QStringLiteral("QD-01"), QStringLiteral("Montagem"), QStringLiteral("QD-01_Copia")}));
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("O item QD-01_Copia foi duplicado com sucesso.") + Salvas);
    QCOMPARE(LinhaSelecionada(Componente<QTableWidget>(f, "NxGridItensOrcamento")), 2);
    // The copied board has a detail row of its own beside the original's. The subtotal grows to
    // 200 + 100 + 200 = 500.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe"), 2);
    QCOMPARE(Componente<QLabel>(f, "LblValorSubtotal")->text(), QStringLiteral("500,00"));
}

void TestFrmNovoOrcamentoItens::moverLinhas()
{
    // The ID of A is kept because its position changes in the grid, and the ID still finds its row
    // in the database at the end.
    const int a = GravarLinhaTeste(m_orc, 1, "S", "A", 1, 1, 0, 1);
    GravarLinhaTeste(m_orc, 2, "S", "B", 1, 1, 0, 1);
    GravarLinhaTeste(m_orc, 3, "S", "C", 1, 1, 0, 1);
    TFormNovoOrcamento &f = Abrir();
    QTableWidget *g = Componente<QTableWidget>(f, "NxGridItensOrcamento");
    g->selectRow(0);
    Componente<QPushButton>(f, "BtnSubirItem")->click(); // first row: nothing
    QCOMPARE(Descricoes(g), (QStringList {"A", "B", "C"}));
    Componente<QPushButton>(f, "BtnDescerItem")->click();
    QCOMPARE(Descricoes(g), (QStringList {"B", "A", "C"}));
    // Item numbers follow the position, so A now shows 2. The selection moves with the line, so
    // pressing the button again would move the same one.
    QCOMPARE(CelulaInteiro(g, ColItem, 1), 2);
    QCOMPARE(LinhaSelecionada(g), 1);
    // The grid is B, A, C, so C is last: down must leave it there, and up swaps it with A.
    g->selectRow(2);
    Componente<QPushButton>(f, "BtnDescerItem")->click(); // last row: nothing
    Componente<QPushButton>(f, "BtnSubirItem")->click();
    QCOMPARE(Descricoes(g), (QStringList {"B", "C", "A"}));
    // Moving a line marks the budget as changed, and the save then stores the positions: A ends
    // third, so its ordemItem is 3.
    QVERIFY(f.Alterado());
    QVERIFY(f.SalvarOrcamento());
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT ordemItem FROM tb_Orcamento_Itens_Descricao WHERE ID = %1").arg(a)).toInt(), 3);
}

void TestFrmNovoOrcamentoItens::fatorGeral()
{
    // Both lines start with factor 0, where sale equals cost, so the new subtotal comes from the
    // new factor alone.
    GravarLinhaTeste(m_orc, 1, "P", "QD-01", 1, 100, 0, 100);
    GravarLinhaTeste(m_orc, 2, "A", "Tomada", 3, 10, 0, 30);
    TFormNovoOrcamento &f = Abrir();
    Componente<QDoubleSpinBox>(f, "EdtNFatorGeral")->setValue(32);
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(f, "BtnAlterarFatorGeral")->click();
    QCOMPARE(Respostas().Textos(),
             (QStringList {QStringLiteral("Tem certeza que deseja alterar o fator para todos os itens para 32%? Essa "
                                          "ação é irreversível. O orcamento é salvo automaticamente após o final do "
                                          "processo."),
                           QStringLiteral("A alteração o fator ocorreu com sucesso.") + Salvas}));
    QCOMPARE(Componente<QLabel>(f, "LblValorSubtotal")->text(), QStringLiteral("171,60")); // 132 + 13,20 x 3
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("fatorGeral")).toDouble(), 32.0);
}

// "Adicionar Item", "Adicionar Serviço", then the service dialog: the new line is the last,
// selected, and the budget saved.
void TestFrmNovoOrcamentoItens::adicionarServico()
{
    GravarLinhaTeste(m_orc, 1, "S", "Projeto", 1, 10, 0, 10);
    const int servico = GravarServicoTeste(QStringLiteral("Montagem"), 100);
    TFormNovoOrcamento &f = Abrir();
    // Filled in while the service dialog is open and checked after the click, when the dialog is
    // gone.
    int ordem = 0;
    // Answers are used in the order they are queued: the type dialog comes first, and its service
    // button leads to the second one.
    Modais().Responder([&](QDialog &d) {
        auto *tipo = qobject_cast<TFormAddTipo *>(&d);
        QVERIFY(tipo);
        QCOMPARE(tipo->IDOrcamentoGeral, m_orc);
        tipo->btnAddServico->click();
    });
    Modais().Responder([&](QDialog &d) {
        auto *s = qobject_cast<TFormAddServico *>(&d);
        QVERIFY(s);
        ordem = s->ServOrdemItem;
        QCOMPARE(s->Status, mNovo);
        // Keyboard focus in Qt goes with the active window, so the dialog is made active before
        // the choice in its combo.
        QApplication::setActiveWindow(s);
        Escolher(s->CombServico, QStringLiteral("Montagem"));
        s->BtnOK->click();
    });
    Componente<QPushButton>(f, "BtnAdicionarItem")->click();
    QCOMPARE(ordem, 2);
    // The service is stored as Montagem but its new line reads in upper case.
    QCOMPARE(Descricoes(Componente<QTableWidget>(f, "NxGridItensOrcamento")), (QStringList {"Projeto", "MONTAGEM"}));
    QCOMPARE(LinhaSelecionada(Componente<QTableWidget>(f, "NxGridItensOrcamento")), 1);
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe", QStringLiteral("itemID = %1").arg(servico)), 1);
    // (10 + 100) less 10 % = 99, stored without a save command from the test.
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("valorOrcamento")).toDouble(), 99.0);
}

void TestFrmNovoOrcamentoItens::importarDeOutroOrcamento()
{
    GravarLinhaTeste(m_orc, 1, "S", "Existente", 1, 10, 0, 10);
    const int outro = GravarOrcamentoTeste(QStringLiteral("2612-1"));
    // The second argument aims the change at the other budget instead of the one init wrote. It
    // gets the same client, whose name the combo shows.
    m_ed.AlterarOrcamento({{QStringLiteral("clienteID"), m_ed.Cliente}}, outro);
    // Item 2 is stored before item 1, so an import in order of ID would put Segunda first; the
    // lines have to come in order of item number.
    GravarLinhaTeste(outro, 2, "S", "Segunda", 1, 10, 0, 20);
    GravarLinhaTeste(outro, 1, "S", "Primeira", 1, 10, 0, 30);
    TFormNovoOrcamento &f = Abrir();
    Modais().Responder([&](QDialog &d) {
        auto *tipo = qobject_cast<TFormAddTipo *>(&d);
        QVERIFY(tipo);
        // The budget being edited is not offered in the list of budgets to import from.
        QCOMPARE(ItensCombo(tipo->CombListaOrcamento), QStringList {QStringLiteral("2612-1 - Bruno Lima")});
        tipo->CombListaOrcamento->setCurrentIndex(0);
        tipo->BtnAddOrcamento->click();
    });
    Componente<QPushButton>(f, "BtnAdicionarItem")->click();
    // Imported lines follow the existing one, and the subtotal becomes 10 + 30 + 20 = 60.
    QCOMPARE(Descricoes(Componente<QTableWidget>(f, "NxGridItensOrcamento")), (QStringList {"Existente", "Primeira", "Segunda"}));
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Os itens foram importados com sucesso")});
    QCOMPARE(Componente<QLabel>(f, "LblValorSubtotal")->text(), QStringLiteral("60,00"));
}

void TestFrmNovoOrcamentoItens::importarOrcamentoVazio()
{
    TFormNovoOrcamento &f = Abrir();
    const int vazio = GravarOrcamentoTeste(QStringLiteral("2612-2"));
    // Called directly on the panel, so no type dialog has to be answered. The tab page is itself
    // the panel, hence the search by the tab's name.
    Componente<TPainelItensOrcamento>(f, "TabItens")->ImportarItensOrcamento(vazio);
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Não há itens para adicionar neste orçamento")});
    QCOMPARE(Respostas().chamadas.first().tipo, msgAtencao);
    QCOMPARE(Componente<QTableWidget>(f, "NxGridItensOrcamento")->rowCount(), 0);
}

// The budget row cannot be written: the line stays too, the user is told the budget was not saved
// and no success follows.
void TestFrmNovoOrcamentoItens::falhaNaGravacaoNaoDizSalvo()
{
    GravarLinhaTeste(m_orc, 1, "S", "Montagem", 1, 50, 0, 100);
    TFormNovoOrcamento &f = Abrir();
    // Set once the editor is open, so that the failure hits the save that belongs to the removal.
    FalharEscrita(QStringLiteral("tb_Orcamento"), QStringLiteral("UPDATE"));
    Componente<QTableWidget>(f, "NxGridItensOrcamento")->selectRow(0);
    Respostas().Responder(msgRSim);
    Componente<QPushButton>(f, "BtnRemoverItem")->click();
    const QStringList textos = Respostas().Textos();
    // The first text is the question and the second the failure; a third could only be a false
    // success.
    QCOMPARE(textos.size(), 2);
    QVERIFY(textos[1].startsWith(QStringLiteral("O orçamento 2612-4 não foi salvo")));
    // Only writing tb_Orcamento was made to fail, yet the line is still stored: its removal and
    // the budget's update stand or fall together.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao"), 1);
    QCOMPARE(Descricoes(Componente<QTableWidget>(f, "NxGridItensOrcamento")), QStringList {QStringLiteral("Montagem")});
    QVERIFY(!f.RegistroAlterado);
}

// Removing a loose product from the general list takes its loose line with it.
void TestFrmNovoOrcamentoItens::listaGeralRemoveProdutoAvulso()
{
    const int un = GravarUnidadeTeste(QStringLiteral("UN"));
    const int tomada = GravarProdutoTeste("TI", "Tomada", 10, un);
    const int cabo = GravarProdutoTeste("", "Cabo", 0, un);
    const int disjuntor = GravarProdutoTeste("DJ", "Disjuntor", 5, un);
    // The last three figures of each detail multiply to its cost, so the board costs 2 x 10 + 5 x
    // 0 + 1 x 5 = 25.
    const int quadro = GravarLinhaTeste(m_orc, 1, "P", "QD-01", 1, 25, 0, 25);
    GravarDetalheTeste(m_orc, quadro, 1, tomada, 2, 1, 10);
    GravarDetalheTeste(m_orc, quadro, 2, cabo, 5, 1, 0);
    GravarDetalheTeste(m_orc, quadro, 3, disjuntor, 1, 1, 5);
    // The same product also stands alone, so the general list has to add these 3 units to the 2 in
    // the board.
    const int avulso = GravarLinhaTeste(m_orc, 2, "A", "Tomada avulsa", 3, 10, 0, 30);
    GravarDetalheTeste(m_orc, avulso, 1, tomada, 3, 1, 10);
    TFormNovoOrcamento &f = Abrir();
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabListaGeral"));
    QTableWidget *g = Componente<QTableWidget>(f, "NxGridListaGeral");
    // Four details give three rows, one for each product, with Cabo first and Tomada last; Tomada
    // shows 2 + 3 = 5 units.
    QCOMPARE(g->rowCount(), 3);
    QCOMPARE(Componente<TPainelListaGeralOrcamento>(f, "TabListaGeral")->QtdeItensSemValor(), 1);
    QCOMPARE(CelulaTexto(g, 4, 0), QStringLiteral("Cabo"));
    QCOMPARE(CelulaTexto(g, 4, 2), QStringLiteral("CÓDIGO: TI\n Tomada"));
    QCOMPARE(CelulaTexto(g, 2, 2), QStringLiteral("5"));
    // QTableWidget::item takes the row first and then the column, the reverse of CelulaTexto.
    QCOMPARE(g->item(0, 4)->foreground().color(), QColor(Qt::red)); // no price yet
    // The action depends on the selection: it is disabled until a row is chosen below.
    QVERIFY(!Componente<QAction>(f, "ActLGRemoverItem")->isEnabled());
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_listageral.png")));
    g->selectRow(2);
    QVERIFY(Componente<QAction>(f, "ActLGRemoverItem")->isEnabled());
    Respostas().Responder(msgRSim);
    Componente<QAction>(f, "ActLGRemoverItem")->trigger();
    QCOMPARE(Respostas().Textos(),
             (QStringList {QStringLiteral("Tem certeza que deseja remover o item Tomada de todo este orçamento? Essa "
                                          "ação é irreversível."),
                           QStringLiteral("O item foi deletado com sucesso.") + Salvas}));
    QCOMPARE(g->rowCount(), 2);
    // The loose line is gone, as the removed product was its only detail. The board stays and is
    // worth what is left in it, 5 x 0 + 1 x 5 = 5.
    QCOMPARE(Descricoes(Componente<QTableWidget>(f, "NxGridItensOrcamento")), QStringList {QStringLiteral("QD-01")});
    QCOMPARE(Componente<QLabel>(f, "LblValorSubtotal")->text(), QStringLiteral("5,00"));
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Descricao", QStringLiteral("ID = %1").arg(avulso)), 0);
}

// The board editor opens for a new board at the end and for the selected board at its row;
// closed without saving, nothing is reloaded nor saved.
void TestFrmNovoOrcamentoItens::quadroNovoEEditado()
{
    GravarLinhaTeste(m_orc, 1, "S", "Montagem", 1, 50, 0, 100);
    const int quadro = GravarLinhaTeste(m_orc, 2, "P", "QD-01", 1, 100, 0, 200);
    TFormNovoOrcamento &f = Abrir();
    QStringList abertos; // budget, line, position, mode
    // Notes what the editor was opened with and closes it unsaved. The same answer serves both
    // openings, and the notes add up in abertos.
    const auto anotar = [&](QDialog &d) {
        auto *q = qobject_cast<TFormAddQuadro *>(&d);
        QVERIFY(q);
        abertos << QStringLiteral("%1 %2 %3 %4").arg(q->Orcamento.OrcamentoID).arg(q->QDID).arg(q->OrdemItem).arg(int(q->Status));
        d.reject();
    };
    Modais().Responder([](QDialog &d) { qobject_cast<TFormAddTipo *>(&d)->btnAddQuadro->click(); });
    Modais().Responder(anotar);
    Componente<QPushButton>(f, "BtnAdicionarItem")->click();
    Componente<QTableWidget>(f, "NxGridItensOrcamento")->selectRow(1);
    Modais().Responder(anotar);
    Componente<QPushButton>(f, "BtnEditarItem")->click();
    // The new board has ID 0, position 3 after the two existing lines, and mode 0. The edited one
    // keeps its ID and position 2 and opens in mode 1.
    QCOMPARE(abertos,
             (QStringList {QStringLiteral("%1 0 3 0").arg(m_orc), QStringLiteral("%1 %2 2 1").arg(m_orc).arg(quadro)}));
    QVERIFY(!f.RegistroAlterado);
    QVERIFY(Respostas().chamadas.isEmpty());
}

// "Alterar Produto": the chosen product takes the place of the selected one at its price.
void TestFrmNovoOrcamentoItens::listaGeralTrocaProduto()
{
    const int un = GravarUnidadeTeste(QStringLiteral("UN"));
    const int antigo = GravarProdutoTeste("DJ10", "Disjuntor 10A", 10, un);
    const int novo = GravarProdutoTeste("DJ16", "Disjuntor 16A", 12, un);
    BDTeste().exec(
        QStringLiteral("UPDATE tb_Prod_Servico SET categoriaID = 1")); // the pickers list categorised products
    const int quadro = GravarLinhaTeste(m_orc, 1, "P", "QD-01", 1, 20, 0, 20);
    GravarDetalheTeste(m_orc, quadro, 1, antigo, 2, 1, 10);
    TFormNovoOrcamento &f = Abrir();
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabListaGeral"));
    Componente<QTableWidget>(f, "NxGridListaGeral")->selectRow(0);
    QVERIFY(Componente<QAction>(f, "ActLGAlterarItem")->isEnabled());
    Modais().Responder([](QDialog &d) {
        auto *p = qobject_cast<TFormAlterarProduto *>(&d);
        QVERIFY(p);
        // The search text is in upper case while the product is stored in mixed case; it must
        // still find the 16A and leave out the 10A.
        p->EdtBusca->setText(QStringLiteral("DISJUNTOR 16"));
        QTest::keyClick(p->EdtBusca, Qt::Key_Return);
        QCOMPARE(p->NxGridProdutos->rowCount(), 1);
        p->NxGridProdutos->selectRow(0);
        // Emitted by hand in place of a real double click, which would need the position of the
        // cell on screen.
        Q_EMIT p->NxGridProdutos->cellDoubleClicked(0, 2);
    });
    Respostas().Responder(msgRSim);
    Componente<QAction>(f, "ActLGAlterarItem")->trigger();
    QCOMPARE(
        Respostas().Textos(),
        (QStringList {QStringLiteral("Tem certeza que deseja alterar o item Disjuntor 10A pelo Disjuntor 16A? Essa "
                                     "ação é irreversível."),
                      QStringLiteral("O item foi alterado com sucesso.") + Salvas}));
    // The detail must carry both the new product and its price of 12; the quantity of 2 is kept,
    // hence the subtotal of 24.
    QCOMPARE(ContarLinhas("tb_Orcamento_Itens_Detalhe", QStringLiteral("itemID = %1 AND precoUnitario = 12").arg(novo)),
             1);
    QCOMPARE(Componente<QLabel>(f, "LblValorSubtotal")->text(), QStringLiteral("24,00"));
    // Column 0 of this list holds the product ID, so this checks that the row left selected is
    // that of the new product.
    QCOMPARE(CelulaInteiro(Componente<QTableWidget>(f, "NxGridListaGeral"), 0, LinhaSelecionada(Componente<QTableWidget>(f, "NxGridListaGeral"))), novo);
}

// "Alterar Valor": the new unit price in every board that uses the product.
void TestFrmNovoOrcamentoItens::listaGeralAlteraValor()
{
    const int un = GravarUnidadeTeste(QStringLiteral("UN"));
    const int produto = GravarProdutoTeste("DJ10", "Disjuntor 10A", 10, un);
    // QD-01 holds 2 x 1 x 10 = 20 with no factor, and QD-02 holds 1 x 2 x 10 = 20 with a factor of
    // 50 %, so it sells for 30. Its factor must still apply after the price changes.
    const int q1 = GravarLinhaTeste(m_orc, 1, "P", "QD-01", 1, 20, 0, 20);
    GravarDetalheTeste(m_orc, q1, 1, produto, 2, 1, 10);
    const int q2 = GravarLinhaTeste(m_orc, 2, "P", "QD-02", 2, 20, 50, 30);
    GravarDetalheTeste(m_orc, q2, 1, produto, 1, 2, 10);
    TFormNovoOrcamento &f = Abrir();
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabListaGeral"));
    Componente<QTableWidget>(f, "NxGridListaGeral")->selectRow(0);
    QString mostrado;
    double atual = 0;
    Modais().Responder([&](QDialog &d) {
        auto *v = qobject_cast<TFormAlterarValor *>(&d);
        QVERIFY(v);
        mostrado = v->PnProduto->text();
        atual = v->EdtNValor->value();
        v->EdtNValor->setValue(15);
        v->BtnOK->click();
    });
    Respostas().Responder(msgRSim);
    Componente<QAction>(f, "ActLGAlterarValores")->trigger();
    QCOMPARE(mostrado, QStringLiteral("Disjuntor 10A"));
    QCOMPARE(atual, 10.0);
    QCOMPARE(Respostas().Textos().last(), QStringLiteral("O valor do item foi alterado com sucesso.") + Salvas);
    QCOMPARE(Componente<QLabel>(f, "LblValorSubtotal")->text(), QStringLiteral("75,00")); // 30 + 30 x 1,5
    // Column 6 is the unit price. The changed product stays selected after the list is filled
    // again.
    QCOMPARE(CelulaTexto(Componente<QTableWidget>(f, "NxGridListaGeral"), 6, 0), QStringLiteral("15,00"));
    QCOMPARE(LinhaSelecionada(Componente<QTableWidget>(f, "NxGridListaGeral")), 0);
}

// A class with Q_OBJECT declared in a .cpp needs its moc output included in the same .cpp, or the
// program does not link.
TAVOLITE_TEST_MAIN(TestFrmNovoOrcamentoItens)
#include "tst_frmnovoorcamentoitens.moc"
