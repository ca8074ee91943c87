#pragma once

#include "budgets/forms/uPainelOrcamento.h"

class QTableWidget;

// The project's "Desenho" tab (TabDesenhoProjeto): drawings and documents of the budget, copied
// into the project folder under generated names; the save writes them with the budget.
class TPainelDesenhosOrcamento : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelDesenhosOrcamento(TJanelaOrcamento &Janela, QWidget *parent);

    void BtnIncluiDesenhoClick();
    void BtnDeletaDesenhoClick();
    void NxGridDesenhoCellDblClick(int Linha);

protected:
    void MostrarControles() override;

private:
    void NxGridDesenhoChange(int Linha, int Coluna);

    QTableWidget *NxGridDesenho = nullptr;
};
