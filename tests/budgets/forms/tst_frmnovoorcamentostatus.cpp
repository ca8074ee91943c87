/*
 * Tests how a budget's two statuses decide what its form lets the user do, and how the form saves
 * observations and checks stock. Each test writes the wanted status IDs to a stored budget through
 * m_ed, opens the form on it, acts on controls found by object name, then reads back the controls,
 * the recorded messages or the stored columns. The write has to come before the opening, as these
 * tests look at the state the form opens with. Replies to questions are queued before the action
 * that asks them.
 */
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uPainelObservacaoOrcamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "core/uKVHelpers.h"
#include "tests/support/ClienteTeste.h"
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The controls whose state the statuses decide, in the order the expectations name them.
const QStringList Observados {QStringLiteral("CombStatus"),
                              QStringLiteral("CombStatusMont"),
                              QStringLiteral("CombPrazoEntrega"),
                              QStringLiteral("CombCliente"),
                              QStringLiteral("BtnSalvarAlteracoes"),
                              QStringLiteral("BtnAddTopico"),
                              QStringLiteral("BtnAdicionarAdicional"),
                              QStringLiteral("BtnIncluirFoto"),
                              QStringLiteral("BtnAddPais"),
                              QStringLiteral("BtnSalvarObs"),
                              QStringLiteral("BtnGerarPDF"),
                              QStringLiteral("BtnImpressor"),
                              QStringLiteral("BtnExportar"),
                              QStringLiteral("BtnAjuda"),
                              QStringLiteral("ChkEdicao")};

// What an unlocked budget leaves enabled besides the status combos.
const QStringList Livres {
    QStringLiteral("CombPrazoEntrega"), QStringLiteral("CombCliente"),           QStringLiteral("BtnSalvarAlteracoes"),
    QStringLiteral("BtnAddTopico"),     QStringLiteral("BtnAdicionarAdicional"), QStringLiteral("BtnIncluirFoto"),
    QStringLiteral("BtnAddPais"),       QStringLiteral("BtnSalvarObs"),          QStringLiteral("BtnGerarPDF"),
    QStringLiteral("BtnImpressor"),     QStringLiteral("BtnExportar"),           QStringLiteral("BtnAjuda"),
    QStringLiteral("ChkEdicao")};
// What a locked budget keeps.
const QStringList Travados {QStringLiteral("BtnSalvarObs"), QStringLiteral("BtnGerarPDF"),
                            QStringLiteral("BtnImpressor"), QStringLiteral("BtnExportar"), QStringLiteral("BtnAjuda")};

// Walks Observados rather than the form, so the result has a fixed order and can be compared with
// a literal list. isEnabled() is also false when a parent is disabled, so locking a whole panel
// counts as locking its buttons.
QStringList Habilitados(const QWidget &form)
{
    QStringList r;
    for (const QString &nome : Observados) {
        const QWidget *w = form.findChild<QWidget *>(nome);
        // A missing name stops the run; a renamed control must not pass for a disabled one.
        if (!w)
            qFatal("controle %s não existe", qPrintable(nome));
        if (w->isEnabled())
            r << nome;
    }
    return r;
}

} // namespace

class TestFrmNovoOrcamentoStatus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test.
    void initTestCase() { RegistrarFormulariosOrcamentos(); }
    void init();
    // Qt Test calls this after each test and data row, also when a check failed, so an early
    // return from a test still gets here.
    void cleanup() { m_ed.Encerrar(); }

    void matrizStatus_data();
    void matrizStatus();
    void finalizarTravaNaHora();
    void observacaoSalvaNoBloqueio();
    void observacaoComFalha();
    void estoque_data();
    void estoque();

private:
    // The tests call this only after AlterarOrcamento, or directly when the budget from init()
    // will do.
    TFormNovoOrcamento &Abrir() { return m_ed.Abrir(); }
    EditorOrcamentoTeste m_ed;
};

