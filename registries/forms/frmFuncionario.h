#pragma once

#include "registries/forms/frmCadGenPessoa.h"

// The record of an employee: a natural person with the job page, without the company contact,
// the other roles or additional contacts.
class TFormFuncionario : public TFormCadGenPessoa
{
    Q_OBJECT
public:
    explicit TFormFuncionario(QWidget *parent = nullptr);
    // What this role tells the person form.
    static TConfiguracaoPessoa Configuracao();
};
