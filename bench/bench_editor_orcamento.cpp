// The budget editor on a budget of 50 boards, 300 lines and 3,000 product rows: opening the
// window (every control and grid filled) and saving it (budget row, drawings and the 300 line
// positions in one transaction), through our classes and through the raw C API filling plain Qt
// grids or writing the same rows, in the same run. Prints the best time of each, and the ratio
// where both sides do the same work (goals: open under 300 ms, save under 50 ms). Then the items tab: the totals
// recomputed (goal under 5 ms) and the line operations as the user runs them, each with the reload of the lines and the
// save of the budget (goal under 100 ms), against the same statements through the C API filling a plain grid.
#include "bench/BancosComparados.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uTotaisOrcamento.h"
#include "core/uConexaoBD.h"
#include "core/uKVMsgBox.h"
#include "db/CriarBanco.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// Melhor gives the round number to what it runs, and several steps below use its parity to
// alternate between two states.
constexpr int Rodadas = 10;

// Products, clients and the budget, written set-based by SQL of its own.
const char *const Populacao = R"(
BEGIN;
INSERT INTO tb_Unidade_Medida (siglaUnidade) VALUES ('UN');
INSERT INTO tb_Pessoa (tipoPessoa, nome, ativo) VALUES ('PF', 'Bruno Lima', 1);
INSERT INTO tb_Cliente (pessoaID) VALUES (1);
INSERT INTO tb_Funcionario (pessoaID) VALUES (1);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
INSERT INTO tb_Prod_Servico (codigo, nomeItem, tipoItem, valor, unidadeID, verificaEstoque, qtdeEstoque)
SELECT 'PR-' || i, 'Produto ' || i, 'P', 1 + i % 97 * 0.37, 1, 1, 100 FROM n;
INSERT INTO tb_Orcamento (orcamentoN, revisao, statusID, statusMontID, clienteID, contatoAdicional, desconto,
    imposto, projetoPaisID, dataOrcamento) VALUES ('2612-1', 0, 1, 1, 1, '1', 10, 5, 1, '2026-12-12');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
INSERT INTO tb_Orcamento_Itens_Descricao (orcamentoID, ordemItem, descricaoItem, valorCusto, qtdeItem, valorVenda,
    fator, tipo)
SELECT 1, i, 'Linha ' || i, 100 + i, 1 + i % 3, 120 + i, 20, CASE WHEN i <= 50 THEN 'P' ELSE 'A' END FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999)
INSERT INTO tb_Orcamento_Itens_Detalhe (orcamentoDetalheID, orcamentoID, itemID, qtde, qtdeTotal, ordemItem,
    precoUnitario, valorTotal)
SELECT CASE WHEN i < 2750 THEN 1 + i % 50 ELSE 51 + (i - 2750) END, 1, 1 + (i * 37) % 600, 1 + i % 5,
    1 + i % 5, i / 50 + 1, 2.5, 2.5 * (1 + i % 5) FROM n;
INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso, descricaoDocumento)
VALUES (1, 'planta.pdf', 'Projeto_1.pdf', 'Planta'), (1, 'unifilar.dwg', 'Projeto_2.dwg', 'Unifilar');
COMMIT;
)";

// Returns the best time in milliseconds, starting from a value far above any real round. The round
// number lets a caller write something different each time, so that a save has a real change to
// store.
double Melhor(const std::function<void(int)> &f)
{
    double melhor = 1e9;
    for (int r = 0; r < Rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        f(r);
        melhor = std::min(melhor, t.nsecsElapsed() / 1e6);
    }
    return melhor;
}

// The ratio is ours over raw, so 10 ms against 5 ms prints 2.00. The goal is judged on our time
// alone and must be beaten: a time equal to it prints ACIMA.
void Linha(const char *nome, double nosso, double bruto, double meta)
{
    std::printf("%-22s nosso %8.2f ms   bruto %8.2f ms   razão %5.2f   meta < %.0f ms %s\n", nome, nosso, bruto,
                nosso / bruto, meta, nosso < meta ? "ok" : "ACIMA");
}

