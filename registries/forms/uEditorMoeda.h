#pragma once

#include <QDoubleSpinBox>
#include <QString>

class QWidget;

// A number editor that never shows a sign it cannot hold: where the minimum is not below zero
// the minus key is refused (the spin box would take "-0" and show it).
class TEditorValor : public QDoubleSpinBox
{
    Q_OBJECT
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString &texto, int &posicao) const override;
};

// A money editor as the forms show prices: two decimals in the Brazilian format (",0.00"),
// thousands grouped, right-aligned, no arrows, up to ValorMaximoMoeda. Negative values only when
// asked.
QDoubleSpinBox *CriarEditorMoeda(QWidget *pai, const QString &nome, bool negativo = false);

// Whether the user left the editor without any digit (a spin box keeps its last value then).
bool EditorMoedaVazio(const QDoubleSpinBox *editor);
