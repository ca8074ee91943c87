/*
 * Fades a dialog in and out with one timer, whose direction is fFadeType. The first showEvent runs
 * FormCreate, which starts from transparent; a close request reaches done(), where FormCloseQuery
 * holds it back and turns the fade round. When the opacity reaches 0 the timer itself calls
 * close(), which now passes.
 */
#include "core/forms/frmAnimado.h"

#include "core/uPosicaoJanela.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

TFormAnimado::TFormAnimado(QWidget *parent)
    : QDialog(parent)
{
    TmrFade = new QTimer(this);
    TmrFade->setObjectName(QStringLiteral("TmrFade"));
    TmrFade->setInterval(1);
    connect(TmrFade, &QTimer::timeout, this, &TFormAnimado::TmrFadeTimer);
    CentralizarAoMostrar(this);
}

void TFormAnimado::FormCreate()
{
    DefinirAlpha(0);
    fFadeType = ftIn;
    TmrFade->start();
}

void TFormAnimado::DefinirAlpha(int alpha)
{
    fAlpha = alpha;
    setWindowOpacity(alpha / 255.0);
}

void TFormAnimado::TmrFadeTimer()
{
    if (fFadeType == ftIn) {
        // From 0 in steps of 3, full opacity takes 85 ticks; the next one stops the timer.
        if (fAlpha >= 255)
            TmrFade->stop();
        else
            DefinirAlpha(qMin(255, fAlpha + 3));
        return;
    }
    if (fAlpha <= 0) {
        TmrFade->stop();
        close(); // allowed now: the fade-out is running
        return;
    }
    // Values below 6 go straight to 0, so the opacity never turns negative: 255 needs 51 ticks.
    DefinirAlpha(fAlpha < 6 ? 0 : fAlpha - 5);
}

bool TFormAnimado::FormCloseQuery()
{
    if (fFadeType == ftOut)
        return true;
    fFadeType = ftOut;
    DefinirAlpha(255);
    TmrFade->start();
    return false;
}

// Every way of closing a dialog (close(), Esc, accept, reject) ends here.
void TFormAnimado::done(int r)
{
    // A hidden window has nothing to fade and closes at once.
    if (!isVisible() || FormCloseQuery()) {
        TmrFade->stop();
        QDialog::done(r);
    }
}

void TFormAnimado::showEvent(QShowEvent *event)
{
    // A window hidden and shown again does not repeat FormCreate.
    if (!fCriado) {
        fCriado = true;
        FormCreate();
    }
    QDialog::showEvent(event);
}

void TFormAnimado::FormKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    event->ignore();
}

void TFormAnimado::keyPressEvent(QKeyEvent *event)
{
    // Accepted beforehand, so that only an explicit ignore() in FormKeyDown passes the key on to
    // QDialog.
    event->accept();
    FormKeyDown(event);
    if (!event->isAccepted())
        QDialog::keyPressEvent(event);
}