// The baseline of the load: the same rows read with the C API into plain Qt grids.
void AbrirBruto(sqlite3 *db, QTableWidget &itens, QTableWidget &lista)
{
    // Runs a query and hands each row to the callback. An empty callback still steps through every
    // row, so the cost of reading is counted even where nothing is shown.
    const auto consultar = [db](const char *sql, const std::function<void(sqlite3_stmt *)> &linha) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            linha(st);
        sqlite3_finalize(st);
    };
    const auto texto = [](sqlite3_stmt *st, int c) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
    };
    consultar("SELECT * FROM tb_Orcamento WHERE ID = 1", [](sqlite3_stmt *) {});
    for (const char *sql : {"SELECT ID, nome FROM tb_Pessoa ORDER BY nome", "SELECT * FROM tb_Status ORDER BY ID",
                            "SELECT * FROM tb_Status_Montagem ORDER BY ID", "SELECT * FROM tb_Pais ORDER BY nomePais",
                            "SELECT * FROM tb_ProjetoDesenho WHERE orcamentoID = 1"})
        consultar(sql, [](sqlite3_stmt *) {});
    // The grids are shared by all the rounds, so the rows of the previous one are removed first.
    itens.setRowCount(0);
    consultar("SELECT ID, ordemItem, tipo, descricaoItem, qtdeItem, valorVenda FROM tb_Orcamento_Itens_Descricao "
              "WHERE orcamentoID = 1 ORDER BY ordemItem",
              [&](sqlite3_stmt *st) {
                  const int r = itens.rowCount();
                  itens.insertRow(r);
                  // The six columns of the SELECT match the six that main gives this grid.
                  for (int c = 0; c < 6; ++c)
                      itens.setItem(r, c, new QTableWidgetItem(texto(st, c)));
              });
    consultar("SELECT * FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoID = 1 ORDER BY orcamentoDetalheID, ordemItem",
              [](sqlite3_stmt *) {});
    lista.setRowCount(0);
    // Groups the lines into one product list. The data spreads 3,000 rows evenly over 600
    // products, 5 rows each and all at 2.5, so the grid ends with 600 rows.
    consultar("SELECT P.codigo, SUM(D.qtdeTotal), P.nomeItem, D.precoUnitario, SUM(D.valorTotal) "
              "FROM tb_Orcamento_Itens_Detalhe D INNER JOIN tb_Prod_Servico P ON P.ID = D.itemID "
              "WHERE D.orcamentoID = 1 GROUP BY D.itemID, D.precoUnitario ORDER BY P.nomeItem",
              [&](sqlite3_stmt *st) {
                  const int r = lista.rowCount();
                  lista.insertRow(r);
                  for (int c = 0; c < 5; ++c)
                      lista.setItem(r, c, new QTableWidgetItem(texto(st, c)));
              });
}

