#pragma once

#include <QString>
#include <QStringList>

enum TCVTipoMsg { msgAtencao, msgErro, msgInformacao, msgInterrogacao, msgInterrogacaoCancelar };
enum TCVMsgResult { msgROK, msgRSim, msgRNao, msgRCancelar };

// Answers message boxes in place of the user (tests install one; the program never does).
class IRespondedorMsg
{
public:
    virtual ~IRespondedorMsg() = default;
    virtual TCVMsgResult Responder(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo) = 0;
};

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
