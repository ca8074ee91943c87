#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

// What the local server received.
struct PedidoRecebido
{
    QByteArray metodo;
    QByteArray caminho;
    QHash<QByteArray, QByteArray> cabecalhos; // names in lower case
    QByteArray corpo;
};

// A tiny HTTP server on 127.0.0.1 for one test: records each request and answers with the
// status and body set, never answers (responder false), cuts the body short (truncar), sends it
// without its length (semTamanho) or sends only its first bytes until Continuar().
class ServidorHttpTeste
{
public:
    ServidorHttpTeste();

    QString endereco() const;
    // Points the program's web-service address here.
    void UsarComoServico() const;

    int status = 201;
    QByteArray corpo;
    bool responder = true;
    bool truncar = false;
    // No Content-Length: the end of the connection ends the body.
    bool semTamanho = false;
    // Only this many bytes of the body go at first (-1: all of it); the rest waits for Continuar().
    qsizetype parteInicial = -1;
    // Sends what parteInicial held back, and closes.
    void Continuar();
    // Runs when a whole request has arrived, before the answer (to look at the program meanwhile).
    std::function<void(const PedidoRecebido &)> aoReceber;
    QList<PedidoRecebido> pedidos;

    // The form fields of a URL-encoded body, in order.
    static QList<QPair<QString, QString>> LerFormulario(const QByteArray &corpo);

    // A port nobody listens on.
    static QString EnderecoSemServidor();

private:
    void Processar(QTcpSocket *s, QByteArray &buffer);

    QTcpServer m_servidor;
    QPointer<QTcpSocket> m_pendente;
    QByteArray m_resto;
};
