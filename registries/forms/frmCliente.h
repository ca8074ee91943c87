#pragma once

#include "registries/forms/frmCadGenPessoa.h"

// The record of one of the clients, natural or legal person.
class TFormCliente : public TFormCadGenPessoa
{
    Q_OBJECT
public:
    explicit TFormCliente(QWidget *parent = nullptr);
    // What this role tells the person form.
    static TConfiguracaoPessoa Configuracao();
};
