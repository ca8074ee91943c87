#pragma once

#include "budgets/forms/frmSelecionarProdutoGenerico.h"

// The product picker of the budget's replace-product action.
class TFormAlterarProduto : public TFormSelecionarProdutoGenerico
{
    Q_OBJECT
public:
    explicit TFormAlterarProduto(QWidget *parent = nullptr);
};
