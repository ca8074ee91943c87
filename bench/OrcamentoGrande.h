/*
 * Fills a fresh database file with one budget of fixed size and a product catalogue, and prepares
 * a pair of such files for a comparison. PrepararBancosOrcamento hands PrepararBancos a callback
 * that runs the filler and then the caller's optional extra step, once per file, before either
 * comparison connection is opened. The filler uses a raw connection of its own and writes
 * everything in one transaction. Quantities, prices and product picks follow from loop indexes and
 * a fixed seed, so both files receive the same rows.
 */
#pragma once

// The large budget the budget benchmarks work on: 50 boards, 300 lines and 3,000 product rows
// over a catalogue of 100,000 products.

#include "bench/BancosComparados.h"

#include <QRandomGenerator>
#include <QString>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace orcamento_grande {

constexpr int Produtos = 100000;
constexpr int Quadros = 50;
constexpr int Linhas = 300;
constexpr int Detalhes = 3000;

// Writes the budget (ID 1, number "2612-1") and its catalogue into a new database file with the
// raw API.
inline void PreencherOrcamentoGrande(const QString &arquivo)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // One transaction covers the whole fill; otherwise each of the 103,300 looped inserts would
    // commit on its own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "INSERT INTO tb_Unidade_Medida (siglaUnidade) VALUES ('UN');"
                 "INSERT INTO tb_Pessoa (nome) VALUES ('Siemens Ltda'), ('Weg Equipamentos'), ('Distribuidora Sul');"
                 "INSERT INTO tb_Orcamento (orcamentoN, revisao, statusID, desconto, imposto, custoAdicional)"
                 " VALUES ('2612-1', 0, 1, 10, 5, '1|Frete|2|0;2|Seguro|0|150')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *p = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO tb_Prod_Servico (codigo, nomeItem, nomeItem_NAOACENTO, tipoItem, valor, unidadeID,"
        " fabricanteID, fornecedorID, verificaEstoque, qtdeEstoque) VALUES (?, ?, ?, 'P', ?, 1, ?, ?, 1, 100)",
        -1, &p, nullptr);
    for (int i = 1; i <= Produtos; ++i) {
        const QByteArray cod = QStringLiteral("PR-%1").arg(i).toUtf8();
        const QByteArray nome = QStringLiteral("Produto de catálogo %1").arg(i).toUtf8();
        sqlite3_bind_text(p, 1, cod.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(p, 2, nome.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(p, 3, nome.constData(), -1, SQLITE_TRANSIENT);
        // The remainder is taken before the product: product 1000 costs 1 + 3 * 0.37 = 2.11. The
        // budget rows below repeat this formula.
        sqlite3_bind_double(p, 4, 1 + i % 997 * 0.37);
        sqlite3_bind_int(p, 5, i % 3 == 0 ? -1 : 1 + i % 2);
        sqlite3_bind_int(p, 6, 3);
        sqlite3_step(p);
        sqlite3_reset(p);
    }
    sqlite3_finalize(p);
    sqlite3_stmt *l = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tb_Orcamento_Itens_Descricao (orcamentoID, ordemItem, descricaoItem, valorCusto,"
                       " qtdeItem, valorVenda, fator, tipo) VALUES (1, ?, ?, 0, ?, 0, 20, ?)",
                       -1, &l, nullptr);
    sqlite3_stmt *d = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO tb_Orcamento_Itens_Detalhe (orcamentoDetalheID, orcamentoID, itemID, qtde, qtdeTotal,"
        " ordemItem, precoUnitario, valorTotal) VALUES (?, 1, ?, ?, ?, ?, ?, ?)",
        -1, &d, nullptr);
    // A fixed seed, so that the second file draws the same products as the first.
    QRandomGenerator rnd(12);
    int detalhes = 0;
    for (int i = 1; i <= Linhas; ++i) {
        const bool quadro = i <= Quadros;
        const int qtdeLinha = quadro ? 1 + i % 3 : 1 + i % 4;
        const QByteArray desc = QStringLiteral("Linha %1").arg(i).toUtf8();
        sqlite3_bind_int(l, 1, i);
        sqlite3_bind_text(l, 2, desc.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(l, 3, qtdeLinha);
        sqlite3_bind_text(l, 4, quadro ? "P" : (i % 2 ? "S" : "A"), -1, SQLITE_STATIC);
        sqlite3_step(l);
        sqlite3_reset(l);
        // Read before the detail inserts below, which replace the connection's last row ID; each
        // detail row points back to its line through it.
        const sqlite3_int64 linha = sqlite3_last_insert_rowid(db);
        // Board 1 has 100 products, the other boards share what the one-row lines leave.
        constexpr int resto = Detalhes - (Linhas - Quadros) - 100;
        // resto is 3000 - 250 - 100 = 2650, shared by 49 boards: 54 each with 4 left over, so
        // boards 2 to 5 get 55. The sum is 100 + 4 * 55 + 45 * 54 + 250 = 3000.
        const int n = !quadro ? 1 : i == 1 ? 100 : resto / (Quadros - 1) + (i - 2 < resto % (Quadros - 1) ? 1 : 0);
        for (int k = 1; k <= n; ++k, ++detalhes) {
            // A few hundred products used over and over, as real budgets do.
            const int item = 1 + int(rnd.bounded(600)) * 157;
            const double q = 1 + k % 5;
            // The highest item is 1 + 599 * 157 = 94,044, within the catalogue, so its price can
            // be computed here without a query.
            const double preco = 1 + item % 997 * 0.37;
            sqlite3_bind_int64(d, 1, linha);
            sqlite3_bind_int(d, 2, item);
            sqlite3_bind_double(d, 3, q);
            sqlite3_bind_double(d, 4, q * qtdeLinha);
            sqlite3_bind_int(d, 5, k);
            sqlite3_bind_double(d, 6, preco);
            sqlite3_bind_double(d, 7, q * qtdeLinha * preco);
            sqlite3_step(d);
            sqlite3_reset(d);
        }
    }
    sqlite3_finalize(l);
    sqlite3_finalize(d);
    // Needs every detail row in place, and the second update reads the cost set by the first: a
    // cost of 100.00 sells for 120.00, in step with the fator of 20.
    sqlite3_exec(db,
                 "UPDATE tb_Orcamento_Itens_Descricao SET valorCusto = (SELECT SUM(valorTotal) FROM"
                 " tb_Orcamento_Itens_Detalhe WHERE orcamentoDetalheID = tb_Orcamento_Itens_Descricao.ID);"
                 "UPDATE tb_Orcamento_Itens_Descricao SET valorVenda = ROUND(valorCusto * 1.2, 2);"
                 "COMMIT",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::printf("  %d produtos, %d linhas, %d itens de linha\n", Produtos, Linhas, detalhes);
}

// Two identical files holding the large budget (and what Mais adds to each): ours opened as "BD",
// the baseline's opened raw into bruto. False, with the reason printed, when either failed.
inline bool PrepararBancosOrcamento(const QString &nosso, const QString &bruto, sqlite3 *&db,
                                    const std::function<void(const QString &arquivo)> &Mais = {})
{
    return PrepararBancos(nosso, bruto, db, [&Mais](const QString &a) {
        PreencherOrcamentoGrande(a);
        // The extra step runs once the filler has committed and closed its connection, so it can
        // open the file itself and build on the budget's rows.
        if (Mais)
            Mais(a);
        return true;
    });
}

} // namespace orcamento_grande

using orcamento_grande::PreencherOrcamentoGrande;
using orcamento_grande::PrepararBancosOrcamento;
