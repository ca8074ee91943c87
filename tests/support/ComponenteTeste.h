#pragma once

// A window's component found as the system names it (its objectName), of the kind asked for;
// the test stops with the name when the window has none. Panels keep their widgets to
// themselves: tests reach them as a user would, by name.
//
//   Componente<QLineEdit>(editor, "EdtProjeto")->setText(QStringLiteral("OBRA"));

#include <QMetaObject>
#include <QString>

class QObject;

QObject *ComponenteTeste(const QObject &Janela, const QString &Nome, const QMetaObject &Tipo);

template<class T> T *Componente(const QObject &Janela, const char *Nome)
{
    return static_cast<T *>(ComponenteTeste(Janela, QString::fromLatin1(Nome), T::staticMetaObject));
}
