#include "registries/forms/uEditorMoeda.h"

#include "core/uFuncoes.h"

#include <QDoubleSpinBox>

QDoubleSpinBox *CriarEditorMoeda(QWidget *pai, const QString &nome, bool negativo)
{
    auto *e = new QDoubleSpinBox(pai);
    e->setObjectName(nome);
    e->setLocale(LocaleBR());
    e->setGroupSeparatorShown(true);
    e->setDecimals(2);
    e->setRange(negativo ? -999999999.99 : 0, 999999999.99);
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
