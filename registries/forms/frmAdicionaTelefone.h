#pragma once

#include "core/forms/frmDialogoGenerico.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class TEnterComoTab;

// One phone of a person: area code, number, phone type and carrier. Closes with OK once all
// four are given; the opener reads the combos and the number.
class TFormAdicionarTelefone : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormAdicionarTelefone(QWidget *parent = nullptr);

    QComboBox *CombDD = nullptr; // "--", "11" … "99"
    QLineEdit *EdtTelefone = nullptr;
    QComboBox *CombTipoTelefone = nullptr;
    QComboBox *CombOperadora = nullptr;
    QPushButton *BtnSelecaoTipoTelefone = nullptr;
    QPushButton *BtnSelecaoOperadoraTelefone = nullptr;
    TEnterComoTab *EntTabAdicionaTelefone = nullptr;

    // Carrier and phone-type ids of the opener's phone rows: the table forms must not delete them.
    QStringList ItensOperadoraID;
    QStringList ItensTipoTelefoneID;

protected:
    void FormCreate() override;
    bool Validar() override;

private:
    void BtnSelecaoOperadoraTelefoneClick();
    void BtnSelecaoTipoTelefoneClick();
};
