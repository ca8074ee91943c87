#pragma once

#include "registries/forms/frmCEP.h"

#include <QString>

class QWidget;

// The address the user chose in the address picker; the picker is registered with it.
using TEnderecoEscolhido = TEnderecoSelecionadoCEP;

// Opens the address picker ("TFormCEP", reached by its registered name) modally; true with the
// address chosen, false when the user cancelled. Without the picker the user is told so.
// The one place that opens the picker: it changes here alone when the picker's own API is used.
bool EscolherEndereco(QWidget *pai, TEnderecoEscolhido &endereco);
