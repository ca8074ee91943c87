#pragma once

#include "registries/forms/frmCadCodigoNome.h"

// Banks, by clearing code and name. The person form passes in ItensIDAdicionais the banks of its
// account rows not saved yet.
class TFormCadBanco : public TFormCadCodigoNome
{
    Q_OBJECT
public:
    explicit TFormCadBanco(QWidget *parent = nullptr);

    QLineEdit *EdtCodigoBanco = nullptr;

protected:
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    TClausulaSQL ConsultaRegistros() const override;
    QString TextoItemDeletar() const override;
};