void TestFrmNovoOrcamentoStatus::init()
{
    // Runs before each data row too, so every row of matrizStatus and estoque gets its own call of
    // Preparar and its own budget.
    m_ed.Preparar();
    m_ed.GravarOrcamentoDoCliente(
        GravarClienteTeste(QStringLiteral("Bruno Lima"), false, true, QStringLiteral("11144477735")),
        QStringLiteral("2301-15"));
}

// Budget status x assembly status (row IDs; 0 and -1 name no assembly row) -> enabled controls.
void TestFrmNovoOrcamentoStatus::matrizStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("montagem");
    QTest::addColumn<QStringList>("habilitados");
    // The combo goes first because Observados lists both status combos before the other controls
    // and the comparison depends on order. An open budget leaves only the budget status to choose;
    // an approved one leaves only the assembly status.
    const QStringList aberto = QStringList {QStringLiteral("CombStatus")} + Livres;
    const QStringList aprovado = QStringList {QStringLiteral("CombStatusMont")} + Livres;
    QTest::newRow("aberto, sem montagem (novo)") << 1 << 0 << aberto;
    QTest::newRow("aberto, sem montagem (cópia)") << 1 << -1 << aberto;
    QTest::newRow("aberto, aguardando") << 1 << 1 << aberto;
    // Assembly statuses 2 and 4 lock the budget whatever its own status, as the rows for 1 and 3
    // show. Budget status 2 locks it whatever the assembly status.
    QTest::newRow("aberto, projeto cancelado") << 1 << 2 << Travados;
    QTest::newRow("aberto, em montagem") << 1 << 3 << aberto;
    QTest::newRow("aberto, finalizado") << 1 << 4 << Travados;
    QTest::newRow("cancelado, sem montagem") << 2 << 0 << Travados;
    QTest::newRow("cancelado, aguardando") << 2 << 1 << Travados;
    QTest::newRow("cancelado, em montagem") << 2 << 3 << Travados;
    QTest::newRow("aprovado, sem montagem") << 3 << -1 << aprovado;
    QTest::newRow("aprovado, aguardando") << 3 << 1 << aprovado;
    QTest::newRow("aprovado, projeto cancelado") << 3 << 2 << Travados;
    QTest::newRow("aprovado, em montagem") << 3 << 3 << aprovado;
    QTest::newRow("aprovado, finalizado") << 3 << 4 << Travados;
}

void TestFrmNovoOrcamentoStatus::matrizStatus()
{
    QFETCH(int, status);
    QFETCH(int, montagem);
    QFETCH(QStringList, habilitados);
    m_ed.AlterarOrcamento({{QStringLiteral("statusID"), status}, {QStringLiteral("statusMontID"), montagem}});
    TFormNovoOrcamento &f = Abrir();
    QCOMPARE(Habilitados(f), habilitados);
    // Taken from the expected list, so the table needs no separate column for the lock.
    const bool travado = habilitados == Travados;
    // The rules count from 0 while the stored IDs count from 1: an approved and finished budget, 3
    // and 4, is asked as 2 and 3. A budget without assembly, 0 or -1, becomes -1 or -2, and
    // neither may lock by itself.
    QCOMPARE(RegrasStatus(status - 1, montagem - 1).Bloqueado, travado);
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false merely
    // because its tab is not the current one.
    QCOMPARE(!Componente<QFrame>(f, "PnObservacao")->isHidden(), travado);
    QCOMPARE(Componente<QPlainTextEdit>(f, "MemoComplemento")->isReadOnly(), travado);
    QCOMPARE(Componente<QTableWidget>(f, "NxGridFotosMontagem")->editTriggers() == QAbstractItemView::NoEditTriggers, travado);
    if (montagem <= 0)
        QCOMPARE(IDSelecionado(Componente<QComboBox>(f, "CombStatusMont")), -1); // no assembly status chosen yet
    // One locked row is enough for the picture. The observation tab is brought to the front first,
    // since grab() draws only the current page.
    if (travado && status == 2 && montagem == 0) {
        Componente<QTabWidget>(f, "PgSubInfo")->setCurrentWidget(Componente<QWidget>(f, "TabObservacao"));
        QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmNovoOrcamento_bloqueado.png")));
    }
}

