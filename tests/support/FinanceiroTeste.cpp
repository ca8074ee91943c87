/*
 * Stores accounts, descriptions, budgets and stock products for tests and returns the new keys.
 * Accounts and budgets go through the application's own classes, and a failed save there ends the
 * test program, while descriptions and the stock alert quantity are written by SQL.
 */
#include "tests/support/FinanceiroTeste.h"

#include "budgets/uOrcamento.h"
#include "core/uFuncoes.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/OrcamentoTeste.h"

TLinhaParcela ParcelaTeste(const QDate &vencimento, double valor, const QString &pagamento)
{
    return {vencimento, valor, pagamento};
}

int GravarDescricaoContaTeste(const QString &titulo, const QString &tipo)
{
    Statement st(BDTeste(), QStringLiteral("INSERT INTO tb_Descricao_Contas (tituloDescricao, tipo) VALUES (:T, :K)"));
    st.bind(QStringLiteral("T"), titulo).bind(QStringLiteral("K"), tipo).exec();
    // Has to follow the INSERT on the same connection, before another insert changes the last key.
    return int(BDTeste().lastInsertId());
}

int GravarContaTeste(TContaTipo tipo, int pessoaID, const QVector<TLinhaParcela> &parcelas, int descricaoID,
                     const QString &referencia)
{
    TContaDocumento conta(tipo);
    conta.PessoaID = pessoaID;
    conta.DescricaoID = descricaoID;
    conta.Referencia = referencia;
    conta.Parcelas = parcelas;
    // The total is added up from the installments so that the two agree: 100 and 50.5 add 150.5 to
    // Valor. With no installments nothing is added.
    for (const TLinhaParcela &p : parcelas)
        conta.Valor += p.Valor;
    if (!conta.Salvar())
        qFatal("conta de teste não gravada: %s", qPrintable(conta.Erro()));
    return conta.ID;
}

int GravarOrcamentoDatadoTeste(const QString &numero, const QDate &data, int clienteID, double valor, int statusID)
{
    TOrcamento o;
    o.OrcamentoN = numero;
    o.StatusID = statusID;
    o.DataOrcamento = data;
    o.ClienteID = clienteID;
    o.Valor = valor;
    if (!o.Salvar())
        qFatal("orçamento de teste não gravado");
    return o.ID;
}

int GravarProdutoEstoqueTeste(const QString &codigo, const QString &nome, double estoque, double minimo,
                              bool verificaEstoque)
{
    const int id = GravarProdutoTeste(codigo, nome, 10, 0, -1, estoque, verificaEstoque);
    // GravarProdutoTeste is not given the minimum, so it is set on the stored row afterwards.
    Statement st(BDTeste(), QStringLiteral("UPDATE tb_Prod_Servico SET qtdeMinimaAvisar = :M WHERE ID = :ID"));
    st.bind(QStringLiteral("M"), minimo).bind(QStringLiteral("ID"), id).exec();
    return id;
}
