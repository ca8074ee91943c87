#pragma once

#include "registries/forms/frmCadGenPessoa.h"

// The record of one of the manufacturers, natural or legal person.
class TFormFabricante : public TFormCadGenPessoa
{
    Q_OBJECT
public:
    explicit TFormFabricante(QWidget *parent = nullptr);
    // What this role tells the person form.
    static TConfiguracaoPessoa Configuracao();
};
