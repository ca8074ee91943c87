#pragma once

// Products, services and budgets made for a test through their own entities.

#include <QString>

int GravarUnidadeTeste(const QString &sigla);

// FabricanteID -1: none.
int GravarProdutoTeste(const QString &codigo, const QString &nome, double valor, int unidadeID = 0,
                       int fabricanteID = -1, double estoque = 0, bool verificaEstoque = false,
                       const QString &tags = QString());

int GravarServicoTeste(const QString &nome, double valor, const QString &codigo = QString());

int GravarOrcamentoTeste(const QString &numero, int revisao = 0, double desconto = 0, double imposto = 0,
                         const QString &custoAdicional = QString(), int statusID = 1);

int GravarLinhaTeste(int orcamentoID, int ordem, const QString &tipo, const QString &descricao, int qtde, double custo,
                     double fator, double venda);

// A product row of a line: per-board quantity times the line's quantity, at the unit price.
int GravarDetalheTeste(int orcamentoID, int linhaID, int ordem, int itemID, double qtde, int qtdeLinha, double preco);

// The stored line, field by field, as "tipo ordem qtde custo fator venda" ("A 2 3 10 32 39.6").
QString ResumoLinhaTeste(int linhaID);

// Makes every write to the table fail until the connection closes or the trigger is dropped.
void FalharEscrita(const QString &tabela, const QString &quando = QStringLiteral("INSERT"));

// The hand-worked budget: discount 10 %, tax 5 %, freight at 2 % and insurance of 150.
//   QD-01 (2 boards, factor 50): A 3/board at 40, B 1,25/board at 25,5, C 5/board at 12
//         cost 240 + 63,75 + 120 = 423,75, sale 635,625 -> 635,62
//   QD-02 (1 board, factor 50): A 1 at 40, cost 40, sale 60
//   loose product L (3 units at 80, factor 25): sale 300
//   service S (1 at 200, factor 50): sale 300
struct OrcamentoExemplo
{
    int Orcamento = 0;
    int UN = 0, M = 0;
    int Fabricante = 0;
    int A = 0, B = 0, C = 0, L = 0, S = 0;
    int QD1 = 0, QD2 = 0, Avulso = 0, Servico = 0;
};

OrcamentoExemplo MontarOrcamentoExemplo();
