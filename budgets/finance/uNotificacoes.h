#pragma once

#include <QDate>
#include <QString>
#include <QVector>

// What the main window's notification panel lists today, read from the database as plain rows:
// budgets open for five days or more, products at or below their stock alert, and unpaid
// installments due within five days (today to today + 4) or overdue. "Today" is the system's
// clock (Hoje(), which tests fix) and every comparison is between calendar dates.

// Icons of the data module's 24-pixel list.
inline constexpr int ImgNotificacaoOrcamento = 46;
inline constexpr int ImgNotificacaoProduto = 53;
inline constexpr int ImgNotificacaoPagar = 54;
inline constexpr int ImgNotificacaoReceber = 55;

// A budget is notified from this many days after its date on.
inline constexpr int DiasOrcamentoAberto = 5;
// Installments are notified while due before today plus this many days.
inline constexpr int DiasAntesVencimento = 5;

struct TOrcamentoNotificado
{
    int ID = 0;
    QString Numero;
    QDate Data;
    QString Cliente;
    double Valor = 0;
};

struct TProdutoNotificado
{
    int ID = 0;
    QString Codigo;
    QString Nome;
    bool ForaEstoque = false; // stock at or below zero
};

struct TParcelaNotificada
{
    int ContaID = 0;
    QString Tipo; // "CP" or "CR"
    int Parcela = 0;
    QDate Vencimento;
    double Valor = 0;
    bool Atrasada = false; // due before today
    QString Pessoa; // the beneficiary of a payable, the payer of a receivable
};

// One line of the panel, as the grid shows it.
struct TNotificacao
{
    int Link = 0; // the record behind the line: budget, product or account
    int Imagem = -1;
    QString Descricao; // lines joined by "\r\n"
    QString Tipo; // "ORCAMENTO", "PRODUTO" or "CONTAS"
    QString SubDetalhe; // "CP" or "CR" for installments, empty otherwise
    bool Alerta = false; // out of stock or overdue: the line is coloured

    bool operator==(const TNotificacao &) const = default;
};

// Open budgets (status 1) dated five days or more before today, in key order.
QVector<TOrcamentoNotificado> OrcamentosNotificados();
// Products that check stock, at or below zero or at or below their alert quantity, in key order.
QVector<TProdutoNotificado> ProdutosNotificados();
// Unpaid installments due before today + 5 (the overdue ones included), by due date.
QVector<TParcelaNotificada> ParcelasNotificadas();

TNotificacao NotificacaoOrcamento(const TOrcamentoNotificado &o);
TNotificacao NotificacaoProduto(const TProdutoNotificado &p);
TNotificacao NotificacaoParcela(const TParcelaNotificada &p);

// Every line in the panel's order: budgets, products, installments by due date; the
// installments (names and amounts of payables and receivables) only when contas is set. Engine
// failures reach the caller as DatabaseError.
QVector<TNotificacao> ListarNotificacoes(bool contas = true);
