/*
 * Declares the phone type form, which gives its one-text base class an entity and a query.
 */
#pragma once

#include "registries/forms/frmCadTextoSimples.h"

// Kinds of phone numbers.
class TFormCadTipoTelefone : public TFormCadTextoSimples
{
    Q_OBJECT
public:
    explicit TFormCadTipoTelefone(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    TClausulaSQL ConsultaRegistros() const override;
};
