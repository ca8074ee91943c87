#pragma once

#include "registries/forms/frmCadCodigoNome.h"

// Units of measure of products, by sigla and description; those that came with the system are
// shown but kept.
class TFormCadUnidadeMedida : public TFormCadCodigoNome
{
    Q_OBJECT
public:
    explicit TFormCadUnidadeMedida(QWidget *parent = nullptr);

    QLineEdit *EdtSigla = nullptr;

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    TClausulaSQL ConsultaRegistros() const override;
    QString TextoItemDeletar() const override;
};
