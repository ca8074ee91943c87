#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

// Every message of the process (qCWarning and friends, Qt's own) written to a log file that
// is rotated at a size limit, and to standard error. Installed once by the program's main();
// tests point it at a folder of their own.
class MessageLog
{
public:
    struct Options
    {
        qint64 maxBytes = 1024 * 1024; // a file is rotated once it reaches this size
        int keep = 4; // older files kept beside it: name.1.log ... name.<keep>.log
        bool toStderr = true; // the program writes to standard error itself
        bool chain = false; // also hand each message to the handler installed before
    };

    // False (and nothing installed) when the file's folder cannot be made or the file opened.
    static bool install(const QString &filePath, const Options &options, QString *error = nullptr);
    static bool install(const QString &filePath, QString *error = nullptr)
    {
        return install(filePath, Options(), error);
    }
    // Puts the handler installed before back and closes the file.
    static void uninstall();
    static QString filePath();
    // One line as it goes into the file (time, level, category, text).
    static QString formatLine(QtMsgType type, const char *category, const QString &message);
};
