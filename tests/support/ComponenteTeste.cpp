/*
 * Searches all descendants of the window by object name and returns the first whose meta-object
 * inherits the wanted type, which is what lets the template use static_cast.
 */
#include "tests/support/ComponenteTeste.h"

#include <QObject>

QObject *ComponenteTeste(const QObject &Janela, const QString &Nome, const QMetaObject &Tipo)
{
    const QList<QObject *> achados = Janela.findChildren<QObject *>(Nome);
    for (QObject *o : achados)
        if (o->metaObject()->inherits(&Tipo))
            return o;
    qFatal("%s não tem o componente %s (%s)", qPrintable(Janela.objectName()), qPrintable(Nome), Tipo.className());
    return nullptr;
}
