/*
 * Answers a test's questions about its database over the connection named "BD". The row counter is
 * built on the single-value query; the plan reader first records what a step runs, then has the
 * engine explain each recorded text.
 */
#include "tests/support/BancoTeste.h"

#include "platform/Database.h"

#include <sqlite3.h>

Database &BDTeste()
{
    return Database::named(QStringLiteral("BD"));
}

QVariant ValorSQL(const QString &sql)
{
    Statement st(BDTeste(), sql);
    return st.next() ? st.value(0) : QVariant();
}

int ContarLinhas(const QString &tabela, const QString &onde)
{
    return ValorSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, onde)).toInt();
}

QStringList PlanosConsultas(const std::function<void()> &passo)
{
    QStringList consultas;
    const auto anotar = [](unsigned, void *lista, void *, void *texto) -> int {
        const QString sql = QString::fromUtf8(static_cast<const char *>(texto)).trimmed();
        auto *l = static_cast<QStringList *>(lista);
        // The trace hands over SQL with its placeholders unexpanded, so a query run with two
        // different values is listed once.
        if (sql.startsWith(QLatin1String("SELECT")) && !l->contains(sql))
            l->append(sql);
        return 0;
    };
    sqlite3 *bd = BDTeste().handle();
    sqlite3_trace_v2(bd, SQLITE_TRACE_STMT, anotar, &consultas);
    passo();
    // The callback writes to a local list, so tracing has to end before this function returns.
    sqlite3_trace_v2(bd, 0, nullptr, nullptr);
    QStringList planos;
    for (const QString &sql : std::as_const(consultas)) {
        QStringList detalhes;
        Statement st(BDTeste(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        while (st.next())
            detalhes << st.value(QStringLiteral("detail")).toString();
        planos << sql + QStringLiteral(" => ") + detalhes.join(QStringLiteral("; "));
    }
    return planos;
}