// The lock must apply to the form that is still open, straight after the save, without opening the
// budget again. It starts approved and in assembly (3, 3), where only the assembly combo is free,
// and ends at (3, 4).
void TestFrmNovoOrcamentoStatus::finalizarTravaNaHora()
{
    m_ed.AlterarOrcamento({{QStringLiteral("statusID"), 3}, {QStringLiteral("statusMontID"), 3}});
    TFormNovoOrcamento &f = Abrir();
    QVERIFY(!Componente<QComboBox>(f, "CombStatus")->isEnabled());
    QVERIFY(Componente<QComboBox>(f, "CombStatusMont")->isEnabled());
    QVERIFY(!!Componente<QFrame>(f, "PnObservacao")->isHidden());
    Escolher(Componente<QComboBox>(f, "CombStatusMont"), QStringLiteral("Finalizado"));
    // Queued beforehand because the save below asks for confirmation and does not return until it
    // has a reply.
    Respostas().Responder(msgRSim);
    QVERIFY(f.BtnSalvarAlteracoesClick());
    QCOMPARE(Habilitados(f), Travados);
    QVERIFY(!Componente<QFrame>(f, "PnObservacao")->isHidden());
    // Read from the stored budget, to show that the choice was saved and not just displayed.
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("statusMontID")).toInt(), 4);
}

