// Ten years of payables and receivables: 2,000 persons, 20,000 accounts and 120,000
// installments. Each of the ten sums of the statement, the first page and a person search of
// both account lists, and saving an account of 60 installments (new, then edited), through our
// classes and through the raw C API doing the same statements on an identical file, in the same
// run. Prints the best time of each and the ratio; goals: sums under 10 ms, list pages and
// searches under 30 ms, the save under 20 ms.
#include "bench/BancosComparados.h"
#include "bench/Comparacao.h"
#include "bench/ContasDezAnos.h"
#include "bench/LinhasBrutas.h"
#include "budgets/finance/uContaDocumento.h"
#include "budgets/finance/uListagemContas.h"
#include "budgets/finance/uParcelasContas.h"
#include "core/uFuncoes.h"
#include "core/uRelogio.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

using namespace contas_dez_anos;
// Each measurement keeps the best of this many rounds, for our side and for the raw side alike.
constexpr int Rodadas = 15;

// ---- the raw baseline: the same statements, today bound as a value ----------------------

double SomaBruta(sqlite3 *db, const char *sql, const char *tipo, const QDate &inicio = QDate(),
                 const QDate &fim = QDate())
{
    sqlite3_stmt *st = Preparar(db, sql);
    // The index is 0 when the statement has no parameter of that name, and real indexes start at
    // 1. This lets one function serve all the sums: each binds only the names its SQL uses, and
    // the dates may be left out. The type is passed as a string literal, so it outlives the
    // statement and needs no copy.
    if (int i = sqlite3_bind_parameter_index(st, ":TIPO"))
        sqlite3_bind_text(st, i, tipo, -1, SQLITE_STATIC);
    if (int i = sqlite3_bind_parameter_index(st, ":HOJE"))
        Texto(st, i, HojeTexto);
    // Dates are bound as ISO text, whose alphabetical order is the date order: 2026-01-31 sorts
    // before 2026-02-01. The comparisons and the BETWEEN in the SQL depend on that.
    if (int i = sqlite3_bind_parameter_index(st, ":DATA_INICIO"))
        Texto(st, i, inicio.toString(Qt::ISODate));
    if (int i = sqlite3_bind_parameter_index(st, ":DATA_FIM"))
        Texto(st, i, fim.toString(Qt::ISODate));
    // SUM over no rows still returns one row holding NULL, which reads as 0, so an empty period
    // gives 0.
    const double v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : 0;
    sqlite3_finalize(st);
    return v;
}

// Both conditions apply: in the current month, only the days after today are summed.
const char *SqlFuturos = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = :TIPO AND pago = 0 AND "
                         "dataVencimento > :HOJE AND dataVencimento BETWEEN :DATA_INICIO AND :DATA_FIM";
const char *SqlFuturosTotal
    = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = :TIPO AND pago = 0 AND dataVencimento > :HOJE";
// An installment due today counts here and not among the future ones, so this query and SqlFuturos
// split the unpaid installments of a period without overlap.
const char *SqlAtrasadas = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = :TIPO AND pago = 0 AND "
                           "dataVencimento <= :HOJE AND dataVencimento BETWEEN :DATA_INICIO AND :DATA_FIM";
const char *SqlAtrasadasTotal
    = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = :TIPO AND pago = 0 AND dataVencimento <= :HOJE";
// The end date is excluded here, unlike the BETWEEN of the monthly sums. Passing the first day of
// a month gives everything paid up to the last day of the month before.
const char *SqlPagasAntes = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = :TIPO AND dataPagamento IS "
                            "NOT NULL AND dataPagamento < :DATA_FIM";
const char *SqlPagas
    = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = :TIPO AND dataPagamento IS NOT NULL";
// Open means without a payment date here, while the future and late sums test the pago column. The
// installments written by SalvarBruto satisfy both, with NULL and 0.
const char *SqlAbertas = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = :TIPO AND dataPagamento IS NULL "
                         "AND dataVencimento BETWEEN :DATA_INICIO AND :DATA_FIM";
const char *SqlAbertasTotal
    = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = :TIPO AND dataPagamento IS NULL";

