/*
 * Maps an installment to its table and sums installments for the financial statement. Each public
 * sum joins one base condition with, where needed, a date suffix, and hands the text to Somar,
 * which binds the account code and dates and returns a rounded total. The functions share no
 * state, so each call is a fresh query. Two notions of "open" coexist: the future and overdue sums
 * test pago, the payable and receivable sums test dataPagamento.
 */
#include "budgets/finance/uParcelasContas.h"

#include "platform/Database.h"

KVORM_REGISTRAR_ENTIDADE(TParcelasContas)

QString CodigoConta(TContaTipo Conta)
{
    // Whatever is not cPagar gives "CR".
    return Conta == cPagar ? QStringLiteral("CP") : QStringLiteral("CR");
}

const TEntidade &TParcelasContas::Definicao()
{
    // Built once, on the first call, then shared by reference.
    static const TEntidade d
        = TEntidade::Classe<TParcelasContas>(QStringLiteral("TParcelasContas"))
              .Tabela(QStringLiteral("tb_Parcelas_Contas"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TParcelasContas::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("TipoConta"), &TParcelasContas::TipoConta, QStringLiteral("tipoConta"))
              .Campo(QStringLiteral("ContaID"), &TParcelasContas::ContaID, QStringLiteral("contaID"))
              .Campo(QStringLiteral("Parcela"), &TParcelasContas::Parcela, QStringLiteral("parcela"))
              .Campo(QStringLiteral("DataVencimento"), &TParcelasContas::DataVencimento,
                     QStringLiteral("dataVencimento"))
              .Campo(QStringLiteral("DataPagamento"), &TParcelasContas::DataPagamento, QStringLiteral("dataPagamento"))
              .Campo(QStringLiteral("Pago"), &TParcelasContas::Pago, QStringLiteral("pago"))
              .Campo(QStringLiteral("Valor"), &TParcelasContas::Valor, QStringLiteral("valor"));
    return d;
}

namespace {

// Each condition of the sums once; the date conditions are ranges of the installment indexes.
const QString Futuras = QStringLiteral("tipoConta = :TIPO AND pago = 0 AND dataVencimento > HOJE()");
// With today at 10/03, an installment due 10/03 falls here and one due 11/03 in Futuras, so no row
// counts in both.
const QString Atrasadas = QStringLiteral("tipoConta = :TIPO AND pago = 0 AND dataVencimento <= HOJE()");
const QString Abertas = QStringLiteral("tipoConta = :TIPO AND dataPagamento IS NULL");
const QString Pagas = QStringLiteral("tipoConta = :TIPO AND dataPagamento IS NOT NULL");
// Starts with AND, so it must follow one of the base conditions above.
const QString NoPeriodo = QStringLiteral(" AND dataVencimento BETWEEN :DATA_INICIO AND :DATA_FIM");
const QString PagasAntes = QStringLiteral(" AND dataPagamento < :DATA_FIM");

// Condicao becomes part of the SQL text; values are bound, and Datas must name the date
// placeholders it contains.
double Somar(const QString &Condicao, TContaTipo Conta, const TParametrosSQL &Datas = {})
{
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("SELECT SUM(valor) FROM tb_Parcelas_Contas WHERE ") + Condicao, Statement::Reuse);
    st.bind(QStringLiteral("TIPO"), CodigoConta(Conta));
    for (const TParametroSQL &p : Datas)
        st.bind(p.Nome, p.Valor);
    return st.next() ? ArredondarPar(st.value(0).toDouble(), 2) : 0.0; // NULL reads 0
}

TParametrosSQL Periodo(const QDate &DataInicio, const QDate &DataFim)
{
    // These names must match the placeholders in NoPeriodo.
    return {{QStringLiteral("DATA_INICIO"), DataInicio}, {QStringLiteral("DATA_FIM"), DataFim}};
}

} // namespace

double TParcelasContas::LancamentosFuturos(TContaTipo Conta, const QDate &DataInicio, const QDate &DataFim)
{
    return Somar(Futuras + NoPeriodo, Conta, Periodo(DataInicio, DataFim));
}

double TParcelasContas::LancamentosFuturosTotal(TContaTipo Conta)
{
    return Somar(Futuras, Conta);
}

double TParcelasContas::ParcelasAtrasadas(TContaTipo Conta, const QDate &DataInicio, const QDate &DataFim)
{
    return Somar(Atrasadas + NoPeriodo, Conta, Periodo(DataInicio, DataFim));
}

double TParcelasContas::ParcelasAtrasadasTotal(TContaTipo Conta)
{
    return Somar(Atrasadas, Conta);
}

double TParcelasContas::SaldoAcumulado(const QDate &DataFim)
{
    const TParametrosSQL fim {{QStringLiteral("DATA_FIM"), DataFim}};
    // Rounded again because subtracting two rounded doubles can drift: 0.3 - 0.1 gives
    // 0.19999999999999998, which becomes 0.2.
    return ArredondarPar(Somar(Pagas + PagasAntes, cReceber, fim) - Somar(Pagas + PagasAntes, cPagar, fim), 2);
}

double TParcelasContas::SaldoAcumuladoTotal()
{
    return ArredondarPar(Somar(Pagas, cReceber) - Somar(Pagas, cPagar), 2);
}

double TParcelasContas::ValorPagar(const QDate &DataInicio, const QDate &DataFim)
{
    const double v = Somar(Abertas + NoPeriodo, cPagar, Periodo(DataInicio, DataFim));
    // An open total of 150 comes back as -150.
    return v == 0 ? 0.0 : -v; // no "-0,00" on the statement
}

double TParcelasContas::ValorPagarTotal()
{
    return Somar(Abertas, cPagar);
}

double TParcelasContas::ValorReceber(const QDate &DataInicio, const QDate &DataFim)
{
    return Somar(Abertas + NoPeriodo, cReceber, Periodo(DataInicio, DataFim));
}

double TParcelasContas::ValorReceberTotal()
{
    return Somar(Abertas, cReceber);
}
