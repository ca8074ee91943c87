#pragma once

#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uOrcamentoItem.h"
#include "core/forms/frmDialogoGenerico.h"
#include "core/uTiposForm.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

// A service line of the budget OrcamentoID: a registered service, its description, quantity
// and factor, and the line total (proposed from them, or typed). OK saves the line and closes.
class TFormAddServico : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormAddServico(QWidget *parent = nullptr);

    int OrcamentoID = 0;
    TCVModoSalvar Status = mNovo; // the first save of a new line turns it into mEditar
    int ServID = 0; // the line; set by the first save of a new one
    int ServOrdemItem = 0; // the line's position
    bool Bloqueado = false; // the budget can no longer be edited (set by the editor)
    // The opening editor's checked save, which every save of the line goes through.
    TGravadorLinhas Gravador;

    QComboBox *CombServico = nullptr;
    QToolButton *BtnEditaServico = nullptr;
    QToolButton *BtnAddServico = nullptr;
    QLineEdit *EdtDescritivo = nullptr;
    QDoubleSpinBox *EdtNValorCusto = nullptr;
    QSpinBox *SpnEdtQtdeItem = nullptr;
    QDoubleSpinBox *EdtNFator = nullptr;
    QDoubleSpinBox *EdtNValor = nullptr;

    void CalcularValorServico();
    void CarregarServicos(int ServicoID);
    void CarregarLinhaServico(int LinhaID);
    bool SalvarServico(int Orcamento);

protected:
    void FormShow() override;
    bool Validar() override;
    bool Confirmar() override;

private:
    void CombServicoChange();
    void BtnAddServicoClick();
    void BtnEditaServicoClick();
    void RecalcularSeAtivo();

    TOrcamentoItem FLinha; // as loaded, so a save keeps the columns this dialog does not show
};
