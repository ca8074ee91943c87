/*
 * Sends the program's log to a chosen file while the object lives, and reads that file back as
 * text.
 */
#include "tests/support/LogTeste.h"

#include "platform/MessageLog.h"

#include <QFile>

LogTeste::LogTeste(const QString &arquivo, qint64 maxBytes, int manter)
    : m_arquivo(arquivo)
{
    MessageLog::Options o;
    o.maxBytes = maxBytes;
    o.keep = manter;
    o.toStderr = false;
    o.chain = true;
    m_ok = MessageLog::install(arquivo, o);
}

LogTeste::~LogTeste()
{
    MessageLog::uninstall();
}

bool LogTeste::Instalado() const
{
    return m_ok;
}

QString LogTeste::Texto() const
{
    QFile f(m_arquivo);
    // A file that cannot be opened reads as empty, just like an empty log.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
