#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

class Report;
class ReportDataset;
class TConfigSys;

// The statement of installments over a period, in three variants, as a plain object: the
// rows of the period with their signed values, the running balance, the overdue marks and the
// total the window shows. The window and the report read the same object.

enum TVarianteExtrato { veContasPagar, veContasReceber, veMovimentacao };

// What tells the variants apart: their form's Name and what each shows.
struct TDefinicaoExtrato
{
    TVarianteExtrato Variante;
    QString NomeFormulario; // "FormMovContasPagar" ...
    QString Titulo;
    QString Descricao;
    int HelpContext;
    QString LegendaSaldo; // caption of LblInfoSaldo
    bool MostraSaldo; // the running balance column
    QString Template; // file in the template folder
};
const TDefinicaoExtrato &DefinicaoExtrato(TVarianteExtrato Variante);
// The variant of a form Name; the movement for any other Name.
TVarianteExtrato VarianteExtratoPorNome(const QString &Nome);

// The presets of "Filtrar Por:", in order, with their values.
struct TPresetExtrato
{
    QString Item;
    QString Valor; // empty, "0" (every date) or a count of days
};
const QVector<TPresetExtrato> &PresetsExtrato();
inline constexpr int PresetHoje = 0;
inline constexpr int PresetMesCorrente = 1;
inline constexpr int PresetTodoPeriodo = 2;
inline constexpr int PresetPersonalizado = 15;

// A period of dates, both ends included, or every date.
struct TPeriodoExtrato
{
    bool TodoPeriodo = false;
    QDate Inicio;
    QDate Fim;
};
// The period a preset gives at that moment; "Personalizado" answers Atual unchanged. Only dates
// count: "Últimos 5 dias" on 14/03 at 10:00 is 09/03 to 14/03.
TPeriodoExtrato PeriodoPreset(int Indice, const QDateTime &Agora, const TPeriodoExtrato &Atual = {});

// One row of the statement: the opening balance or an installment.
struct TLinhaExtrato
{
    int ID = -1; // installment key; -1 in the opening row
    int ContaID = -1;
    QString Codigo; // "CP" or "CR"; empty in the opening row
    int Parcela = 0;
    bool Pago = false;
    QDate Vencimento;
    QDate Pagamento;
    QString Pessoa; // the beneficiary of a payable, the payer of a receivable
    QString Descricao; // "SALDO ACUMULATIVO" in the opening row
    QString Referencia;
    double Valor = 0; // signed: receivables positive, payables negative
    double Saldo = 0; // running balance after this row
    bool Atrasado = false; // open and due today or before

    bool Abertura() const { return ID == -1; }
    // Icons of the data module's 16-pixel list: 32 payable, 33 receivable, 31 paid; -1 none.
    int ImagemTipo() const;
    int ImagemPago() const;
    // "dd/mm/aaaa", and for a paid row a line break and "Pago: " with the payment date.
    QString TextoVencimento() const;
    // The description and, when there is one, the reference on a line of its own.
    QString TextoReferente() const;
    // The signed value and, on a line of its own, "Parc: n"; the value alone in the opening row.
    QString TextoValor() const;
    QString TextoParcela() const; // empty in the opening row

    bool operator==(const TLinhaExtrato &) const = default;
};
// Its members move as bytes: a statement of years grows by moving memory, not row by row.
Q_DECLARE_TYPEINFO(TLinhaExtrato, Q_RELOCATABLE_TYPE);

inline constexpr char TextoSaldoAcumulativo[] = "SALDO ACUMULATIVO";

// The running balance from Inicial: it moves only on paid rows. Each row's overdue mark is set
// against Hoje (an open installment due today is already overdue here).
void CalcularSaldos(QVector<TLinhaExtrato> &Linhas, double Inicial, const QDate &Hoje);

struct TExtratoFinanceiro
{
    TVarianteExtrato Variante = veMovimentacao;
    TPeriodoExtrato Periodo;
    QVector<TLinhaExtrato> Linhas; // the opening row first in the movement
    double Total = 0; // the value of LblTotal
    QString Simbolo; // its currency symbol

    // "R$ 1.234,56".
    QString TextoTotal() const;
};

// The installments of the period in the order the statement lists them: a paid one on its
// payment date, an open one on its due date; rows of one day by payment date, then due date.
// Every open installment due in the period is there. Engine failures reach the caller.
QVector<TLinhaExtrato> ParcelasExtrato(TVarianteExtrato Variante, const TPeriodoExtrato &Periodo);

// The whole statement at today's date (Hoje()), with the opening row and balances of the
// movement and the total of each variant; Simbolo is the currency symbol of the user's locale.
TExtratoFinanceiro ConsultarExtrato(TVarianteExtrato Variante, const TPeriodoExtrato &Periodo,
                                    const QString &Simbolo);

// "Completo", or "dd/mm/aaaa - dd/mm/aaaa".
QString TextoPeriodo(const TPeriodoExtrato &Periodo);

// Defines the fields of VTExtratoFinanceiro and writes one record per row, in order.
void PreencherDatasetExtrato(ReportDataset &Dataset, const QVector<TLinhaExtrato> &Linhas);
// The variables of the statement report (the company's header, the sums, the period).
void DefinirVariaveisExtrato(Report &Relatorio, const TExtratoFinanceiro &Extrato, const TConfigSys &Config);
