// Saving, loading and updating 10,000 small entities through the object mapping and the same
// rows through raw prepared statements of the C API, in the same run: each step inside one
// transaction (the loads too), and one transaction per entity. Both sides open the file alike
// and run the same transaction statements. Prints each time and the ratio.
#include "bench/Comparacao.h"
#include "core/uFuncoes.h"
#include "core/uKVORM.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// The table starts empty with an AUTOINCREMENT key, so the rows get the IDs 1 to N in saving
// order. Loading and updating use the loop number as the ID and depend on that.
constexpr int N = 10000;

class TBanco : public TKVORM
{
public:
    int ID = 0;
    QString Nome;
    int Codigo = 0;
    double Tarifa = 0;
    const TEntidade &Entidade() const override { return Definicao(); }
    // The definition is built on the first call and shared by all objects afterwards, so its cost
    // falls once in the whole run.
    static const TEntidade &Definicao()
    {
        static const TEntidade d = TEntidade::Classe<TBanco>("TBanco")
                                       .Tabela("tb_Banco", "ID", "", "")
                                       .Campo("ID", &TBanco::ID, "ID")
                                       .Campo("Nome", &TBanco::Nome, "nomeBanco", true)
                                       .Campo("Codigo", &TBanco::Codigo, "codigo")
                                       .Campo("Tarifa", &TBanco::Tarifa, "tarifa");
        return d;
    }
};

// The raw side loads with SELECT * and reads by position: 1 is the name, 3 the code and 4 the fee.
// Changing the column order here means changing those indices.
const char *Ddl = "CREATE TABLE tb_Banco (ID INTEGER PRIMARY KEY AUTOINCREMENT, nomeBanco TEXT,"
                  " nomeBanco_NAOACENTO TEXT, codigo INTEGER, tarifa REAL)";

// The accents give RemoverAcentos something to replace, and the number makes each name different.
// Updates use the name of i + 1, so they really change the row.
QString NomeDe(int i)
{
    return QStringLiteral("Banco Cooperativo São João nº %1").arg(i);
}

// Nanoseconds, summed over all blocks of a step. In Melhor a 0 means that nothing has been
// recorded yet.
struct Tempos
{
    qint64 salvar = 0, carregar = 0, atualizar = 0;
};

// One way of writing and reading the rows.
struct Motor
{
    std::function<void()> inicio, fim; // one transaction around a whole step
    std::function<void(int)> salvar, carregar, atualizar;
    Tempos tempos;
};

// The two ways run by turns, in blocks, so that both meet the same disk; with porEntidade each
// write has a transaction of its own (and each load none), otherwise a step's rows share one.
void Medir(Motor &a, Motor &b, bool porEntidade)
{
    // With 10,000 entities each side gets 20 blocks per step. The test i <= N covers an N that is
    // not a multiple of the block.
    constexpr int Bloco = 500;
    // The member pointers choose which operation runs and which counter receives its time, so the
    // three steps share one loop.
    auto passo = [&](std::function<void(int)> Motor::*f, qint64 Tempos::*t) {
        const bool umaSo = !porEntidade;
        QElapsedTimer r;
        // Both transactions stay open side by side while the blocks alternate, which works because
        // each side has its own file. The time to begin is counted here, and the time to commit
        // after the blocks.
        for (Motor *m : {&a, &b}) {
            r.start();
            if (umaSo)
                m->inicio();
            m->tempos.*t += r.nsecsElapsed();
        }
        for (int de = 1; de <= N; de += Bloco) {
            for (Motor *m : {&a, &b}) {
                r.start();
                for (int i = de; i < de + Bloco && i <= N; ++i)
                    (m->*f)(i);
                m->tempos.*t += r.nsecsElapsed();
            }
        }
        for (Motor *m : {&a, &b}) {
            r.start();
            if (umaSo)
                m->fim();
            m->tempos.*t += r.nsecsElapsed();
        }
    };
    // Saving must come first, since the other steps need its rows. Loading precedes updating, so
    // the sums compared in main are taken from the values as saved.
    passo(&Motor::salvar, &Tempos::salvar);
    passo(&Motor::carregar, &Tempos::carregar);
    passo(&Motor::atualizar, &Tempos::atualizar);
}

