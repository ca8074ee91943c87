// The board editor's hot paths over a catalogue of 100,000 products: one page of the product
// search (with its page count, and a page turned by the spinner; both through the trigram index
// of names and tags), opening a board of 100 products (the board object, and the editor window
// showing it) and saving it, through our classes and through the raw C API doing the same
// statements on an identical file, in the same run. Prints the best time of each and the ratio,
// and the plans of the search's statements (goals: a page under 20 ms, opening under 50 ms,
// saving under 20 ms).
#include "bench/BancosComparados.h"
#include "bench/Comparacao.h"
#include "bench/LinhasBrutas.h"
#include "bench/PlanoConsultas.h"
#include "budgets/forms/frmAddQuadro.h"
#include "budgets/uBuscaProdutos.h"
#include "budgets/uQuadro.h"
#include "core/uConexaoBD.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int Produtos = 100000;
// GravarDetalhesBrutos points item k at product k * 997, so the last one is 99,700 and still
// within Produtos. With 101 items it would ask for product 100,697, which the fixture does not
// write, and the INNER JOIN in Abrir would drop that row.
constexpr int ItensQuadro = 100;
constexpr int Rodadas = 15;

// The board's product rows, written the raw way by the fixture and by the baseline's save.
constexpr const char *InserirDetalhe
    = "INSERT INTO tb_Orcamento_Itens_Detalhe (orcamentoDetalheID, orcamentoID, itemID, qtde,"
      " qtdeTotal, ordemItem, precoUnitario, valorTotal) VALUES (1, 1, ?, ?, ?, ?, ?, ?)";

// Expects a statement prepared from InserirDetalhe; the caller owns it, finalizes it and holds the
// transaction. The 2 in the totals is the board's qtdeItem and 7 is 2 * 3.5: for k = 3 the row is
// item 2991, qtde 4, qtdeTotal 8, price 3.5, valorTotal 28.
void GravarDetalhesBrutos(sqlite3_stmt *d)
{
    for (int k = 1; k <= ItensQuadro; ++k) {
        sqlite3_bind_int(d, 1, k * 997);
        sqlite3_bind_double(d, 2, 1 + k % 4);
        sqlite3_bind_double(d, 3, 2 * (1 + k % 4));
        sqlite3_bind_int(d, 4, k);
        sqlite3_bind_double(d, 5, 3.5);
        sqlite3_bind_double(d, 6, 7 * (1 + k % 4));
        sqlite3_step(d);
        // The reset lets the next pass bind again. Old bindings survive it, which is harmless
        // because all six are overwritten each time.
        sqlite3_reset(d);
    }
}

