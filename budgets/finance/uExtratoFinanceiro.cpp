#include "budgets/finance/uExtratoFinanceiro.h"

#include "budgets/finance/uParcelasContas.h"
#include "core/uConfigSys.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uRelogio.h"
#include "core/uVariaveisMontadora.h"
#include "platform/Database.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"

#include <QHash>

namespace {

constexpr int ImgPago = 31;
constexpr int ImgPagar = 32;
constexpr int ImgReceber = 33;
constexpr int AjudaExtratoPagar = 227;
constexpr int AjudaExtratoReceber = 228;
constexpr int AjudaMovimentacao = 232;

// One select per kind of account, each joined to its own account table only and reading the
// installment indexes of its kind: a paid installment by its payment date, an open one by its
// due date. The compound is ordered by the date the row is listed on.
QString SelecaoKind(const QString &codigo, const QString &tabela, const QString &pessoa, bool todoPeriodo)
{
    QString sql = QStringLiteral("SELECT PC.ID, PC.contaID, PC.parcela, PC.tipoConta = 'CR', PC.pago, PC.valor,"
                                 " PC.dataVencimento AS DATA_VENC, PC.dataPagamento AS DATA_PAG,"
                                 " COALESCE(PC.dataPagamento, PC.dataVencimento) AS NOVA_DATA,"
                                 " P.nome, D.tituloDescricao, C.referencia"
                                 " FROM tb_Parcelas_Contas PC"
                                 " LEFT JOIN %2 C ON C.ID = PC.contaID"
                                 " LEFT JOIN tb_Pessoa P ON P.ID = C.%3"
                                 " LEFT JOIN tb_Descricao_Contas D ON D.ID = C.descricaoID"
                                 " WHERE PC.tipoConta = '%1'")
                      .arg(codigo, tabela, pessoa);
    if (!todoPeriodo)
        sql += QStringLiteral(" AND (PC.dataPagamento BETWEEN :INICIO AND :FIM"
                              " OR (PC.dataPagamento IS NULL AND PC.dataVencimento BETWEEN :INICIO AND :FIM))");
    return sql;
}

QString SelecaoPagar(bool todoPeriodo)
{
    return SelecaoKind(QStringLiteral("CP"), QStringLiteral("tb_Contas_Pagar"), QStringLiteral("beneficiarioID"),
                       todoPeriodo);
}

QString SelecaoReceber(bool todoPeriodo)
{
    return SelecaoKind(QStringLiteral("CR"), QStringLiteral("tb_Contas_Receber"), QStringLiteral("pagadorID"),
                       todoPeriodo);
}

// "yyyy-mm-dd" read digit by digit: a statement of years reads two dates a row.
QDate Data(const Statement::Cell &c)
{
    if (c.type() == Statement::NullColumn)
        return QDate();
    const QString t = c.toText();
    if (t.size() < 10 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-'))
        return QDate::fromString(t.left(10), Qt::ISODate);
    const auto n = [&t](int de, int qtde) {
        int v = 0;
        for (int i = de; i < de + qtde; ++i)
            v = v * 10 + (t.at(i).unicode() - '0');
        return v;
    };
    return QDate(n(0, 4), n(5, 2), n(8, 2));
}

// One of the report's sums over the period, or over the whole time for "Todo Período".
double SomaPeriodo(const TPeriodoExtrato &p, double (*total)(TContaTipo),
                   double (*periodo)(TContaTipo, const QDate &, const QDate &), TContaTipo conta)
{
    return p.TodoPeriodo ? total(conta) : periodo(conta, p.Inicio, p.Fim);
}

// Receivables minus payables paid on or after the date.
double PagasDesde(const QDate &Inicio)
{
    const QString soma = QStringLiteral("(SELECT COALESCE(SUM(valor), 0) FROM tb_Parcelas_Contas WHERE tipoConta = '%1'"
                                        " AND dataPagamento IS NOT NULL AND dataPagamento >= :INICIO)");
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("SELECT ") + soma.arg(QStringLiteral("CR")) + QStringLiteral(" - ")
                     + soma.arg(QStringLiteral("CP")),
                 Statement::Reuse);
    st.bind(QStringLiteral("INICIO"), FormatarDataSQL(Inicio));
    return st.next() ? st.value(0).toDouble() : 0.0;
}

} // namespace

