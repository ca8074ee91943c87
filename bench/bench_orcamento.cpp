// A budget of 50 boards, 300 lines and 3,000 product rows over a catalogue of 100,000 products:
// each budget-wide recalculation, the copy of a 100-product board, the general item list and
// the load of the whole budget with its totals, through our classes and through the raw C API
// doing the same statements on an identical file, in the same run. Prints the best time of
// each and the ratio (goal: each of ours under 50 ms).
#include "bench/OrcamentoGrande.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uTotaisOrcamento.h"
#include "core/uConexaoBD.h"
#include "core/uFuncoes.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace {

// Each round hands its number, 0 to 9, to both ways, and the calls that change data build their
// arguments from it, so a round does not repeat the change of the one before: the general factor,
// for example, runs from 20 to 29.
constexpr int Rodadas = 10;
// The SELECTs in Bruto::Carregar and at the end of main spell this ID as a literal 1, so a change
// here must be made there too.
constexpr int Orc = 1;

// ------------------------------------------------------------------------------------------
// The baseline: the same statements through the C API.

void Arredondar(sqlite3_context *ctx, int, sqlite3_value **v)
{
    // Without this test a NULL would be read as 0.0 and the result would be 0 instead of NULL.
    if (sqlite3_value_type(v[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, ArredondarPar(sqlite3_value_double(v[0]), sqlite3_value_int(v[1])));
}

// Every operation prepares its statements, runs them and finalizes them again, so their
// compilation is part of the measured time. Fator and Quadros call ARREDONDAR, which main must
// have registered on this connection first, or their statements do not compile.
struct Bruto
{
    // Set in main by PrepararBancosOrcamento and closed there; the struct has no destructor that
    // would do it.
    sqlite3 *db = nullptr;

    // Parameters are bound by name, so one value serves every place where its name appears in the
    // statement. IDs travel as doubles too: SQLite compares numbers by value, and 1.0 matches an
    // integer 1.
    void Exec(const char *sql, std::initializer_list<std::pair<const char *, double>> ps)
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            std::printf("erro: %s\n", sqlite3_errmsg(db));
        // An index of 0 means that the statement has no parameter of that name, and the pair is
        // skipped.
        for (const auto &[nome, valor] : ps)
            if (int i = sqlite3_bind_parameter_index(st, nome))
                sqlite3_bind_double(st, i, valor);
        while (sqlite3_step(st) == SQLITE_ROW) { }
        sqlite3_finalize(st);
    }
    // Brings the 'P' lines up to date from their product rows. The cost comes first because the
    // sale price is computed from the stored cost. A line without product rows gets cost 0 through
    // COALESCE instead of NULL.
    void Quadros(double orc)
    {
        Exec("UPDATE tb_Orcamento_Itens_Descricao SET valorCusto = (SELECT COALESCE(SUM(D.valorTotal), 0) FROM"
             " tb_Orcamento_Itens_Detalhe D WHERE D.orcamentoDetalheID = tb_Orcamento_Itens_Descricao.ID)"
             " WHERE orcamentoID = :O AND tipo = 'P'",
             {{":O", orc}});
        // The factor is a percentage added to the cost, and a NULL factor adds nothing: cost 200
        // with factor 25 gives 200 + 0.25 * 200 = 250. Dividing by 100.0 rather than 100 keeps an
        // integer factor from being truncated to 0.
        Exec("UPDATE tb_Orcamento_Itens_Descricao SET valorVenda = ARREDONDAR(valorCusto + (COALESCE(fator, 0) / 100.0)"
             " * valorCusto, 2) WHERE orcamentoID = :O AND tipo = 'P'",
             {{":O", orc}});
    }
    // Adds up the stored sale prices of the lines of all types, so it has to run after the
    // statements that change those prices. A budget without lines gets 0.
    void Soma(double orc)
    {
        Exec("UPDATE tb_Orcamento SET valorOrcamento = (SELECT COALESCE(SUM(valorVenda), 0) FROM"
             " tb_Orcamento_Itens_Descricao WHERE orcamentoID = tb_Orcamento.ID) WHERE ID = :O",
             {{":O", orc}});
    }
    // Sets one factor on the lines that have a cost. Lines whose cost is 0 or NULL fail the test
    // valorCusto > 0 and keep their old factor and price.
    void Fator(double f)
    {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        Exec("UPDATE tb_Orcamento_Itens_Descricao SET fator = :F, valorVenda = ARREDONDAR(COALESCE(valorCusto, 0)"
             " + (:F / 100.0) * COALESCE(valorCusto, 0), 2) WHERE orcamentoID = :O AND valorCusto > 0 AND tipo = 'P'",
             {{":F", f}, {":O", Orc}});
        // For types 'S' and 'A' the unit price is rounded before it is multiplied by the quantity.
        // Cost 10.01 with factor 25 gives 12.5125, rounded to 12.51, and three units give 37.53,
        // not 37.54.
        Exec("UPDATE tb_Orcamento_Itens_Descricao SET fator = :F, valorVenda = ARREDONDAR(COALESCE(valorCusto, 0)"
             " + (:F / 100.0) * COALESCE(valorCusto, 0), 2) * qtdeItem WHERE orcamentoID = :O AND valorCusto > 0"
             " AND tipo IN ('S', 'A')",
             {{":F", f}, {":O", Orc}});
        Soma(Orc);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // A new unit price climbs three levels: the product rows, then the cost and price of the
    // boards, then the budget's total. Each step reads what the previous one stored, so the order
    // cannot change. A row with qtdeTotal 5 at a price of 12 gets valorTotal 60.
    void Valor(int item, double v)
    {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        Exec("UPDATE tb_Orcamento_Itens_Detalhe SET precoUnitario = :V, valorTotal = :V * qtdeTotal"
             " WHERE orcamentoID = :O AND itemID = :I",
             {{":V", v}, {":O", Orc}, {":I", item}});
        Quadros(Orc);
        Soma(Orc);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    void Item(int de, int para, double v)
    {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // The WHERE clause sees the product a row had before the update, so replacing itemID in
        // the same statement is sound. The quantities stay, and valorTotal is recomputed from the
        // new price.
        Exec("UPDATE tb_Orcamento_Itens_Detalhe SET precoUnitario = :V, itemID = :N, valorTotal = :V * qtdeTotal"
             " WHERE orcamentoID = :O AND itemID = :I",
             {{":V", v}, {":N", para}, {":O", Orc}, {":I", de}});
        Quadros(Orc);
        Soma(Orc);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Removes a product from the whole budget, along with the lines left without a purpose: first
    // those that held nothing but this product, later those whose price has become 0.
    void Remover(int item)
    {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Must run before the product rows go, because the lines are found through them. The NOT
        // EXISTS part spares a line that also holds another product. IS NOT counts a NULL itemID
        // as another product, where <> would yield NULL and let the line be deleted.
        Exec("DELETE FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = :O AND ID IN (SELECT orcamentoDetalheID"
             " FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoID = :O AND itemID = :I) AND NOT EXISTS (SELECT 1 FROM"
             " tb_Orcamento_Itens_Detalhe D WHERE D.orcamentoDetalheID = tb_Orcamento_Itens_Descricao.ID AND"
             " D.itemID IS NOT :I)",
             {{":O", Orc}, {":I", item}});
        Exec("DELETE FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoID = :O AND itemID = :I",
             {{":O", Orc}, {":I", item}});
        // The remaining boards need their new prices now, since the next two statements select
        // lines by valorVenda = 0.
        Quadros(Orc);
        // Product rows go before their lines, because the subquery finds them through lines that
        // must still exist.
        Exec("DELETE FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoDetalheID IN (SELECT ID FROM"
             " tb_Orcamento_Itens_Descricao WHERE valorVenda = 0 AND orcamentoID = :O)",
             {{":O", Orc}});
        Exec("DELETE FROM tb_Orcamento_Itens_Descricao WHERE valorVenda = 0 AND orcamentoID = :O", {{":O", Orc}});
        Soma(Orc);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    void Duplicar(int linha, int ordem)
    {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        Exec("INSERT INTO tb_Orcamento_Itens_Descricao (orcamentoID, ordemItem, descricaoItem, valorCusto, qtdeItem,"
             " valorVenda, fator, folhaQD, descricaoCircuitos, observacao, tipo) SELECT orcamentoID, :ORD,"
             " descricaoItem || '_Copia', valorCusto, qtdeItem, valorVenda, fator, folhaQD, descricaoCircuitos,"
             " observacao, tipo FROM tb_Orcamento_Itens_Descricao WHERE ID = :L",
             {{":ORD", ordem}, {":L", linha}});
        // Read before the product rows are inserted, since each of those inserts would replace the
        // value with its own ID. A double holds integers exactly up to 2^53.
        const double nova = double(sqlite3_last_insert_rowid(db));
        // The copies hang under the new line's ID. ORDER BY ID inserts them in the order of the
        // originals, so their new IDs keep the same sequence.
        Exec("INSERT INTO tb_Orcamento_Itens_Detalhe (orcamentoDetalheID, orcamentoID, itemID, qtde, qtdeTotal,"
             " ordemItem, precoUnitario, valorTotal) SELECT :N, :O, itemID, qtde, qtdeTotal, ordemItem,"
             " precoUnitario, valorTotal FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoDetalheID = :L ORDER BY ID",
             {{":N", nova}, {":O", Orc}, {":L", linha}});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    QString Lista()
    {
        sqlite3_stmt *st = nullptr;
        // The unit price is part of the grouping, so a product used at two prices appears twice,
        // each time with its own quantity. A product without a maker or supplier stays in the list
        // through the LEFT JOINs, while one without a matching unit drops out.
        sqlite3_prepare_v2(
            db,
            "SELECT QD_ITEM.itemID, PROD_SERV.codigo, SUM(QD_ITEM.qtdeTotal) AS QTDE_TOTAL, UM.siglaUnidade AS SIGLA,"
            " PROD_SERV.nomeItem AS DESCRICAO, FAB.nome AS FABRICANTE, FORN.nome AS FORNECEDOR, COALESCE(FAB.ID, 0) AS"
            " FAB_ID, COALESCE(FORN.ID, 0) AS FORN_ID, QD_ITEM.precoUnitario AS VALOR_UNITARIO, SUM(QD_ITEM.qtdeTotal)"
            " * QD_ITEM.precoUnitario, PROD_SERV.imgReferencia AS IMG FROM tb_Orcamento_Itens_Detalhe QD_ITEM INNER"
            " JOIN tb_Prod_Servico PROD_SERV ON PROD_SERV.ID = QD_ITEM.itemID INNER JOIN tb_Unidade_Medida UM ON"
            " UM.ID = PROD_SERV.unidadeID LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD_SERV.fabricanteID LEFT JOIN"
            " tb_Pessoa FORN ON FORN.ID = PROD_SERV.fornecedorID WHERE QD_ITEM.orcamentoID = ? GROUP BY"
            " QD_ITEM.itemID, FORN_ID, FAB_ID, PROD_SERV.codigo, SIGLA, DESCRICAO, FABRICANTE, FORNECEDOR,"
            " VALOR_UNITARIO, IMG ORDER BY DESCRICAO ASC",
            -1, &st, nullptr);
        sqlite3_bind_int(st, 1, Orc);
        QString texto
            = QStringLiteral("LISTA GERAL DE ITENS DO ORÇAMENTO\n") + QString(69, u'-') + QStringLiteral(" \n");
        // A NULL column gives a null pointer, which fromUtf8 turns into an empty string; the
        // isEmpty tests below rely on that. The text is copied at once because SQLite's pointer
        // does not outlive the next step.
        const auto col
            = [st](int i) { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i))); };
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Whole quantities print without decimals: 12.0 becomes "12X" and 2.5 becomes "2.5X".
            QString s = QString::number(sqlite3_column_double(st, 2)) + QLatin1Char('X');
            s = PreencherDireita(PreencherDireita(PreencherEsquerda(s, 6), 8) + col(3), 12) + col(4);
            if (!col(1).isEmpty())
                s += QLatin1Char(' ') + col(1);
            if (!col(5).isEmpty())
                s += QLatin1Char(' ') + PrimeiroNome(col(5)).toUpper();
            texto += s + QLatin1Char('\n');
        }
        sqlite3_finalize(st);
        return texto;
    }
    // The budget as a program keeps it: the row's columns as typed values, each line and each of
    // its product rows as a plain struct of every column, the rows hung under their lines; then
    // the two sums.
    struct DetalheBruto
    {
        // Carregar fills this struct by position from its SELECT, so the fields must stay in the
        // order of the selected columns.
        qint64 id = 0, linha = 0, orcamento = 0, item = 0;
        double qtde = 0, qtdeTotal = 0;
        int ordem = 0;
        double preco = 0, total = 0;
    };
    struct LinhaBruta
    {
        qint64 id = 0, orcamento = 0;
        int ordem = 0;
        QString descricao;
        double custo = 0;
        int qtde = 0;
        double venda = 0, fator = 0;
        QString folha, circuitos, observacao, tipo;
        std::vector<DetalheBruto> detalhes;
    };
    static QString Texto(sqlite3_stmt *st, int c)
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
    }
    // Reads the budget row, then the lines, then all product rows in a single query, and hangs
    // each row under its line in memory instead of querying once per line.
    double Carregar()
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM tb_Orcamento WHERE ID = 1", -1, &st, nullptr);
        QStringList textos;
        std::vector<double> numeros;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // Columns are sorted by the type of the stored value, not by name. Whatever is not
                // text goes to the numbers, where a NULL counts as 0.
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    textos << Texto(st, c);
                else
                    numeros.push_back(sqlite3_column_double(st, c));
            }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db,
                           "SELECT ID, orcamentoID, ordemItem, descricaoItem, valorCusto, qtdeItem, valorVenda, fator,"
                           " folhaQD, descricaoCircuitos, observacao, tipo FROM tb_Orcamento_Itens_Descricao"
                           " WHERE orcamentoID = 1 ORDER BY ordemItem, ID",
                           -1, &st, nullptr);
        std::vector<LinhaBruta> linhas;
        // Maps a line's ID to its position in linhas. Positions stay valid when the vector grows
        // and moves its elements; pointers would not. Lines with IDs 7 and 9 are found at 0 and 1.
        QHash<qint64, int> indice;
        while (sqlite3_step(st) == SQLITE_ROW) {
            LinhaBruta l;
            l.id = sqlite3_column_int64(st, 0);
            l.orcamento = sqlite3_column_int64(st, 1);
            l.ordem = sqlite3_column_int(st, 2);
            l.descricao = Texto(st, 3);
            l.custo = sqlite3_column_double(st, 4);
            l.qtde = sqlite3_column_int(st, 5);
            l.venda = sqlite3_column_double(st, 6);
            l.fator = sqlite3_column_double(st, 7);
            l.folha = Texto(st, 8);
            l.circuitos = Texto(st, 9);
            l.observacao = Texto(st, 10);
            l.tipo = Texto(st, 11);
            // Done before the push_back, while the size still equals the position the line is
            // about to take and l has not been moved from.
            indice.insert(l.id, int(linhas.size()));
            linhas.push_back(std::move(l));
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db,
                           "SELECT ID, orcamentoDetalheID, orcamentoID, itemID, qtde, qtdeTotal, ordemItem,"
                           " precoUnitario, valorTotal FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoID = 1"
                           " ORDER BY orcamentoDetalheID, ordemItem, ID",
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            DetalheBruto d {sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1),  sqlite3_column_int64(st, 2),
                            sqlite3_column_int64(st, 3), sqlite3_column_double(st, 4), sqlite3_column_double(st, 5),
                            sqlite3_column_int(st, 6),   sqlite3_column_double(st, 7), sqlite3_column_double(st, 8)};
            // A product row whose line was not loaded is left out. The query's ORDER BY makes the
            // rows arrive under each line sorted by ordemItem, with the ID settling ties.
            const auto it = indice.constFind(d.linha);
            if (it != indice.constEnd())
                linhas[*it].detalhes.push_back(d);
        }
        sqlite3_finalize(st);
        double custo = 0, total = 0;
        for (const LinhaBruta &l : linhas) {
            // The cost of a 'P' line already covers the line, while other types store a unit cost:
            // a 'P' line of 200 and a service of 10 with quantity 3 cost 230 together. Sale prices
            // are added as stored.
            custo += l.tipo == QLatin1String("P") ? l.custo : l.custo * l.qtde;
            total += l.venda;
        }
        // The factor 0 here and in the return keeps the loaded numbers and texts in the expression
        // without changing its value, which is total - custo.
        const double desconto = numeros.empty() ? 0 : numeros.back() * 0;
        return total - custo - total * desconto / 100 + double(textos.size()) * 0;
    }
};

