#pragma once

// The windows of the finance layer, registered by name for the main window, the budget editor
// and the notifications ("TFormListagemCP", "TFormListagemCR", "TFormCadCP" and "TFormCadCR"
// with TParamCadConta of budgets/uFormulariosOrcamentos.h, "TFormMovimentacaoFinanceira"), and
// the notification panel's routines. Called once by the entry sequence; calling it again changes
// nothing.
void RegistrarFormulariosFinanceiro();
