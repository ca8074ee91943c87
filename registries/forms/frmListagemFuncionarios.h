#pragma once

#include "registries/forms/frmListagemPessoa.h"

// The employees, newest first, with their job titles; opens TFormFuncionario. The AdminMaster
// is edited only by himself and deleted by nobody; nobody deletes the logged user.
class TFormListagemFuncionario : public TFormListagemPessoa
{
    Q_OBJECT
public:
    explicit TFormListagemFuncionario(QWidget *parent = nullptr);

protected:
    void PreencherLinha(int i) override;
    void EditarRegistro() override;
    void BtnDeletarClick() override;

private:
    int FAdminMaster = 0; // read once per page
};
