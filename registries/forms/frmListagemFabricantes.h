#pragma once

#include "registries/forms/frmListagemPessoa.h"

// The manufacturers, newest first; opens TFormFabricante.
class TFormListagemFabricantes : public TFormListagemPessoa
{
    Q_OBJECT
public:
    explicit TFormListagemFabricantes(QWidget *parent = nullptr);
};
