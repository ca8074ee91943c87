/*
 * Keeps each thread's latest failure text, overwritten by the next and not cleared by success, and
 * extracts such texts from caught exceptions.
 */
#include "core/uErros.h"

#include "core/uLog.h"
#include "platform/Database.h"

namespace {
thread_local QString g_ultimaFalha;
}

QString UltimaFalha()
{
    return g_ultimaFalha;
}

void RegistrarFalha(const QLoggingCategory &categoria, const QString &oQue, const QString &causa)
{
    g_ultimaFalha = causa;
    qCWarning(categoria).noquote() << oQue + QStringLiteral(": ") + causa;
}

QString CausaErro(const std::exception &e)
{
    if (const auto *bd = dynamic_cast<const DatabaseError *>(&e))
        return bd->description();
    return QString::fromUtf8(e.what());
}
