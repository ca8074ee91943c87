#include "core/uReiniciar.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>

static TAcaoReiniciar g_acao;

static void Reiniciar(bool elevado)
{
    if (g_acao) {
        g_acao(elevado);
        return;
    }
    // On this platform the program never needs more rights than the user's own.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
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

void DefinirAcaoReiniciar(TAcaoReiniciar acao)
{
    g_acao = std::move(acao);
}
