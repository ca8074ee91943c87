/*
 * Prices the loose-product and service lines of a budget and writes them to the database. The
 * figure functions are plain arithmetic; the queries go through TKVSQL and the line and detail
 * objects save themselves. A write is checked against the budget's limits first and then runs
 * inside ExecutarEmTransacao, where throwing is how a step reports failure and has the earlier
 * steps undone. The import builds on TOrcamento::DuplicarItem, one call per source line within one
 * outer transaction.
 */
#include "budgets/uLinhaProdutoServico.h"

#include "budgets/uLimitesOrcamento.h"
#include "budgets/uOrcamento.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "core/uTransacaoSQL.h"

#include <cmath>
#include <stdexcept>

double PrecoVendaUnitario(double Custo, double Fator)
{
    // A cost of 0,50 with a factor of 25 gives 0,625, which rounds to the even cent: 0,62.
    return ArredondarPar(Custo + ValorPorcentagem(Custo, Fator), 2);
}

double ValorTotalProdutoAvulso(double Custo, double Fator, int Qtde)
{
    // The unit price is rounded before it is multiplied, so the total agrees with the printed
    // price: ten units at 0,62 make 6,20, not 6,25.
    return PrecoVendaUnitario(Custo, Fator) * Qtde;
}

double ValorServico(double Custo, int Qtde, double Fator)
{
    const double base = Custo * Qtde;
    return base + ValorPorcentagem(base, Fator);
}

// With a cost of 100, quantity 2 and factor 10 the proposal is 220: a total of 220,004 keeps the
// factor 10, while 220,01 answers 0.
double FatorServicoGravado(double Total, double Custo, int Qtde, double Fator)
{
    // Compared in cents, as the field shows it: 220,00 typed matches a proposal of 219.99999...
    return std::abs(Total - ValorServico(Custo, Qtde, Fator)) < 0.005 + 1e-9 ? Fator : 0.0;
}

int ItemDaLinha(int LinhaID)
{
    return TKVSQL::SQLComando(TClausulaSQL(QStringLiteral("SELECT itemID AS ITEM_ID FROM tb_Orcamento_Itens_Detalhe"
                                                          " WHERE orcamentoDetalheID = :ID ORDER BY ID LIMIT 1"))
                                  .Param(QStringLiteral("ID"), LinhaID))
        .GetItemList(1, QStringLiteral("ITEM_ID"))
        .toInt();
}

int QtdeLinhasOrcamento(int OrcamentoID)
{
    return TKVSQL::SQLComando(TClausulaSQL(QStringLiteral("SELECT COUNT(*) AS QTDE FROM tb_Orcamento_Itens_Descricao"
                                                          " WHERE orcamentoID = :ID"))
                                  .Param(QStringLiteral("ID"), OrcamentoID))
        .GetItemList(1, QStringLiteral("QTDE"))
        .toInt();
}

namespace {

QString ValidarLinha(const TOrcamentoItem &l, const TOrcamentoDetalheItem &d)
{
    const double v = ValorMaximoOrcamento, q = QtdeMaximaOrcamento, p = PercentualMaximoOrcamento;
    // Costs and prices may be negative, quantities may not. The integer quantity is widened to
    // double so that one table and one loop serve all the figures.
    const struct
    {
        double valor, minimo, maximo;
        const char *campo;
    } figuras[] = {{double(l.Qtde), 0, q, "a quantidade"},    {l.ValorCusto, -v, v, "o custo"},
                   {l.ValorVenda, -v, v, "o valor de venda"}, {l.Fator, -p, p, "o fator"},
                   {d.Qtde, 0, q, "a quantidade do item"},    {d.Preco, -v, v, "o preço do item"}};
    for (const auto &f : figuras) {
        const QString r = ValidarNumero(f.valor, f.minimo, f.maximo, QString::fromUtf8(f.campo));
        // Stops at the first figure out of bounds, so the message names a single field.
        if (!r.isEmpty())
            return r;
    }
    return QString();
}

} // namespace

