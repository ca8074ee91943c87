#pragma once

class QWidget;

// What the update check ended in (the answers of the registered routine "VerificarAtualizacao").
enum TResultadoAtualizacao {
    raRecusada = -2, // the user lacks the right
    raFalhou = -1, // the service gave no usable answer
    raNadaNovo = 0,
    raOferecida = 1, // asked, whatever the answer
};

// Who asked: the command tells every outcome; at login a refused right or an unreachable service
// is only logged (the main window shows a line in its status bar), so no box stands between the
// user and the work on a machine without internet.
enum TModoVerificacao { mvComando, mvInicio };

// The whole check: the right, the service, the offer, the history, the download. On this system
// the downloaded setup is not run: the user is told where it was saved and its folder is opened.
TResultadoAtualizacao VerificarAtualizacao(QWidget *pai, TModoVerificacao modo = mvComando);
