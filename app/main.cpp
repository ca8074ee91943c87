#include "budgets/finance/uFormulariosFinanceiro.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/forms/frmAjuda.h"
#include "core/forms/uInicializacao.h"
#include "core/uAplicacao.h"
#include "core/uConexaoBD.h"
#include "core/uFuncoes.h"
#include "core/uLog.h"
#include "db/AtualizarBanco.h"
#include "db/CriarBanco.h"
#include "platform/ExitAfterPaint.h"
#include "registries/uFormulariosCadastros.h"

#include <QDialog>
#include <exception>

int main(int argc, char **argv)
{
    TAplicacao app(argc, argv);
    // Every message of the run goes to the log file of this user and to standard error.
    IniciarLog();
    // Set by bench/bench_inicio: the run ends once its first dialog (login or first-run choice)
    // has been painted.
    if (qEnvironmentVariableIsSet("TAVOLITE_SAIR_APOS_DIALOGO"))
        app.installEventFilter(new ExitAfterPaint([](const QWidget &w) { return qobject_cast<const QDialog *>(&w); }));
    DefinirExibidorAjuda(MostrarJanelaAjuda);
    RegistrarFormulariosCadastros();
    RegistrarFormulariosOrcamentos();
    RegistrarFormulariosFinanceiro();
    // A file of an older version gains what this version's structure adds when it is opened.
    ConexaoBD().AtualizarEstrutura = AtualizarBancoDados;
    // A repair reads the tables of a file whose own schema is lost by this version's.
    ConexaoBD().EsquemaAtual = EsquemaBancoDados;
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
