/*
 * Adds one check to the generic product picker: a double-clicked product already loose in the
 * budget OrcID is refused, so OrcID must be set before the dialog is shown.
 */
#include "budgets/forms/frmSelecaoProdutoAvulso.h"

#include "budgets/uOrcamento.h"
#include "core/uErros.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"

TFormSelecaoProdutoAvulso::TFormSelecaoProdutoAvulso(QWidget *parent)
    : TFormSelecionarProdutoGenerico(parent)
{
    setObjectName(QStringLiteral("FormSelecaoProdutoAvulso"));
    setWindowTitle(QStringLiteral("Selecione um produto"));
}

void TFormSelecaoProdutoAvulso::NxGridProdutosCellDblClick()
{
    TInfoProduto info;
    if (!ProdutoSelecionado(info))
        return;
    bool existe = false;
    try {
        existe = TOrcamento::ProdutoAvulsoExiste(OrcID, info.ProdutoID);
    } catch (const std::exception &e) {
        // A failed lookup also refuses the product, since a duplicate could not be ruled out.
        MsgFalha(lcBudgets(), QStringLiteral("Produto"),
                 QStringLiteral("Não foi possível verificar se o produto já existe neste orçamento."), CausaErro(e));
        return;
    }
    if (existe) {
        TKVMsgBox::Msg(QStringLiteral("Produto"),
                       QStringLiteral("Este produto já existe de maneira avulsa neste orçamento."), msgAtencao);
        return;
    }
    // Only a product that passed the check reaches the base handler, which accepts the dialog.
    TFormSelecionarProdutoGenerico::NxGridProdutosCellDblClick();
}