const TDefinicaoExtrato &DefinicaoExtrato(TVarianteExtrato Variante)
{
    static const TDefinicaoExtrato definicoes[] = {
        {veContasPagar, QStringLiteral("FormMovContasPagar"), QStringLiteral("Extrato Contas Pagar"),
         QStringLiteral("Mostra o extrato de contas à pagar num determinado período"), AjudaExtratoPagar, QStringLiteral("Saldo:"),
         false, QStringLiteral("relatorio_extrato_cp_cr.tvx")},
        {veContasReceber, QStringLiteral("FormMovContasReceber"), QStringLiteral("Extrato Contas Receber"),
         QStringLiteral("Mostra o extrato de contas à receber num determinado período"), AjudaExtratoReceber, QStringLiteral("Saldo:"),
         false, QStringLiteral("relatorio_extrato_cp_cr.tvx")},
        {veMovimentacao, QStringLiteral("FormMovFinanceira"), QStringLiteral("Movimentação Financeira"),
         QStringLiteral("Mostra o extrato de contas à pagar e receber num determinado período com saldo corrente"),
         AjudaMovimentacao, QStringLiteral("Saldo Atual:"), true, QStringLiteral("relatorio_mov_financeiro.tvx")},
    };
    return definicoes[Variante];
}

TVarianteExtrato VarianteExtratoPorNome(const QString &Nome)
{
    for (TVarianteExtrato v : {veContasPagar, veContasReceber})
        if (DefinicaoExtrato(v).NomeFormulario == Nome)
            return v;
    return veMovimentacao;
}

const QVector<TPresetExtrato> &PresetsExtrato()
{
    static const QVector<TPresetExtrato> presets {
        {QStringLiteral("Hoje"), QString()},
        {QStringLiteral("Mês Corrente"), QString()},
        {QStringLiteral("Todo Período"), QStringLiteral("0")},
        {QStringLiteral("Últimos 5 dias"), QStringLiteral("5")},
        {QStringLiteral("Últimos 10 dias"), QStringLiteral("10")},
        {QStringLiteral("Últimos 15 dias"), QStringLiteral("15")},
        {QStringLiteral("Últimos 30 dias"), QStringLiteral("30")},
        {QStringLiteral("Últimos 60 dias"), QStringLiteral("60")},
        {QStringLiteral("Últimos 90 dias"), QStringLiteral("90")},
        {QStringLiteral("Próximos 5 dias"), QStringLiteral("5")},
        {QStringLiteral("Próximos 10 dias"), QStringLiteral("10")},
        {QStringLiteral("Próximos 15 dias"), QStringLiteral("15")},
        {QStringLiteral("Próximos 30 dias"), QStringLiteral("30")},
        {QStringLiteral("Próximos 60 dias"), QStringLiteral("60")},
        {QStringLiteral("Próximos 90 dias"), QStringLiteral("90")},
        {QStringLiteral("Personalizado"), QString()},
    };
    return presets;
}

TPeriodoExtrato PeriodoPreset(int Indice, const QDateTime &Agora, const TPeriodoExtrato &Atual)
{
    const QDate hoje = Agora.date();
    TPeriodoExtrato p;
    if (Indice == PresetHoje) {
        p.Inicio = p.Fim = hoje;
    } else if (Indice == PresetMesCorrente) {
        p.Inicio = QDate(hoje.year(), hoje.month(), 1);
        p.Fim = QDate(hoje.year(), hoje.month(), hoje.daysInMonth());
    } else if (Indice == PresetTodoPeriodo) {
        p.TodoPeriodo = true;
    } else if (Indice > PresetTodoPeriodo && Indice < PresetPersonalizado) {
        // N × 24 hours from now, of which only the date counts.
        const qint64 segundos = qint64(PresetsExtrato().at(Indice).Valor.toInt()) * 24 * 3600;
        if (Indice <= 8) {
            p.Inicio = Agora.addSecs(-segundos).date();
            p.Fim = hoje;
        } else {
            p.Inicio = hoje;
            p.Fim = Agora.addSecs(segundos).date();
        }
    } else {
        p = Atual;
        p.TodoPeriodo = false;
    }
    return p;
}

int TLinhaExtrato::ImagemTipo() const
{
    if (Abertura())
        return -1;
    return Codigo == QLatin1String("CR") ? ImgReceber : ImgPagar;
}

int TLinhaExtrato::ImagemPago() const
{
    return Pago ? ImgPago : -1;
}

QString TLinhaExtrato::TextoVencimento() const
{
    if (Abertura())
        return QString();
    QString t = FormatarData(Vencimento);
    if (Pago)
        t += QStringLiteral("\nPago: ") + FormatarData(Pagamento);
    return t;
}

QString TLinhaExtrato::TextoReferente() const
{
    return Referencia.isEmpty() ? Descricao : Descricao + QStringLiteral("\n ") + Referencia;
}

