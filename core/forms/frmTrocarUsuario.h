#pragma once

#include "core/forms/frmEntradaUsuario.h"

// Another user takes over the running program: OK loads the chosen login into the logged user;
// "Cancelar" keeps the current one.
class TFormTrocarUsuario : public TFormEntradaUsuario
{
    Q_OBJECT
public:
    explicit TFormTrocarUsuario(QWidget *parent = nullptr);

protected:
    void FormCreate() override;
};
