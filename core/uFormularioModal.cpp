#include "core/uFormularioModal.h"

#include "core/uPosicaoJanela.h"

#include <QDialog>

static TExecutorModal &Executor()
{
    static TExecutorModal executor;
    return executor;
}

int ExecutarModal(QDialog &form)
{
    // Placed (and fitted to the screen) the same whoever runs it.
    CentralizarAoMostrar(&form);
    if (Executor())
        return Executor()(form);
    return form.exec();
}

void DefinirExecutorModal(TExecutorModal executor)
{
    Executor() = std::move(executor);
}
