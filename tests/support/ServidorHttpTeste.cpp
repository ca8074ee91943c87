/*
 * Serves HTTP on the loopback address from inside the test's own event loop, which must run for
 * anything to arrive. Bytes collect in a buffer per connection until Processar() finds a whole
 * request; it is then recorded, shown to aoReceber and answered from the public fields. Those
 * fields are read only at that moment, so they may be set beforehand or in the callback. Each
 * answer closes its connection, at once or in Continuar().
 */
#include "tests/support/ServidorHttpTeste.h"

#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <memory>

ServidorHttpTeste::ServidorHttpTeste()
{
    // Port 0 lets the system choose a free one, which endereco() reports.
    QVERIFY(m_servidor.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&m_servidor, &QTcpServer::newConnection, &m_servidor, [this] {
        while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
            // One buffer per connection, kept alive by the lambda below, because a request may
            // arrive in several pieces.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                *buffer += s->readAll();
                Processar(s, *buffer);
            });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QString ServidorHttpTeste::endereco() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_servidor.serverPort());
}

void ServidorHttpTeste::UsarComoServico() const
{
    qputenv("TAVOLITE_API_URL", endereco().toUtf8());
}

QList<QPair<QString, QString>> ServidorHttpTeste::LerFormulario(const QByteArray &corpo)
{
    QList<QPair<QString, QString>> campos;
    for (const QByteArray &par : corpo.split('&')) {
        // Splits at the first equals sign, so "a=b=c" gives the name a and the value "b=c".
        const int igual = par.indexOf('=');
        campos.append({QUrl::fromPercentEncoding(par.left(igual)), QUrl::fromPercentEncoding(par.mid(igual + 1))});
    }
    return campos;
}

QString ServidorHttpTeste::EnderecoSemServidor()
{
    QTcpServer s;
    // Takes a free port and gives it up again, so a connection is refused as long as no other
    // program claims it.
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = s.serverPort();
    s.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(porta);
}

void ServidorHttpTeste::Processar(QTcpSocket *s, QByteArray &buffer)
{
    const int fim = buffer.indexOf("\r\n\r\n");
    if (fim < 0)
        return;
    PedidoRecebido p;
    const QList<QByteArray> linhas = buffer.left(fim).split('\n');
    const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
    p.metodo = primeira.value(0);
    p.caminho = primeira.value(1);
    for (int i = 1; i < linhas.size(); ++i) {
        const int dp = linhas[i].indexOf(':');
        if (dp > 0)
            p.cabecalhos.insert(linhas[i].left(dp).trimmed().toLower(), linhas[i].mid(dp + 1).trimmed());
    }
    const int tamanho = p.cabecalhos.value("content-length", "0").toInt();
    // Waits for the rest of the body: a head of 120 bytes with a Content-Length of 30 needs 120 +
    // 4 + 30 = 154 bytes, the 4 being the blank line.
    if (buffer.size() < fim + 4 + tamanho)
        return;
    p.corpo = buffer.mid(fim + 4, tamanho);
    // Emptied before the callback, so data arriving later does not bring the same request up
    // again.
    buffer.clear();
    pedidos << p;
    if (aoReceber)
        aoReceber(p);
    if (!responder)
        return;
    // Promises 100 bytes more than are sent: with a body of 40 the client expects 140 and sees the
    // connection close early.
    const int anunciado = truncar ? corpo.size() + 100 : corpo.size();
    QByteArray linhaTamanho;
    if (!semTamanho)
        linhaTamanho = "Content-Length: " + QByteArray::number(anunciado) + "\r\n";
    const QByteArray cabecalho = "HTTP/1.1 " + QByteArray::number(status)
        + " X\r\n"
          "Content-Type: application/json; charset=utf-8\r\n"
        + linhaTamanho + "Connection: close\r\n\r\n";
    // With 0 only the head goes out now; -1, or a number not below the body's size, sends
    // everything at once.
    if (parteInicial >= 0 && parteInicial < corpo.size()) {
        s->write(cabecalho + corpo.left(parteInicial));
        m_pendente = s;
        m_resto = corpo.mid(parteInicial);
        return;
    }
    s->write(cabecalho + corpo);
    // Closes only after the bytes still waiting have been written.
    s->disconnectFromHost();
}

void ServidorHttpTeste::Continuar()
{
    // Nothing is held back, or the socket was deleted meanwhile and the QPointer turned null.
    if (!m_pendente)
        return;
    m_pendente->write(m_resto);
    m_pendente->disconnectFromHost();
    m_pendente.clear();
    m_resto.clear();
}
