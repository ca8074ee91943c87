#pragma once

#include "core/forms/frmCadRegistro.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The record of one service: code, description, price and notes. The opener sets Status (mNovo,
// or mEditar with IDServico), runs it through ExecutarModal and reads RegistroAlterado.
class TFormCadServico : public TFormCadRegistro
{
    Q_OBJECT
public:
    explicit TFormCadServico(QWidget *parent = nullptr);

    int IDServico = 0;

    QLabel *LblServicoID = nullptr;
    QCheckBox *ChkAtivo = nullptr;
    QDoubleSpinBox *EdtValor = nullptr;
    QLineEdit *EdtCodigo = nullptr;
    QLineEdit *EdtDescricao = nullptr;
    QPlainTextEdit *MemoObs = nullptr;

protected:
    void FormShow() override;
    bool ValidarCampos() override;
    bool SalvarRegistro() override;
    void RegistroGravado(int id, bool novo) override;
    void NovoRegistro() override;

private:
    void CarregarServico();
    void MostrarProximoID();
};
