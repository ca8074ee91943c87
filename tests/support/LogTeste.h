#pragma once

#include <QString>
#include <QtGlobal>

// The program's log pointed at a file of the test's own for one scope (never the user's folder).
// Messages still reach QtTest's own handler, so QTest::ignoreMessage keeps working.
class LogTeste
{
public:
    explicit LogTeste(const QString &arquivo, qint64 maxBytes = 1024 * 1024, int manter = 4);
    ~LogTeste();
    LogTeste(const LogTeste &) = delete;
    LogTeste &operator=(const LogTeste &) = delete;

    bool Instalado() const;
    QString Texto() const;

private:
    QString m_arquivo;
    bool m_ok = false;
};
