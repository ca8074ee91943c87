#pragma once

#include <QString>

// The forms of the budgets, registered by name for the main window. Called once by the entry
// sequence; calling it again changes nothing.
void RegistrarFormulariosOrcamentos();

// "TFormCadCP" and "TFormCadCR": an account's form (the finance layer registers them). IDAtivo
// above 0 opens that account; otherwise a new one, prefilled with what is set here: the budget
// editor offers the receivable of a budget it has just approved.
struct TParamCadConta
{
    int IDAtivo = 0;
    QString EdtOrcamento; // the budget number, with " (RV-r)" from revision 1 on
    int CombBeneficiario = 0; // the person: a budget's client
    double EdtNValor = 0;
    bool RegistroAlterado = false; // read back: at least one save succeeded
};
using TParamCadCR = TParamCadConta;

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
