/*
 * Checks the helpers that fill, read, search and reorder table grids, load and query combo boxes,
 * and format edits, labels and dates. Grid tests start from the rows novoGrid() builds, act
 * through the helpers by column and row, and read the result back, mostly through the matching
 * getters. Combo tests load from a small country table that init() puts in a new database before
 * each test. One last test shows a real grid and inspects its pixels.
 */
#include "core/uKVHelpers.h"
#include "core/uLinhaGrid.h"
#include "platform/ImageList.h"
#include "tests/core/EntidadesTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTableWidget>
#include <memory>

class TestKVHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() and cleanup() around every data row as well, so a row that empties the
    // table does not affect the next one.
    void init();
    void cleanup();
    void imagemInteiraNaCelula();

    void leituraPorColunaELinha_data();
    void leituraPorColunaELinha();
    void escritaPorColunaELinha_data();
    void escritaPorColunaELinha();
    void escritoresDaUltimaLinha();
    void linhaMontadaForaDoGrid();
    void colunasTipadas();
    void gridVazio();
    void localizar();
    void moverLinhasERenumerar_data();
    void moverLinhasERenumerar();
    void marcadosEAlterado();

    void carregarCombo_data();
    void carregarCombo();
    void idSelecionado_data();
    void idSelecionado();
    void carregarComboSQLLimpaEdicaoEErroPreservaItens();
    void carregarComboNumeros();
    void selecionarTextoEValor();
    void textoSelecionadoEComboVazio();

    void formatarCPFCNPJEdit_data();
    void formatarCPFCNPJEdit();
    void labels();
    void limparDataVazia();

private:
    // Three rows: code, name, value, active.
    QTableWidget *novoGrid();
    // Owns the grid behind the raw pointer novoGrid() returns. That pointer is valid until
    // cleanup() or another novoGrid() call, which replaces the grid.
    std::unique_ptr<QTableWidget> m_grid;
    std::unique_ptr<BancoTeste> m_bd;
};

void TestKVHelpers::init()
{
    m_bd = std::make_unique<BancoTeste>();
    // The IDs deliberately differ from alphabetical order, Argentina being 2 and Brasil 1, so a
    // load sorted by ID can be told from one sorted by name.
    m_bd->db().exec(QStringLiteral("INSERT INTO tb_Pais (ID, nomePais) VALUES (1, 'Brasil'), (2, 'Argentina'),"
                                   " (3, 'Chile')"));
}

// Runs even when a check in the test has failed, so neither the grid nor the database outlives its
// test.
void TestKVHelpers::cleanup()
{
    m_grid.reset();
    m_bd.reset();
}

