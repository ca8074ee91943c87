#pragma once

#include "budgets/forms/uPainelOrcamento.h"

class QCheckBox;
class QFrame;
class QPlainTextEdit;

// The "Observação" tab (TabObservacao): the observation and whether the budget prints it. A
// locked budget shows PnObservacao, whose button saves the observation alone.
class TPainelObservacaoOrcamento : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelObservacaoOrcamento(TJanelaOrcamento &Janela, QWidget *parent);
    void AplicarStatus(const TRegrasStatus &Regras) override;
    void BtnSalvarObsClick();

protected:
    void MostrarControles() override;

private:
    QPlainTextEdit *MemoObservacao = nullptr;
    QCheckBox *ChkIncluirObs = nullptr;
    QFrame *PnObservacao = nullptr;
};