// The list's statements with today bound: its count and its first page, or a search's.
int ListaBruta(sqlite3 *db, TContaTipo tipo, const QString &busca)
{
    // The columns, tables and key come from the application's own query, so a change there reaches
    // the baseline too.
    const TConsultaContas c = ConsultaContas(tipo);
    // The raw statement receives today as a bound value in place of the HOJE() call. It is always
    // ?2, which leaves ?1 for the search pattern.
    const QString campos = QString(c.Campos).replace(QStringLiteral("HOJE()"), QStringLiteral("?2"));
    const QString onde = busca.isEmpty() ? QString() : QStringLiteral(" WHERE P.nome_NAOACENTO LIKE ?1 ESCAPE '\\'");
    const QString padrao = QLatin1Char('%') + busca + QLatin1Char('%');
    QList<QVariant> valores;
    // The count has no date in it, so without a search it has no parameter at all.
    if (!busca.isEmpty())
        valores << padrao;
    int n = LinhasBrutas(db, QStringLiteral("SELECT COUNT(*) ") + c.Origem + onde, valores);
    // The page always needs two values because today is the second one. Without a search, the
    // empty string only fills the first place and no condition reads it.
    valores = {busca.isEmpty() ? QVariant(QString()) : QVariant(padrao), HojeTexto};
    n += LinhasBrutas(db,
                      QStringLiteral("SELECT ") + campos + QLatin1Char(' ') + c.Origem + onde
                          + QStringLiteral(" ORDER BY ") + c.Chave + QStringLiteral(" DESC LIMIT 50"),
                      valores);
    return n;
}

// A new account of 60 installments, or the same account again over its stored one.
void SalvarBruto(sqlite3 *db, qint64 &id)
{
    // Everything goes in one transaction, as one save. An id of 0 asks for a new account and comes
    // back holding its ID; any other value rewrites that account.
    Exec(db, "BEGIN");
    sqlite3_stmt *conta;
    if (id == 0) {
        conta = Preparar(db,
                         "INSERT INTO tb_Contas_Pagar (descricaoID, referencia, valor, beneficiarioID, "
                         "observacaoConta, orcamentoN, notaFiscalN) VALUES (4, 'REF', 6000, 10, 'OBS', '1', '2')");
    } else {
        conta = Preparar(db,
                         "UPDATE tb_Contas_Pagar SET descricaoID = 4, referencia = 'REF', valor = 6000, "
                         "beneficiarioID = 10, observacaoConta = 'OBS', orcamentoN = '1', notaFiscalN = '2' "
                         "WHERE ID = ?1");
        sqlite3_bind_int64(conta, 1, id);
    }
    sqlite3_step(conta);
    sqlite3_finalize(conta);
    if (id == 0) {
        // Read before the installments are inserted, because each of those inserts would replace
        // the last row ID with its own.
        id = sqlite3_last_insert_rowid(db);
    } else {
        // An edit drops the old installments and vouchers and writes all 60 again, so repeated
        // rounds do not make the tables grow. The type is part of the condition because these
        // tables hold both payables and receivables.
        for (const char *sql : {"DELETE FROM tb_Parcelas_Contas WHERE contaID = ?1 AND tipoConta = 'CP'",
                                "DELETE FROM tb_DocComprovante WHERE contaID = ?1 AND tipoConta = 'CP'"}) {
            sqlite3_stmt *apagar = Preparar(db, sql);
            sqlite3_bind_int64(apagar, 1, id);
            sqlite3_step(apagar);
            sqlite3_finalize(apagar);
        }
    }
    // Prepared once and run 60 times. The fixed value of 100 is the account's 6000 divided by 60.
    sqlite3_stmt *parcela = Preparar(db,
                                     "INSERT INTO tb_Parcelas_Contas (tipoConta, contaID, parcela, dataVencimento, "
                                     "dataPagamento, pago, valor) VALUES ('CP', ?1, ?2, ?3, NULL, 0, 100)");
    for (int k = 1; k <= 60; ++k) {
        sqlite3_bind_int64(parcela, 1, id);
        sqlite3_bind_int(parcela, 2, k);
        // k = 1 falls one month after Hoje0 and k = 60 five years after it, starting on the same
        // date as the account built by ContaDe60.
        Texto(parcela, 3, Hoje0.addMonths(k).toString(Qt::ISODate));
        sqlite3_step(parcela);
        // A statement that has been stepped must be reset before it accepts new values.
        sqlite3_reset(parcela);
    }
    sqlite3_finalize(parcela);
    Exec(db, "COMMIT");
}

