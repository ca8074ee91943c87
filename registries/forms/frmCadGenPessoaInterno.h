#pragma once

// Small pieces shared by the units of the person form.

#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "registries/forms/uControlesCadastro.h"

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QWidget>

// A date editor shows the zero date as no date; an empty one gives the zero date.
inline void MostrarData(QDateEdit *edit, const QDate &data)
{
    edit->setDate(DataVazia(data) ? DataZero() : data);
}

inline QDate LerData(const QDateEdit *edit)
{
    return edit->date() <= edit->minimumDate() ? DataZero() : edit->date();
}

// The text of a masked editor without the mask's literals: its letters and digits.
inline QString TextoSemLiterais(const QLineEdit *edit)
{
    QString r;
    for (const QChar c : edit->text())
        if (c.isLetterOrNumber())
            r += c;
    return r;
}

// "O #1 informado está invalido. ..." titled "Documento inválido".
inline void MsgDocumentoInvalido(const QString &documento)
{
    TKVMsgBox::Msg(QStringLiteral("Documento inválido"),
                   QStringLiteral("O #1 informado está invalido. Por favor, verifique se está correto."), msgAtencao,
                   {documento});
}

// The own company's form (its help and its include right differ).
inline bool FormEmpresa(const QWidget *form)
{
    return form->objectName().toLower() == QLatin1String("formcadempresa");
}
