/*
 * Builds the financial statements: payables, receivables, or both together with an opening
 * balance. ConsultarExtrato reads the period's installments into lines, lets CalcularSaldos fill
 * the running balances and the overdue marks, and takes the total from separate sums rather than
 * from the lines. The queries for count, texts and rows share one period condition, so they cover
 * the same installments. Payables are negative from the moment they are read, so a balance is a
 * plain addition. The last functions turn a finished statement into the report's rows and
 * variables.
 */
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

// The two kinds of account: their code on the installments, their table and their person.
struct TTipoExtrato
{
    const char *Codigo;
    const char *Tabela;
    const char *Pessoa;
    bool Receber;
};
constexpr TTipoExtrato TipoPagar {"CP", "tb_Contas_Pagar", "beneficiarioID", false};
constexpr TTipoExtrato TipoReceber {"CR", "tb_Contas_Receber", "pagadorID", true};

QVector<TTipoExtrato> TiposDaVariante(TVarianteExtrato Variante)
{
    if (Variante == veContasPagar)
        return {TipoPagar};
    if (Variante == veContasReceber)
        return {TipoReceber};
    return {TipoPagar, TipoReceber};
}

// A paid installment is listed on its payment date, an open one on its due date. The listing
// index holds each kind in that order with the columns read here, so a period is one range of
// it, and the compound of the kinds merges them without a sort. The period is written as that
// indexed date, which keeps every open installment due in it.
QString CondicaoParcelas(const TTipoExtrato &Tipo, bool TodoPeriodo)
{
    QString sql = QStringLiteral("PC.tipoConta = '%1'").arg(QLatin1String(Tipo.Codigo));
    // Both ends are included. An installment due on 10 March and paid on 2 April belongs to April;
    // while open, it belongs to March.
    if (!TodoPeriodo)
        sql += QStringLiteral(" AND COALESCE(PC.dataPagamento, PC.dataVencimento) BETWEEN :INICIO AND :FIM");
    return sql;
}

// One select per kind, joined to nothing: the accounts' texts are read once each, apart.
QString SelecaoParcelas(TVarianteExtrato Variante, bool TodoPeriodo)
{
    QStringList partes;
    for (const TTipoExtrato &t : TiposDaVariante(Variante))
        partes << QStringLiteral("SELECT PC.ID, PC.contaID, PC.parcela, PC.tipoConta = 'CR', PC.pago, PC.valor,"
                                 " PC.dataVencimento AS DATA_VENC, PC.dataPagamento AS DATA_PAG,"
                                 " COALESCE(PC.dataPagamento, PC.dataVencimento) AS NOVA_DATA"
                                 " FROM tb_Parcelas_Contas PC WHERE ")
                + CondicaoParcelas(t, TodoPeriodo);
    // The last sort key, 1, is the first column, the installment's ID: it settles ties, so rows
    // with equal dates keep the same order from one run to the next.
    return partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY NOVA_DATA, DATA_PAG, DATA_VENC, 1");
}

// How many installments the period lists: the rows are reserved at once, a statement of years
// would otherwise move its rows again at every growth.
QString SelecaoQtdeParcelas(TVarianteExtrato Variante, bool TodoPeriodo)
{
    QStringList partes;
    for (const TTipoExtrato &t : TiposDaVariante(Variante))
        partes << QStringLiteral("(SELECT COUNT(*) FROM tb_Parcelas_Contas PC WHERE ")
                + CondicaoParcelas(t, TodoPeriodo) + QLatin1Char(')');
    // For both kinds this gives one row with one number, the sum of the two counts.
    return QStringLiteral("SELECT ") + partes.join(QStringLiteral(" + "));
}

// The texts of the accounts of a kind with installments in the period (every account of the
// kind for the whole period): the person, the description and the reference.
QString SelecaoTextosContas(const TTipoExtrato &Tipo, bool TodoPeriodo)
{
    // The left joins keep an account that has no person or no description, so its other texts are
    // still read.
    QString sql = QStringLiteral("SELECT C.ID, P.nome, D.tituloDescricao, C.referencia FROM %1 C"
                                 " LEFT JOIN tb_Pessoa P ON P.ID = C.%2"
                                 " LEFT JOIN tb_Descricao_Contas D ON D.ID = C.descricaoID")
                      .arg(QLatin1String(Tipo.Tabela), QLatin1String(Tipo.Pessoa));
    if (!TodoPeriodo)
        sql += QStringLiteral(" WHERE C.ID IN (SELECT PC.contaID FROM tb_Parcelas_Contas PC WHERE ")
            + CondicaoParcelas(Tipo, TodoPeriodo) + QLatin1Char(')');
    return sql;
}