// The lambdas in motor capture this, so the object must stay where it was constructed for as long
// as motor is used.
class Mapeamento
{
public:
    explicit Mapeamento(const QString &arquivo)
    {
        m_db.open(arquivo);
        // TBanco's calls name no connection, so the database is registered before the first of
        // them runs.
        m_db.registerAs(QStringLiteral("BD"));
        m_db.exec(QString::fromLatin1(Ddl));
        motor.inicio = [this] { m_tx = std::make_unique<Transaction>(m_db); };
        motor.fim = [this] {
            m_tx->commit();
            m_tx.reset();
        };
        motor.salvar = [](int i) {
            TBanco b;
            b.Nome = NomeDe(i);
            b.Codigo = i;
            b.Tarifa = i * 0.25;
            if (!b.Salvar(false))
                std::abort();
        };
        // Adds up the same terms as the raw side so that main can compare the sums. For entity 1
        // that is a fee of 0.25 plus a name of 31 characters, 31.25; the code enters with weight
        // 0.
        motor.carregar = [this](int i) {
            TBanco b;
            b.ObterDados(i);
            soma += b.Tarifa + b.Nome.size() + b.Codigo * 0;
        };
        motor.atualizar = [](int i) {
            TBanco b;
            b.ID = i;
            b.Nome = NomeDe(i + 1);
            b.Codigo = i + 1;
            b.Tarifa = i * 0.5;
            if (!b.Atualizar(false))
                std::abort();
        };
    }
    Motor motor;
    double soma = 0;

private:
    Database m_db;
    // Declared after m_db and therefore destroyed before it, so a transaction still open never
    // outlives its database.
    std::unique_ptr<Transaction> m_tx;
};

// The PERSISTENT flag tells SQLite that the statement will be kept and reused many times. One that
// does not compile ends the program, as there would be nothing to compare.
sqlite3_stmt *Preparar(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
        std::abort();
    return st;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, which is necessary because b is gone when the
// function returns. The length is in UTF-8 bytes, not characters: "São" has 4.
void BindTexto(sqlite3_stmt *st, int i, const QString &s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

class Bruto
{
public:
    Bruto(const QString &arquivo, bool porEntidade)
        : m_porEntidade(porEntidade)
    {
        // As Database::open does.
        sqlite3_open_v2(arquivo.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
        sqlite3_busy_timeout(m_db, 15000);
        // The table must exist before the three statements are prepared, because SQLite checks
        // table and column names while compiling.
        sqlite3_exec(m_db, Ddl, nullptr, nullptr, nullptr);
        m_ins = Preparar(m_db,
                         "INSERT INTO tb_Banco (codigo, nomeBanco, nomeBanco_NAOACENTO, tarifa) VALUES "
                         "(?, ?, ?, ?)");
        m_sel = Preparar(m_db, "SELECT * FROM tb_Banco WHERE ID = ?");
        m_upd = Preparar(m_db,
                         "UPDATE tb_Banco SET codigo = ?, nomeBanco = ?, nomeBanco_NAOACENTO = ?,"
                         " tarifa = ? WHERE ID = ?");
        motor.inicio = [this] { sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); };
        motor.fim = [this] { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); };
        motor.salvar = [this](int i) {
            const QString nome = NomeDe(i);
            sqlite3_bind_int(m_ins, 1, i);
            BindTexto(m_ins, 2, nome);
            // The unaccented form is computed inside the timed call, as part of the cost of
            // saving.
            BindTexto(m_ins, 3, RemoverAcentos(nome));
            sqlite3_bind_double(m_ins, 4, i * 0.25);
            Executar(m_ins);
        };
        motor.carregar = [this](int i) {
            sqlite3_bind_int(m_sel, 1, i);
            if (sqlite3_step(m_sel) == SQLITE_ROW) {
                const QString nome = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_sel, 1)),
                                                       sqlite3_column_bytes(m_sel, 1));
                soma += sqlite3_column_double(m_sel, 4) + nome.size() + sqlite3_column_int(m_sel, 3) * 0;
            }
            // Ends the read. Left on its row, the statement would reject the next bind and keep
            // its read transaction open.
            sqlite3_reset(m_sel);
        };
        motor.atualizar = [this](int i) {
            const QString nome = NomeDe(i + 1);
            sqlite3_bind_int(m_upd, 1, i + 1);
            BindTexto(m_upd, 2, nome);
            BindTexto(m_upd, 3, RemoverAcentos(nome));
            sqlite3_bind_double(m_upd, 4, i * 0.5);
            sqlite3_bind_int(m_upd, 5, i);
            Executar(m_upd);
        };
    }
    ~Bruto()
    {
        sqlite3_finalize(m_ins);
        sqlite3_finalize(m_sel);
        sqlite3_finalize(m_upd);
        sqlite3_close(m_db);
    }
    Motor motor;
    double soma = 0;

