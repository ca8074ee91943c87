#pragma once

#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uOrcamentoItem.h"
#include "core/forms/frmDialogoGenerico.h"
#include "core/uTiposForm.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

// A loose-product line of the budget OrcamentoID: one catalogue product sold on its own, its
// unit cost, factor and quantity; the total is always computed. OK saves the line and closes.
class TFormAddProdutoAvulso : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormAddProdutoAvulso(QWidget *parent = nullptr);

    int OrcamentoID = 0;
    TCVModoSalvar Status = mNovo; // the first save of a new line turns it into mEditar
    int OrcItemID = 0; // the line; set by the first save of a new one
    int ProdOrdemItem = 0; // the line's position
    int ProdutoID = -1; // the chosen product; -1 none
    bool Bloqueado = false; // the budget can no longer be edited (set by the editor)
    // The opening editor's checked save, which every save of the line goes through.
    TGravadorLinhas Gravador;

    QLabel *LblSelProduto = nullptr;
    QToolButton *BtnSelecionar = nullptr;
    QLineEdit *EdtProduto = nullptr;
    QSpinBox *SpnEdtQtde = nullptr;
    QDoubleSpinBox *EdtNValorUnitario = nullptr;
    QDoubleSpinBox *EdtNFator = nullptr;
    QDoubleSpinBox *EdtNTotal = nullptr;

    void CalcularValorTotal();
    void CarregarProdutoAvulso();
    // Takes the product as the line's: its text, and its purchase price (its sale price when it
    // has none) as the unit cost.
    void SelecionarProduto(int ID);
    bool SalvarProdutoAvulso(int Orcamento);

protected:
    void FormShow() override;
    bool Validar() override;
    bool Confirmar() override;

private:
    void BtnSelecionarClick();
    void RecalcularSeAtivo();

    TOrcamentoItem FLinha; // as loaded, so a save keeps the columns this dialog does not show
    bool FCarregando = false;
};
