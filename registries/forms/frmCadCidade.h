#pragma once

#include "registries/forms/frmCadTextoSimples.h"

// The cities of one state chosen by the opener (EstadoID; EstadoNome and PaisNome name it in the
// description): shown, added and kept under that state. A name is unique within its state.
class TFormCadCidade : public TFormCadTextoSimples
{
    Q_OBJECT
public:
    explicit TFormCadCidade(QWidget *parent = nullptr);

    int EstadoID = 0;
    QString EstadoNome;
    QString PaisNome;

protected:
    void FormShow() override;
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    void PreencherEntidade(TKVORM &entidade) const override;
    TClausulaSQL ConsultaRegistros() const override;
};
