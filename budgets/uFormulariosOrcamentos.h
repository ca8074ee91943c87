#pragma once

#include <QString>

// The forms of the budgets, registered by name for the main window. Called once by the entry
// sequence; calling it again changes nothing.
void RegistrarFormulariosOrcamentos();

// "TFormCadCR": a new receivable offered when a budget is approved (the finance layer registers it).
struct TParamCadCR
{
    QString EdtOrcamento; // the budget number, with " (RV-r)" from revision 1 on
    int CombBeneficiario = 0; // the client
    double EdtNValor = 0;
};

// "TFormImpressaoEtiquetas": the circuit labels of a budget.
struct TParamImpressaoEtiquetas
{
    int OrcamentoID = 0;
};

// "TFormImpressaoRotuloTransporte": the transport labels of a budget.
struct TParamRotuloTransporte
{
    int OrcID = 0;
    QString Cliente;
    QString NumeroPedido; // the budget number, with " (RV-r)" from revision 1 on
};
