#pragma once

#include "core/forms/frmEntradaUsuario.h"

// The login of the program: OK loads the chosen login into the logged user. "Reenviar minha
// senha" e-mails a new temporary password to the login's employee.
class TFormLoginAcesso : public TFormEntradaUsuario
{
    Q_OBJECT
public:
    explicit TFormLoginAcesso(QWidget *parent = nullptr);

    QLabel *LblReenviarSenha = nullptr; // link label

    void LblReenviarSenhaClick();

protected:
    void FormCreate() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
