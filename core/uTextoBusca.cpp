/*
 * Drops Unicode control characters, tabs and line breaks included, leaving no space instead.
 */
#include "core/uTextoBusca.h"

QString TextoBusca(const QString &Texto)
{
    QString r;
    r.reserve(Texto.size());
    for (const QChar c : Texto)
        if (c.category() != QChar::Other_Control)
            r += c;
    return r;
}
