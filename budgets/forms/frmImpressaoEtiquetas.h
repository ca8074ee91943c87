#pragma once

#include "budgets/uOrcamentoDocumento.h"
#include "core/forms/frmDialogoGenericoComum.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QMenu;
class QAction;
class QPushButton;
class QTableWidget;

// Prints the circuit labels of the budget OrcamentoID on A4 label stock: the boards that have
// circuits, ticked by the user, each a heading and one label per circuit, laid out by the chosen
// label sheet model. The records come from the budget as stored (the budget document).
class TFormImpressaoEtiquetas : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormImpressaoEtiquetas(QWidget *parent = nullptr);

    int OrcamentoID = 0;

    QComboBox *CombModeloEtiqueta = nullptr;
    QPushButton *BtnAddEtiqueta = nullptr;
    QPushButton *BtnEditEtiqueta = nullptr;
    QPushButton *BtnRemoveEtiqueta = nullptr;
    QTableWidget *NxGridPaineisQuadros = nullptr; // NxColID, NxColImagem, NxColNomeItem, NxColSel, NxColCircuitos
    QCheckBox *ChkSelecionarTudo = nullptr;
    QFrame *PnSemEtiqueta = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QMenu *PMEtiquetas = nullptr;
    QAction *P1 = nullptr; // preview
    QAction *I1 = nullptr; // print
    QPushButton *BtnAjuda = nullptr;

    // The models in the combo, that identifier selected when above 0.
    void CarregarModelos(int ID);
    // The budget's boards that have circuits, each ticked.
    void CarregarQuadros();
    // Preview (Visualizar) or print the labels of the ticked boards; false when nothing was shown.
    bool ImprimirEtiquetas(bool Visualizar);

    // The budget as loaded by CarregarQuadros.
    const TOrcamentoDocumento &Documento() const { return FDocumento; }

protected:
    void FormShow() override;

private:
    void BtnAddEtiquetaClick();
    void BtnEditEtiquetaClick();
    void BtnRemoveEtiquetaClick();
    void ChkSelecionarTudoClick();
    void NxGridPaineisQuadrosCellDblClick(int Linha);
    void Imprimir(bool Visualizar);
    void MostrarLista();

    TOrcamentoDocumento FDocumento;
};
