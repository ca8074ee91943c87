#pragma once

#include <QString>

class QWidget;

// Opens the payable ("CP") or receivable ("CR") of that key in its record form, registered by
// name ("TFormCadCP", "TFormCadCR"), for editing; answers whether the account was saved. Without
// the finance edit right the user gets the refused-right message and nothing opens; when the form
// is not part of this version the user is told so.
bool AbrirConta(QWidget *pai, const QString &codigo, int contaID);

// The form name of an account code: "TFormCadCR" for "CR", "TFormCadCP" for anything else.
QString FormularioConta(const QString &codigo);
