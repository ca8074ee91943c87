#pragma once

// Message boxes answered from a script (Respostas()), and every call recorded.

#include "core/uKVMsgBoxTipos.h"

#include <QList>
#include <QString>
#include <QStringList>

// Every message box call of a test, in order.
struct MsgRegistrada
{
    QString titulo;
    QString mensagem;
    TCVTipoMsg tipo;
};

// Answers message boxes from a script. OK-only kinds are answered msgROK when nothing is
// scripted; an unscripted question fails the running test and answers Cancel (or No).
class RespondedorRoteiro : public IRespondedorMsg
{
public:
    TCVMsgResult Responder(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo) override;

    void Responder(TCVMsgResult resposta);
    void Limpar();
    QList<MsgRegistrada> chamadas;
    QList<TCVMsgResult> roteiro;
    QStringList Textos() const;
    // "title|message" of the last call; empty when there was none.
    QString Ultima() const;
};

RespondedorRoteiro &Respostas();
