#pragma once

// The forms of payables and receivables, registered by name for the main window, the budget
// editor and the notifications ("TFormListagemCP", "TFormListagemCR", and "TFormCadCP" and
// "TFormCadCR" with TParamCadConta of budgets/uFormulariosOrcamentos.h). Called once by the entry
// sequence; calling it again changes nothing.
void RegistrarFormulariosFinanceiro();
