#pragma once

#include "registries/forms/frmCadGenPessoa.h"

// The record of one of the suppliers, natural or legal person.
class TFormFornecedor : public TFormCadGenPessoa
{
    Q_OBJECT
public:
    explicit TFormFornecedor(QWidget *parent = nullptr);
    // What this role tells the person form.
    static TConfiguracaoPessoa Configuracao();
};
