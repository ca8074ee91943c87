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
