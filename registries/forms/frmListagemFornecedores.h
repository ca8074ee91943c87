#pragma once

#include "registries/forms/frmListagemPessoa.h"

// The suppliers, newest first; opens TFormFornecedor.
class TFormListagemFornecedores : public TFormListagemPessoa
{
    Q_OBJECT
public:
    explicit TFormListagemFornecedores(QWidget *parent = nullptr);
};
