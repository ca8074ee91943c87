#pragma once

#include <QString>
#include <functional>

// Runs the statements of one user action on "BD" in one transaction (a savepoint when the
// caller already holds one): either every statement takes effect or none does. Answers false
// after rolling back on any error; the engine's message goes to the log and into Erro.
bool ExecutarEmTransacao(const std::function<void()> &Passos, QString *Erro = nullptr);
