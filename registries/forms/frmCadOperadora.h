/*
 * Declares a form that differs from its base only in constructor, entity type and list query.
 */
#pragma once

#include "registries/forms/frmCadTextoSimples.h"

// Phone operators.
class TFormCadOperadora : public TFormCadTextoSimples
{
    Q_OBJECT
public:
    explicit TFormCadOperadora(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    TClausulaSQL ConsultaRegistros() const override;
};
