/*
 * Turns a budget's lines, discount, tax and additional costs into one set of figures. The document
 * overload sums the lines and hands the sums to the main one, where each step needs those before
 * it: discount, sale total, tax, additional costs, balance, margin. Nothing is stored.
 */
#include "budgets/uTotaisOrcamento.h"

#include "budgets/uOrcamentoDocumento.h"
#include "core/uFuncoes.h"

#include <algorithm>
#include <cmath>

double CustoLinha(const TOrcamentoItem &Linha)
{
    if (Linha.Tipo == QLatin1String("P"))
        return Linha.ValorCusto;
    return Linha.ValorCusto * Linha.Qtde;
}

double ValorUnitarioLinha(const TOrcamentoItem &Linha)
{
    return Linha.Qtde == 0 ? 0.0 : ArredondarPar(Linha.ValorVenda / Linha.Qtde, 2);
}

TTotaisOrcamento CalcularTotais(double ValorCusto, double ValorTotal, double Desconto, double Imposto,
                                const QList<TCustoAdicional> &CustosAdicionais)
{
    TTotaisOrcamento t;
    t.ValorCusto = ValorCusto;
    t.ValorTotal = ValorTotal;
    t.Desconto = std::clamp(Desconto, 0.0, 100.0);
    t.ValorDesconto = ValorTotal * (t.Desconto / 100.0);
    t.ValorTotalVenda = ValorTotal - t.ValorDesconto;
    t.ValorImposto = t.ValorTotalVenda * (Imposto / 100.0);
    t.CustosAdicionais = CustosAdicionais;
    // Works on the copy in t: a percent row gets its Valor recalculated from the discounted total,
    // the others keep theirs.
    for (TCustoAdicional &c : t.CustosAdicionais) {
        if (c.Porcentagem > 0)
            c.Valor = t.ValorTotalVenda * (c.Porcentagem / 100.0);
        t.ValorTotalAdicional += c.Valor;
    }
    // Subtotal 1000, cost 600, discount 10%, tax 5% and one 2% row: 1000 - 600 - 45 - 18 - 100 =
    // 237.
    t.ValorSaldoTotal = ValorTotal - ValorCusto - t.ValorImposto - t.ValorTotalAdicional - t.ValorDesconto;
    // That 237 over the sale total of 900 gives 26.33; a subtotal of 800 costing 1000, with
    // nothing else, gives -200 over 1000, so -20.
    const double base = t.ValorSaldoTotal > 0 ? t.ValorTotalVenda : ValorCusto;
    const double margem = base == 0 ? 0.0 : t.ValorSaldoTotal / base * 100.0;
    t.MargemLucro = std::isfinite(margem) ? margem : 0.0;
    return t;
}

TTotaisOrcamento CalcularTotais(const TOrcamentoDocumento &Documento)
{
    double custo = 0;
    double total = 0;
    for (const TLinhaOrcamento &l : Documento.Linhas) {
        custo += CustoLinha(l.Item);
        // ValorVenda is already the whole line's, so it is not multiplied by Qtde.
        total += l.Item.ValorVenda;
    }
    return CalcularTotais(custo, total, Documento.Orcamento.Desconto, Documento.Orcamento.Imposto,
                          Documento.CustosAdicionais);
}

QString TextoMargemLucro(double Margem)
{
    return QStringLiteral("% ") + FormatarValor(std::isfinite(Margem) ? Margem : 0.0);
}
