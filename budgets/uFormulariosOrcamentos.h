#pragma once

#include <QString>

// The forms of the budgets, registered by name for the main window. Called once by the entry
// sequence; calling it again changes nothing.
void RegistrarFormulariosOrcamentos();

// The account forms, registered by the finance layer. "TFormCadCR": a new receivable offered when
// a budget is approved (Status 0, prefilled from the budget), or a receivable opened for editing
// (Status 1, IDAtivo) by the notifications and the statement.
struct TParamCadCR
{
    QString EdtOrcamento; // the budget number, with " (RV-r)" from revision 1 on
    int CombBeneficiario = 0; // the client
    double EdtNValor = 0;
    int Status = 0; // TCVModoSalvar
    int IDAtivo = 0; // the account, when editing
    bool RegistroAlterado = false; // back: the account was saved
};
// "TFormCadCP": a payable opened for editing (Status 1, IDAtivo).
struct TParamCadCP
{
    int Status = 0; // TCVModoSalvar
    int IDAtivo = 0;
    bool RegistroAlterado = false; // back: the account was saved
};