// A statement of the connection with the period bound.
void VincularPeriodo(Statement &St, const TPeriodoExtrato &Periodo)
{
    // The whole-time queries are written without :INICIO and :FIM, so there is nothing to bind.
    // This test must stay in step with the one in CondicaoParcelas.
    if (Periodo.TodoPeriodo)
        return;
    St.bind(QStringLiteral("INICIO"), FormatarDataSQL(Periodo.Inicio));
    St.bind(QStringLiteral("FIM"), FormatarDataSQL(Periodo.Fim));
}

// One of the report's sums over the period, or over the whole time for "Todo Período".
double SomaPeriodo(const TPeriodoExtrato &p, double (*total)(TContaTipo),
                   double (*periodo)(TContaTipo, const QDate &, const QDate &), TContaTipo conta)
{
    // Both functions are passed in, but only the one that fits the period is called; the dates are
    // not read for the whole time.
    return p.TodoPeriodo ? total(conta) : periodo(conta, p.Inicio, p.Fim);
}

// Receivables minus payables paid on or after the date.
double PagasDesde(const QDate &Inicio)
{
    // There is no upper limit: payments dated after the period's end count too. COALESCE turns the
    // sum of no rows into 0; a NULL on either side would make the whole difference NULL.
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
    // The variant is the index, so the entries above must stay in the order of the enum's values.
    return definicoes[Variante];
}

TVarianteExtrato VarianteExtratoPorNome(const QString &Nome)
{
    for (TVarianteExtrato v : {veContasPagar, veContasReceber})
        if (DefinicaoExtrato(v).NomeFormulario == Nome)
            return v;
    // A name that matches neither of the two single-kind forms, an empty one included, gives the
    // movement.
    return veMovimentacao;
}

const QVector<TPresetExtrato> &PresetsExtrato()
{
    // PeriodoPreset decides by position, not by title: 3 to 8 look back and 9 to 14 look ahead.
    // Inserting or moving an entry changes what the others mean unless the preset constants and
    // the limit of 8 there change with it.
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
        // The number of days cannot tell the direction, since both groups hold the same values;
        // the position does. With 5 days on 10 March, looking back gives 5 to 10 March and looking
        // ahead 10 to 15 March: six dates each, as today is included.
        if (Indice <= 8) {
            p.Inicio = Agora.addSecs(-segundos).date();
            p.Fim = hoje;
        } else {
            p.Inicio = hoje;
            p.Fim = Agora.addSecs(segundos).date();
        }
    } else {
        // The custom entry, and an index that fits none of the cases above, keep the dates already
        // in use and drop only the whole-time mark.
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
    // This number also fills the report's PG field, which therefore holds 31 or -1 and not 1 or 0.
    return Pago ? ImgPago : -1;
}

QString TLinhaExtrato::TextoVencimento() const
{
    if (Abertura())
        return QString();
    QString t = FormatarData(Vencimento);
    // The payment date goes on a second line and only for a paid installment; the due date stays
    // visible above it.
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
    // The opening line belongs to no installment, so it shows its amount alone.
    if (Abertura())
        return FormatarValor(Valor);
    return FormatarValor(Valor) + QStringLiteral(" \n Parc: ") + TextoParcela();
}

QString TLinhaExtrato::TextoParcela() const
{
    return Abertura() ? QString() : QString::number(Parcela);
}

