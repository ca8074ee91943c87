#pragma once

#include "core/forms/frmDialogoGenericoComum.h"

class QComboBox;
class QPushButton;

// The kind of budget line to add.
enum TTipoAdd { addQD, addServico, addProdutoAvulso, addOrcamento };

// Asks which kind of line the user adds to the budget IDOrcamentoGeral: a board, a service, a
// loose product, or the lines of another budget (IDOrcamento). Each "Adicionar" closes with
// OK and sets TipoAdd.
class TFormAddTipo : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormAddTipo(QWidget *parent = nullptr);

    int IDOrcamentoGeral = 0; // the budget being edited; never listed
    TTipoAdd TipoAdd = addQD;
    int IDOrcamento = 0; // the other budget chosen

    QPushButton *btnAddQuadro = nullptr;
    QPushButton *btnAddServico = nullptr;
    QPushButton *BtnAddProduto = nullptr;
    QPushButton *BtnAddOrcamento = nullptr;
    QComboBox *CombListaOrcamento = nullptr;
    QPushButton *BtnAjuda = nullptr;

    // Every other budget, newest first, as "number - client".
    void CarregarOrcamentos();

protected:
    void FormShow() override;

private:
    void Escolher(TTipoAdd Tipo);
    void BtnAddOrcamentoClick();
};
