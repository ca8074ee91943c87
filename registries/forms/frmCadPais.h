#pragma once

#include "registries/forms/frmCadTextoSimples.h"

// Countries of addresses; those that came with the system are shown but kept.
class TFormCadPais : public TFormCadTextoSimples
{
    Q_OBJECT
public:
    explicit TFormCadPais(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    TClausulaSQL ConsultaRegistros() const override;
};