QString TLinhaExtrato::TextoValor() const
{
    if (Abertura())
        return FormatarValor(Valor);
    return FormatarValor(Valor) + QStringLiteral(" \n Parc: ") + TextoParcela();
}

QString TLinhaExtrato::TextoParcela() const
{
    return Abertura() ? QString() : QString::number(Parcela);
}

void CalcularSaldos(QVector<TLinhaExtrato> &Linhas, double Inicial, const QDate &Hoje)
{
    // In cents: the balance after a hundred thousand rows is still exact.
    qint64 saldo = qRound64(Inicial * 100);
    for (TLinhaExtrato &l : Linhas) {
        if (l.Abertura()) {
            l.Saldo = double(saldo) / 100;
            continue;
        }
        if (l.Pago)
            saldo += qRound64(l.Valor * 100);
        l.Saldo = double(saldo) / 100;
        l.Atrasado = !l.Pago && l.Vencimento.isValid() && l.Vencimento <= Hoje;
    }
}

QString TExtratoFinanceiro::TextoTotal() const
{
    return Simbolo + QLatin1Char(' ') + FormatarValor(Total);
}

QVector<TLinhaExtrato> ParcelasExtrato(TVarianteExtrato Variante, const TPeriodoExtrato &Periodo)
{
    const bool todo = Periodo.TodoPeriodo;
    QString sql;
    if (Variante == veContasPagar)
        sql = SelecaoPagar(todo);
    else if (Variante == veContasReceber)
        sql = SelecaoReceber(todo);
    else
        sql = SelecaoPagar(todo) + QStringLiteral(" UNION ALL ") + SelecaoReceber(todo);
    sql += QStringLiteral(" ORDER BY NOVA_DATA, DATA_PAG, DATA_VENC, 1");
    Statement st(Database::named(QStringLiteral("BD")), sql, Statement::Reuse);
    if (!todo) {
        st.bind(QStringLiteral("INICIO"), FormatarDataSQL(Periodo.Inicio));
        st.bind(QStringLiteral("FIM"), FormatarDataSQL(Periodo.Fim));
    }
    // An account's texts are read once: a statement of years repeats each many times.
    struct TTextosConta
    {
        QString Pessoa, Descricao, Referencia;
    };
    QHash<qint64, TTextosConta> contas;
    const QString cp = QStringLiteral("CP"), cr = QStringLiteral("CR");
    QVector<TLinhaExtrato> linhas;
    while (st.next()) {
        TLinhaExtrato l;
        l.ID = int(st.cell(0).toInt());
        l.ContaID = int(st.cell(1).toInt());
        l.Parcela = int(st.cell(2).toInt());
        const bool receber = st.cell(3).toInt() == 1;
        l.Codigo = receber ? cr : cp;
        l.Pago = st.cell(4).toInt() == 1;
        const double valor = ArredondarPar(st.cell(5).toDouble(), 2);
        l.Valor = receber ? valor : -valor;
        l.Vencimento = Data(st.cell(6));
        l.Pagamento = Data(st.cell(7));
        const qint64 chave = (qint64(l.ContaID) << 1) | (receber ? 1 : 0);
        auto it = contas.constFind(chave);
        if (it == contas.constEnd())
            it = contas.insert(chave, {st.cell(9).toText(), st.cell(10).toText(), st.cell(11).toText()});
        l.Pessoa = it->Pessoa;
        l.Descricao = it->Descricao;
        l.Referencia = it->Referencia;
        linhas.append(std::move(l));
    }
    return linhas;
}

TExtratoFinanceiro ConsultarExtrato(TVarianteExtrato Variante, const TPeriodoExtrato &Periodo, const QString &Simbolo)
{
    TExtratoFinanceiro e;
    e.Variante = Variante;
    e.Periodo = Periodo;
    e.Simbolo = Simbolo;
    double inicial = 0;
    e.Linhas = ParcelasExtrato(Variante, Periodo);
    if (Variante == veMovimentacao) {
        inicial = Periodo.TodoPeriodo ? 0.0 : TParcelasContas::SaldoAcumulado(Periodo.Inicio);
        TLinhaExtrato abertura;
        abertura.Descricao = QString::fromUtf8(TextoSaldoAcumulativo);
        abertura.Valor = inicial;
        e.Linhas.prepend(abertura);
    }
    CalcularSaldos(e.Linhas, inicial, Hoje());
    switch (Variante) {
    case veMovimentacao:
        // The all-time balance is the opening balance plus what was paid from the start on:
        // only the rows after the start are read again.
        e.Total = Periodo.TodoPeriodo ? TParcelasContas::SaldoAcumuladoTotal()
                                      : ArredondarPar(inicial + PagasDesde(Periodo.Inicio), 2);
        break;
    case veContasReceber:
        if (Periodo.TodoPeriodo) {
            e.Total = TParcelasContas::ValorReceberTotal();
            e.Simbolo = QStringLiteral("R$");
        } else {
            e.Total = TParcelasContas::ValorReceber(Periodo.Inicio, Periodo.Fim);
        }
        break;
    case veContasPagar:
        e.Total = Periodo.TodoPeriodo ? TParcelasContas::ValorPagarTotal()
                                      : TParcelasContas::ValorPagar(Periodo.Inicio, Periodo.Fim);
        break;
    }
    return e;
}

