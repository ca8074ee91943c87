#pragma once

#include "core/uFuncoes.h"
#include "core/uKVORM.h"

#include <QDate>
#include <QString>

// Which kind of account: payables carry tipoConta "CP", receivables "CR".
enum TContaTipo { cPagar, cReceber };

// "CP" or "CR".
QString CodigoConta(TContaTipo Conta);

// One installment of a payable or a receivable (tb_Parcelas_Contas), always a positive value.
// It is paid exactly when it has a payment date.
//
// The class functions sum installments for the financial statement, each on the database as it
// is now; a NULL sum reads 0 and every sum is rounded to the cent. "Today" is the system's
// clock (Hoje(), which tests fix): an open installment due today is overdue, never future.
// Engine failures reach the caller as DatabaseError.
class TParcelasContas : public TKVORM
{
public:
    int ID = 0;
    QString TipoConta; // "CP" or "CR"
    int ContaID = 0; // tb_Contas_Pagar when "CP", tb_Contas_Receber when "CR"
    int Parcela = 0; // 1 to n in the account's order
    QDate DataVencimento = DataZero();
    QDate DataPagamento = DataZero(); // the zero date while open (NULL in the table)
    bool Pago = false;
    double Valor = 0;

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // Open installments due after today, with the due date in the period (both ends included).
    static double LancamentosFuturos(TContaTipo Conta, const QDate &DataInicio, const QDate &DataFim);
    static double LancamentosFuturosTotal(TContaTipo Conta);
    // Open installments due today or before, with the due date in the period.
    static double ParcelasAtrasadas(TContaTipo Conta, const QDate &DataInicio, const QDate &DataFim);
    static double ParcelasAtrasadasTotal(TContaTipo Conta);
    // Receivables minus payables paid before DataFim (a payment on DataFim itself is left out).
    static double SaldoAcumulado(const QDate &DataFim);
    static double SaldoAcumuladoTotal();
    // Payables without a payment date due in the period, as a negative number.
    static double ValorPagar(const QDate &DataInicio, const QDate &DataFim);
    // Payables without a payment date, of all time, as a positive number.
    static double ValorPagarTotal();
    // Receivables without a payment date due in the period.
    static double ValorReceber(const QDate &DataInicio, const QDate &DataFim);
    static double ValorReceberTotal();
};
