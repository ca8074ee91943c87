#pragma once

// The combos of the product forms: every manufacturer and supplier by name (inactive ones
// included: the save decides), categories and units of measure.

class QComboBox;

void CarregarComboFabricantes(QComboBox *combo);
void CarregarComboFornecedores(QComboBox *combo);
void CarregarComboCategorias(QComboBox *combo);
// Each unit as its description and its abbreviation in parentheses.
void CarregarComboUnidades(QComboBox *combo);
