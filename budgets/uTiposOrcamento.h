#pragma once

// The small types of a budget, apart from the entity (uOrcamento.h), for the code that shows
// statuses or list rows without loading or saving a budget.

#include <QString>

// Budget status: the tb_Status row ID minus 1.
enum TStatusOrcamento { stAberto, stCancelado, StAprovado };
// Assembly status: the tb_Status_Montagem row ID minus 1.
enum TStatusMontagem { stAguardando, stProjetoCancelado, StEmMontagem, stFinalizado };

// What a line editor needs of its budget: which one, and the statuses that may lock it
// (OrcamentoDoQuadro gives it from the budget's document).
struct TOrcamentoDoQuadro
{
    int OrcamentoID = 0;
    TStatusOrcamento StatusOrc = stAberto;
    TStatusMontagem StatusMontagem = stAguardando;
};

// One row of the budget's general item list: a product summed over every line, per unit price.
struct TItemListaGeral
{
    // Texts are empty when the product has no code, manufacturer or supplier.
    int ProdutoID = 0;
    QString Codigo;
    double QtdeTotal = 0;
    QString Sigla;
    QString Descricao;
    QString Fabricante;
    QString Fornecedor;
    int FabricanteID = 0; // 0 when none
    int FornecedorID = 0;
    double ValorUnitario = 0;
    double ValorTotal = 0;
    // What the rows cost us: a loose-product line counts its unit cost, never its sale price.
    double CustoTotal = 0;
    QString Img;
};
