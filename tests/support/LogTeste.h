#pragma once

#include "platform/MessageLog.h"

#include <QFile>
#include <QString>

// The program's log pointed at a file of the test's own for one scope (never the user's folder).
// Messages still reach QtTest's own handler, so QTest::ignoreMessage keeps working.
class LogTeste
{
public:
    explicit LogTeste(const QString &arquivo, qint64 maxBytes = 1024 * 1024, int manter = 4)
        : m_arquivo(arquivo)
    {
        MessageLog::Options o;
        o.maxBytes = maxBytes;
        o.keep = manter;
        o.toStderr = false;
        o.chain = true;
        m_ok = MessageLog::install(arquivo, o);
    }
    ~LogTeste() { MessageLog::uninstall(); }
    LogTeste(const LogTeste &) = delete;
    LogTeste &operator=(const LogTeste &) = delete;

    bool Instalado() const { return m_ok; }
    QString Texto() const
    {
        QFile f(m_arquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QString m_arquivo;
    bool m_ok = false;
};