QString TextoPeriodo(const TPeriodoExtrato &Periodo)
{
    if (Periodo.TodoPeriodo)
        return QStringLiteral("Completo");
    return FormatarData(Periodo.Inicio) + QStringLiteral(" - ") + FormatarData(Periodo.Fim);
}

void PreencherDatasetExtrato(ReportDataset &Dataset, const QVector<TLinhaExtrato> &Linhas)
{
    using T = ReportDataset::FieldType;
    Dataset.clear();
    Dataset.addField(QStringLiteral("DATA_VENCIMENTO"), T::Text, 100);
    Dataset.addField(QStringLiteral("NOME_RAZAO"), T::Text, 255);
    Dataset.addField(QStringLiteral("REFERENTE"), T::Text, 255);
    Dataset.addField(QStringLiteral("PARC"), T::Text, 4);
    Dataset.addField(QStringLiteral("VALOR"), T::Float);
    Dataset.addField(QStringLiteral("SALDO"), T::Float);
    Dataset.addField(QStringLiteral("ATRASADO"), T::Integer);
    Dataset.addField(QStringLiteral("PG"), T::Integer);
    Dataset.addField(QStringLiteral("TIPO"), T::Integer);
    for (const TLinhaExtrato &l : Linhas) {
        const QString referente
            = l.Referencia.isEmpty() ? l.Descricao : l.Descricao + QLatin1Char('\n') + l.Referencia;
        Dataset.appendRow({l.TextoVencimento(), l.Pessoa, referente, l.TextoParcela(), l.Valor, l.Saldo,
                           l.Atrasado ? 1 : 0, l.ImagemPago(), l.ImagemTipo()});
    }
}

void DefinirVariaveisExtrato(Report &Relatorio, const TExtratoFinanceiro &Extrato, const TConfigSys &Config)
{
    DefinirVariaveisMontadora(Relatorio, Config);
    Relatorio.setVariable(QStringLiteral("IMG_LEFT"), Config.LogoEsquerda);
    const TPeriodoExtrato &p = Extrato.Periodo;
    if (Extrato.Variante == veContasPagar)
        Relatorio.setVariable(QStringLiteral("TIPO_CONTA"), CitarTextoLinhaUnica(QStringLiteral("Pagar")));
    else if (Extrato.Variante == veContasReceber)
        Relatorio.setVariable(QStringLiteral("TIPO_CONTA"), CitarTextoLinhaUnica(QStringLiteral("Receber")));
    Relatorio.setVariable(QStringLiteral("SALDO_TOTAL"), Extrato.Total);
    if (Extrato.Variante == veMovimentacao) {
        Relatorio.setVariable(
            QStringLiteral("PARCELA_ATRASADA_RECEBER"),
            SomaPeriodo(p, TParcelasContas::ParcelasAtrasadasTotal, TParcelasContas::ParcelasAtrasadas, cReceber));
        Relatorio.setVariable(
            QStringLiteral("PARCELA_ATRASADA_PAGAR"),
            SomaPeriodo(p, TParcelasContas::ParcelasAtrasadasTotal, TParcelasContas::ParcelasAtrasadas, cPagar));
        Relatorio.setVariable(
            QStringLiteral("LANCAMENTO_PAGAR"),
            SomaPeriodo(p, TParcelasContas::LancamentosFuturosTotal, TParcelasContas::LancamentosFuturos, cPagar));
        Relatorio.setVariable(
            QStringLiteral("LANCAMENTO_RECEBER"),
            SomaPeriodo(p, TParcelasContas::LancamentosFuturosTotal, TParcelasContas::LancamentosFuturos, cReceber));
    }
    Relatorio.setVariable(QStringLiteral("PERIODO"), CitarTextoLinhaUnica(TextoPeriodo(p)));
}
