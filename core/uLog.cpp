/*
 * Defines the logging categories and installs the message log on a file under the data folder.
 */
#include "core/uLog.h"

#include "core/uConfigSys.h"
#include "platform/MessageLog.h"

#include <cstdio>

// QtInfoMsg leaves debug messages off by default.
Q_LOGGING_CATEGORY(lcCore, "tavolite.core", QtInfoMsg)
Q_LOGGING_CATEGORY(lcForms, "tavolite.forms", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRegistries, "tavolite.registries", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBudgets, "tavolite.budgets", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFinance, "tavolite.finance", QtInfoMsg)

QString ArquivoLog()
{
    // Joined without a separator, so PastaDados must end in "/".
    return TConfigSys::PastaDados() + QStringLiteral("log/tavolite.log");
}

bool IniciarLog()
{
    QString erro;
    if (MessageLog::install(ArquivoLog(), &erro))
        return true;
    // The log could not be opened, so the cause goes to stderr.
    std::fprintf(stderr, "Tavolite: não foi possível abrir o registro de eventos %s: %s\n", qPrintable(ArquivoLog()),
                 qPrintable(erro));
    return false;
}
