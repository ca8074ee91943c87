#pragma once

#include <QString>

class QDoubleSpinBox;
class QWidget;

// A money editor as the forms show prices: two decimals in the Brazilian format (",0.00"),
// thousands grouped, right-aligned, no arrows. Negative values only when asked.
QDoubleSpinBox *CriarEditorMoeda(QWidget *pai, const QString &nome, bool negativo = false);

// Whether the user left the editor without any digit (a spin box keeps its last value then).
bool EditorMoedaVazio(const QDoubleSpinBox *editor);
