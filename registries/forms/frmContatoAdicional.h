#pragma once

#include "core/forms/frmDialogoGenerico.h"
#include "core/uTiposForm.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

// One additional contact of a person. Only the name is required; the opener reads the fields
// after OK. CarregarItens fills the lists and is called by the opener before it fills the form.
class TFormContatoAdicional : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormContatoAdicional(QWidget *parent = nullptr);

    QLineEdit *EdtContatoNome = nullptr;
    QComboBox *CombContatoProfissao = nullptr;
    QPushButton *BtnRespCargo = nullptr;
    QComboBox *CombContadoDD = nullptr;
    QLineEdit *EdtContatoTelefone = nullptr;
    QComboBox *CombContatoTipoTelefone = nullptr;
    QPushButton *BtnRespTipoTelefone = nullptr;
    QComboBox *CombContatoTipoOperadora = nullptr;
    QPushButton *BtnRespOperadora = nullptr;
    QLineEdit *EdtContatoEmail = nullptr;

    TCVModoSalvar Status = mNovo; // set by the opener; the dialog does not read it

    // Ids the opener's rows not saved yet still name: the table forms of the "+" buttons must
    // not delete them.
    QStringList ItensProfissaoID;
    QStringList ItensTipoTelefoneID;
    QStringList ItensOperadoraID;

    void CarregarItens();

protected:
    bool Validar() override;
};