private:
    // Runs a bound write and resets it for the next bind. With m_porEntidade it adds its own BEGIN
    // and COMMIT; otherwise inicio and fim have to surround it. Medir must get the same flag as
    // the constructor, since SQLite does not nest BEGIN.
    void Executar(sqlite3_stmt *st)
    {
        if (m_porEntidade)
            sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (sqlite3_step(st) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(st);
        if (m_porEntidade)
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    bool m_porEntidade;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_ins = nullptr, *m_sel = nullptr, *m_upd = nullptr;
};

// Each step keeps its own minimum, so the three best times may come from different rounds.
void Melhor(Tempos &melhor, const Tempos &t)
{
    for (qint64 Tempos::*c : {&Tempos::salvar, &Tempos::carregar, &Tempos::atualizar})
        if (melhor.*c == 0 || t.*c < melhor.*c)
            melhor.*c = t.*c;
}

void Linha(const char *passo, qint64 mapeamento, qint64 bruto)
{
    ImprimirComparacao(passo, mapeamento / 1e6, bruto / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Numbers the files, so each round starts from empty tables and IDs that begin at 1 again.
    int n = 0;
    // "--rapido": only the run inside one transaction (one per entity waits on the disk for minutes).
    const bool rapido = app.arguments().contains(QStringLiteral("--rapido"));
    // The single-transaction run comes first, so the break for "--rapido" leaves it complete.
    for (const bool porEntidade : {false, true}) {
        if (porEntidade && rapido)
            break;
        // The run inside one transaction is short: the best of three rounds counts.
        Tempos melhorM, melhorR;
        for (int rodada = 0; rodada < (porEntidade ? 1 : 3); ++rodada) {
            const QString a = dir.filePath(QStringLiteral("mapeamento%1.db").arg(n));
            const QString b = dir.filePath(QStringLiteral("bruto%1.db").arg(n));
            ++n;
            Database::createEmpty(a);
            Database::createEmpty(b);
            Mapeamento m(a);
            Bruto r(b, porEntidade);
            Medir(m.motor, r.motor, porEntidade);
            // Comparing doubles exactly works here: the fees are multiples of 0.25 and the lengths
            // are whole numbers, so the sums carry no rounding error.
            if (m.soma != r.soma)
                std::abort(); // both read the same rows
            Melhor(melhorM, m.motor.tempos);
            Melhor(melhorR, r.motor.tempos);
        }
        std::printf("%d entidades, %s (base: C bruto):\n", N,
                    porEntidade ? "uma transação por entidade" : "uma transação por passo");
        Linha("salvar", melhorM.salvar, melhorR.salvar);
        Linha("carregar", melhorM.carregar, melhorR.carregar);
        Linha("atualizar", melhorM.atualizar, melhorR.atualizar);
    }
    return 0;
}
