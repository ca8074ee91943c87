#pragma once

#include "budgets/forms/uPainelOrcamento.h"

class QPlainTextEdit;

// The "Complemento Adicional" tab (TabComplAdd): the complement text, with the item lists or their
// markers inserted from the menu of "Incluir".
class TPainelComplementoOrcamento : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelComplementoOrcamento(TJanelaOrcamento &Janela, QWidget *parent);
    void AplicarStatus(const TRegrasStatus &Regras) override;

    void I1Click(); // the board lines' item texts
    void I2Click(); // the general list
    void I3Click(); // "<grupo_itens>"
    void I4Click(); // "<lista_geral>"

protected:
    void MostrarControles() override;

private:
    QPlainTextEdit *MemoComplemento = nullptr;
};
