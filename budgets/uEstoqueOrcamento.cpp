/*
 * Collects, in ascending order, the list positions whose product lacks stock, asking
 * TProduto::TemEstoque once for each row.
 */
#include "budgets/uEstoqueOrcamento.h"

#include "budgets/uOrcamentoDocumento.h"
#include "registries/uProduto.h"

QVector<int> ItensSemEstoque(const TOrcamentoDocumento &Documento, const QVector<TItemListaGeral> &Itens)
{
    QVector<int> faltam;
    for (int i = 0; i < Itens.size(); ++i)
        if (!TProduto::TemEstoque(Documento.Orcamento.ID, Itens[i].ProdutoID, Itens[i].QtdeTotal))
            faltam << i;
    return faltam;
}