bool GravarLinhaSimples(TOrcamentoItem &Linha, TOrcamentoDetalheItem Detalhe, QString &Erro)
{
    Erro = ValidarLinha(Linha, Detalhe);
    if (!Erro.isEmpty()) {
        RegistrarFalha(lcBudgets(), QStringLiteral("Gravação da linha do orçamento"), Erro);
        return false;
    }
    // Saving a new line puts the generated key into Linha. A rollback does not reach the object,
    // so the old key is kept here and put back on failure.
    const int idAnterior = Linha.ID;
    const bool ok = ExecutarEmTransacao(QStringLiteral("Gravação da linha do orçamento"), lcBudgets(), [&] {
        if (!(idAnterior == 0 ? Linha.Salvar(false) : Linha.Atualizar(false)))
            throw std::runtime_error(Linha.UltimoErro().toStdString());
        // The old rows are deleted rather than updated, which leaves the line with exactly one
        // detail row however many it had.
        TOrcamentoDetalheItem antigos;
        if (!antigos.DeletarTodosFK(QStringLiteral("orcamentoDetalheID"), Linha.ID))
            throw std::runtime_error(antigos.UltimoErro().toStdString());
        // Detalhe is the caller's copy passed by value, so clearing its key is not seen outside.
        // The owner can only be filled in now, once the line has its key.
        Detalhe.ID = 0;
        Detalhe.OrcamentoDetalheID = Linha.ID;
        Detalhe.OrcamentoID = Linha.OrcamentoID;
        if (!Detalhe.Salvar(false))
            throw std::runtime_error(Detalhe.UltimoErro().toStdString());
    });
    if (!ok) {
        Linha.ID = idAnterior;
        Erro = UltimaFalha();
        return false;
    }
    Erro.clear();
    return true;
}

bool ImportarLinhasOrcamento(int Destino, int Origem, int &Importados)
{
    Importados = 0;
    return ExecutarEmTransacao(QStringLiteral("Importação de itens de outro orçamento"), lcBudgets(), [&] {
        // The source keys are read in full before the first copy, so importing a budget into
        // itself does not pick up the new lines.
        const TKVListItem origem = TKVSQL::SQLComando(
            TClausulaSQL(QStringLiteral("SELECT ID FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = :ID"
                                        " ORDER BY ordemItem, ID"))
                .Param(QStringLiteral("ID"), Origem));
        // Read once, before copying starts. If the highest position is 7, three imported lines get
        // 8, 9 and 10.
        const int existentes
            = TKVSQL::SQLComando(
                  TClausulaSQL(QStringLiteral("SELECT COALESCE(MAX(ordemItem), 0) AS ULTIMA"
                                              " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = :ID"))
                      .Param(QStringLiteral("ID"), Destino))
                  .GetItemList(1, QStringLiteral("ULTIMA"))
                  .toInt();
        for (int i = 1; i <= origem.CountItem(); ++i) {
            // The order 0 makes DuplicarItem leave the description without its copy suffix. A
            // false answer is turned into an exception so that the lines copied earlier are undone
            // too.
            if (!TOrcamento::DuplicarItem(Destino, origem.GetItemList(i, QStringLiteral("ID")).toInt(), 0))
                throw std::runtime_error(UltimaFalha().toStdString());
            // The copy keeps its source position; it goes after the lines already there instead.
            TKVSQL::SQLComando(
                TClausulaSQL(QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = :ORDEM WHERE ID ="
                                            " (SELECT MAX(ID) FROM tb_Orcamento_Itens_Descricao"
                                            " WHERE orcamentoID = :DESTINO)"))
                    .Param(QStringLiteral("ORDEM"), existentes + i)
                    .Param(QStringLiteral("DESTINO"), Destino));
        }
        Importados = origem.CountItem();
    });
}