// Walks the lines in their listed order, because each balance builds on the one before. Only paid
// lines move it; an open one repeats the balance it finds. From an opening of 100.00, a paid
// payable of -30.10 and then an open receivable of 50.00 show 69.90 and 69.90 (10000 - 3010 = 6990
// cents).
void CalcularSaldos(QVector<TLinhaExtrato> &Linhas, double Inicial, const QDate &Hoje)
{
    // In cents: the balance after a hundred thousand rows is still exact.
    qint64 saldo = qRound64(Inicial * 100);
    for (TLinhaExtrato &l : Linhas) {
        // The opening line's amount is already in Inicial; adding it here would count it twice.
        if (l.Abertura()) {
            l.Saldo = double(saldo) / 100;
            continue;
        }
        if (l.Pago)
            saldo += qRound64(l.Valor * 100);
        l.Saldo = double(saldo) / 100;
        // An open installment due today already counts as overdue. The validity test keeps a line
        // without a due date out, since an invalid date compares as earlier than a real one.
        l.Atrasado = !l.Pago && l.Vencimento.isValid() && l.Vencimento <= Hoje;
    }
}

QString TExtratoFinanceiro::TextoTotal() const
{
    return Simbolo + QLatin1Char(' ') + FormatarValor(Total);
}

namespace {

// The installments of the period appended to Linhas, in the statement's order.
void AcrescentarParcelas(QVector<TLinhaExtrato> &Linhas, TVarianteExtrato Variante, const TPeriodoExtrato &Periodo)
{
    Database &bd = Database::named(QStringLiteral("BD"));
    const bool todo = Periodo.TodoPeriodo;
    // The texts of an account, shared by its rows: a statement of years repeats each many times.
    struct TTextosConta
    {
        QString Pessoa, Descricao, Referencia;
    };
    // Payables and receivables have separate tables, so their keys can coincide. The hash key is
    // the account's key doubled, plus 1 for a receivable: payable 7 is stored under 14 and
    // receivable 7 under 15. The lookup below must build it the same way.
    QHash<qint64, TTextosConta> contas;
    for (const TTipoExtrato &t : TiposDaVariante(Variante)) {
        Statement st(bd, SelecaoTextosContas(t, todo), Statement::Reuse);
        VincularPeriodo(st, Periodo);
        while (st.next())
            contas.insert((st.cell(0).toInt() << 1) | (t.Receber ? 1 : 0),
                          {st.cell(1).toText(), st.cell(2).toText(), st.cell(3).toText()});
    }
    {
        Statement qtde(bd, SelecaoQtdeParcelas(Variante, todo), Statement::Reuse);
        VincularPeriodo(qtde, Periodo);
        // Lines already in the list, such as the opening one, are added to the count. The number
        // is only a reservation: if it is off, the list still grows as needed.
        if (qtde.next())
            Linhas.reserve(Linhas.size() + qtde.cell(0).toInt());
    }
    Statement st(bd, SelecaoParcelas(Variante, todo), Statement::Reuse);
    VincularPeriodo(st, Periodo);
    // Made once and shared by the rows: assigning a QString shares its text instead of allocating
    // it again for each line.
    const QString cp = QStringLiteral("CP"), cr = QStringLiteral("CR");
    // Stands in when an installment's account was not found: the line is still listed, with empty
    // texts, so its value is not lost from the balance.
    const TTextosConta semConta;
    while (st.next()) {
        TLinhaExtrato l;
        l.ID = int(st.cell(0).toInt());
        l.ContaID = int(st.cell(1).toInt());
        l.Parcela = int(st.cell(2).toInt());
        // The query answers the comparison with 'CR' in this column, so 1 is a receivable and
        // anything else is treated as a payable.
        const bool receber = st.cell(3).toInt() == 1;
        l.Codigo = receber ? cr : cp;
        l.Pago = st.cell(4).toInt() == 1;
        const double valor = ArredondarPar(st.cell(5).toDouble(), 2);
        // The sign is given here and kept from then on: a payable of 80.00 becomes -80.00 in the
        // balance, on the screen texts and in the report.
        l.Valor = receber ? valor : -valor;
        l.Vencimento = st.cell(6).toDate();
        l.Pagamento = st.cell(7).toDate();
        const auto it = contas.constFind((qint64(l.ContaID) << 1) | (receber ? 1 : 0));
        const TTextosConta &textos = it == contas.constEnd() ? semConta : *it;
        l.Pessoa = textos.Pessoa;
        l.Descricao = textos.Descricao;
        l.Referencia = textos.Referencia;
        Linhas.append(std::move(l));
    }
}

} // namespace

