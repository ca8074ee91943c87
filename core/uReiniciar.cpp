#include "core/uReiniciar.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QProcess>
#include <cstdlib>

static TAcaoReiniciar g_acao;
static int g_reiniciadoElevado = -1; // -1: as the command line says

// Argument that marks the one restart allowed when the settings folder could not be made.
static const char *const MarcaReinicioElevado = "--reinicio-elevado";

static void Reiniciar(bool elevado)
{
    if (g_acao) {
        g_acao(elevado);
        return;
    }
    // The desktop gives no elevation to a program started by itself: the new process runs
    // with the user's rights and, marked, gives up with a clear message when it fails again.
    QStringList argumentos;
    if (elevado)
        argumentos << QString::fromLatin1(MarcaReinicioElevado);
    QProcess::startDetached(QCoreApplication::applicationFilePath(), argumentos);
    std::_Exit(0);
}

void ReiniciarSistema()
{
    Reiniciar(false);
}

void ReiniciarComoAdministrador()
{
    Reiniciar(true);
}

bool ReiniciadoComoAdministrador()
{
    if (g_reiniciadoElevado >= 0)
        return g_reiniciadoElevado == 1;
    return QCoreApplication::arguments().contains(QString::fromLatin1(MarcaReinicioElevado));
}

void DefinirReiniciadoComoAdministrador(bool sim)
{
    g_reiniciadoElevado = sim ? 1 : 0;
}

void DefinirAcaoReiniciar(TAcaoReiniciar acao)
{
    g_acao = std::move(acao);
}

static TAcaoEncerrar g_encerrar;

void EncerrarSistema()
{
    if (g_encerrar) {
        g_encerrar();
        return;
    }
    QCoreApplication::exit(0);
    // Also when no loop runs yet: the first one to start ends at once.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

void DefinirAcaoEncerrar(TAcaoEncerrar acao)
{
    g_encerrar = std::move(acao);
}
