#pragma once

#include <QLoggingCategory>
#include <QString>
#include <functional>

// Runs the statements of one user action on "BD" in one transaction (a savepoint when the
// caller already holds one): either every statement takes effect or none does. Answers false
// after rolling back on any error; the cause is kept as the thread's UltimaFalha() and logged
// as "<Operacao>: <cause>" under Categoria.
bool ExecutarEmTransacao(const QString &Operacao, const QLoggingCategory &Categoria,
                         const std::function<void()> &Passos);