QTableWidget *TestKVHelpers::novoGrid()
{
    m_grid = std::make_unique<QTableWidget>();
    DefinirColunas(
        m_grid.get(),
        {{QStringLiteral("NxColCodigo"), QStringLiteral("Código"), tcInteiro},
         {QStringLiteral("NxColNome"), QStringLiteral("Nome"), tcTexto, 0},
         {QStringLiteral("NxColValor"), QStringLiteral("Valor"), tcFloat, 90, true, nullptr, QStringLiteral(",0.00")},
         {QStringLiteral("NxColAtivo"), QStringLiteral("Ativo"), tcBoolean, 40}});
    const QStringList nomes {QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio")};
    // Row i gets code 10 * (i + 1) and value 1000.5 * (i + 1), and every row but the middle one is
    // active. Row 1 is therefore Bia, 20, 2001 and false; the expected values in the tests below
    // rest on these numbers.
    for (int i = 0; i < nomes.size(); ++i) {
        AdicionarLinha(m_grid.get());
        // The last-row writers take no row number: they write to the row AdicionarLinha() has just
        // appended, so the append has to come first.
        DefinirUltimaCelulaInteiro(m_grid.get(), 0, 10 * (i + 1));
        DefinirUltimaCelulaTexto(m_grid.get(), 1, nomes.at(i));
        DefinirUltimaCelulaFloat(m_grid.get(), 2, 1000.5 * (i + 1));
        DefinirUltimaCelulaBoolean(m_grid.get(), 3, i != 1);
    }
    return m_grid.get();
}

void TestKVHelpers::leituraPorColunaELinha_data()
{
    QTest::addColumn<int>("selecionada");
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("ativo");
    QTest::newRow("primeira") << -1 << 0 << "Ana" << 10 << true;
    QTest::newRow("última") << -1 << 2 << "Caio" << 30 << true;
    // Row -1 stands for the selected row, and with no selection it reads as empty. Other rows
    // outside the grid, such as 3 or -2, do not fall back to the selection: row 0 is selected
    // there and must not be read.
    QTest::newRow("-1 é a selecionada") << 1 << -1 << "Bia" << 20 << false;
    QTest::newRow("-1 sem seleção") << -1 << -1 << "" << 0 << false;
    QTest::newRow("depois da última") << 0 << 3 << "" << 0 << false;
    QTest::newRow("negativa") << 0 << -2 << "" << 0 << false;
}

void TestKVHelpers::leituraPorColunaELinha()
{
    QFETCH(int, selecionada);
    QFETCH(int, linha);
    QTableWidget *g = novoGrid();
    if (selecionada >= 0)
        g->selectRow(selecionada);
    QCOMPARE(TemSelecao(g), selecionada >= 0);
    QFETCH(QString, nome);
    QCOMPARE(CelulaTexto(g, 1, linha), nome);
    QCOMPARE(CelulaTextoPorNome(g, QStringLiteral("NxColNome"), linha), nome);
    // QTEST compares with the data column of that name, so the expected value needs no QFETCH of
    // its own.
    QTEST(CelulaInteiro(g, 0, linha), "codigo");
    QTEST(CelulaBoolean(g, 3, linha), "ativo");
    // A column outside the grid reads as empty, too.
    QCOMPARE(CelulaTexto(g, 9, linha), QString());
}

void TestKVHelpers::escritaPorColunaELinha_data()
{
    QTest::addColumn<int>("selecionada");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("linhaEscrita"); // -1: nothing written
    QTest::newRow("linha dada") << -1 << 1 << 1;
    QTest::newRow("-1 é a selecionada") << 2 << -1 << 2;
    // With nothing selected, or a row past the end, the write is dropped: no row is added and no
    // other row takes the value.
    QTest::newRow("-1 sem seleção") << -1 << -1 << -1;
    QTest::newRow("fora do grid") << 0 << 5 << -1;
}

void TestKVHelpers::escritaPorColunaELinha()
{
    QFETCH(int, selecionada);
    QFETCH(int, linha);
    QFETCH(int, linhaEscrita);
    QTableWidget *g = novoGrid();
    if (selecionada >= 0)
        g->selectRow(selecionada);
    DefinirCelulaTexto(g, 1, QStringLiteral("Zé"), linha);
    DefinirCelulaInteiro(g, 0, 99, linha);
    DefinirCelulaFloat(g, 2, -2.5, linha);
    DefinirCelulaBoolean(g, 3, false, linha);
    QCOMPARE(g->rowCount(), 3);
    // Each row is checked in both directions: the target must hold the new values and the others
    // must not. The active column is left out of this loop because row 1 is false from the start,
    // so false there would not prove a write.
    for (int r = 0; r < 3; ++r) {
        const bool escrita = r == linhaEscrita;
        QCOMPARE(CelulaTexto(g, 1, r) == QStringLiteral("Zé"), escrita);
        QCOMPARE(CelulaInteiro(g, 0, r) == 99, escrita);
        QCOMPARE(CelulaFloat(g, 2, r) == -2.5, escrita);
    }
    if (linhaEscrita >= 0) {
        // The cell keeps the number, while its text follows the column's format: two decimals and
        // a decimal comma.
        QCOMPARE(CelulaTexto(g, 2, linhaEscrita), QStringLiteral("-2,50"));
        QVERIFY(!CelulaBoolean(g, 3, linhaEscrita));
    }
}

void TestKVHelpers::escritoresDaUltimaLinha()
{
    QTableWidget *g = novoGrid();
    // Selecting the first row keeps the selected row and the last row apart, so a writer that used
    // the selection would be caught by the reads below.
    g->selectRow(0);
    const int nova = AdicionarLinha(g);
    QCOMPARE(nova, 3);
    DefinirUltimaCelulaTexto(g, 1, QStringLiteral("Davi"));
    DefinirUltimaCelulaBoolean(g, 3, true);
    QCOMPARE(CelulaTexto(g, 1, 3), QStringLiteral("Davi"));
    QCOMPARE(CelulaTexto(g, 1, -1), QStringLiteral("Ana")); // the selection did not move
    QVERIFY(CelulaBoolean(g, 3, 3));
    // A check cell also reads as text, which is the word True rather than an empty string.
    QCOMPARE(CelulaTexto(g, 3, 3), QStringLiteral("True"));

    // An empty grid has no last row: nothing is written.
    QTableWidget vazio;
    vazio.setColumnCount(2);
    DefinirUltimaCelulaTexto(&vazio, 0, QStringLiteral("x"));
    QCOMPARE(vazio.rowCount(), 0);
}

// A row built off the grid reads back as one written cell by cell, and reaches the grid with one
// change per cell instead of one per cell and per value.
void TestKVHelpers::linhaMontadaForaDoGrid()
{
    QTableWidget *g = novoGrid();
    // The spy starts after the grid is filled, so what it counts comes from the row built here and
    // not from novoGrid().
    QSignalSpy mudancas(g->model(), &QAbstractItemModel::dataChanged);
    {
        // The inner block ends the life of this row before the grid is counted: dropping it
        // without Inserir() must not append anything.
        TLinhaGrid descartada(g); // never appended: the grid stays as it was
        descartada.Texto(1, QStringLiteral("Nada"));
    }
    QCOMPARE(g->rowCount(), 3);
    TLinhaGrid linha(g);
    linha.Inteiro(0, 40);
    linha.Texto(1, QStringLiteral("Davi"));
    linha.Float(2, 1234.5);
    // Celula() gives access to the cell itself for settings the typed writers do not cover. A
    // column outside the grid gives null, so a caller with an uncertain column has to test the
    // result.
    linha.Celula(1)->setToolTip(QStringLiteral("dica"));
    QVERIFY(!linha.Celula(9));
    linha.Texto(9, QStringLiteral("fora do grid")); // nothing is written
    QCOMPARE(g->rowCount(), 3); // nothing shows before it is appended
    // Inserir() appends the row and returns its index, 3 here, since the grid had rows 0 to 2.
    QCOMPARE(linha.Inserir(), 3);
    // Four columns give four changes, although column 1 received both a text and a tooltip: the
    // cells are complete when they reach the grid.
    QCOMPARE(mudancas.size(), g->columnCount());
    QCOMPARE(CelulaInteiro(g, 0, 3), 40);
    QCOMPARE(CelulaTexto(g, 1, 3), QStringLiteral("Davi"));
    QCOMPARE(CelulaTexto(g, 2, 3), QStringLiteral("1.234,50"));
    QCOMPARE(g->item(3, 1)->toolTip(), QStringLiteral("dica"));
    // A column nobody wrote holds the empty cell of its kind, as AdicionarLinha makes it.
    QVERIFY(g->item(3, 3)->flags() & Qt::ItemIsUserCheckable);
    QVERIFY(!CelulaBoolean(g, 3, 3));
}

void TestKVHelpers::colunasTipadas()
{
    QTableWidget *g = novoGrid();
    QCOMPARE(CelulaTexto(g, 2, 2), QStringLiteral("3.001,50"));
    QCOMPARE(CelulaFloat(g, 2, 2), 3001.5);
    // 1000.5 + 2001 + 3001.5 gives 6003. The sum uses the stored numbers, not the formatted texts
    // with their thousands points.
    QCOMPARE(SomarColuna(g, 2), 6003.0);
    QCOMPARE(CelulaTexto(g, 0, 1), QStringLiteral("20"));

    AdicionarLinha(g);
    // The cell shows the day alone but keeps the time, so reading it back returns 14:05 as well.
    DefinirUltimaCelulaData(g, 1, QDateTime(QDate(2026, 3, 9), QTime(14, 5)));
    QCOMPARE(CelulaData(g, 1, 3), QDateTime(QDate(2026, 3, 9), QTime(14, 5)));
    QCOMPARE(CelulaTexto(g, 1, 3), QStringLiteral("09/03/2026"));

    // Text cells are read as numbers and dates the way they are written in Brazil.
    DefinirCelulaTexto(g, 1, QStringLiteral("1.234,75"), 0);
    QCOMPARE(CelulaFloat(g, 1, 0), 1234.75);
    // The fraction is cut off, not rounded: 1234,75 reads as 1234 and not 1235. The point is taken
    // as a thousands separator.
    QCOMPARE(CelulaInteiro(g, 1, 0), 1234);
    DefinirCelulaTexto(g, 1, QStringLiteral("31/12/2025"), 0);
    QCOMPARE(CelulaData(g, 1, 0), QDateTime(QDate(2025, 12, 31), QTime(0, 0)));

    // The colour has to reach every cell of row 1 and leave row 0 with no brush at all, which
    // differs from a white one.
    ColorirLinha(g, 1, Qt::red);
    for (int c = 0; c < g->columnCount(); ++c)
        QCOMPARE(g->item(1, c)->background().color(), QColor(Qt::red));
    QCOMPARE(g->item(0, 0)->background().style(), Qt::NoBrush);
}

void TestKVHelpers::gridVazio()
{
    QTableWidget g;
    // The grid has a column but no rows. The searches look for 0 and for an empty text, the very
    // values a cell outside the grid reads as, so a search that looked past the rows would report
    // a false match.
    DefinirColunas(&g, {{QStringLiteral("NxColValor"), QString(), tcFloat}});
    QCOMPARE(SomarColuna(&g, 0), 0.0);
    QCOMPARE(LocalizarLinhaInteiro(&g, 0, 0), -1);
    QCOMPARE(LocalizarLinhaTexto(&g, 0, QString()), -1);
    QVERIFY(!LocalizarTexto(&g, 0, QString()));
    QCOMPARE(QtdeMarcados(&g, 0), 0);
    QVERIFY(!TemSelecao(&g));
    QCOMPARE(ColunaPorNome(&g, QStringLiteral("NxColNada")), -1);
}

void TestKVHelpers::localizar()
{
    QTableWidget *g = novoGrid();
    QCOMPARE(LocalizarLinhaTexto(g, 1, QStringLiteral("Bia")), 1);
    QCOMPARE(LocalizarLinhaTexto(g, 1, QStringLiteral("bia")), -1); // case counts
    QCOMPARE(LocalizarLinhaTexto(g, 1, QStringLiteral("Bi")), -1); // whole cell
    QCOMPARE(LocalizarLinhaInteiro(g, 0, 30), 2);
    QCOMPARE(LocalizarLinhaInteiro(g, 0, 31), -1);

    // Unlike LocalizarLinhaTexto(), which just returns the row, this search also selects the row
    // it finds.
    QVERIFY(LocalizarTexto(g, 1, QStringLiteral("Caio")));
    QCOMPARE(LinhaSelecionada(g), 2);
    // The grid's own search skips hidden rows.
    g->setRowHidden(0, true);
    // Ana is in the hidden row 0, and caio differs in case from Caio. Both searches fail, and a
    // failed search leaves the selection on row 2 where it was.
    QVERIFY(!LocalizarTexto(g, 1, QStringLiteral("Ana")));
    QVERIFY(!LocalizarTexto(g, 1, QStringLiteral("caio")));
    QCOMPARE(LinhaSelecionada(g), 2);
}

void TestKVHelpers::moverLinhasERenumerar_data()
{
    QTest::addColumn<int>("selecionada");
    QTest::addColumn<bool>("abaixo");
    QTest::addColumn<QStringList>("ordem");
    QTest::addColumn<int>("selecionadaDepois");
    QTest::newRow("primeira abaixo") << 0 << true << QStringList {"Bia", "Ana", "Caio"} << 1;
    QTest::newRow("do meio acima") << 1 << false << QStringList {"Bia", "Ana", "Caio"} << 0;
    // The selection follows the moved row: Caio goes from row 2 to row 1, so row 1 is the selected
    // one afterwards.
    QTest::newRow("última acima") << 2 << false << QStringList {"Ana", "Caio", "Bia"} << 1;
    // Out of bounds the move is left out instead of failing.
    QTest::newRow("última abaixo") << 2 << true << QStringList {"Ana", "Bia", "Caio"} << 2;
    QTest::newRow("primeira acima") << 0 << false << QStringList {"Ana", "Bia", "Caio"} << 0;
}

void TestKVHelpers::moverLinhasERenumerar()
{
    QFETCH(int, selecionada);
    QFETCH(bool, abaixo);
    QFETCH(QStringList, ordem);
    QTableWidget *g = novoGrid();
    // The move helpers take no row number and act on the selection, so it has to be set first.
    g->selectRow(selecionada);
    if (abaixo)
        MoverLinhaAbaixo(g);
    else
        MoverLinhaAcima(g);
    QStringList obtida;
    for (int r = 0; r < g->rowCount(); ++r)
        obtida << CelulaTexto(g, 1, r);
    QCOMPARE(obtida, ordem);
    QTEST(LinhaSelecionada(g), "selecionadaDepois");
    // The rows keep their cells together.
    QCOMPARE(CelulaInteiro(g, 0, LocalizarLinhaTexto(g, 1, QStringLiteral("Bia"))), 20);

    // Numbering starts at 1 and follows the order on screen after the move. It overwrites integer
    // and text columns alike, so Bia can no longer be found by name from here on.
    RenumerarColuna(g, 0);
    RenumerarColuna(g, 1);
    for (int r = 0; r < g->rowCount(); ++r) {
        QCOMPARE(CelulaInteiro(g, 0, r), r + 1);
        QCOMPARE(CelulaTexto(g, 1, r), QString::number(r + 1));
    }
    // In the value column the same numbering is stored as a float: the third row reads as 3.0.
    NumerarLinhas(g, 2);
    QCOMPARE(CelulaFloat(g, 2, 2), 3.0);
}

void TestKVHelpers::marcadosEAlterado()
{
    QTableWidget *g = novoGrid();
    // Two of the three rows are active, because novoGrid() leaves Bia unchecked.
    QCOMPARE(QtdeMarcados(g, 3), 2);
    MarcarColuna(g, 3, true);
    QCOMPARE(QtdeMarcados(g, 3), 3);
    MarcarColuna(g, 3, false);
    QCOMPARE(QtdeMarcados(g, 3), 0);

    QVERIFY(!GridAlterado(g));
    DefinirGridAlterado(g, true);
    QVERIFY(GridAlterado(g));
    // The changed mark reads back through the grid's tag as 1, so the mark and the tag share one
    // place.
    QCOMPARE(LerTag(g), 1);
    DefinirGridAlterado(g, false);
    QVERIFY(!GridAlterado(g));
}

void TestKVHelpers::carregarCombo_data()
{
    // Among the options used here, -2 leaves the blank item out; 0, 1 and 3 put it first with the
    // value -1.
    QTest::addColumn<int>("opcao");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QString>("filtro"); // empties the table when set
    QTest::addColumn<QStringList>("itens");
    QTest::addColumn<QStringList>("valores");
    // Order 0 sorts by ID, 1 by description and 2 by description downwards. The blank item stays
    // at the top in each of them, outside the sorting.
    QTest::newRow("por ID") << 0 << 0 << "" << QStringList {"", "Brasil", "Argentina", "Chile"}
                            << QStringList {"-1", "1", "2", "3"};
    QTest::newRow("por descrição") << 3 << 1 << "" << QStringList {"", "Argentina", "Brasil", "Chile"}
                                   << QStringList {"-1", "2", "1", "3"};
    QTest::newRow("descrição decrescente")
        << 1 << 2 << "" << QStringList {"", "Chile", "Brasil", "Argentina"} << QStringList {"-1", "3", "1", "2"};
    QTest::newRow("sem item em branco") << -2 << 0 << "" << QStringList {"Brasil", "Argentina", "Chile"}
                                        << QStringList {"1", "2", "3"};
    // An empty table still gives the blank item, so the combo has one entry; with option -2 it has
    // none.
    QTest::newRow("tabela vazia") << 0 << 0 << "x" << QStringList {""} << QStringList {"-1"};
    QTest::newRow("vazia sem item em branco") << -2 << 0 << "x" << QStringList() << QStringList();
}

void TestKVHelpers::carregarCombo()
{
    QFETCH(int, opcao);
    QFETCH(int, ordem);
    QFETCH(QString, filtro);
    if (!filtro.isEmpty())
        m_bd->db().exec(QStringLiteral("DELETE FROM tb_Pais"));
    QComboBox combo;
    // An item from before the load: it must be gone afterwards, since loading replaces the list
    // and does not add to it.
    combo.addItem(QStringLiteral("velho"), QStringLiteral("99"));
    DefinirOpcaoCombo(&combo, opcao);
    QCOMPARE(OpcaoCombo(&combo), opcao);
    CarregarCombo(&combo, QStringLiteral("tb_Pais"), QStringLiteral("nomePais"), quint8(ordem));
    QTEST(ItensCombo(&combo), "itens");
    QTEST(ValoresCombo(&combo), "valores");
    // Loading selects nothing, not even the blank item. IDSelecionado() answers -1 for both cases,
    // so the index is needed to tell them apart.
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(IDSelecionado(&combo), -1);
}

void TestKVHelpers::idSelecionado_data()
{
    QTest::addColumn<int>("opcao");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("selecionado");
    // The blank item takes index 0 and the records follow by ID, so ID 2 lands on index 2. Without
    // the blank item it would be index 1.
    QTest::newRow("registro") << 0 << 2 << 2 << 2;
    QTest::newRow("-1 é o item em branco") << 0 << -1 << 0 << -1;
    // An ID that is not in the list selects nothing instead of leaving some other record chosen.
    // The same happens to -1 when there is no blank item to match it.
    QTest::newRow("ID ausente") << 0 << 42 << -1 << -1;
    QTest::newRow("-1 sem item em branco") << -2 << -1 << -1 << -1;
}

void TestKVHelpers::idSelecionado()
{
    QFETCH(int, opcao);
    QFETCH(int, id);
    QComboBox combo;
    DefinirOpcaoCombo(&combo, opcao);
    CarregarComboSelecionar(&combo, QStringLiteral("tb_Pais"), QStringLiteral("nomePais"), ordID, id);
    QTEST(combo.currentIndex(), "indice");
    QTEST(IDSelecionado(&combo), "selecionado");
    // The value is the ID as text, so the blank item gives "-1", while no selection gives an empty
    // string.
    QCOMPARE(ValorSelecionado(&combo), combo.currentIndex() < 0 ? QString() : QString::number(id));
    LimparSelecao(&combo);
    QCOMPARE(IDSelecionado(&combo), -1);
}

void TestKVHelpers::carregarComboSQLLimpaEdicaoEErroPreservaItens()
{
    QComboBox combo;
    combo.setEditable(true);
    // Text typed into an editable combo is not an item, so clearing the list alone could leave it
    // standing; the load has to empty it too.
    combo.setEditText(QStringLiteral("digitado"));
    CarregarComboSQL(&combo,
                     TClausulaSQL(QStringLiteral("SELECT ID, nomePais AS DESCRICAO FROM tb_Pais WHERE "
                                                 "nomePais <> :NOME ORDER BY ID"))
                         .Param(QStringLiteral("NOME"), QStringLiteral("Chile")));
    QCOMPARE(ItensCombo(&combo), QStringList({"", "Brasil", "Argentina"}));
    QCOMPARE(combo.currentText(), QString());
    QVERIFY(ComboVazio(&combo));

    combo.setCurrentIndex(1);
    // The failing query raises before the list is touched: the items and the selected record, ID
    // 1, are still there. A load that cleared the combo first would lose both.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, CarregarComboSQL(&combo, TClausulaSQL("SELECT ID FROM tb_Nada")));
    QCOMPARE(ItensCombo(&combo), QStringList({"", "Brasil", "Argentina"}));
    QCOMPARE(IDSelecionado(&combo), 1);
}

void TestKVHelpers::carregarComboNumeros()
{
    QComboBox combo;
    combo.addItem(QStringLiteral("velho"), QStringLiteral("7"));
    // Both ends are included: 1 to 12 gives twelve two-digit items after the leading "--",
    // thirteen in all, and every value is empty, so the number is in the text alone.
    CarregarComboNumeros(&combo, 1, 12);
    QCOMPARE(ItensCombo(&combo),
             QStringList({"--", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
    QCOMPARE(ValoresCombo(&combo), QStringList(13, QString()));
}

void TestKVHelpers::selecionarTextoEValor()
{
    QComboBox combo;
    // The values come first and the texts second, paired by position: "abc" belongs to São Paulo
    // and "ABC" to Rio.
    CopiarItensValores(&combo, {"-1", "abc", "ABC"}, {"", "São Paulo", "Rio"});
    QCOMPARE(combo.currentIndex(), -1);
    // Texts are matched without regard to case, accented letters included. Values are matched
    // exactly, so "ABC" finds index 2, while "Abc" finds nothing and clears the selection.
    SelecionarTexto(&combo, QStringLiteral("SÃO PAULO"));
    QCOMPARE(combo.currentIndex(), 1);
    SelecionarTexto(&combo, QStringLiteral("Recife"));
    QCOMPARE(combo.currentIndex(), -1);
    SelecionarValor(&combo, QStringLiteral("ABC"));
    QCOMPARE(combo.currentIndex(), 2);
    SelecionarValor(&combo, QStringLiteral("Abc"));
    QCOMPARE(combo.currentIndex(), -1);
    // A key that is no integer is no record.
    SelecionarValor(&combo, QStringLiteral("abc"));
    QCOMPARE(IDSelecionado(&combo), -1);
    QCOMPARE(ValorSelecionado(&combo), QStringLiteral("abc"));
}

void TestKVHelpers::textoSelecionadoEComboVazio()
{
    // In a combo that cannot be edited the selected item decides: with index -1 it counts as empty
    // although it has two items.
    QComboBox lista;
    lista.addItems({"Brasil", "Chile"});
    lista.setCurrentIndex(-1);
    QVERIFY(ComboVazio(&lista));
    QCOMPARE(TextoSelecionado(&lista), QString());
    lista.setCurrentIndex(1);
    QVERIFY(!ComboVazio(&lista));
    QCOMPARE(TextoSelecionado(&lista), QStringLiteral("Chile"));

    // In an editable combo the typed text decides: Peru is no item and the index is -1, yet the
    // combo is not empty until the text is removed.
    QComboBox editavel;
    editavel.setEditable(true);
    editavel.addItems({"Brasil", "Chile"});
    editavel.setCurrentIndex(-1);
    editavel.setEditText(QStringLiteral("Peru"));
    QVERIFY(!ComboVazio(&editavel));
    QCOMPARE(TextoSelecionado(&editavel), QStringLiteral("Peru"));
    editavel.setEditText(QString());
    QVERIFY(ComboVazio(&editavel));
}

void TestKVHelpers::formatarCPFCNPJEdit_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("formatado");
    // Check digits for 111444777: weights 10 down to 2 give 162, which leaves 8 when divided by
    // 11, and 11 - 8 = 3. With that 3 added, weights 11 down to 2 give 204, which leaves 6, and 11
    // - 6 = 5. The number ends in 35.
    QTest::newRow("CPF válido") << "11144477735"
                                << "111.444.777-35";
    // The last digit is one too high, so the text stays as typed, without punctuation.
    QTest::newRow("CPF com dígitos errados") << "11144477736"
                                             << "11144477736";
    // The first twelve digits weigh 102, which leaves 3 when divided by 11, and 11 - 3 = 8. With
    // the 8 they weigh 120, which leaves 10, and 11 - 10 = 1, so the number ends in 81.
    QTest::newRow("CNPJ válido") << "11222333000181"
                                 << "11.222.333/0001-81";
    QTest::newRow("CNPJ com dígitos errados") << "11222333000182"
                                              << "11222333000182";
    // Text that already has its punctuation comes out unchanged, so formatting twice does no harm.
    QTest::newRow("CPF já formatado") << "111.444.777-35"
                                      << "111.444.777-35";
    QTest::newRow("CNPJ já formatado") << "11.222.333/0001-81"
                                       << "11.222.333/0001-81";
    QTest::newRow("vazio") << ""
                           << "";
}

void TestKVHelpers::formatarCPFCNPJEdit()
{
    QFETCH(QString, texto);
    QLineEdit edit(texto);
    FormatarCPFCNPJEdit(&edit);
    QTEST(edit.text(), "formatado");
    QCOMPARE(EditVazio(&edit), texto.isEmpty());
}

void TestKVHelpers::labels()
{
    QLabel l;
    // The caption and the value are joined with one space, which neither argument contains.
    DefinirTextoLabel(&l, QStringLiteral("Total:"), QStringLiteral("3"));
    QCOMPARE(l.text(), QStringLiteral("Total: 3"));
    // Numbers are shown with two decimals, so 1234567.891 loses its last digit, and with a point
    // for each group of thousands.
    DefinirValorLabel(&l, 1234567.891);
    QCOMPARE(l.text(), QStringLiteral("1.234.567,89"));
    DefinirTextoValorLabel(&l, QStringLiteral("R$"), -0.5);
    QCOMPARE(l.text(), QStringLiteral("R$ -0,50"));
    // Every occurrence is replaced, not just the first: "-0,50" has two zeros and becomes "-9,59".
    SubstituirTextoLabel(&l, QStringLiteral("0"), QStringLiteral("9"));
    QCOMPARE(l.text(), QStringLiteral("R$ -9,59"));
}

void TestKVHelpers::limparDataVazia()
{
    QDateEdit edit;
    // A QDateEdit keeps its date at or above the minimum, so the minimum is brought to DataZero()
    // before that date can be set below.
    edit.setMinimumDate(DataZero());
    edit.setDate(QDate(2026, 1, 2));
    LimparDataVazia(&edit);
    QCOMPARE(edit.date(), QDate(2026, 1, 2));
    edit.setDate(DataZero());
    // The zero date stays stored while its text goes blank. A real date, as above, is left alone.
    LimparDataVazia(&edit);
    QCOMPARE(edit.date(), DataZero());
    QCOMPARE(edit.text().trimmed(), QString());
}

// A picture larger than its row is drawn whole, at the grid's icon size, not cut at the row's edges.
void TestKVHelpers::imagemInteiraNaCelula()
{
    ImageList imagens(64);
    QPixmap moldura(64, 64);
    moldura.fill(Qt::white);
    {
        QPainter p(&moldura);
        // A pen 4 wide centred on a rectangle 2 pixels in from the edges covers the outermost
        // pixels of the picture, so any cut at a side takes away part of the blue frame.
        p.setPen(QPen(Qt::blue, 4));
        p.drawRect(QRect(2, 2, 60, 60));
    }
    imagens.add(QStringLiteral("moldura"), moldura);
    QTableWidget grid;
    DefinirColunas(&grid, {{"NxColImg", "", tcImagem, 48, true, &imagens}, {"NxColNome", " Nome", tcTexto, 0}});
    // The row is 44 high and the picture 64, so drawing at full size would cut it. At the icon
    // size of 40 it fits with about 2 pixels to spare above and below.
    grid.verticalHeader()->setDefaultSectionSize(44);
    grid.setIconSize(QSize(40, 40));
    AdicionarLinha(&grid);
    // The image column stores a number, the index in the image list: 0 is the frame, the single
    // picture added.
    DefinirUltimaCelulaInteiro(&grid, 0, 0);
    DefinirUltimaCelulaTexto(&grid, 1, QStringLiteral("Disjuntor"));
    grid.resize(300, 120);
    grid.show();
    // Grabbing waits until the window is really shown, when rows and columns have their final
    // places.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QRect celula = grid.visualRect(grid.model()->index(0, 0));
    const QImage imagem = grid.viewport()->grab(celula).toImage();
    QVERIFY(imagem.save(PastaSaidaTestes() + QStringLiteral("/grid_imagem.png")));
    // The frame shows on its four sides: the whole picture is inside the cell.
    int topo = imagem.height(), fundo = -1, esquerda = imagem.width(), direita = -1;
    // The bounds start inside out, so the first blue pixel sets all four and later ones can only
    // widen them.
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            // Blue alone is not enough, because white is high in blue too; the low red and green
            // limits keep the background out.
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100) {
                topo = qMin(topo, y);
                fundo = qMax(fundo, y);
                esquerda = qMin(esquerda, x);
                direita = qMax(direita, x);
            }
        }
    // A bottom still at -1 means no blue pixel was found, and the bounds below would mean nothing.
    QVERIFY(fundo >= 0);
    // The frame must stop short of the outermost pixels on every side: one that touched the cell's
    // edge could have been cut there.
    QVERIFY2(topo > 0 && fundo < imagem.height() - 1 && esquerda > 0 && direita < imagem.width() - 1,
             qPrintable(QStringLiteral("moldura de %1,%2 a %3,%4 numa célula de %5x%6")
                            .arg(esquerda)
                            .arg(topo)
                            .arg(direita)
                            .arg(fundo)
                            .arg(imagem.width())
                            .arg(imagem.height())));
    QVERIFY(fundo - topo >= 30); // a thumbnail, not a dot
}

TAVOLITE_TEST_MAIN(TestKVHelpers)
#include "tst_kvhelpers.moc"
