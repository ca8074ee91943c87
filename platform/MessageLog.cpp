/*
 * Sends Qt's log messages to a file of limited size, and on request also to stderr and to the
 * handler that was there before. install() opens the file and then registers handler(), which
 * formats, rotates and writes each message; uninstall() closes the file and puts the previous
 * handler back. They share one State, whose fields are read and changed under its mutex.
 */
#include "platform/MessageLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <cstdio>
#include <memory>

// Debug messages of this category are off unless logging rules turn them on.
Q_LOGGING_CATEGORY(lcPlatform, "tavolite.platform", QtInfoMsg)

namespace {

struct State
{
    QMutex mutex;
    std::unique_ptr<QFile> file;
    QString path;
    MessageLog::Options options;
    QtMessageHandler previous = nullptr;
    bool writing = false; // a message raised while writing one is not written again
};

State &state()
{
    static State s;
    return s;
}

QString rotatedName(const QString &path, int n)
{
    // For n = 1, "dir/a.b.log" becomes "dir/a.b.1.log": only the last suffix is split off.
    const QFileInfo fi(path);
    return fi.path() + QLatin1Char('/') + fi.completeBaseName() + QLatin1Char('.') + QString::number(n)
        + QLatin1Char('.') + fi.suffix();
}

bool openFile(State &s, QString *error)
{
    // s.file is replaced only after a successful open, so a failure leaves the current log in use.
    auto f = std::make_unique<QFile>(s.path);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (error)
            *error = f->errorString();
        return false;
    }
    s.file = std::move(f);
    return true;
}

// name.log -> name.1.log -> ... -> name.<keep>.log; the oldest goes.
void rotate(State &s)
{
    // Closed first, since some platforms refuse to rename an open file.
    s.file.reset();
    QFile::remove(rotatedName(s.path, s.options.keep));
    // From the oldest down, because QFile::rename does not overwrite. With keep = 3, .3 is
    // removed, .2 becomes .3, .1 becomes .2, and the current file then becomes .1.
    for (int i = s.options.keep - 1; i >= 1; --i)
        QFile::rename(rotatedName(s.path, i), rotatedName(s.path, i + 1));
    if (s.options.keep > 0)
        QFile::rename(s.path, rotatedName(s.path, 1));
    else
        QFile::remove(s.path);
    openFile(s, nullptr);
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    State &s = state();
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&s.mutex);
        if (!s.writing) {
            s.writing = true;
            const QByteArray line = MessageLog::formatLine(type, context.category, message).toUtf8() + '\n';
            // With a limit of 1024, a file of 1000 bytes and a line of 30 rotate first. An empty
            // file is never rotated, so a line longer than the limit is still written.
            if (s.file && s.file->size() + line.size() > s.options.maxBytes && s.file->size() > 0)
                rotate(s);
            if (s.file) {
                s.file->write(line);
                // Flushed per message, so the last lines before a crash reach the file.
                s.file->flush();
            }
            if (s.options.toStderr) {
                std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().constData(), stderr);
                std::fputc('\n', stderr);
                std::fflush(stderr);
            }
            s.writing = false;
        }
        // Copied under the lock but called after its release, so a slow handler does not hold up
        // other threads here.
        previous = s.options.chain ? s.previous : nullptr;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

QString MessageLog::formatLine(QtMsgType type, const char *category, const QString &message)
{
    const char *level = "D";
    switch (type) {
    case QtDebugMsg:
        level = "D";
        break;
    case QtInfoMsg:
        level = "I";
        break;
    case QtWarningMsg:
        level = "W";
        break;
    case QtCriticalMsg:
        level = "C";
        break;
    case QtFatalMsg:
        level = "F";
        break;
    }
    QString text = message;
    // Keeps one message on one line of the log: "a\nb" is written as "a | b".
    text.replace(QLatin1Char('\n'), QLatin1String(" | "));
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char(' ')
        + QLatin1String(level) + QLatin1Char(' ') + QString::fromUtf8(category ? category : "default")
        + QLatin1String(": ") + text;
}

bool MessageLog::install(const QString &filePath, const Options &options, QString *error)
{
    State &s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) {
            if (error)
                *error = QStringLiteral("Não foi possível criar a pasta %1").arg(QFileInfo(filePath).absolutePath());
            return false;
        }
        const QString oldPath = s.path;
        s.path = filePath;
        if (!openFile(s, error)) {
            // Undone so that an earlier install goes on with its own file and path.
            s.path = oldPath;
            return false;
        }
        s.options = options;
        s.options.maxBytes = qMax<qint64>(options.maxBytes, 1024);
        s.options.keep = qMax(options.keep, 0);
    }
    const QtMessageHandler old = qInstallMessageHandler(handler);
    // On a second install the old handler is this one; storing it as previous would make a chained
    // message call itself without end.
    if (old != handler) {
        QMutexLocker lock(&s.mutex);
        s.previous = old;
    }
    return true;
}

void MessageLog::uninstall()
{
    State &s = state();
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&s.mutex);
        // Without an install there is no handler to put back, and going on would reset one that
        // others have set.
        if (!s.file && s.path.isEmpty())
            return;
        s.file.reset();
        s.path.clear();
        previous = s.previous;
        s.previous = nullptr;
    }
    qInstallMessageHandler(previous);
}

QString MessageLog::filePath()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.path;
}
