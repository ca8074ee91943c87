#pragma once

#include "budgets/forms/uPainelOrcamento.h"

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;

// The editor's outputs beside its Save button (PnlSaidas): the printed budget "Via Sistema"
// (preview, PDF, template choice, cover letter and cover) or "Via DOCX (MS Word)", and the
// circuit and transport labels. All of them take the document as it is, saved or not.
class TPainelSaidasOrcamento : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelSaidasOrcamento(TJanelaOrcamento &Janela, QWidget *parent);

    void DefinirTipoOrcamento(int Indice);
    void MIp1Click(); // preview, printing from there
    void MIG1Click(); // the budget PDF in its folder
    void O1Click(); // the template chooser
    void MII5Click(); // circuit labels
    void MIR2Click(); // transport labels

protected:
    void MostrarControles() override;

private:
    void MontarMenus();
    // With the cover letter asked for, its file must be there.
    bool CartaApresentacaoDisponivel() const;

    QComboBox *CombTipoOrcamento = nullptr;
    QPushButton *BtnGerarPDF = nullptr;
    QCheckBox *ChkIncluirCarta = nullptr;
    QCheckBox *ChkIncluirCapa = nullptr;
    QPushButton *BtnImpressor = nullptr;
    QMenu *PMGerarPDF = nullptr;
    QMenu *PMDocx = nullptr;
};