// Holds the same data that SalvarBruto writes as literals: 4, REF, 6000, 10, OBS, 1 and 2. The two
// must be changed together, or the sides would no longer save the same account.
TContaDocumento ContaDe60()
{
    TContaDocumento c(cPagar);
    c.DescricaoID = 4;
    c.Referencia = QStringLiteral("REF");
    c.Valor = 6000;
    c.PessoaID = 10;
    c.Observacao = QStringLiteral("OBS");
    c.OrcamentoNumero = QStringLiteral("1");
    c.NotaFiscalNumero = QStringLiteral("2");
    c.GerarParcelas(60, 1, Hoje0.addMonths(1));
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString nosso = dir.filePath(QStringLiteral("nosso.ABS"));
    const QString bruto = dir.filePath(QStringLiteral("bruto.ABS"));
    sqlite3 *db = nullptr;
    // Without both filled databases nothing can be compared, so the program ends before the first
    // measurement.
    if (!PrepararBancos(nosso, bruto, db, Povoar))
        return 1;
    // Fixes the application's clock at the reference day. The raw side binds HojeTexto, so with
    // the real date the two sides would split late and future installments differently.
    DefinirAgora(QDateTime(Hoje0, QTime(10, 0)));
    std::printf("Contas a pagar e a receber: %d contas, %d parcelas (melhor de %d rodadas)\n", Contas,
                Contas * ParcelasPorConta, Rodadas);

    // From the 15th of March, going back 15 days and forward one gives the 1st; one month more,
    // less a day, gives the 31st. This works for months of any length.
    const QDate ini = Hoje0.addDays(-Hoje0.day() + 1), fim = ini.addMonths(1).addDays(-1); // this month
    // Pairs one sum of the classes with its raw counterpart. Both return the value as well as
    // doing the work, so the loop below can check that they agree.
    struct TCaso
    {
        const char *Nome;
        std::function<double()> Nosso;
        std::function<double()> Bruto;
    };
    // The raw lambdas follow the sign of the class method: the month's payables are negated, while
    // their total is not. The comparison is signed, so the sign matters.
    const QList<TCaso> somas {
        {"LancamentosFuturos (mês)", [&] { return TParcelasContas::LancamentosFuturos(cPagar, ini, fim); },
         [&] { return SomaBruta(db, SqlFuturos, "CP", ini, fim); }},
        {"LancamentosFuturosTotal", [] { return TParcelasContas::LancamentosFuturosTotal(cReceber); },
         [&] { return SomaBruta(db, SqlFuturosTotal, "CR"); }},
        {"ParcelasAtrasadas (mês)", [&] { return TParcelasContas::ParcelasAtrasadas(cPagar, ini, fim); },
         [&] { return SomaBruta(db, SqlAtrasadas, "CP", ini, fim); }},
        {"ParcelasAtrasadasTotal", [] { return TParcelasContas::ParcelasAtrasadasTotal(cReceber); },
         [&] { return SomaBruta(db, SqlAtrasadasTotal, "CR"); }},
        {"SaldoAcumulado", [&] { return TParcelasContas::SaldoAcumulado(ini); },
         [&] {
             // Received less paid before the first day of the month. That day goes in as the end
             // date, and the start stays empty because this SQL has no :DATA_INICIO.
             return SomaBruta(db, SqlPagasAntes, "CR", QDate(), ini) - SomaBruta(db, SqlPagasAntes, "CP", QDate(), ini);
         }},
        {"SaldoAcumuladoTotal", [] { return TParcelasContas::SaldoAcumuladoTotal(); },
         [&] { return SomaBruta(db, SqlPagas, "CR") - SomaBruta(db, SqlPagas, "CP"); }},
        {"ValorPagar (mês)", [&] { return TParcelasContas::ValorPagar(ini, fim); },
         [&] { return -SomaBruta(db, SqlAbertas, "CP", ini, fim); }},
        {"ValorPagarTotal", [] { return TParcelasContas::ValorPagarTotal(); },
         [&] { return SomaBruta(db, SqlAbertasTotal, "CP"); }},
        {"ValorReceber (mês)", [&] { return TParcelasContas::ValorReceber(ini, fim); },
         [&] { return SomaBruta(db, SqlAbertas, "CR", ini, fim); }},
        {"ValorReceberTotal", [] { return TParcelasContas::ValorReceberTotal(); },
         [&] { return SomaBruta(db, SqlAbertasTotal, "CR"); }},
    };
    for (const TCaso &c : somas) {
        double a = 0, b = 0;
        const qint64 n = MelhorTempo(Rodadas, [&] { a = c.Nosso(); });
        const qint64 r = MelhorTempo(Rodadas, [&] { b = c.Bruto(); });
        // Half a cent of tolerance absorbs the rounding of floating-point sums. A larger
        // difference is printed, but the timing is still reported.
        if (qAbs(a - b) > 0.005)
            std::printf("  %s: somas diferentes (%.2f e %.2f)\n", c.Nome, a, b);
        ImprimirComparacaoMeta(c.Nome, n, r, 10);
    }

    for (const TContaTipo tipo : {cPagar, cReceber}) {
        const bool cp = tipo == cPagar;
        // An empty clause means no filter, which matches the empty search text given to
        // ListaBruta.
        const qint64 n = MelhorTempo(Rodadas, [&] {
            QtdeContas(tipo, TClausulaSQL());
            PaginaContas(tipo, TClausulaSQL());
        });
        const qint64 r = MelhorTempo(Rodadas, [&] { ListaBruta(db, tipo, QString()); });
        ImprimirComparacaoMeta(cp ? "lista a pagar: total + 1ª página" : "lista a receber: total + 1ª página", n, r,
                               30);
        // Written in capitals and without accents because ListaBruta compares it as it stands with
        // the unaccented name column.
        const QString texto = QStringLiteral("CONCEICAO 1");
        int achadas = 0;
        const qint64 nb = MelhorTempo(Rodadas, [&] {
            achadas = QtdeContas(tipo, BuscaPessoaContas(texto));
            PaginaContas(tipo, BuscaPessoaContas(texto));
        });
        const qint64 rb = MelhorTempo(Rodadas, [&] { ListaBruta(db, tipo, texto); });
        ImprimirComparacaoMeta(cp ? "busca a pagar: total + 1ª página" : "busca a receber: total + 1ª página", nb, rb,
                               30);
        // Shows how many accounts the search matched, as the time of a search that finds nothing
        // would mean little.
        std::printf("  (busca: %d contas)\n", achadas);
    }

    // Only a starting value: the first round below replaces it with an account that has been
    // saved.
    TContaDocumento conta = ContaDe60();
    qint64 idBruto = 0;
    qint64 novoN = -1, novoB = -1;
    for (int r = 0; r < Rodadas; ++r) {
        // Each round needs a fresh document, or Salvar would edit the previous one. It is built
        // before the clock starts, which is why this loop keeps its own minimum instead of using
        // MelhorTempo.
        TContaDocumento nova = ContaDe60();
        QElapsedTimer t;
        t.start();
        if (!nova.Salvar())
            std::printf("  a gravação falhou: %s\n", qPrintable(nova.Erro()));
        novoN = novoN < 0 ? t.nsecsElapsed() : qMin(novoN, t.nsecsElapsed());
        // Zero makes SalvarBruto insert a new account in every round.
        qint64 id = 0;
        t.restart();
        SalvarBruto(db, id);
        novoB = novoB < 0 ? t.nsecsElapsed() : qMin(novoB, t.nsecsElapsed());
        // Copied after the save, so the edits below act on a stored account. Both sides keep the
        // one from their first round.
        if (r == 0) {
            conta = nova;
            idBruto = id;
        }
    }
    ImprimirComparacaoMeta("nova conta de 60 parcelas", novoN, novoB, 20);
    // The same stored account is saved again in each round, against the raw side deleting and
    // rewriting its 60 installments.
    const qint64 en = MelhorTempo(Rodadas, [&] {
        if (!conta.Salvar())
            std::printf("  a gravação falhou: %s\n", qPrintable(conta.Erro()));
    });
    const qint64 eb = MelhorTempo(Rodadas, [&] { SalvarBruto(db, idBruto); });
    ImprimirComparacaoMeta("conta de 60 parcelas editada", en, eb, 20);
    std::printf("  (gravações com a sincronização do disco)\n");

    sqlite3_close(db);
    return 0;
}
