#pragma once

#include <functional>

class QObject;

// Long jobs (backup, restore, repair) run on a thread of their own while the window that
// started them keeps painting and its log scrolls: the caller waits in an event loop of its own
// and goes on once the job ended. The job touches no widget: it hands what the window must show
// to the user-interface thread through NaThreadPrincipal, in order.
void ExecutarEmSegundoPlano(const std::function<void()> &trabalho);

// Runs f on the thread of contexto (the window), after what was handed over before it; dropped
// when contexto is gone by then.
void NaThreadPrincipal(QObject *contexto, std::function<void()> f);
