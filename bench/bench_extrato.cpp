// Ten years of data: 120,000 installments of 20,000 accounts, 20,000 budgets and 100,000
// products. The notifications of a login (three queries and the text of every line), a
// one-month movement statement and the whole-period movement with its opening and running
// balance and total, through our classes and through the raw C API doing the same statements
// and the same sums on an identical file, in the same run. Prints the best time of each and the
// ratio; goals: notifications under 50 ms, a month under 30 ms, the whole period under 300 ms.
#include "bench/BancosComparados.h"
#include "bench/Comparacao.h"
#include "bench/ContasDezAnos.h"
#include "budgets/finance/uExtratoFinanceiro.h"
#include "budgets/finance/uNotificacoes.h"
#include "core/uFuncoes.h"
#include "core/uRelogio.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

using namespace contas_dez_anos;
// Orcamentos is also the divisor in the date formula of PovoarTudo, so changing it alters how
// dense the budgets are but not the ten years they cover.
constexpr int Orcamentos = 20000, Produtos = 100000, Rodadas = 15;

// The accounts, then budgets (one in ten still open, dated over ten years) and products (one in
// five checks stock; of those, one in twenty at or below its alert, a quarter of these out).
bool PovoarTudo(const QString &arquivo)
{
    // Povoar has to come first: the open below does not pass SQLITE_OPEN_CREATE, so it needs a
    // file that already exists, and the budgets refer to people by ID.
    if (!Povoar(arquivo))
        return false;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    // One transaction around all 120,000 inserts; without it each insert would commit on its own
    // and filling the file would take far longer.
    Exec(db, "BEGIN");
    sqlite3_stmt *orc = Preparar(db,
                                 "INSERT INTO tb_Orcamento (orcamentoN, statusID, dataOrcamento, clienteID, "
                                 "valorOrcamento) VALUES (?1, ?2, ?3, ?4, ?5)");
    const QDate inicio = Hoje0.addYears(-10);
    for (int i = 0; i < Orcamentos; ++i) {
        // The suffix is i itself, so numbers never repeat even though the year part cycles: 7
        // gives 2007-0007 and 12345 gives 2069-12345. The 4 is a minimum width, not a limit.
        Texto(orc, 1, QStringLiteral("%1-%2").arg(2000 + i % 99).arg(i, 4, 10, QLatin1Char('0')));
        // Status 1 is what the notification query selects; the others get 2, 3 or 4. With 20,000
        // budgets that leaves 2,000 open.
        sqlite3_bind_int(orc, 2, i % 10 == 0 ? 1 : 2 + i % 3);
        // Spreads the dates evenly from the start: budget 0 falls on day 0, budget 20 on day 3
        // (73000 / 20000, rounded down) and the last one on day 3649.
        Texto(orc, 3, inicio.addDays(qint64(i) * 3650 / Orcamentos).toString(Qt::ISODate));
        // Stays within 1 to Pessoas. An ID outside the people table would make the INNER JOIN of
        // the notification query drop the budget without any error.
        sqlite3_bind_int(orc, 4, 1 + (i * 13) % Pessoas);
        sqlite3_bind_double(orc, 5, 1000 + (i * 7919) % 90000);
        sqlite3_step(orc);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next round depends on this.
        sqlite3_reset(orc);
    }
    sqlite3_finalize(orc);
    sqlite3_stmt *prod = Preparar(db,
                                  "INSERT INTO tb_Prod_Servico (codigo, nomeItem, nomeItem_NAOACENTO, tipoItem, "
                                  "valor, qtdeEstoque, qtdeMinimaAvisar, verificaEstoque) "
                                  "VALUES (?1, ?2, ?2, 'P', 10, ?3, ?4, ?5)");
    for (int i = 0; i < Produtos; ++i) {
        const bool verifica = i % 5 == 0;
        const bool alerta = verifica && i % 100 == 0;
        Texto(prod, 1, QStringLiteral("P%1").arg(i));
        Texto(prod, 2, QStringLiteral("PRODUTO %1").arg(i));
        // The alert level is 5 for every product, so 2 is low and 50 is not. Products 0, 400, 800
        // get 0 (out) and 100, 200, 300 get 2 (low): 1,000 alerts in all, 250 of them out.
        sqlite3_bind_double(prod, 3, alerta ? (i % 400 == 0 ? 0 : 2) : 50);
        sqlite3_bind_double(prod, 4, 5);
        sqlite3_bind_int(prod, 5, verifica ? 1 : 0);
        sqlite3_step(prod);
        sqlite3_reset(prod);
    }
    // Both statements are finalized before sqlite3_close, which would otherwise report busy and
    // leave the connection open.
    sqlite3_finalize(prod);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    return true;
}

