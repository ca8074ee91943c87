#pragma once

#include "core/forms/frmDialogoGenericoComum.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// First step of a new budget: the client and the contact in charge. "Avançar" numbers the
// budget, inserts its row and closes with OK; OrcGerado is then the new budget's ID.
class TFormWizardOrc : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormWizardOrc(QWidget *parent = nullptr);

    int OrcGerado = 0;

    QComboBox *CombCliente = nullptr;
    QToolButton *BtnEditaCliente = nullptr;
    QToolButton *BtnAddCliente = nullptr;
    QComboBox *CombContResp = nullptr;
    QLabel *LblInfoInicial = nullptr;
    QPushButton *BtnAvancar = nullptr;
    QPushButton *BtnAjuda = nullptr;

    void CarregarClientes();
    void CarregarContatos();

protected:
    void FormShow() override;

private:
    void CombClienteChange();
    void BtnAddClienteClick();
    void BtnEditaClienteClick();
    void BtnAvancarClick();
};
