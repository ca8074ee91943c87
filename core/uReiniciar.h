#pragma once

#include <functional>

// Starting our own executable again. The program ends at once after asking for it;
// tests replace the action to see that it was asked.
void ReiniciarSistema();
// The same, for a start that needs more rights; the new process is marked so that it never
// asks for another one (see ReiniciadoComoAdministrador).
void ReiniciarComoAdministrador();
// True in a process started by ReiniciarComoAdministrador.
bool ReiniciadoComoAdministrador();
void DefinirReiniciadoComoAdministrador(bool sim); // tests play the restarted process

using TAcaoReiniciar = std::function<void(bool elevado)>;
void DefinirAcaoReiniciar(TAcaoReiniciar acao); // empty: the real restart

// Ends the program as a normal exit does (the fourth wrong password): every running message
// loop is left, so the open modal forms return and the main window's loop ends; the windows
// close and the connection closes on the way out. Tests replace the action.
void EncerrarSistema();
using TAcaoEncerrar = std::function<void()>;
void DefinirAcaoEncerrar(TAcaoEncerrar acao); // empty: the real ending
