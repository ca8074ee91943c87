#pragma once

#include "budgets/forms/uPainelOrcamento.h"

class QLabel;
class QTableWidget;
class QToolButton;

// The additional costs of the budget ("Custo Adicional", on the items tab): rows with a percent
// follow the sale total, the others keep their typed value; the footer shows the sum.
class TPainelCustoAdicional : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelCustoAdicional(TJanelaOrcamento &Janela, QWidget *parent);

    // The rows as the document holds them after the last totals, with the footer.
    void MostrarCustos();
    void BtnAdicionarAdicionalClick();
    void BtnRemoverAdicionalClick();

Q_SIGNALS:
    void CustosAlterados(); // the totals follow

protected:
    void MostrarControles() override;

private:
    void NxGridCustoAdicionalChange(int Linha, int Coluna);

    QTableWidget *NxGridCustoAdicional = nullptr;
    QLabel *LblRodapeCustoAdicional = nullptr;
    QToolButton *BtnAdicionarAdicional = nullptr;
    QToolButton *BtnRemoverAdicional = nullptr;
};
