#pragma once

// The kinds and answers of message boxes, and the seam that answers them, apart from the
// message functions: what a scripted answerer needs, without the rest of uKVMsgBox.h.

#include <QString>

enum TCVTipoMsg { msgAtencao, msgErro, msgInformacao, msgInterrogacao, msgInterrogacaoCancelar };
enum TCVMsgResult { msgROK, msgRSim, msgRNao, msgRCancelar };

// Answers message boxes in place of the user (tests install one; the program never does).
class IRespondedorMsg
{
public:
    virtual ~IRespondedorMsg() = default;
    virtual TCVMsgResult Responder(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo) = 0;
};
