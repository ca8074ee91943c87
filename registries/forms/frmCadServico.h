#pragma once

#include "core/forms/frmDialogoGenericoComum.h"
#include "core/uTiposForm.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The record of one service: code, description, price and notes. The opener sets Status (mNovo,
// or mEditar with IDServico), runs it through ExecutarModal and reads RegistroAlterado.
class TFormCadServico : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormCadServico(QWidget *parent = nullptr);

    TCVModoSalvar Status = mNovo;
    int IDServico = 0;
    bool RegistroAlterado = false; // at least one save succeeded

    bool Alterado = false; // unsaved changes

    QLabel *LblServicoID = nullptr;
    QCheckBox *ChkAtivo = nullptr;
    QDoubleSpinBox *EdtValor = nullptr;
    QLineEdit *EdtCodigo = nullptr;
    QLineEdit *EdtDescricao = nullptr;
    QPlainTextEdit *MemoObs = nullptr;
    QPushButton *BtnNovoCadastro = nullptr;
    QPushButton *BtnSalvarCadastro = nullptr;
    QPushButton *BtnAjuda = nullptr;

    void BtnNovoCadastroClick();
    void BtnSalvarCadastroClick();

public Q_SLOTS:
    void reject() override; // Esc and the close button: FormClose

protected:
    void FormShow() override;

private:
    void CarregarServico();
    void PrepararNovoServico();
    bool SalvarServico();
    void MarcarAlterado();
    // Asks to save unsaved changes; false when they are still unsaved after a "Sim".
    bool PerguntarSalvar();

    int m_carregando = 0;
};
