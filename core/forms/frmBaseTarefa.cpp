/*
 * Keeps a window open while its job runs: reject and the close event both test FExecutando before
 * going on.
 */
#include "core/forms/frmBaseTarefa.h"

#include <QCloseEvent>

void TFormBaseTarefa::BtnAjudaClick()
{
    MostrarAjuda();
}

void TFormBaseTarefa::reject()
{
    if (!FExecutando)
        TFormDialogoGenericoComum::reject();
}

void TFormBaseTarefa::closeEvent(QCloseEvent *event)
{
    if (FExecutando) {
        event->ignore();
        return;
    }
    TFormDialogoGenericoComum::closeEvent(event);
}
