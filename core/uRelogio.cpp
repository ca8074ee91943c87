/*
 * Gives the time from one static that overrides the system clock while valid.
 */
#include "core/uRelogio.h"

static QDateTime g_fixo;

QDateTime Agora()
{
    return g_fixo.isValid() ? g_fixo : QDateTime::currentDateTime();
}

QDate Hoje()
{
    return Agora().date();
}

void DefinirAgora(const QDateTime &momento)
{
    g_fixo = momento;
}
