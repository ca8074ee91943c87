#include "tests/support/RespostasTeste.h"

#include <QTest>

TCVMsgResult RespondedorRoteiro::Responder(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo)
{
    chamadas << MsgRegistrada {titulo, mensagem, tipo};
    if (!roteiro.isEmpty())
        return roteiro.takeFirst();
    if (tipo == msgInterrogacao || tipo == msgInterrogacaoCancelar) {
        QTest::qFail(qPrintable(QStringLiteral("Pergunta sem resposta no roteiro: %1 / %2").arg(titulo, mensagem)),
                     __FILE__, __LINE__);
        return tipo == msgInterrogacao ? msgRNao : msgRCancelar;
    }
    return msgROK;
}

void RespondedorRoteiro::Limpar()
{
    chamadas.clear();
    roteiro.clear();
}

QStringList RespondedorRoteiro::Textos() const
{
    QStringList r;
    for (const auto &c : chamadas)
        r << c.mensagem;
    return r;
}

RespondedorRoteiro &Respostas()
{
    static RespondedorRoteiro r;
    return r;
}
