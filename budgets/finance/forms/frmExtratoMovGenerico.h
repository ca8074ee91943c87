#pragma once

#include "budgets/finance/uExtratoFinanceiro.h"
#include "core/forms/frmDialogoGenerico.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class TModeloExtrato;

// The statement of installments over a period; each variant is this form under its own Name
// ("FormMovContasPagar", "FormMovContasReceber", "FormMovFinanceira"), which chooses its
// title, columns, sums and report (uExtratoFinanceiro.h). Opening selects "Hoje" but searches
// nothing: "Visualizar" before "Buscar" prints an empty statement.
class TFormExtratoMovGenerico : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    TFormExtratoMovGenerico(const QString &Nome, QWidget *parent = nullptr);

    QGroupBox *GpFiltro = nullptr;
    QComboBox *CombTipoBusca = nullptr;
    QDateEdit *DtInicio = nullptr;
    QDateEdit *DtFim = nullptr;
    QToolButton *BtnBuscar = nullptr;
    QTableView *NxGridExtrato = nullptr;
    TModeloExtrato *Modelo = nullptr;
    QLabel *LblInfoSaldo = nullptr;
    QLabel *LblTotal = nullptr;
    QPushButton *BtnExportarPDF = nullptr;

    // The result of the last search (the grid's rows).
    const TExtratoFinanceiro &Extrato() const { return FExtrato; }
    // The period of the filter as it stands.
    TPeriodoExtrato Periodo() const;

    void CombTipoBuscaChange();
    void DtInicioChange();
    void BtnBuscarClick();
    // Fills VTExtratoFinanceiro from the grid's rows, loads the template and sets the variables.
    bool PrepararRelatorio();
    void BtnExportarPDFClick();
    void NxGridExtratoCellDblClick();

protected:
    void FormCreate() override;
    void BtnOKClick() override;

private:

    QString FormNome;
    QString SimboloMoeda;
    TExtratoFinanceiro FExtrato;
};
