#pragma once

// Accounts, budgets and products made for the notification and statement tests. Needs the
// test's database open (PastaTeste).

#include "budgets/finance/uContaDocumento.h"

#include <QDate>
#include <QString>

// An installment of a fixture: open without a payment date ("dd/MM/yyyy" otherwise).
TLinhaParcela ParcelaTeste(const QDate &vencimento, double valor, const QString &pagamento = QString());

// A description of tb_Descricao_Contas ("D" for payables, "C" for receivables); answers its ID.
int GravarDescricaoContaTeste(const QString &titulo, const QString &tipo);

// An account of that kind with its installments, saved as the account form saves it; answers
// its key.
int GravarContaTeste(TContaTipo tipo, int pessoaID, const QVector<TLinhaParcela> &parcelas, int descricaoID = 0,
                     const QString &referencia = QString());

// A budget of that number, status, date, client and value; answers its key.
int GravarOrcamentoDatadoTeste(const QString &numero, const QDate &data, int clienteID, double valor,
                               int statusID = 1);

// A product that checks stock (or not) with its stock and alert quantity; answers its key.
int GravarProdutoEstoqueTeste(const QString &codigo, const QString &nome, double estoque, double minimo,
                              bool verificaEstoque = true);
