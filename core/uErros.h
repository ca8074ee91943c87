#pragma once

// Failures keep their cause. A helper that answers false (or -2, or an empty result on a
// failure) keeps the reason as this thread's last failure and writes it to the log; the caller
// reads it with UltimaFalha() and shows it with MsgFalha (uKVMsgBox.h):
//
//   if (!AtualizarGeradorID(QStringLiteral("tb_Produto"), id))
//       MsgFalha(QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao incluir o registro."), UltimaFalha());
//
// Entities keep their own: TKVORM::UltimoErro() after Salvar, Atualizar, Deletar... answered false.

#include <QLoggingCategory>
#include <QString>
#include <exception>

// The cause of the last failure kept on this thread; empty when none was kept.
QString UltimaFalha();
// Keeps causa as this thread's last failure and logs "<oQue>: <causa>" as a warning.
void RegistrarFalha(const QLoggingCategory &categoria, const QString &oQue, const QString &causa);
// The cause of a caught exception in plain Portuguese: a database error names what the engine
// refused (with the engine's own text), any other exception gives its text.
QString CausaErro(const std::exception &e);