// The baseline of the save: the same writes in one transaction with prepared statements.
void SalvarBruto(sqlite3 *db, int rodada)
{
    // A single transaction holds the drawings, the 300 positions and the budget row, so there is
    // one commit for all of them. It must not be called inside another transaction, since SQLite
    // does not nest BEGIN.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // Deleting before inserting keeps the budget at two drawings, however many rounds run.
    sqlite3_exec(db, "DELETE FROM tb_ProjetoDesenho WHERE orcamentoID = 1", nullptr, nullptr, nullptr);
    sqlite3_stmt *d = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso, descricaoDocumento) "
                       "VALUES (1, ?, ?, ?)",
                       -1, &d, nullptr);
    for (int i = 0; i < 2; ++i) {
        sqlite3_bind_text(d, 1, "planta.pdf", -1, SQLITE_STATIC);
        sqlite3_bind_text(d, 2, "Projeto_1.pdf", -1, SQLITE_STATIC);
        sqlite3_bind_text(d, 3, "Planta", -1, SQLITE_STATIC);
        sqlite3_step(d);
        sqlite3_reset(d);
    }
    sqlite3_finalize(d);
    sqlite3_stmt *o = nullptr;
    sqlite3_prepare_v2(db, "UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = ? WHERE ID = ? AND orcamentoID = 1", -1,
                       &o, nullptr);
    // The ID and the position are the same number because the lines were inserted in order into an
    // empty table, so line i has ID i. Every round rewrites all 300 positions, changed or not.
    for (int i = 1; i <= 300; ++i) {
        sqlite3_bind_int(o, 1, i);
        sqlite3_bind_int(o, 2, i);
        sqlite3_step(o);
        // Without the reset, the next round of binds would be refused, as the statement has
        // already been stepped.
        sqlite3_reset(o);
    }
    sqlite3_finalize(o);
    sqlite3_stmt *u = nullptr;
    sqlite3_prepare_v2(db,
                       "UPDATE tb_Orcamento SET projeto = ?, projeto_NAOACENTO = ?, dataHoraAlteracao = ?, "
                       "statusID = 1, clienteID = 1, contatoAdicional = '1', desconto = 10, imposto = 5, "
                       "valorOrcamento = 1, observacao = '', complemento = '', transporte = '' WHERE ID = 1",
                       -1, &u, nullptr);
    // The round number changes the project name, so the row differs from the one saved before. The
    // name has no accents, so the same bytes serve both columns.
    const QByteArray projeto = QStringLiteral("Obra %1").arg(rodada).toUtf8();
    sqlite3_bind_text(u, 1, projeto.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(u, 2, projeto.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(u, 3, "12/12/2026 - 10:00", -1, SQLITE_STATIC);
    sqlite3_step(u);
    sqlite3_finalize(u);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Every question of the line operations answered "Sim"; notices acknowledged.
class TRespondeSim : public IRespondedorMsg
{
public:
    // A question gets Sim and any other message gets OK, so no message box waits for a user during
    // the timed clicks.
    TCVMsgResult Responder(const QString &, const QString &, TCVTipoMsg tipo) override
    {
        return tipo == msgInterrogacao ? msgRSim : msgROK;
    }
};

// The baseline's reload of the lines: the same rows through the C API into a plain grid.
void RecarregarLinhasBruto(sqlite3 *db, QTableWidget &itens)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT ID, ordemItem, qtdeItem, descricaoItem, valorCusto, fator, valorVenda, tipo FROM "
                       "tb_Orcamento_Itens_Descricao WHERE orcamentoID = 1 ORDER BY ordemItem, ID",
                       -1, &st, nullptr);
    // The grid is emptied and refilled on every reload, as it is kept from one round to the next.
    itens.setRowCount(0);
    double custo = 0, venda = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int r = itens.rowCount();
        itens.insertRow(r);
        for (int c = 0; c < 8; ++c)
            itens.setItem(
                r, c,
                new QTableWidgetItem(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)))));
        const bool quadro = sqlite3_column_text(st, 7)[0] == 'P';
        custo += sqlite3_column_double(st, 4) * (quadro ? 1 : sqlite3_column_int(st, 2));
        venda += sqlite3_column_double(st, 6);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "SELECT * FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoID = 1", -1, &st, nullptr);
    // The detail rows are read to the end without being shown, to count the cost of loading them.
    while (sqlite3_step(st) == SQLITE_ROW) { }
    sqlite3_finalize(st);
    // Storing the result gives the sums a use, so their computation cannot be optimized away.
    itens.setProperty("totais", venda - custo);
}

// The baseline of duplicating the last line and of removing it again, each with the reload and
// the save.
void DuplicarBruto(sqlite3 *db, QTableWidget &itens, int rodada)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(
        db,
        "INSERT INTO tb_Orcamento_Itens_Descricao (orcamentoID, ordemItem, descricaoItem, valorCusto, qtdeItem,"
        " valorVenda, fator, tipo) SELECT orcamentoID, 301, descricaoItem || '_Copia', valorCusto, qtdeItem,"
        " valorVenda, fator, tipo FROM tb_Orcamento_Itens_Descricao WHERE ID = 1;"
        "INSERT INTO tb_Orcamento_Itens_Detalhe (orcamentoDetalheID, orcamentoID, itemID, qtde, qtdeTotal,"
        " ordemItem, precoUnitario, valorTotal) SELECT last_insert_rowid(), 1, itemID, qtde, qtdeTotal,"
        " ordemItem, precoUnitario, valorTotal FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoDetalheID = 1",
        nullptr, nullptr, nullptr);
    // Committed before the reload and the save, because SalvarBruto starts a transaction of its
    // own.
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    RecarregarLinhasBruto(db, itens);
    SalvarBruto(db, rodada);
}

