#pragma once

#include "budgets/forms/frmSelecionarProdutoGenerico.h"

// The product picker of a loose-product line: a product the budget OrcID already uses is refused.
class TFormSelecaoProdutoAvulso : public TFormSelecionarProdutoGenerico
{
    Q_OBJECT
public:
    explicit TFormSelecaoProdutoAvulso(QWidget *parent = nullptr);

    int OrcID = 0;

protected:
    void NxGridProdutosCellDblClick() override;
};
