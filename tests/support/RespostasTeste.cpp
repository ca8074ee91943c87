/*
 * Answers message boxes from a queue and keeps a record of them. A test queues its answers before
 * the code under test asks, and each box takes the first one left. Respostas() is a single object
 * for the process, so leftovers reach the next test unless Limpar() runs between them.
 */
#include "tests/support/RespostasTeste.h"

#include <QTest>

TCVMsgResult RespondedorRoteiro::Responder(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo)
{
    // Recorded before an answer is chosen, so a question that fails the test is listed too.
    chamadas << MsgRegistrada {titulo, mensagem, tipo};
    if (!roteiro.isEmpty())
        return roteiro.takeFirst();
    if (tipo == msgInterrogacao || tipo == msgInterrogacaoCancelar) {
        // qFail marks the test as failed but does not end it, so a refusing answer still has to be
        // returned.
        QTest::qFail(qPrintable(QStringLiteral("Pergunta sem resposta no roteiro: %1 / %2").arg(titulo, mensagem)),
                     __FILE__, __LINE__);
        return tipo == msgInterrogacao ? msgRNao : msgRCancelar;
    }
    return msgROK;
}

void RespondedorRoteiro::Responder(TCVMsgResult resposta)
{
    roteiro << resposta;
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

QString RespondedorRoteiro::Ultima() const
{
    return chamadas.isEmpty() ? QString() : chamadas.last().titulo + u'|' + chamadas.last().mensagem;
}

RespondedorRoteiro &Respostas()
{
    static RespondedorRoteiro r;
    return r;
}
