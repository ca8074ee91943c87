#pragma once

#include "registries/forms/frmCadCodigoNome.h"

// The states of one country chosen by the opener (PaisSelecionadoID, named PaisSelecionado in
// the description): shown, added and kept under that country.
class TFormCadEstado : public TFormCadCodigoNome
{
    Q_OBJECT
public:
    explicit TFormCadEstado(QWidget *parent = nullptr);

    QLabel *LblSigla = nullptr;
    QLineEdit *EdtSigla = nullptr;

    int PaisSelecionadoID = 0;
    QString PaisSelecionado;

protected:
    void FormShow() override;
    std::unique_ptr<TKVORM> NovaEntidade() const override;
    void PreencherEntidade(TKVORM &entidade) const override;
    TClausulaSQL ConsultaRegistros() const override;
};
