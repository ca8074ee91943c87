#pragma once

#include "budgets/uRotulosTransporte.h"
#include "core/forms/frmDialogoGenericoComum.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

// Prints the transport labels of the budget OrcID: one row per physical board or panel, each
// with its invoice number, ticked by the user; the ticked rows are numbered "k DE n".
class TFormImpressaoRotuloTransporte : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormImpressaoRotuloTransporte(QWidget *parent = nullptr);

    int OrcID = 0;
    QString Cliente;
    QString NumeroPedido; // the budget number, with " (RV-r)" from revision 1 on

    // NxColID, NxColImagem, NxColNomeItem, NxColNotaFiscal (typed in place), NxColSel
    QTableWidget *NxGridPaineisQuadros = nullptr;
    QLabel *LblNotaFiscal = nullptr;
    QLineEdit *EdtNotaFiscal = nullptr;
    QPushButton *BtnAplicarNotaFiscal = nullptr;
    QCheckBox *ChkSelecionarTudo = nullptr;
    QCheckBox *ChkGuiaCorte = nullptr;
    QCheckBox *ChkMostrarItem = nullptr;
    QFrame *PnSemEtiqueta = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QMenu *PMEtiquetas = nullptr;
    QAction *MIP1 = nullptr; // preview
    QAction *MII1 = nullptr; // print
    QPushButton *BtnAjuda = nullptr;

    // The rows as the grid shows them (names, invoice numbers, ticks).
    QList<TLinhaRotulo> Linhas() const;
    // Print (Imprimir) or preview the labels of the ticked rows; false when nothing was shown.
    bool ImprimirRotulos(bool Imprimir);

protected:
    void FormShow() override;

private:
    void BtnAplicarNotaFiscalClick();
    void ChkSelecionarTudoClick();
};
