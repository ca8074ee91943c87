// A thousand small writes and reads through our database layer and through the raw C API,
// on the same kind of file in the same run; prints each time and the ratio.
#include "db/CriarBanco.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

static constexpr int N = 1000;

static qint64 camada(const QString &arquivo)
{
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
    double soma = 0;
    for (int i = 1; i <= N; ++i) {
        Statement st(db, "SELECT nome, valor FROM t WHERE id = :ID");
        st.bind("ID", i);
        if (st.next())
            soma += st.value(1).toDouble() + st.value(0).toString().size();
    }
    const qint64 ns = t.nsecsElapsed();
    std::printf("  (soma %.1f)\n", soma);
    return ns;
}

static qint64 bruto(const QString &arquivo)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "CREATE TABLE t (id INTEGER PRIMARY KEY, nome TEXT, valor REAL)", nullptr, nullptr, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < N; ++i) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t (nome, valor) VALUES (:NOME, :VALOR)", -1, &st, nullptr);
        const QByteArray nome = QString("item %1").arg(i).toUtf8();
        sqlite3_bind_text(st, 1, nome.constData(), int(nome.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 2, i * 1.5);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    double soma = 0;
    for (int i = 1; i <= N; ++i) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT nome, valor FROM t WHERE id = :ID", -1, &st, nullptr);
        sqlite3_bind_int(st, 1, i);
        if (sqlite3_step(st) == SQLITE_ROW)
            soma += sqlite3_column_double(st, 1)
                    + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))).size();
        sqlite3_finalize(st);
    }
    const qint64 ns = t.nsecsElapsed();
    sqlite3_close(db);
    std::printf("  (soma %.1f)\n", soma);
    return ns;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qint64 melhorCamada = -1, melhorBruto = -1;
    for (int rodada = 0; rodada < 5; ++rodada) {
        const QString a = dir.filePath(QString("camada%1.db").arg(rodada));
        const QString b = dir.filePath(QString("bruto%1.db").arg(rodada));
        CriarBancoDados(a);
        CriarBancoDados(b);
        const qint64 c = camada(a), r = bruto(b);
        if (melhorCamada < 0 || c < melhorCamada)
            melhorCamada = c;
        if (melhorBruto < 0 || r < melhorBruto)
            melhorBruto = r;
    }
    std::printf("%d gravações + %d leituras: camada %.2f ms, C bruto %.2f ms, razão %.2fx\n", N, N,
                melhorCamada / 1e6, melhorBruto / 1e6, double(melhorCamada) / double(melhorBruto));
    return 0;
}
