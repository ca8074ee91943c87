#include "core/uTarefaSegundoPlano.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <memory>

void ExecutarEmSegundoPlano(const std::function<void()> &trabalho)
{
    std::unique_ptr<QThread> thread(QThread::create(trabalho));
    QEventLoop espera;
    QObject::connect(thread.get(), &QThread::finished, &espera, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    espera.exec();
    // Posted after everything the job handed over, so all of it has run by now.
    thread->wait();
}

void NaThreadPrincipal(QObject *contexto, std::function<void()> f)
{
    QMetaObject::invokeMethod(contexto, std::move(f), Qt::QueuedConnection);
}