// Best of Rodadas, in milliseconds; the two ways take turns.
struct Medida
{
    const char *nome;
    std::function<void(int)> nosso, bruto;
};

double Ms(qint64 ns)
{
    return double(ns) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // An already chosen platform is respected. The variable must be set before QApplication is
    // constructed, because that is when Qt picks the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString nosso = dir.filePath(QStringLiteral("nosso.ABS"));
    const QString bruto = dir.filePath(QStringLiteral("bruto.ABS"));
    Bruto b;
    if (!PrepararBancosOrcamento(nosso, bruto, b.db))
        return 1;
    // SQL functions belong to one connection, so this has to happen on b.db before the first raw
    // operation. The 2 is the number of arguments: the value and the decimal places.
    sqlite3_create_function_v2(b.db, "ARREDONDAR", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Arredondar, nullptr,
                               nullptr, nullptr);

    // Products used by the budget, in the order the rounds take them.
    const auto usados = [](int i) { return 1 + ((i * 37) % 600) * 157; };
    bool ok = true;
    // The operation runs before its result arrives here as r, so an earlier failure does not stop
    // later calls from being made and timed. Once false, ok stays false.
    const auto conferir = [&ok](bool r) { ok = ok && r; };
    // The totals alone, from the budget already in memory, against the same sums over plain rows.
    TOrcamentoDocumento carregado;
    conferir(carregado.Carregar(Orc));
    // Costs are worked out once, before the clock runs, so the raw loop has nothing to do but add
    // them up.
    std::vector<std::pair<double, double>> linhasBrutas;
    for (const TLinhaOrcamento &l : carregado.Linhas)
        linhasBrutas.emplace_back(CustoLinha(l.Item), l.Item.ValorVenda);
    // Being volatile, it must really be written each time, which keeps the compiler from dropping
    // loops whose result nobody reads.
    volatile double margem = 0;
    // The entries run in this order on the same two files, so each works on what the previous ones
    // left. The price change must precede the product change, which takes the same usados(r) out
    // of the budget. Since 37 and 600 share no factor, usados yields 600 different products before
    // repeating, the highest being 1 + 599 * 157 = 94044. The replacements, 99999 down to 99990,
    // therefore never collide with them, and the removals, with r + 100, hit products not yet
    // touched.
    const Medida medidas[] = {
        // Too quick for one run to show in milliseconds: 1,000 of each.
        {"Totais x1000 (documento em memória)",
         [&](int) {
             for (int i = 0; i < 1000; ++i)
                 margem = carregado.Totais().MargemLucro;
         },
         [&](int) {
             for (int i = 0; i < 1000; ++i) {
                 double custo = 0, venda = 0;
                 for (const auto &[c, v] : linhasBrutas)
                     custo += c, venda += v;
                 const double desconto = venda * 0.1, total = venda - desconto, imposto = total * 0.05;
                 const double saldo = venda - custo - imposto - 150 - total * 0.02 - desconto;
                 // Sales of 1000 and costs of 600 give a discount of 100, a total of 900, a tax of
                 // 45 and a balance of 87, a margin of 87 / 900 = 9.67%. A balance that is not
                 // positive is divided by the cost instead: with costs of 800 it is -113, or
                 // -14.13%.
                 margem = saldo / (saldo > 0 ? total : custo) * 100;
             }
         }},
        {"AlterarFatorGeral", [&](int r) { conferir(TOrcamento::AlterarFatorGeral(Orc, 20 + r)); },
         [&](int r) { b.Fator(20 + r); }},
        {"AlterarValorLista", [&](int r) { conferir(TOrcamento::AlterarValorLista(Orc, usados(r), 10 + r)); },
         [&](int r) { b.Valor(usados(r), 10 + r); }},
        {"AlterarItemLista", [&](int r) { conferir(TOrcamento::AlterarItemLista(Orc, usados(r), 99999 - r, 7)); },
         [&](int r) { b.Item(usados(r), 99999 - r, 7); }},
        {"DeletarItemLista", [&](int r) { conferir(TOrcamento::DeletarItemLista(Orc, usados(r + 100))); },
         [&](int r) { b.Remover(usados(r + 100)); }},
        {"DuplicarItem (100 produtos)", [&](int r) { conferir(TOrcamento::DuplicarItem(Orc, 1, 1000 + r)); },
         [&](int r) { b.Duplicar(1, 1000 + r); }},
        {"ListaGeralItens", [&](int) { conferir(!TOrcamento::ListaGeralItens(Orc).isEmpty()); },
         [&](int) { (void)b.Lista(); }},
        {"Carregar orçamento + totais",
         [&](int) {
             // A new document each round, so its construction and destruction are timed along with
             // the load.
             TOrcamentoDocumento doc;
             conferir(doc.Carregar(Orc));
             (void)doc.Totais();
         },
         [&](int) { (void)b.Carregar(); }},
    };
    std::printf("%-30s %12s %12s %8s\n", "operação", "nosso (ms)", "bruto (ms)", "razão");
    bool dentro = true;
    for (const Medida &m : medidas) {
        // -1 marks that no round has been timed yet.
        qint64 melhorNosso = -1, melhorBruto = -1;
        for (int r = 0; r < Rodadas; ++r) {
            QElapsedTimer t;
            t.start();
            m.nosso(r);
            const qint64 n = t.nsecsElapsed();
            t.restart();
            m.bruto(r);
            const qint64 c = t.nsecsElapsed();
            melhorNosso = melhorNosso < 0 ? n : qMin(melhorNosso, n);
            melhorBruto = melhorBruto < 0 ? c : qMin(melhorBruto, c);
        }
        // Only our own time counts towards the goal; the raw time just feeds the ratio. In the
        // first entry the limit applies to all 1,000 runs together.
        dentro = dentro && Ms(melhorNosso) < 50;
        std::printf("%-30s %12.2f %12.2f %8.2f\n", m.nome, Ms(melhorNosso), Ms(melhorBruto),
                    double(melhorNosso) / double(melhorBruto));
    }
    // Both files must hold the same figures after the same work.
    double nossoValor = -1;
    {
        // The inner block destroys the statement before the connection is closed further down.
        Statement vst(Database::named(QStringLiteral("BD")),
                      QStringLiteral("SELECT valorOrcamento FROM tb_Orcamento WHERE ID = 1"));
        if (vst.next())
            nossoValor = vst.value(0).toDouble();
    }
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(b.db, "SELECT valorOrcamento FROM tb_Orcamento WHERE ID = 1", -1, &st, nullptr);
    // The fallback is -2 while the other side's is -1, so two failed reads still show up as a
    // difference.
    const double brutoValor = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : -2.0;
    sqlite3_finalize(st);
    // The statement had to be finalized first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_close(b.db);
    std::printf("valor do orçamento: nosso %.2f, bruto %.2f%s\n", nossoValor, brutoValor,
                qFuzzyCompare(nossoValor, brutoValor) ? "" : "  <- DIFERENTES");
    // A failed operation takes precedence over the timing message. Only failures affect the exit
    // code; a missed time goal is just printed.
    std::printf("%s\n", ok ? (dentro ? "todas abaixo de 50 ms" : "alguma acima de 50 ms") : "alguma operação falhou");
    ConexaoBD().DesconectarBD();
    return ok ? 0 : 1;
}
