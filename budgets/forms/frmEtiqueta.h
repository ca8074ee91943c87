#pragma once

#include "core/forms/frmDialogoGenerico.h"
#include "core/uTiposForm.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

// A label sheet model, new (mNovo) or edited (mEditar, IDEtiqueta): closes with OK once it was
// saved; a failed save is told and the form stays open with what was typed.
class TFormEtiqueta : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormEtiqueta(QWidget *parent = nullptr);

    TCVModoSalvar Status = mNovo;
    int IDEtiqueta = 0;

    QLineEdit *EdtDescricaoEtiqueta = nullptr;
    QComboBox *CombModoImpressao = nullptr; // "Retrato" (R), "Paisagem" (P)
    QSpinBox *SpnQtdeColunas = nullptr;
    QSpinBox *SpnLargura = nullptr; // mm
    QSpinBox *SpnAltura = nullptr; // mm

protected:
    void FormShow() override;
    bool Validar() override;
    bool Confirmar() override;
};
