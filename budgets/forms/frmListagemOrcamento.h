#pragma once

#include "budgets/uCopiaOrcamento.h"
#include "core/forms/frmListagemGenerico.h"

class QDateEdit;
class QMenu;
class QAction;
class QPushButton;
class QWidget;

// The budgets, newest first, with their status. Searches by number (every revision of it),
// client, project, date interval, status or assembly status; opens a budget in the editor,
// creates one through the wizard, and makes from the chosen budget a copy under a new number
// or a new revision of its number. Budgets are never deleted.
class TFormListagemOrcamento : public TFormListagemGenerico
{
    Q_OBJECT
public:
    explicit TFormListagemOrcamento(QWidget *parent = nullptr);

    // Search kinds, in CombTipoBusca's order.
    enum TTipoBuscaOrc { tbNumero, tbCliente, tbProjeto, tbIntervaloDatas, tbStatus, tbStatusMontagem };

    QWidget *PnDataIntervalo = nullptr;
    QDateEdit *DtDataInicio = nullptr;
    QDateEdit *DtDataFim = nullptr;
    QPushButton *BtnFiltrarData = nullptr;
    QWidget *PnStatus = nullptr;
    QComboBox *CombStatus = nullptr;
    QPushButton *BtnFiltrarStatus = nullptr;
    QWidget *PnStatusMont = nullptr;
    QComboBox *CombStatusMont = nullptr;
    QPushButton *BtnFiltrarStatusMont = nullptr;
    QPushButton *BtnDuplicar = nullptr;
    QMenu *PMDuplicar = nullptr;
    QAction *O1 = nullptr; // "Orçamento (Novo)": a copy
    QAction *O2 = nullptr; // "Orçamento (Revisão)"

    // Image and hint of the status column.
    struct TImagemStatus
    {
        int Imagem; // of ImgLista24
        QString Dica;
    };
    static TImagemStatus ImagemStatus(int StatusID, int StatusMontID);

    // The copy (O1) and the revision (O2) of the selected budget, with their questions and messages.
    void O1Click();
    void O2Click();
    void AjustarPaineisBusca();

protected:
    bool DeletarRegistro() override;
    bool VerificarRelacionamento() override;
    void NovoRegistro() override;
    void EditarRegistro() override;
    void CarregarRegistros() override;
    void PreencherLinha(int i) override;
    void FormShow() override;
    void BtnNovoClick() override;

private:
    // The condition of the chosen search kind; empty when it does not hold (every budget).
    TClausulaSQL Condicao(int tipo, const QString &texto) const;
    void Duplicar(TTipoCopiaOrcamento tipo);

    int FNovoID = 0; // the budget the wizard created
};
