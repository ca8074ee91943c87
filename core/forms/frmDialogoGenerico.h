#pragma once

#include "core/forms/frmDialogoGenericoComum.h"

class QPushButton;

// Base of the small modal dialogs: the common header plus the footer, right to left OK,
// "Cancelar" and help. Tag 0 shows OK and Cancelar; any other Tag shows OK only. OK closes
// nothing by itself: BtnOKClick runs Validar, then Confirmar, and closes with OK (Accepted)
// when both answer true.
class TFormDialogoGenerico : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormDialogoGenerico(QWidget *parent = nullptr);

    TSeparador *LinhaSeparadoraRodape = nullptr;
    QPushButton *BtnCancelar = nullptr; // closes with Cancel
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnAjuda = nullptr;

protected:
    void FormCreate() override;
    // Subclasses that handle OK wholly override this one.
    virtual void BtnOKClick();
    // The fields' rules: tells the user what is wrong (TKVMsgBox) and answers false to stay open.
    virtual bool Validar() { return true; }
    // The dialog's work once the fields are valid (saving…); false stays open.
    virtual bool Confirmar() { return true; }
    virtual void BtnAjudaClick();
};