// The catalogue and one budget in both files, written with the raw API.
void Preencher(const QString &arquivo)
{
    sqlite3 *db = nullptr;
    // No SQLITE_OPEN_CREATE: the file must already exist with its tables.
    sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // One transaction around the whole fixture; otherwise each of the 100,000 inserts would commit
    // by itself.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // The order matters: the products below name these people by ID, 1 and 2 as makers and 3 as
    // supplier, and the board belongs to budget 1.
    sqlite3_exec(db,
                 "INSERT INTO tb_Pessoa (nome, nome_NAOACENTO) VALUES ('Siemens Ltda', 'Siemens Ltda'),"
                 " ('Weg Equipamentos', 'Weg Equipamentos'), ('Distribuidora Sul', 'Distribuidora Sul');"
                 "INSERT INTO tb_Orcamento (orcamentoN, revisao, statusID) VALUES ('2612-1', 0, 1)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *p = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO tb_Prod_Servico (codigo, nomeItem, nomeItem_NAOACENTO, tipoItem, valor, unidadeID,"
        " categoriaID, fabricanteID, fornecedorID, ativo, tags) VALUES (?, ?, ?, 'P', ?, 1, ?, ?, 3, ?, ?)",
        -1, &p, nullptr);
    for (int i = 1; i <= Produtos; ++i) {
        const QByteArray cod = QStringLiteral("PR-%1").arg(i).toUtf8();
        // The number after "curva" is i itself, so the search for "CURVA 4" finds the products
        // whose i starts with 4: 1 + 10 + 100 + 1,000 + 10,000 = 11,111 rows. The tags hold no
        // digit and add none.
        const QByteArray nome = QStringLiteral("Disjuntor termomagnético %1A curva %2").arg(i % 250).arg(i).toUtf8();
        const QByteArray semAcento
            = QStringLiteral("Disjuntor termomagnetico %1A curva %2").arg(i % 250).arg(i).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, since the binding outlives these arrays,
        // which die at the end of each pass. The tags literal further down needs no copy.
        sqlite3_bind_text(p, 1, cod.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(p, 2, nome.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(p, 3, semAcento.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(p, 4, 1 + i % 997 * 0.37);
        sqlite3_bind_int(p, 5, 1 + i % 8);
        // Every third product has no maker, so the joins to tb_Pessoa must be LEFT ones to keep
        // it: i = 4 gives 1, i = 5 gives 2, i = 6 gives -1.
        sqlite3_bind_int(p, 6, i % 3 == 0 ? -1 : 1 + i % 2);
        // Every tenth product is inactive and filtered out by the search. Of the 11,111 names
        // matching "CURVA 4" this removes 1,111 and leaves 10,000, or 200 pages of 50.
        sqlite3_bind_int(p, 7, i % 10 == 0 ? 0 : 1);
        sqlite3_bind_text(p, 8, "DISJUNTOR,CURVA", -1, SQLITE_STATIC);
        sqlite3_step(p);
        sqlite3_reset(p);
    }
    sqlite3_finalize(p);
    // This board must get ID 1: the detail rows, Abrir, Salvar and the calls in main all use that
    // number.
    sqlite3_exec(db,
                 "INSERT INTO tb_Orcamento_Itens_Descricao (orcamentoID, ordemItem, descricaoItem, valorCusto,"
                 " qtdeItem, valorVenda, fator, tipo, descricaoCircuitos) VALUES (1, 1, 'QGBT', 0, 2, 0, 20, 'P',"
                 " 'C1|ILUMINAÇÃO|8;C2|TOMADAS|8')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *d = nullptr;
    sqlite3_prepare_v2(db, InserirDetalhe, -1, &d, nullptr);
    GravarDetalhesBrutos(d);
    sqlite3_finalize(d);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The baseline: the same statements through the C API, reading every column of every row; each
// statement prepared once and reused, as our layer keeps them.
struct Bruto
{
    sqlite3 *db = nullptr;
    PreparadosBrutos preparados;

    // Runs one statement to its end and returns its row count, 0 for an UPDATE or DELETE. Strings
    // are bound as text and everything else as double, which SQLite turns back into an integer for
    // OFFSET. A name must be spelled as in the SQL, colon included, because bind results are not
    // checked.
    int Ler(const QByteArray &sql, std::initializer_list<std::pair<const char *, QVariant>> ps)
    {
        sqlite3_stmt *st = preparados(sql.constData());
        for (const auto &[nome, valor] : ps) {
            const int i = sqlite3_bind_parameter_index(st, nome);
            if (valor.typeId() == QMetaType::QString) {
                const QByteArray t = valor.toString().toUtf8();
                sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_double(st, i, valor.toDouble());
            }
        }
        int linhas = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Each value becomes a QString and is dropped, so the baseline also pays for the
            // conversion from UTF-8.
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                (void)QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
            ++linhas;
        }
        // The statement stays prepared for the next call, so it is reset here, which also ends its
        // read.
        sqlite3_reset(st);
        return linhas;
    }

    // Shared by the count and the page, so both see the same rows. The unary plus on categoriaID
    // and tipoItem keeps SQLite from choosing an index on those columns.
    static constexpr const char *Origem
        = " FROM tb_Prod_Servico PROD INNER JOIN tb_Unidade_Medida UM ON UM.ID = PROD.unidadeID"
          " INNER JOIN tb_Categoria CT ON CT.ID = +PROD.categoriaID LEFT JOIN tb_Pessoa FAB ON FAB.ID ="
          " PROD.fabricanteID LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE +PROD.tipoItem = 'P'"
          " AND PROD.ativo = 1 AND (PROD.ID IN (SELECT rowid FROM tb_Prod_Servico_Busca WHERE"
          " tb_Prod_Servico_Busca MATCH :F) AND (PROD.nomeItem_NAOACENTO LIKE :T ESCAPE '\\' OR PROD.tags LIKE :T"
          " ESCAPE '\\'))";

    // The rows the index gives for the text as a phrase, each checked by the LIKE, as ours does.
    void Pagina(const QString &texto, int pagina, bool contar)
    {
        // The text goes in unescaped, so it must hold no %, _, backslash or double quote, and no
        // accents, as it is compared with nomeItem_NAOACENTO. The quotes in f make "CURVA 4" one
        // phrase instead of two terms.
        const QString t = QLatin1Char('%') + texto + QLatin1Char('%');
        const QString f = QLatin1Char('"') + texto + QLatin1Char('"');
        if (contar)
            Ler(QByteArray("SELECT COUNT(*)") + QByteArray(Origem), {{":T", t}, {":F", f}});
        // Page 20 skips (20 - 1) * 50 = 950 rows. Ordering by the unique ID keeps the pages from
        // overlapping.
        Ler(QByteArray("SELECT PROD.ID, PROD.codigo, UM.siglaUnidade, PROD.nomeItem, FAB.nome, FORN.nome,"
                       " PROD.valor, PROD.imgReferencia, CT.ID")
                + QByteArray(Origem) + QByteArray(" ORDER BY PROD.ID DESC LIMIT 50 OFFSET :O"),
            {{":T", t}, {":F", f}, {":O", (pagina - 1) * 50}});
    }

    void Abrir()
    {
        Ler("SELECT * FROM tb_Orcamento_Itens_Descricao WHERE ID = 1", {});
        Ler("SELECT PROD.ID, QD.qtde, UM.siglaUnidade, PROD.nomeItem, COALESCE(PROD.tamanhoAltura, 0),"
            " COALESCE(PROD.tamanhoLargura, 0), COALESCE(PROD.tamanhoProfundidade, 0), COALESCE(PROD.amperagem, 0),"
            " PROD.categoriaID, QD.precoUnitario, PROD.imgReferencia, PROD.codigo, FAB.nome, FORN.nome"
            " FROM tb_Orcamento_Itens_Detalhe QD INNER JOIN tb_Prod_Servico PROD ON PROD.ID = QD.itemID"
            " LEFT JOIN tb_Unidade_Medida UM ON UM.ID = PROD.unidadeID LEFT JOIN tb_Pessoa FAB ON FAB.ID ="
            " PROD.fabricanteID LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID"
            " WHERE QD.orcamentoDetalheID = 1 ORDER BY QD.ordemItem, QD.ID",
            {});
    }

    void Salvar(int rodada)
    {
        // Takes the write lock at once, and makes the board and its rows a single commit.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // The cost changes with the round, so each save writes new values: round 3 stores 1003 and
        // 1203.6.
        Ler("UPDATE tb_Orcamento_Itens_Descricao SET orcamentoID = 1, ordemItem = 1, descricaoItem = 'QGBT',"
            " valorCusto = :C, qtdeItem = 2, valorVenda = :C * 1.2, fator = 20, folhaQD = 'F1', descricaoCircuitos ="
            " 'C1|ILUMINAÇÃO|8;C2|TOMADAS|8', observacao = '', tipo = 'P' WHERE ID = 1",
            {{":C", 1000 + rodada}});
        // The rows are replaced as a whole; without the delete the board would grow by 100
        // products each round.
        Ler("DELETE FROM tb_Orcamento_Itens_Detalhe WHERE orcamentoDetalheID = 1", {});
        GravarDetalhesBrutos(preparados(InserirDetalhe));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

// Returns the shortest of the rounds in milliseconds, so a slow first run with cold caches does
// not count. The step receives the round number, from 0, to vary what it writes.
double Melhor(const std::function<void(int)> &passo)
{
    double melhor = -1;
    for (int r = 0; r < Rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        passo(r);
        const double ms = t.nsecsElapsed() / 1e6;
        if (melhor < 0 || ms < melhor)
            melhor = ms;
    }
    return melhor;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString nosso = dir.filePath(QStringLiteral("nosso.ABS"));
    const QString bruto = dir.filePath(QStringLiteral("bruto.ABS"));
    Bruto b;
    if (!PrepararBancos(nosso, bruto, b.db, [](const QString &a) {
            Preencher(a);
            return true;
        }))
        return 1;

    // Must come before the first b.Pagina, Abrir or Salvar, which take their statements from here.
    b.preparados.Banco(b.db);
    std::printf("%d produtos; quadro de %d produtos\n", Produtos, ItensQuadro);
    // Gathers the checks of every measured step. After a failure the && skips our side's work, so
    // later times mean nothing and the exit code is 1.
    bool ok = true;
    const QString texto = QStringLiteral("CURVA 4");
    ImprimirComparacao("busca: página 1 com contagem", Melhor([&](int) {
                           // Built anew each round, so the count and the page are both part of the
                           // time.
                           const TBuscaProdutos busca(texto, bpNome);
                           ok = ok && busca.QtdePaginas() > 1 && busca.Pagina(1).size() == 50;
                       }),
                       Melhor([&](int) { b.Pagina(texto, 1, true); }));
    ImprimirComparacao("busca: página 20 pelo seletor",
                       Melhor([&](int) { ok = ok && !TBuscaProdutos(texto, bpNome).Pagina(20).isEmpty(); }),
                       Melhor([&](int) { b.Pagina(texto, 20, false); }));
    std::printf("  planos da busca:\n");
    ImprimirPlanos(ConexaoBD().Base().handle(), [&] {
        const TBuscaProdutos busca(texto, bpNome);
        busca.QtdePaginas();
        busca.Pagina(20);
    });
    // Declared outside the measured steps because the save below writes the board that Carregar
    // leaves in it.
    TQuadro quadro;
    QString erro;
    ImprimirComparacao("abrir quadro (objeto)", Melhor([&](int) { ok = ok && quadro.Carregar(1, erro); }),
                       Melhor([&](int) { b.Abrir(); }));
    // The window builds and fills its controls besides the reads: no baseline does that work.
    ImprimirReferencia("abrir quadro (janela)", Melhor([&](int) {
                           // The form lives inside the step, so building and destroying it are
                           // timed too.
                           TFormAddQuadro form;
                           form.CarregarQuadro(1);
                           ok = ok && form.Quadro.Itens.size() == ItensQuadro;
                       }),
                       "as consultas brutas", Melhor([&](int) { b.Abrir(); }));
    ImprimirComparacao("salvar quadro", Melhor([&](int r) {
                           // Goes from 20 to 34, so each save after the first changes the factor.
                           quadro.Fator = 20 + r;
                           ok = ok && quadro.Gravar(erro);
                       }),
                       Melhor([&](int r) { b.Salvar(r); }));
    // Statements go before the connection: sqlite3_close refuses to close while any is still
    // prepared.
    b.preparados.Finalizar();
    sqlite3_close(b.db);
    if (!ok)
        std::printf("ERRO: %s\n", qPrintable(erro));
    return ok ? 0 : 1;
}
