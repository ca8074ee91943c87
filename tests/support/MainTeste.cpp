/*
 * Prepares the process before the application object exists, then runs the tests through the given
 * function and returns its result.
 */
#include "tests/support/MainTeste.h"

#include "core/forms/uFormulariosNucleo.h"
#include "core/uAplicacao.h"
#include "core/uKVMsgBox.h"
#include "core/uReiniciar.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

void PrepararProcessoTeste()
{
    // A process-wide sandbox first, so nothing touches the real user's folders.
    static QTemporaryDir sandbox;
    // The directory is static so that it outlasts this function and serves the whole run.
    ApontarPastasUsuario(sandbox.path());
    // Restart and shutdown requests do nothing here.
    DefinirAcaoReiniciar([](bool) {});
    DefinirAcaoEncerrar([] {});
    InstalarRoteirosFormularios();
    InstalarJanelasNucleo();
}

int ExecutarTestes(int argc, char *argv[], int (*executar)(int argc, char *argv[]))
{
    PrepararProcessoTeste();
    TAplicacao app(argc, argv);
    TKVMsgBox::DefinirRespondedor(&Respostas());
    return executar(argc, argv);
}
