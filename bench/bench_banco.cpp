// A thousand small writes and a thousand reads through our database layer and through the raw
// C API, on files made alike and opened alike, each step inside one transaction on both sides
// (a statement prepared per row on both). Medians of the rounds; prints each time and the ratio.
#include "bench/Comparacao.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlite3.h>

// Rows written and then read back per round, on each side.
static constexpr int N = 1000;

// Times of one side in milliseconds. soma adds up what was read, so that main can check that both
// sides did the same work.
struct Tempos
{
    double gravar = 0, ler = 0, soma = 0;
};

// The side of our database layer. The table is created before the clock starts, and each time is
// taken after the transaction's block has closed, so the commit is included.
static Tempos Camada(const QString &arquivo)
{
    Tempos r;
    Database db;
    db.open(arquivo);
    db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT, valor REAL)");
    QElapsedTimer t;
    t.start();
    {
        Transaction tx(db);
        for (int i = 0; i < N; ++i) {
            Statement st(db, "INSERT INTO t (nome, valor) VALUES (:NOME, :VALOR)");
            st.bind("NOME", QString("item %1").arg(i)).bind("VALOR", i * 1.5).exec();
        }
        tx.commit();
    }
    r.gravar = t.nsecsElapsed() / 1e6;
    t.restart();
    {
        Transaction tx(db);
        // IDs start at 1 in the new table while the written index starts at 0: ID 1 holds "item 0"
        // with value 0.0 and adds 6 to the sum.
        for (int i = 1; i <= N; ++i) {
            Statement st(db, "SELECT nome, valor FROM t WHERE id = :ID");
            st.bind("ID", i);
            if (st.next())
                r.soma += st.value(1).toDouble() + st.value(0).toString().size();
        }
        tx.commit();
    }
    r.ler = t.nsecsElapsed() / 1e6;
    return r;
}

// The baseline mirrors Camada step by step, including a statement prepared and finalized for each
// row; keeping prepared statements here would compare different work.
static Tempos Bruto(const QString &arquivo)
{
    Tempos r;
    sqlite3 *db = nullptr;
    // As Database::open does.
    sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    sqlite3_busy_timeout(db, 15000);
    sqlite3_exec(db, "CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT, valor REAL)", nullptr, nullptr, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < N; ++i) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t (nome, valor) VALUES (:NOME, :VALOR)", -1, &st, nullptr);
        const QByteArray nome = QString("item %1").arg(i).toUtf8();
        // Parameters are numbered in order of appearance: :NOME is 1 and :VALOR is 2.
        sqlite3_bind_text(st, 1, nome.constData(), int(nome.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 2, i * 1.5);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    r.gravar = t.nsecsElapsed() / 1e6;
    t.restart();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 1; i <= N; ++i) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT nome, valor FROM t WHERE id = :ID", -1, &st, nullptr);
        sqlite3_bind_int(st, 1, i);
        // The text is converted to a QString because the other side also reads it as one, and its
        // length in characters enters the sum.
        if (sqlite3_step(st) == SQLITE_ROW)
            r.soma += sqlite3_column_double(st, 1)
                + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))).size();
        sqlite3_finalize(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    r.ler = t.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return r;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QList<double> gc, gb, lc, lb;
    // An odd number of rounds makes the median a measured value, the fourth of seven. Each round
    // has new files, since CREATE TABLE t and the IDs from 1 both need a file without that table.
    for (int rodada = 0; rodada < 7; ++rodada) {
        const QString a = dir.filePath(QString("camada%1.db").arg(rodada));
        const QString b = dir.filePath(QString("bruto%1.db").arg(rodada));
        CriarBancoDados(a);
        CriarBancoDados(b);
        const Tempos c = Camada(a), r = Bruto(b);
        // Exact comparison works because the values are multiples of 0.5 and the lengths are whole
        // numbers: 749,250 for the values plus 7,890 for the names gives 757,140 on both sides.
        if (c.soma != r.soma)
            std::abort(); // both read the same rows
        gc << c.gravar;
        gb << r.gravar;
        lc << c.ler;
        lb << r.ler;
    }
    std::printf("Camada de banco de dados, %d linhas (base: C bruto; medianas de %lld rodadas):\n", N,
                qint64(gc.size()));
    ImprimirComparacao("gravar (uma transação)", Mediana(gc), Mediana(gb));
    ImprimirComparacao("ler (uma transação)", Mediana(lc), Mediana(lb));
    return 0;
}
