#pragma once

#include <functional>

// Starting our own executable again. The program ends at once after asking for it;
// tests replace the action to see that it was asked.
void ReiniciarSistema();
void ReiniciarComoAdministrador();

using TAcaoReiniciar = std::function<void(bool elevado)>;
void DefinirAcaoReiniciar(TAcaoReiniciar acao); // empty: the real restart