void TestFrmNovoOrcamentoStatus::observacaoSalvaNoBloqueio()
{
    // Status 2 locks the budget on its own, so the assembly status can stay as init() left it.
    m_ed.AlterarOrcamento({{QStringLiteral("statusID"), 2}});
    TFormNovoOrcamento &f = Abrir();
    Componente<QPlainTextEdit>(f, "MemoObservacao")->setPlainText(QStringLiteral("CLIENTE DESISTIU"));
    Componente<QPushButton>(f, "BtnSalvarObs")->click();
    // Compares the whole list, so a second message or a question would fail here.
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("As observações foram salvas com sucesso.")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Orçamento"));
    QCOMPARE(m_ed.ValorOrcamento(QStringLiteral("observacao")).toString(), QStringLiteral("CLIENTE DESISTIU"));
    // An empty observation is stored as no value.
    Componente<QPlainTextEdit>(f, "MemoObservacao")->clear();
    Componente<QPushButton>(f, "BtnSalvarObs")->click();
    // Checks for null, which an empty string would not satisfy.
    QVERIFY(m_ed.ValorOrcamento(QStringLiteral("observacao")).isNull());
    // Closing a locked budget asks nothing, edits or not.
    Respostas().Limpar();
    f.close();
    // The list was cleared just before closing, so the messages of the two saves do not count.
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestFrmNovoOrcamentoStatus::observacaoComFalha()
{
    TFormNovoOrcamento &f = Abrir();
    Componente<QPlainTextEdit>(f, "MemoObservacao")->setPlainText(QStringLiteral("NOVA"));
    // Set up after the form is open, so that the failure meets the save and not the preparation of
    // the budget.
    FalharEscrita(QStringLiteral("tb_Orcamento"), QStringLiteral("UPDATE"));
    Componente<TPainelObservacaoOrcamento>(f, "TabObservacao")->BtnSalvarObsClick();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    // Only the opening sentence is compared, which leaves room for error details after it.
    QVERIFY(
        Respostas().chamadas.first().mensagem.startsWith(QStringLiteral("Ocorreu um erro ao salvar as observações.")));
    // The typed text has to survive a failed save, or the user would lose it.
    QCOMPARE(Componente<QPlainTextEdit>(f, "MemoObservacao")->toPlainText(), QStringLiteral("NOVA"));
}

// Product used 3 times in the budget (1,5 per board, 2 boards) against its stock; an approved
// budget already had its use taken from the stock, which is not taken again.
void TestFrmNovoOrcamentoStatus::estoque_data()
{
    // The need is always 3. For an open budget a stock of 3 is enough and 2 is not. For an
    // approved one the 3 are already out, so 0 left is enough and only a negative stock means a
    // shortage. A product whose stock is not checked is never short, even at 0.
    QTest::addColumn<double>("estoque");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("verifica");
    QTest::addColumn<bool>("falta");
    QTest::newRow("acima") << 5.0 << 1 << true << false;
    QTest::newRow("igual") << 3.0 << 1 << true << false;
    QTest::newRow("abaixo") << 2.0 << 1 << true << true;
    QTest::newRow("aprovado, já baixado") << 0.0 << 3 << true << false;
    QTest::newRow("aprovado, em falta") << -1.0 << 3 << true << true;
    QTest::newRow("sem controle de estoque") << 0.0 << 1 << false << false;
}

void TestFrmNovoOrcamentoStatus::estoque()
{
    QFETCH(double, estoque);
    QFETCH(int, status);
    QFETCH(bool, verifica);
    QFETCH(bool, falta);
    const int un = GravarUnidadeTeste(QStringLiteral("UN"));
    const int produto
        = GravarProdutoTeste(QStringLiteral("DJ-10"), QStringLiteral("Disjuntor 10 A"), 20, un, -1, estoque, verifica);
    // The control product: it needs 1 x 2 = 2 and has 100, so its row must stay unpainted in every
    // case.
    const int folgado = GravarProdutoTeste(QStringLiteral("BR-1"), QStringLiteral("Barra"), 5, un, -1, 100, true);
    const int orc = m_ed.Orcamento;
    const int linha = GravarLinhaTeste(orc, 1, QStringLiteral("P"), QStringLiteral("QD-01"), 2, 100, 50, 150);
    // 1.5 for each board times 2 boards gives the need of 3 that the table counts on.
    GravarDetalheTeste(orc, linha, 1, produto, 1.5, 2, 20);
    GravarDetalheTeste(orc, linha, 2, folgado, 1, 2, 5);
    m_ed.AlterarOrcamento({{QStringLiteral("statusID"), status}});
    TFormNovoOrcamento &f = Abrir();
    Componente<QTabWidget>(f, "PgOrcamento")->setCurrentWidget(Componente<QWidget>(f, "TabListaGeral"));
    QTableWidget *g = Componente<QTableWidget>(f, "NxGridListaGeral");
    QCOMPARE(g->rowCount(), 2);
    QVERIFY(Componente<QPushButton>(f, "BtnAnalisaEstoque")->isEnabled());
    Componente<QPushButton>(f, "BtnAnalisaEstoque")->click();
    const int colProduto = ColunaPorNome(g, QStringLiteral("NxColProdutoID"));
    const QColor vermelho(255, 187, 187);
    for (int r = 0; r < g->rowCount(); ++r) {
        // The first and last cells stand for the whole row, so painting a single cell does not
        // pass.
        const bool pintada = g->item(r, 0)->background().color() == vermelho
            && g->item(r, g->columnCount() - 1)->background().color() == vermelho;
        // Fails both when the short product is not painted and when another row is.
        QCOMPARE(pintada, falta && CelulaInteiro(g, colProduto, r) == produto);
    }
    QCOMPARE(Respostas().Textos(),
             QStringList {falta ? QStringLiteral("Os itens em vermelho, indica falta na ánalise de estoque.")
                                : QStringLiteral("Todos os itens tem no estoque.")});
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Produto"));
}

// Q_OBJECT is used inside a .cpp file, so the moc output must be included here, after the class
// definition.
TAVOLITE_TEST_MAIN(TestFrmNovoOrcamentoStatus)
#include "tst_frmnovoorcamentostatus.moc"
