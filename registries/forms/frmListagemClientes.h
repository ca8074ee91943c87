#pragma once

#include "registries/forms/frmListagemPessoa.h"

// The clients, newest first; opens TFormCliente.
class TFormListagemClientes : public TFormListagemPessoa
{
    Q_OBJECT
public:
    explicit TFormListagemClientes(QWidget *parent = nullptr);
};
