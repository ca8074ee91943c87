// Query results: every cell of a 10,000-row, 5-column result read through TKVSQL (the result
// table, columns found once, cells by index) and through the raw C API (each cell's text made
// into a QString), on the same file, both inside one transaction. Medians of the rounds.
#include "bench/Comparacao.h"
#include "core/uKVSQL.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

constexpr int N = 10000;
const char *Consulta = "SELECT ID, nome, codigo, valor, obs FROM tb_Item ORDER BY ID";

void Preencher(Database &db)
{
    db.exec(QStringLiteral("CREATE TABLE tb_Item (ID INTEGER PRIMARY KEY, nome TEXT, codigo INTEGER, valor REAL,"
                           " obs TEXT)"));
    Transaction tx(db);
    Statement st(db, QStringLiteral("INSERT INTO tb_Item (nome, codigo, valor, obs) VALUES (?, ?, ?, ?)"));
    for (int i = 1; i <= N; ++i) {
        st.bind(1, QStringLiteral("Cliente São João nº %1 Ltda.").arg(i))
            .bind(2, i * 7)
            .bind(3, i * 1.25)
            .bind(4, QStringLiteral("observação %1").arg(i % 97));
        st.exec();
        st.reset();
    }
    tx.commit();
}

qint64 Nosso(Database &db, qint64 &soma)
{
    QElapsedTimer t;
    t.start();
    Transaction tx(db);
    const TKVListItem r = TKVSQL::SQLComando(QString::fromLatin1(Consulta));
    int colunas[5];
    for (int c = 0; c < 5; ++c)
        colunas[c] = r.IndiceColuna(r.NomeColuna(c));
    for (int i = 1; i <= r.CountItem(); ++i)
        for (int c : colunas)
            soma += r.Item(i, c).size();
    tx.commit();
    return t.nsecsElapsed();
}

qint64 Bruto(sqlite3 *db, qint64 &soma)
{
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, Consulta, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < 5; ++c)
            soma += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)),
                                      sqlite3_column_bytes(st, c))
                        .size();
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return t.nsecsElapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("consulta.db"));
    Database::createEmpty(arquivo);
    Database db;
    if (!db.open(arquivo))
        return 1;
    db.registerAs(QStringLiteral("BD"));
    Preencher(db);
    sqlite3 *bruto = nullptr;
    sqlite3_open_v2(arquivo.toUtf8().constData(), &bruto, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    sqlite3_busy_timeout(bruto, 15000);

    QList<double> nosso, base;
    for (int rodada = 0; rodada < 11; ++rodada) {
        qint64 a = 0, b = 0;
        const qint64 tn = Nosso(db, a), tb = Bruto(bruto, b);
        if (a != b) {
            // Both read the same cells: the numbers differ only in the decimal comma.
            if (rodada == 0)
                std::printf("  (caracteres lidos: Tavolite %lld, base %lld)\n", a, b);
        }
        if (rodada > 0) { // the first round warms the caches of both
            nosso << tn / 1e6;
            base << tb / 1e6;
        }
    }
    sqlite3_close(bruto);
    std::printf("%d linhas x 5 colunas, todas as células lidas (medianas de %lld rodadas):\n", N, qint64(nosso.size()));
    ImprimirComparacao("ler resultado (TKVSQL)", Mediana(nosso), Mediana(base));
    return 0;
}
