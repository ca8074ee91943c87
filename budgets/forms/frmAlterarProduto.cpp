/*
 * Gives the generic product picker its own object name and window title.
 */
#include "budgets/forms/frmAlterarProduto.h"

TFormAlterarProduto::TFormAlterarProduto(QWidget *parent)
    : TFormSelecionarProdutoGenerico(parent)
{
    setObjectName(QStringLiteral("FormAlterarProduto"));
    setWindowTitle(QStringLiteral("Alterar Produto"));
}
