/*
 * Guards a test against hanging with a second thread that ends the process unless the guard is
 * destroyed in time, and reads the peak memory use.
 */
#include "tests/support/LimitesTeste.h"

#include <QByteArray>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/resource.h>
#include <thread>

struct LimiteTempo::Vigia
{
    std::mutex trava;
    std::condition_variable acabou;
    bool terminado = false;
    std::thread linha;
};

LimiteTempo::LimiteTempo(const QString &caso, int segundos)
    : m_vigia(std::make_unique<Vigia>())
{
    Vigia *v = m_vigia.get();
    const QByteArray nome = caso.toUtf8();
    v->linha = std::thread([v, nome, segundos] {
        std::unique_lock<std::mutex> l(v->trava);
        // The predicate catches a finish flagged before the wait began and ignores spurious
        // wake-ups.
        if (!v->acabou.wait_for(l, std::chrono::seconds(segundos), [v] { return v->terminado; }))
            qFatal("Entrada \"%s\" não terminou em %d s", nome.constData(), segundos);
    });
}

LimiteTempo::~LimiteTempo()
{
    {
        std::lock_guard<std::mutex> l(m_vigia->trava);
        m_vigia->terminado = true;
    }
    m_vigia->acabou.notify_all();
    // The thread uses Vigia through a raw pointer, so it must end before m_vigia is freed.
    m_vigia->linha.join();
}

long PicoMemoriaMiB()
{
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024; // kilobytes on Linux
}
