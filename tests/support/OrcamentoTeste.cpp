/*
 * Stores units, products, services and budgets for tests and returns their IDs. Rows are built
 * from the top down, since a budget line needs its budget's ID and a detail needs both the
 * budget's and the line's. Figures are stored as the caller gives them, except the totals of a
 * detail row. MontarOrcamentoExemplo chains these functions into one complete budget, and
 * FalharEscrita makes later writes to a table fail.
 */
#include "tests/support/OrcamentoTeste.h"

#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDetalheItem.h"
#include "budgets/uOrcamentoItem.h"
#include "platform/Database.h"
#include "registries/uProduto.h"
#include "registries/uServico.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LoginTeste.h"

int GravarUnidadeTeste(const QString &sigla)
{
    Statement st(BDTeste(),
                 QStringLiteral("INSERT INTO tb_Unidade_Medida (siglaUnidade, descricaoUnidade)"
                                " VALUES (:S, :S)"));
    st.bind(QStringLiteral("S"), sigla).exec();
    return int(BDTeste().lastInsertId());
}

int GravarProdutoTeste(const QString &codigo, const QString &nome, double valor, int unidadeID, int fabricanteID,
                       double estoque, bool verificaEstoque, const QString &tags)
{
    TProduto p;
    p.Codigo = codigo;
    p.Descricao = nome;
    p.Valor = valor;
    p.UnidadeMedidaID = unidadeID;
    p.FabricanteID = fabricanteID;
    p.FornecedorID = -1;
    p.QtdeEstoque = estoque;
    p.VerificaEstoque = verificaEstoque;
    p.Tags = tags;
    // A failed save stops the program, so a test never goes on with an ID that was not stored.
    if (!p.Salvar())
        qFatal("produto de teste não gravado");
    return p.ID;
}

int GravarServicoTeste(const QString &nome, double valor, const QString &codigo)
{
    TServico s;
    s.Ativo = true;
    s.Descricao = nome;
    s.Valor = valor;
    s.Codigo = codigo;
    if (!s.Salvar())
        qFatal("serviço de teste não gravado");
    return s.ID;
}

int GravarOrcamentoTeste(const QString &numero, int revisao, double desconto, double imposto,
                         const QString &custoAdicional, int statusID)
{
    TOrcamento o;
    o.OrcamentoN = numero;
    o.Revisao = revisao;
    o.Desconto = desconto;
    o.Imposto = imposto;
    o.CustoAdicional = custoAdicional;
    o.StatusID = statusID;
    if (!o.Salvar())
        qFatal("orçamento de teste não gravado");
    return o.ID;
}

int GravarLinhaTeste(int orcamentoID, int ordem, const QString &tipo, const QString &descricao, int qtde, double custo,
                     double fator, double venda)
{
    TOrcamentoItem l;
    l.OrcamentoID = orcamentoID;
    l.OrdemItem = ordem;
    l.Tipo = tipo;
    l.Descricao = descricao;
    l.Qtde = qtde;
    l.ValorCusto = custo;
    l.Fator = fator;
    l.ValorVenda = venda;
    if (!l.Salvar())
        qFatal("linha de teste não gravada");
    return l.ID;
}

int GravarDetalheTeste(int orcamentoID, int linhaID, int ordem, int itemID, double qtde, int qtdeLinha, double preco)
{
    TOrcamentoDetalheItem d;
    d.OrcamentoID = orcamentoID;
    d.OrcamentoDetalheID = linhaID;
    d.OrdemItem = ordem;
    d.ItemID = itemID;
    d.Qtde = qtde;
    // Quantity per board times boards, then times the price: 1.25 in a line of 2 at 25.5 gives 2.5
    // and 63.75.
    d.QtdeTotal = qtde * qtdeLinha;
    d.Preco = preco;
    d.ValorTotal = d.QtdeTotal * preco;
    if (!d.Salvar())
        qFatal("detalhe de teste não gravado");
    return d.ID;
}

// Adds a temporary trigger that aborts the statement given in quando, such as INSERT or UPDATE,
// for each row it would write. The trigger's name holds only the table, so a connection can have
// one per table at a time.
void FalharEscrita(const QString &tabela, const QString &quando)
{
    BDTeste().exec(QStringLiteral("CREATE TEMP TRIGGER falha_%1 BEFORE %2 ON main.%1 BEGIN"
                                  " SELECT RAISE(ABORT, 'falha simulada'); END")
                       .arg(tabela, quando));
}

OrcamentoExemplo MontarOrcamentoExemplo()
{
    OrcamentoExemplo e;
    e.UN = GravarUnidadeTeste(QStringLiteral("UN"));
    e.M = GravarUnidadeTeste(QStringLiteral("M"));
    e.Fabricante = GravarPessoaTeste(QStringLiteral("siemens do Brasil"));
    e.A = GravarProdutoTeste("DJ32", "Disjuntor 32A", 40, e.UN, e.Fabricante, 20, true);
    e.B = GravarProdutoTeste("BC10", "Barramento Cobre", 25.5, e.M);
    e.C = GravarProdutoTeste("", "Canaleta", 12, e.UN);
    e.L = GravarProdutoTeste("TI", "Tomada Industrial", 80, e.UN);
    e.S = GravarServicoTeste(QStringLiteral("Montagem"), 200);
    // The extra costs are entries parted by semicolons: Frete carries 2 in its third field, the
    // percentage, and Seguro 150 in its fourth, the fixed amount.
    e.Orcamento
        = GravarOrcamentoTeste(QStringLiteral("2601-7"), 0, 10, 5, QStringLiteral("1|Frete|2|0;2|Seguro|0|150"));
    const int o = e.Orcamento;
    // The cost of 423.75 already covers both boards, and the sale is that cost plus 50 %. Neither
    // is computed from the details below, so a changed detail means changing these figures too.
    e.QD1 = GravarLinhaTeste(o, 1, "P", "QD-01", 2, 423.75, 50, 635.62);
    GravarDetalheTeste(o, e.QD1, 1, e.A, 3, 2, 40);
    GravarDetalheTeste(o, e.QD1, 2, e.B, 1.25, 2, 25.5);
    GravarDetalheTeste(o, e.QD1, 3, e.C, 5, 2, 12);
    e.QD2 = GravarLinhaTeste(o, 2, "P", "QD-02", 1, 40, 50, 60);
    GravarDetalheTeste(o, e.QD2, 1, e.A, 1, 1, 40);
    // Here the cost is for one unit: 80 plus 25 % is 100, and three units sell for 300.
    e.Avulso = GravarLinhaTeste(o, 3, "A", "Tomada Industrial", 3, 80, 25, 300);
    // The detail already holds all 3 units, so the line quantity passed is 1; passing 3 would
    // store a total of 9.
    GravarDetalheTeste(o, e.Avulso, 1, e.L, 3, 1, 80);
    e.Servico = GravarLinhaTeste(o, 4, "S", "Montagem", 1, 200, 50, 300);
    // The item is a service ID rather than a product ID, and the price is the sale of 300, not the
    // cost of 200.
    GravarDetalheTeste(o, e.Servico, 1, e.S, 1, 1, 300);
    return e;
}

QString ResumoLinhaTeste(int linhaID)
{
    TOrcamentoItem l;
    l.ObterDados(linhaID);
    // Numbers are written in their shortest form with up to six significant digits, so QD-01 of
    // the example reads "P 1 2 423.75 50 635.62".
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(l.Tipo)
        .arg(l.OrdemItem)
        .arg(l.Qtde)
        .arg(l.ValorCusto)
        .arg(l.Fator)
        .arg(l.ValorVenda);
}
