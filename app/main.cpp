#include "core/forms/frmAjuda.h"
#include "core/uAplicacao.h"
#include "core/uFuncoes.h"
#include "core/uInicializacao.h"
#include "core/uLog.h"
#include "registries/uFormulariosCadastros.h"

#include <exception>

int main(int argc, char **argv)
{
    TAplicacao app(argc, argv);
    // Every message of the run goes to the log file of this user and to standard error.
    IniciarLog();
    DefinirExibidorAjuda(MostrarJanelaAjuda);
    RegistrarFormulariosCadastros();
    // The event loop has its own handler; this one covers the start before and after it.
    try {
        return ExecutarPrograma();
    } catch (const std::exception &e) {
        MostrarErroInesperado(QString::fromUtf8(e.what()));
    } catch (...) {
        MostrarErroInesperado(QString());
    }
    return 1;
}
