#pragma once

#include "budgets/finance/uDocComprovante.h"
#include "budgets/finance/uParcelasContas.h"

#include <QDate>
#include <QString>
#include <QVector>

struct TParamCadConta;

// One installment as the user edits it: the payment date stays the text typed (empty while
// open) until the account is saved, when the one date parser reads it.
struct TLinhaParcela
{
    QDate DataVencimento;
    double Valor = 0;
    QString DataPagamento;

    bool operator==(const TLinhaParcela &) const = default;
};

// A payable or a receivable in memory with its installments (numbered by position, from 1)
// and its receipts, independent of any window: loaded in one go, saved and deleted in one
// transaction. The record form shows it and edits it through it.
class TContaDocumento
{
public:
    explicit TContaDocumento(TContaTipo Tipo = cPagar)
        : Tipo(Tipo)
    {
    }

    TContaTipo Tipo;
    int ID = 0; // 0 until its first insert is stored
    int DescricaoID = 0; // 0: none
    QString Referencia;
    double Valor = 0;
    int PessoaID = 0; // the beneficiary of a payable, the payer of a receivable; 0: none
    QString Observacao;
    QString OrcamentoNumero; // "Pedido Nº"
    QString NotaFiscalNumero;
    QVector<TLinhaParcela> Parcelas;
    QVector<TDocComprovante> Comprovantes;

    bool Novo() const { return ID == 0; }
    QString Codigo() const { return CodigoConta(Tipo); }

    // A new receivable for a budget just approved: its number, its client as payer, its value.
    static TContaDocumento ReceberDoOrcamento(const TParamCadConta &Orcamento);

    // Replaces the installments by Qtde of the value (uParcelamento.h); none when the value is
    // not positive. Empty, or why nothing could be generated from a positive value: a value out
    // of bounds, or fewer centavos than installments.
    QString GerarParcelas(int Qtde, int PassoMeses, const QDate &Inicio);

    // Loads the account of that key with its installments and receipts. False when it does not
    // exist or the database failed (cause in Erro()); the object is then left as it was.
    bool Carregar(int ContaID);
    // Inserts a new account, or updates this one, and replaces its installments and receipts,
    // in one transaction: all of it is stored or nothing is. Values are stored at the cent,
    // installments numbered 1 to n and paid exactly when they have a payment date. On success
    // the object holds what was stored (its new key included); on failure it keeps every edit
    // and Erro() says why: an installment the checks refuse (LerParcelas) or the database's cause.
    bool Salvar();
    // Deletes the account's installments, its receipt rows and the account itself in one
    // transaction; the receipt files stay in their folder. False with the cause in Erro.
    static bool Excluir(TContaTipo Tipo, int ContaID, QString *Erro = nullptr);

    QString Erro() const { return m_erro; }

private:
    QString m_erro;
};

// What stops a save, as the user is told it; empty when nothing does.
struct TAvisoConta
{
    QString Titulo;
    QString Texto;

    bool Vazio() const { return Texto.isEmpty(); }
};

// The installments in order, each at most once: a value of zero is blank and a negative one
// refused, as is one that is no number or above ValorMaximoMoeda, and a sum above it; a payment
// date, when typed, must be a date. On success Parcelas receives the rows to store for that
// account, every payment date read by the parser that checked it.
TAvisoConta LerParcelas(const TContaDocumento &Conta, QVector<TParcelasContas> *Parcelas = nullptr);

// The checks of a save after the installments', in their order: the person active (for a new
// account, or when it is not PessoaCarregada, the person the account was loaded with; -1: none),
// a description, a person, a value (a number from 0 to ValorMaximoMoeda, not 0).
TAvisoConta ValidarConta(const TContaDocumento &Conta, int PessoaCarregada);

// When the value differs at the cent from the sum of the installments, the value becomes that
// sum (0 without installments) and the answer is true: the user is then told
// AvisoValorAlterado().
bool AjustarValorAsParcelas(TContaDocumento &Conta);
TAvisoConta AvisoValorAlterado();

// Empty when Valor is a number an account holds (from 0 to ValorMaximoMoeda); else why not, as
// the user is told, naming Campo ("O valor da parcela 2").
QString ValidarValorConta(double Valor, const QString &Campo);