void RemoverBruto(sqlite3 *db, QTableWidget &itens, int rodada)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // The details go first: they find their line by the highest ID, and if the line were deleted
    // before them that ID would already be another line's. The highest ID is the copy only right
    // after DuplicarBruto; called alone, this would remove one of the original lines.
    sqlite3_exec(
        db,
        "DELETE FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoDetalheID = (SELECT MAX(ID) FROM"
        " tb_Orcamento_Itens_Descricao);"
        "DELETE FROM tb_Orcamento_Itens_Descricao WHERE ID = (SELECT MAX(ID) FROM tb_Orcamento_Itens_Descricao)",
        nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    RecarregarLinhasBruto(db, itens);
    SalvarBruto(db, rodada);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which chooses the platform plugin when it is built. A
    // platform set by the user is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString nosso = dir.filePath(QStringLiteral("nosso.ABS"));
    const QString bruto = dir.filePath(QStringLiteral("bruto.ABS"));
    sqlite3 *db = nullptr;
    const bool pronto = PrepararBancos(nosso, bruto, db, [](const QString &a) {
        sqlite3 *p = nullptr;
        sqlite3_open_v2(a.toUtf8().constData(), &p, SQLITE_OPEN_READWRITE, nullptr);
        // The script stops at its first error, before its COMMIT, and closing the connection then
        // rolls everything back. Of the 3,000 detail rows, the first 2,750 are shared by the 50
        // boards, 55 each, and the other 250 go one to each line from 51 to 300.
        const bool ok = sqlite3_exec(p, Populacao, nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok)
            std::printf("dados não gravados: %s\n", sqlite3_errmsg(p));
        sqlite3_close(p);
        return ok;
    });
    if (!pronto)
        return 1;
    std::printf("Orçamento de 50 quadros, 300 linhas e 3.000 itens de linha; melhor de %d rodadas\n", Rodadas);

    // Declared outside the rounds because the window of the last round is the one saved and edited
    // in all the steps below.
    std::unique_ptr<TFormNovoOrcamento> form;
    const double abrir = Melhor([&](int) {
        // From the second round on, this assignment also destroys the previous window, after the
        // new one has been built.
        form = std::make_unique<TFormNovoOrcamento>();
        form->OrcamentoID = 1;
        form->show();
        // Runs the pending events inside the clock, so work queued by showing the window is
        // counted.
        QApplication::processEvents();
    });
    QTableWidget itens(0, 6), lista(0, 5);
    const double abrirBruto = Melhor([&](int) {
        AbrirBruto(db, itens, lista);
        QApplication::processEvents();
    });
    bool ok = true;
    const double salvar = Melhor([&](int r) {
        // A new project name in each round gives the save something to change. SalvarBruto writes
        // the same names on its side.
        form->findChild<QLineEdit *>(QStringLiteral("EdtProjeto"))->setText(QStringLiteral("Obra %1").arg(r));
        // The save stands on the left of the && so that it still runs after an earlier failure;
        // the other way round, later rounds would time nothing.
        ok = form->SalvarOrcamento() && ok;
    });
    const double salvarBruto = Melhor([&](int r) { SalvarBruto(db, r); });
    // The whole window (every control, tab and grid) against the reads filling two plain grids:
    // printed for scale, with no ratio. The load itself is compared in bench_orcamento.
    std::printf("%-22s nosso %8.2f ms   (referência, outro trabalho: leituras em duas grades %.2f ms)   meta < 300 ms "
                "%s\n",
                "Abrir o editor", abrir, abrirBruto, abrir < 300 ? "ok" : "ACIMA");
    Linha("Salvar o orçamento", salvar, salvarBruto, 50);

    // The items tab.
    TRespondeSim sim;
    // The form's messages come to this object from here on. Only its address is passed, so it has
    // to live until the last click; it is a local of main and outlasts the form.
    TKVMsgBox::DefinirRespondedor(&sim);
    form->show();
    QApplication::setActiveWindow(form.get());
    // The grid belongs to the form, so this pointer is valid only until form.reset().
    QTableWidget *grade = form->findChild<QTableWidget *>(QStringLiteral("NxGridItensOrcamento"));
    const double totais = Melhor([&](int r) {
        // The value alternates because a spin box signals only a real change. The budget is stored
        // with a discount of 10, so even the first round, which sets 12, triggers the
        // recalculation.
        form->findChild<QDoubleSpinBox *>(QStringLiteral("EdtNDesconto"))->setValue(r % 2 ? 10 : 12); // recomputes as the user's typing does
    });
    // Four numbers per line: cost, quantity, whether it is a board, and sale value. Index 0 holds
    // 100, 1, 1 and 120, and index 61 holds 161, 2, 0 and 181. The baseline works from memory,
    // with no database read inside the clock.
    std::vector<double> linhas(300 * 4);
    for (int i = 0; i < 300; ++i)
        linhas[i * 4] = 100 + i, linhas[i * 4 + 1] = 1 + i % 3, linhas[i * 4 + 2] = i < 50, linhas[i * 4 + 3] = 120 + i;
    // Being volatile, it forces the result to be written in every round, so the loop cannot be
    // dropped.
    volatile double saldo = 0;
    const double totaisBruto = Melhor([&](int r) {
        double custo = 0, venda = 0;
        for (int i = 0; i < 300; ++i) {
            custo += linhas[i * 4] * (linhas[i * 4 + 2] ? 1 : linhas[i * 4 + 1]);
            venda += linhas[i * 4 + 3];
        }
        const double desconto = venda * (r % 2 ? 10 : 12) / 100;
        // With sales of 1000, costs of 600 and a 10% discount, the discount is 100, the 5% tax
        // falls on the remaining 900 and gives 45, and the balance is 255.
        saldo = venda - custo - (venda - desconto) * 0.05 - desconto;
        QLabel rotulo;
        rotulo.setText(QString::number(saldo, 'f', 2));
    });
    Linha("Recalcular totais", totais, totaisBruto, 5);

    // Rows count from 0. The selection is made before each click because it tells the button which
    // line to act on.
    const auto selecionar = [grade](int linha) { grade->selectRow(linha); };
    const double duplicar = Melhor([&](int) {
        selecionar(0);
        form->findChild<QPushButton *>(QStringLiteral("BtnDuplicarItem"))->click();
        // The copy is expected in the last row, so the row count is read again after the click:
        // with 300 lines it is row 300. Removing it leaves the budget as it was for the next
        // round.
        selecionar(grade->rowCount() - 1);
        form->findChild<QPushButton *>(QStringLiteral("BtnRemoverItem"))->click();
    });
    QTableWidget itensBruto(0, 8);
    // The two must run as a pair and in this order, since the removal takes whatever line has the
    // highest ID.
    const double duplicarBruto = Melhor([&](int r) {
        DuplicarBruto(db, itensBruto, r);
        RemoverBruto(db, itensBruto, r);
    });
    // Each round does two operations, so the times are halved: 80 ms for a round prints as 40 ms,
    // to be compared with the goal for a single operation.
    Linha("Duplicar + remover linha", duplicar / 2, duplicarBruto / 2, 100);
    const double mover = Melhor([&](int r) {
        // Even rounds move row 2 down and odd rounds move row 1 up. Both rows have a neighbour on
        // that side, so there is a place to move to in every round.
        selecionar(r % 2 ? 1 : 2);
        (r % 2 ? form->findChild<QPushButton *>(QStringLiteral("BtnSubirItem")) : form->findChild<QPushButton *>(QStringLiteral("BtnDescerItem")))->click();
        ok = form->SalvarOrcamento() && ok;
    });
    // No extra statement is needed for the move, because SalvarBruto already writes the position
    // of all 300 lines.
    const double moverBruto = Melhor([&](int r) { SalvarBruto(db, r); });
    Linha("Mover linha + salvar", mover, moverBruto, 100);
    // The duplicates must all have been removed and the moves must not have lost a line, so the
    // grid has to end with the 300 it began with.
    ok = ok && grade->rowCount() == 300;
    // The window goes before the application's connection is closed, so nothing in it can still
    // use the database. From here on grade points to nothing.
    form.reset();
    sqlite3_close(db);
    ConexaoBD().DesconectarBD();
    if (!ok)
        std::printf("uma gravação falhou\n");
    // A failed save or a wrong number of lines gives exit code 1. A missed time goal does not: it
    // is only printed as ACIMA.
    return ok ? 0 : 1;
}
