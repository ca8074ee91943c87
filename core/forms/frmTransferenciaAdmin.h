#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QComboBox;
class QLineEdit;

// Hands the AdminMaster role to another person who has a login, after the current AdminMaster
// confirms with the password. Closes with OK once transferred.
class TFormTransferenciaAdmin : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormTransferenciaAdmin(QWidget *parent = nullptr);

    QComboBox *CombListagemFuncionarios = nullptr; // ID combo of the persons with a login; blank first item
    QLineEdit *EdtSenha = nullptr;

protected:
    void FormShow() override;
    bool Validar() override;
    bool Confirmar() override;
};
