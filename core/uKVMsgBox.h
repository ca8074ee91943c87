#pragma once

#include "core/uKVMsgBoxTipos.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

// The only message path of the system.
class TKVMsgBox
{
public:
    static TCVMsgResult Msg(const QString &Titulo, const QString &Mensagem, TCVTipoMsg TipoMsg);
    static TCVMsgResult Msg(const QString &Titulo, const QString &Mensagem, TCVTipoMsg TipoMsg,
                            const QStringList &Args);

    // "#1", "#2"… filled in one pass: a value is never scanned again.
    static QString PreencherArgumentos(const QString &mensagem, const QStringList &args);

    static void DefinirRespondedor(IRespondedorMsg *respondedor);
    static IRespondedorMsg *Respondedor();
};

// A required field left empty: "Por favor, defina #1." titled "Informação em branco", campo naming
// the field ("o nome", "a senha" ...).
void MsgInformacaoEmBranco(const QString &campo);

// A failed operation told to the user and written to the log: the system's own text saying what
// was not done, then a blank line and "Motivo: " with the cause (left out when none is known).
// The cause is the entity's UltimoErro(), UltimaFalha() of a helper, or CausaErro(e) of a catch:
//
//   if (!conta.Atualizar(false))
//       MsgFalha(QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao editar o registro."), conta.UltimoErro());
//
// Logged under the forms' category unless another is given ("#1"... of Mensagem are filled from Args).
TCVMsgResult MsgFalha(const QString &Titulo, const QString &Mensagem, const QString &Causa,
                      TCVTipoMsg TipoMsg = msgErro, const QStringList &Args = {});
TCVMsgResult MsgFalha(const QLoggingCategory &Categoria, const QString &Titulo, const QString &Mensagem,
                      const QString &Causa, TCVTipoMsg TipoMsg = msgErro, const QStringList &Args = {});
// The text MsgFalha shows.
QString TextoFalha(const QString &Mensagem, const QString &Causa);