QVector<TLinhaExtrato> ParcelasExtrato(TVarianteExtrato Variante, const TPeriodoExtrato &Periodo)
{
    // These lines come without an opening line, and their balance and overdue mark are not worked
    // out; CalcularSaldos has to be called for that.
    QVector<TLinhaExtrato> linhas;
    AcrescentarParcelas(linhas, Variante, Periodo);
    return linhas;
}

TExtratoFinanceiro ConsultarExtrato(TVarianteExtrato Variante, const TPeriodoExtrato &Periodo, const QString &Simbolo)
{
    TExtratoFinanceiro e;
    e.Variante = Variante;
    e.Periodo = Periodo;
    e.Simbolo = Simbolo;
    double inicial = 0;
    if (Variante == veMovimentacao) {
        // PagasDesde, used for the total below, counts payments made on the start date itself, so
        // this balance has to stop before that day or they would be counted twice. The whole time
        // has nothing before it and opens at 0.
        inicial = Periodo.TodoPeriodo ? 0.0 : TParcelasContas::SaldoAcumulado(Periodo.Inicio);
        TLinhaExtrato abertura;
        abertura.Descricao = QString::fromUtf8(TextoSaldoAcumulativo);
        abertura.Valor = inicial;
        e.Linhas.append(abertura);
    }
    AcrescentarParcelas(e.Linhas, Variante, Periodo);
    // Runs once all the lines are in place, the opening one first. For a single kind the start is
    // 0, so the balance shows what was paid so far within the listed lines.
    CalcularSaldos(e.Linhas, inicial, Hoje());
    // The total need not equal the last line's balance. In the movement, with an opening of 500, a
    // net 200 paid within the period and a net -50 paid after its end, the last line shows 700 and
    // the total 650.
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
    // Tested first because a whole-time period carries no dates to print.
    if (Periodo.TodoPeriodo)
        return QStringLiteral("Completo");
    return FormatarData(Periodo.Inicio) + QStringLiteral(" - ") + FormatarData(Periodo.Fim);
}

void PreencherDatasetExtrato(ReportDataset &Dataset, const QVector<TLinhaExtrato> &Linhas)
{
    using T = ReportDataset::FieldType;
    // The fields are declared anew on each call, so the dataset is emptied first and can be filled
    // again for another statement.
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
        // Not the same text as TextoReferente, which puts a space after the line break.
        const QString referente
            = l.Referencia.isEmpty() ? l.Descricao : l.Descricao + QLatin1Char('\n') + l.Referencia;
        // Values are matched to fields by position, so this list must follow the order of the
        // addField calls above. The overdue mark goes as 1 or 0, while PG and TIPO receive image
        // numbers, with -1 where there is none.
        Dataset.appendRow({l.TextoVencimento(), l.Pessoa, referente, l.TextoParcela(), l.Valor, l.Saldo,
                           l.Atrasado ? 1 : 0, l.ImagemPago(), l.ImagemTipo()});
    }
}

void DefinirVariaveisExtrato(Report &Relatorio, const TExtratoFinanceiro &Extrato, const TConfigSys &Config)
{
    DefinirVariaveisMontadora(Relatorio, Config);
    Relatorio.setVariable(QStringLiteral("IMG_LEFT"), Config.LogoEsquerda);
    const TPeriodoExtrato &p = Extrato.Periodo;
    // The two single-kind statements name the same report file in their definitions, and this
    // variable tells them apart. The movement has a report file of its own and is given no
    // TIPO_CONTA.
    if (Extrato.Variante == veContasPagar)
        Relatorio.setVariable(QStringLiteral("TIPO_CONTA"), CitarTextoLinhaUnica(QStringLiteral("Pagar")));
    else if (Extrato.Variante == veContasReceber)
        Relatorio.setVariable(QStringLiteral("TIPO_CONTA"), CitarTextoLinhaUnica(QStringLiteral("Receber")));
    Relatorio.setVariable(QStringLiteral("SALDO_TOTAL"), Extrato.Total);
    // Only the movement gets these four figures. They are asked of TParcelasContas now, for the
    // statement's period, and not derived from its lines, so changes stored since the statement
    // was read can make the two differ.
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
    // The period and the kind of account are texts and go through the quoting function; the sums
    // are passed as plain numbers.
    Relatorio.setVariable(QStringLiteral("PERIODO"), CitarTextoLinhaUnica(TextoPeriodo(p)));
}