// ---- the raw baseline: the same statements with today bound, the same lines and balances ----

QDate DataBruta(sqlite3_stmt *st, int i)
{
    // Takes only the first 10 bytes, so a value with a time part still gives its date; text that
    // is not NULL must be at least that long. NULL gives a null date, which is how an unpaid
    // installment shows in Pagamento.
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
    return t ? QDate::fromString(QString::fromUtf8(t, 10), Qt::ISODate) : QDate();
}

QString TextoBruto(sqlite3_stmt *st, int i)
{
    // The pointer from SQLite lasts only until the next step or the finalize, so the text is
    // copied into a QString here. NULL becomes an empty string.
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
    return t ? QString::fromUtf8(t) : QString();
}

int NotificacoesBrutas(sqlite3 *db)
{
    // Must outlive the first and third queries: both bind its bytes with SQLITE_STATIC, which
    // tells SQLite not to make a copy.
    const QByteArray hoje = HojeTexto.toUtf8();
    QVector<TNotificacao> linhas;
    sqlite3_stmt *st = Preparar(db,
                                "SELECT O.ID, O.orcamentoN, O.dataOrcamento, O.valorOrcamento, P.nome FROM "
                                "tb_Orcamento O INNER JOIN tb_Pessoa P ON P.ID = O.clienteID WHERE O.statusID = 1 "
                                "AND date(O.dataOrcamento) <= date(?1, '-5 days') ORDER BY O.ID");
    sqlite3_bind_text(st, 1, hoje.constData(), int(hoje.size()), SQLITE_STATIC);
    while (sqlite3_step(st) == SQLITE_ROW)
        linhas.append(NotificacaoOrcamento({sqlite3_column_int(st, 0), TextoBruto(st, 1), DataBruta(st, 2),
                                            TextoBruto(st, 4), sqlite3_column_double(st, 3)}));
    sqlite3_finalize(st);
    // The unary plus in +tipoItem keeps SQLite from using an index for that term. The separate
    // test for stock at or below zero also catches products whose alert level is NULL.
    st = Preparar(db,
                  "SELECT ID, codigo, nomeItem, CASE WHEN qtdeEstoque > 0 THEN 0 ELSE 1 END FROM tb_Prod_Servico "
                  "WHERE +tipoItem = 'P' AND verificaEstoque = 1 AND (qtdeEstoque <= 0 OR qtdeEstoque <= "
                  "qtdeMinimaAvisar) ORDER BY ID");
    while (sqlite3_step(st) == SQLITE_ROW)
        linhas.append(NotificacaoProduto(
            {sqlite3_column_int(st, 0), TextoBruto(st, 1), TextoBruto(st, 2), sqlite3_column_int(st, 3) == 1}));
    sqlite3_finalize(st);
    // No lower date limit, so every unpaid overdue installment comes too; the upper one is
    // exclusive, so the last due date included is four days from today. The LEFT JOINs keep
    // installments whose account or person is absent, with an empty name. ORDER BY 4, 8 means due
    // date, then installment ID, across both halves.
    st = Preparar(db,
                  "SELECT PC.contaID, PC.tipoConta, PC.parcela, PC.dataVencimento, PC.valor, PC.dataVencimento < ?1, "
                  "P.nome, PC.ID FROM tb_Parcelas_Contas PC LEFT JOIN tb_Contas_Pagar C ON C.ID = PC.contaID "
                  "LEFT JOIN tb_Pessoa P ON P.ID = C.beneficiarioID WHERE PC.tipoConta = 'CP' AND PC.pago = 0 "
                  "AND PC.dataVencimento < date(?1, '+5 days') UNION ALL "
                  "SELECT PC.contaID, PC.tipoConta, PC.parcela, PC.dataVencimento, PC.valor, PC.dataVencimento < ?1, "
                  "P.nome, PC.ID FROM tb_Parcelas_Contas PC LEFT JOIN tb_Contas_Receber C ON C.ID = PC.contaID "
                  "LEFT JOIN tb_Pessoa P ON P.ID = C.pagadorID WHERE PC.tipoConta = 'CR' AND PC.pago = 0 "
                  "AND PC.dataVencimento < date(?1, '+5 days') ORDER BY 4, 8");
    // One bind serves every ?1 of both halves, because numbered parameters with the same number
    // share a value.
    sqlite3_bind_text(st, 1, hoje.constData(), int(hoje.size()), SQLITE_STATIC);
    while (sqlite3_step(st) == SQLITE_ROW)
        linhas.append(NotificacaoParcela({sqlite3_column_int(st, 0), TextoBruto(st, 1), sqlite3_column_int(st, 2),
                                          DataBruta(st, 3), sqlite3_column_double(st, 4),
                                          sqlite3_column_int(st, 5) == 1, TextoBruto(st, 6)}));
    sqlite3_finalize(st);
    return int(linhas.size());
}

