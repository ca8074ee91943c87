#pragma once

// The windows of the finance layer the main window reaches by name: the statements and the
// notification panel's routines. Called once by the entry sequence; calling it again changes
// nothing.
void RegistrarFormulariosFinanceiro();
