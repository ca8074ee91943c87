/*
 * Builds the spin box used for money and decides which text it accepts. CriarEditorMoeda sets the
 * range, and validate() reads its minimum to allow or refuse a minus sign.
 */
#include "registries/forms/uEditorMoeda.h"

#include "core/uFuncoes.h"
#include "core/uLimitesNumero.h"

QValidator::State TEditorValor::validate(QString &texto, int &posicao) const
{
    if (minimum() >= 0 && texto.contains(locale().negativeSign()))
        return QValidator::Invalid;
    return QDoubleSpinBox::validate(texto, posicao);
}

QDoubleSpinBox *CriarEditorMoeda(QWidget *pai, const QString &nome, bool negativo)
{
    auto *e = new TEditorValor(pai);
    e->setObjectName(nome);
    e->setLocale(LocaleBR());
    e->setGroupSeparatorShown(true);
    e->setDecimals(2);
    // With negativo false the minimum is 0, which is what makes validate() refuse the sign.
    e->setRange(negativo ? -ValorMaximoMoeda : 0, ValorMaximoMoeda);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    e->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    e->setMinimumWidth(120);
    return e;
}

bool EditorMoedaVazio(const QDoubleSpinBox *editor)
{
    return editor->cleanText().trimmed().isEmpty();
}