double SomaBruta(sqlite3 *db, const char *sql, const QString &data)
{
    sqlite3_stmt *st = Preparar(db, sql);
    if (!data.isEmpty())
        Texto(st, 1, data);
    // SUM over no rows still returns a row, holding NULL, which sqlite3_column_double reads as 0;
    // a period with no payments therefore needs no special case.
    const double v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : 0;
    sqlite3_finalize(st);
    return v;
}

// The movement of a period (every date when inicio is null), by the statements the statement
// runs: the accounts' texts once each, the count of rows to reserve, the installments alone in
// the order of the listing index; then opening balance, running balance, overdue marks and the
// all-time balance.
double MovimentoBruto(sqlite3 *db, const QDate &inicio, const QDate &fim, int &linhas)
{
    // A null inicio alone selects the whole period; fim is then not looked at.
    const bool tudo = inicio.isNull();
    const QString di = tudo ? QString() : inicio.toString(Qt::ISODate);
    const QString df = tudo ? QString() : fim.toString(Qt::ISODate);
    // Binds only when condicao has put ?1 and ?2 in the text, so the two must keep testing the
    // same flag.
    const auto vincular = [&](sqlite3_stmt *st) {
        if (!tudo) {
            Texto(st, 1, di);
            Texto(st, 2, df);
        }
    };
    const char *pagasAntes = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = '%1' AND dataPagamento "
                             "IS NOT NULL AND dataPagamento < ?1";
    double saldo = 0;
    // Opening balance: received minus paid strictly before the first day. With 1,500 received and
    // 900 paid earlier it is 600. For the whole period nothing comes before, so it stays 0.
    if (!tudo)
        saldo = SomaBruta(db, QString::fromLatin1(pagasAntes).arg(QStringLiteral("CR")).toUtf8().constData(), di)
            - SomaBruta(db, QString::fromLatin1(pagasAntes).arg(QStringLiteral("CP")).toUtf8().constData(), di);
    // An installment belongs to the day it was paid or, while unpaid, to its due date: due on 28
    // March and paid on 2 April, it counts in April. Both limits are inclusive. The account texts,
    // the row count and the listing all use this condition, so they cover the same installments.
    const auto condicao = [&](const char *tipo) -> QString {
        return QStringLiteral("PC.tipoConta = '%1'").arg(QLatin1String(tipo))
            + (tudo ? QString()
                    : QStringLiteral(" AND COALESCE(PC.dataPagamento, PC.dataVencimento) BETWEEN ?1 AND ?2"));
    };

    struct TTextos
    {
        QString Pessoa, Descricao, Referencia;
    };
    // Payables and receivables have their own tables and so can share an ID. The key is the ID
    // shifted left by one with the lowest bit set for receivables: account 7 is 14 as a payable
    // and 15 as a receivable.
    QHash<qint64, TTextos> contas;
    const struct
    {
        const char *Tipo, *Tabela, *Pessoa;
        // The lowest bit of the key; it must equal what PC.tipoConta = 'CR' yields in the listing,
        // or the lookup would find the wrong account's texts.
        int Receber;
    } tipos[] = {{"CP", "tb_Contas_Pagar", "beneficiarioID", 0}, {"CR", "tb_Contas_Receber", "pagadorID", 1}};
    for (const auto &t : tipos) {
        QString sql = QStringLiteral("SELECT C.ID, P.nome, D.tituloDescricao, C.referencia FROM %1 C LEFT JOIN "
                                     "tb_Pessoa P ON P.ID = C.%2 LEFT JOIN tb_Descricao_Contas D ON D.ID = "
                                     "C.descricaoID")
                          .arg(QLatin1String(t.Tabela), QLatin1String(t.Pessoa));
        // For a limited period, loads only the accounts that have an installment in it; for the
        // whole period, every account.
        if (!tudo)
            sql += QStringLiteral(" WHERE C.ID IN (SELECT PC.contaID FROM tb_Parcelas_Contas PC WHERE ")
                + condicao(t.Tipo) + QLatin1Char(')');
        sqlite3_stmt *st = Preparar(db, sql.toUtf8().constData());
        vincular(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            contas.insert((sqlite3_column_int64(st, 0) << 1) | t.Receber,
                          {TextoBruto(st, 1), TextoBruto(st, 2), TextoBruto(st, 3)});
        sqlite3_finalize(st);
    }

    QVector<TLinhaExtrato> r;
    sqlite3_stmt *st
        = Preparar(db,
                   (QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_Parcelas_Contas PC WHERE ") + condicao("CP")
                    + QStringLiteral(") + (SELECT COUNT(*) FROM tb_Parcelas_Contas PC "
                                     "WHERE ")
                    + condicao("CR") + QLatin1Char(')'))
                       .toUtf8()
                       .constData());
    vincular(st);
    // The extra one is the opening line, so the vector does not have to grow while the rows are
    // appended.
    if (sqlite3_step(st) == SQLITE_ROW)
        r.reserve(1 + sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
    // Carries the opening balance as its value. Its ID is not set here; the final loop treats ID
    // -1 as a line that is no installment.
    TLinhaExtrato abertura;
    abertura.Valor = saldo;
    r.append(abertura);

    const QString parte = QStringLiteral(
        "SELECT PC.ID, PC.contaID, PC.parcela, PC.tipoConta = 'CR', PC.pago, PC.valor, PC.dataVencimento AS V, "
        "PC.dataPagamento AS G, COALESCE(PC.dataPagamento, PC.dataVencimento) AS N FROM tb_Parcelas_Contas PC "
        "WHERE ");
    // The order decides every running balance. SQLite sorts NULL first, so on a given day the
    // unpaid installments come before the paid ones; due date and then ID settle the remaining
    // ties.
    st = Preparar(db,
                  (parte + condicao("CP") + QStringLiteral(" UNION ALL ") + parte + condicao("CR")
                   + QStringLiteral(" ORDER BY N, G, V, 1"))
                      .toUtf8()
                      .constData());
    vincular(st);
    // Made once, so that each row shares the same string data instead of allocating its own code.
    const QString cp = QStringLiteral("CP"), cr = QStringLiteral("CR");
    const TTextos nenhum;
    while (sqlite3_step(st) == SQLITE_ROW) {
        TLinhaExtrato l;
        l.ID = sqlite3_column_int(st, 0);
        l.ContaID = sqlite3_column_int(st, 1);
        l.Parcela = sqlite3_column_int(st, 2);
        const int receber = sqlite3_column_int(st, 3);
        l.Codigo = receber ? cr : cp;
        l.Pago = sqlite3_column_int(st, 4) == 1;
        const double v = sqlite3_column_double(st, 5);
        // Payables are stored as negative values, so the balance loop only has to add: a payable
        // of 250 becomes -250.
        l.Valor = receber ? v : -v;
        l.Vencimento = DataBruta(st, 6);
        l.Pagamento = DataBruta(st, 7);
        const auto it = contas.constFind((qint64(l.ContaID) << 1) | receber);
        // A reference into the hash avoids a copy per row and stays valid because the hash no
        // longer changes. An account not found gives empty texts.
        const TTextos &textos = it == contas.constEnd() ? nenhum : *it;
        l.Pessoa = textos.Pessoa;
        l.Descricao = textos.Descricao;
        l.Referencia = textos.Referencia;
        r.append(std::move(l));
    }
    sqlite3_finalize(st);
    // Only paid installments move the balance, and the opening line is skipped because saldo
    // already holds its value. From 600, a paid +200 gives 800, an unpaid -50 leaves 800 and a
    // paid -300 gives 500.
    for (TLinhaExtrato &l : r) {
        if (l.ID != -1 && l.Pago)
            saldo += l.Valor;
        l.Saldo = saldo;
        // An unpaid installment due today is marked too, whereas the notification query flags only
        // due dates before today.
        l.Atrasado = !l.Pago && l.ID != -1 && l.Vencimento <= Hoje0;
    }
    // Counts the opening line as well; main compares this with the size of our statement's list.
    linhas = int(r.size());
    // The all-time balance: the opening balance plus what was paid from the start on.
    const char *pagasDesde = "SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE tipoConta = '%1' AND dataPagamento "
                             "IS NOT NULL AND dataPagamento >= ?1";
    // Dates are compared as text, and this value sorts before any real ISO date, so every paid
    // installment is included.
    const QString d = tudo ? QStringLiteral("0000-00-00") : di;
    // The opening balance is read back from the first line because the loop has already moved
    // saldo on. The sums have no upper date, so for a month the result also holds payments made
    // after its end and can differ from the last line's balance.
    return r.first().Valor
        + SomaBruta(db, QString::fromLatin1(pagasDesde).arg(QStringLiteral("CR")).toUtf8().constData(), d)
        - SomaBruta(db, QString::fromLatin1(pagasDesde).arg(QStringLiteral("CP")).toUtf8().constData(), d);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString nosso = dir.filePath(QStringLiteral("nosso.ABS"));
    const QString bruto = dir.filePath(QStringLiteral("bruto.ABS"));
    sqlite3 *db = nullptr;
    if (!PrepararBancos(nosso, bruto, db, PovoarTudo))
        return 1;
    // Fixes the clock on the reference day the data was built around, so that the results do not
    // depend on the day the benchmark runs.
    DefinirAgora(QDateTime(Hoje0, QTime(10, 0)));
    std::printf("Notificações e extrato: %d parcelas, %d orçamentos, %d produtos (melhor de %d rodadas)\n",
                Contas * ParcelasPorConta, Orcamentos, Produtos, Rodadas);

    int nossas = 0, brutas = 0;
    // Each round overwrites the count, so the one from the last round is what gets compared with
    // the raw side.
    const qint64 nn = MelhorTempo(Rodadas, [&] { nossas = int(ListarNotificacoes().size()); });
    const qint64 nb = MelhorTempo(Rodadas, [&] { brutas = NotificacoesBrutas(db); });
    ImprimirComparacaoMeta("notificações ao entrar", nn, nb, 50);
    std::printf("  (%d linhas%s)\n", nossas, nossas == brutas ? "" : ", DIFERENTE da base");

    const QDate ini(Hoje0.year(), Hoje0.month(), 1), fim(Hoje0.year(), Hoje0.month(), Hoje0.daysInMonth());
    struct TCaso
    {
        const char *Nome;
        // The flag and the dates have to agree: the raw side never sees the flag and takes null
        // dates to mean the whole period.
        TPeriodoExtrato Periodo;
        double Meta;
    };
    for (const TCaso &c : {TCaso {"movimentação de um mês", {false, ini, fim}, 30},
                           TCaso {"movimentação de todo o período", {true, {}, {}}, 300}}) {
        TExtratoFinanceiro e;
        const qint64 n = MelhorTempo(
            Rodadas, [&] { e = ConsultarExtrato(veMovimentacao, c.Periodo, QStringLiteral("R$")); });
        int linhas = 0;
        double total = 0;
        const qint64 b = MelhorTempo(Rodadas, [&] { total = MovimentoBruto(db, c.Periodo.Inicio, c.Periodo.Fim, linhas); });
        ImprimirComparacaoMeta(c.Nome, n, b, c.Meta);
        const bool igual = linhas == e.Linhas.size() && qAbs(total - e.Total) < 0.01
            && qAbs(e.Linhas.last().Saldo - e.Linhas.first().Saldo) >= 0;
        std::printf("  (%lld linhas, saldo final %.2f%s)\n", qint64(e.Linhas.size()), e.Linhas.last().Saldo,
                    igual ? "" : ", DIFERENTE da base");
    }
    sqlite3_close(db);
    return 0;
}
