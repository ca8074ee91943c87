#pragma once

// Ten years of payables and receivables written straight into a database file: 2,000
// persons, 20,000 accounts of six installments each (120,000 installments), due dates over ten
// years up to a year ahead; what fell due is paid but one in twenty, and a few are paid before
// they fall due. The benchmarks of the accounts and of the statement share it.
#include "core/uFuncoes.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <sqlite3.h>

namespace contas_dez_anos {

constexpr int Pessoas = 2000, Contas = 20000, ParcelasPorConta = 6;
inline const QDate Hoje0(2026, 6, 15);
inline const QString HojeTexto = Hoje0.toString(Qt::ISODate);

inline void Exec(sqlite3 *db, const char *sql)
{
    char *erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        std::printf("erro: %s\n", erro);
        sqlite3_free(erro);
    }
}

inline sqlite3_stmt *Preparar(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        std::printf("erro: %s\n", sqlite3_errmsg(db));
    return st;
}

inline void Texto(sqlite3_stmt *st, int i, const QString &t)
{
    const QByteArray b = t.toUtf8();
    sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// The same rows in both files: due dates over ten years up to a year ahead, what fell due
// paid (but one in twenty, and a few paid before they fell due).
inline bool Povoar(const QString &arquivo)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    static const QStringList nomes {QStringLiteral("Elétrica São João"), QStringLiteral("Painéis Conceição"),
                                    QStringLiteral("José Ação Montagens"), QStringLiteral("Quadros do Brasil"),
                                    QStringLiteral("Maria Antônia Silva")};
    Exec(db, "BEGIN");
    sqlite3_stmt *pessoa
        = Preparar(db, "INSERT INTO tb_Pessoa (tipoPessoa, nome, nome_NAOACENTO) VALUES ('PJ', ?1, ?2)");
    for (int i = 1; i <= Pessoas; ++i) {
        const QString nome = nomes.at(i % nomes.size()) + QStringLiteral(" %1").arg(i);
        Texto(pessoa, 1, nome);
        Texto(pessoa, 2, RemoverAcentos(nome));
        sqlite3_step(pessoa);
        sqlite3_reset(pessoa);
    }
    sqlite3_stmt *pagar = Preparar(db,
                                   "INSERT INTO tb_Contas_Pagar (descricaoID, referencia, valor, beneficiarioID, "
                                   "orcamentoN, notaFiscalN) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    sqlite3_stmt *receber = Preparar(db,
                                     "INSERT INTO tb_Contas_Receber (descricaoID, referencia, valor, pagadorID, "
                                     "orcamentoN, notaFiscalN) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    sqlite3_stmt *parcela = Preparar(db,
                                     "INSERT INTO tb_Parcelas_Contas (tipoConta, contaID, parcela, dataVencimento, "
                                     "dataPagamento, pago, valor) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    const QDate inicio = Hoje0.addYears(-9);
    for (int i = 0; i < Contas; ++i) {
        const bool cp = i % 2 == 0;
        sqlite3_stmt *conta = cp ? pagar : receber;
        const qint64 centavos = 10000 + (i * 7919LL) % 900000;
        sqlite3_bind_int(conta, 1, cp ? 4 + i % 7 : 1 + i % 3);
        Texto(conta, 2, QStringLiteral("REF %1").arg(i));
        sqlite3_bind_double(conta, 3, double(centavos) / 100.0);
        sqlite3_bind_int(conta, 4, 1 + (i * 37) % Pessoas);
        Texto(conta, 5, QStringLiteral("2601-%1").arg(i));
        Texto(conta, 6, QStringLiteral("NF %1").arg(i));
        sqlite3_step(conta);
        sqlite3_reset(conta);
        const qint64 id = sqlite3_last_insert_rowid(db);
        const QDate primeira = inicio.addDays(qint64(i) * 3650 / Contas);
        for (int k = 0; k < ParcelasPorConta; ++k) {
            const QDate vencimento = primeira.addMonths(k);
            const bool paga = (vencimento < Hoje0 && (i + k) % 20 != 0) || (i + k) % 97 == 0;
            sqlite3_bind_text(parcela, 1, cp ? "CP" : "CR", 2, SQLITE_STATIC);
            sqlite3_bind_int64(parcela, 2, id);
            sqlite3_bind_int(parcela, 3, k + 1);
            Texto(parcela, 4, vencimento.toString(Qt::ISODate));
            if (paga)
                Texto(parcela, 5, vencimento.addDays(k % 5).toString(Qt::ISODate));
            else
                sqlite3_bind_null(parcela, 5);
            sqlite3_bind_int(parcela, 6, paga ? 1 : 0);
            sqlite3_bind_double(parcela, 7, double(centavos / ParcelasPorConta) / 100.0);
            sqlite3_step(parcela);
            sqlite3_reset(parcela);
        }
    }
    sqlite3_finalize(pessoa);
    sqlite3_finalize(pagar);
    sqlite3_finalize(receber);
    sqlite3_finalize(parcela);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    return true;
}

} // namespace contas_dez_anos
