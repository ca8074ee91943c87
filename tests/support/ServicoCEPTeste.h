#pragma once

#include "tests/support/ServidorHttpTeste.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

// The postal-code service for a test: a local server answering from recorded replies, and the
// program pointed at it for the object's lifetime. "/ws/01001000/xml/" answers 01001000.xml;
// a street search "/ws/SP/sao paulo/paulista/xml/" answers SP_sao-paulo_paulista.xml. A path
// without a recording answers 400, as the service does for a malformed request.
class ServicoCEPTeste
{
public:
    explicit ServicoCEPTeste(const QString &pastaRespostas = PastaRespostas())
        : m_pasta(pastaRespostas)
    {
        srv.aoReceber = [this](const PedidoRecebido &p) { Atender(p); };
        qputenv("TAVOLITE_CEP_URL", srv.endereco().toUtf8());
    }
    ~ServicoCEPTeste() { qunsetenv("TAVOLITE_CEP_URL"); }
    ServicoCEPTeste(const ServicoCEPTeste &) = delete;
    ServicoCEPTeste &operator=(const ServicoCEPTeste &) = delete;

    ServidorHttpTeste srv;
    // The recorded replies beside the tests' sources.
    static QString PastaRespostas() { return QStringLiteral(QT_TESTCASE_SOURCEDIR "/registries/respostas_cep"); }

    // Replaces every answer while set (status and body), e.g. a failing service.
    int statusFixo = 0;
    QByteArray corpoFixo;

    // The paths asked for, decoded, in order.
    QStringList Caminhos() const
    {
        QStringList r;
        for (const PedidoRecebido &p : srv.pedidos)
            r << QUrl::fromPercentEncoding(p.caminho);
        return r;
    }

private:
    void Atender(const PedidoRecebido &p)
    {
        if (statusFixo) {
            srv.status = statusFixo;
            srv.corpo = corpoFixo;
            return;
        }
        QStringList partes = QUrl::fromPercentEncoding(p.caminho).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        srv.status = 400;
        srv.corpo = "<html><body>Bad Request</body></html>";
        if (partes.size() < 3 || partes.takeFirst() != QLatin1String("ws") || partes.takeLast() != QLatin1String("xml"))
            return;
        QFile f(QDir(m_pasta).filePath(partes.join(QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('-'))
                                       + QStringLiteral(".xml")));
        if (!f.open(QIODevice::ReadOnly))
            return;
        srv.status = 200;
        srv.corpo = f.readAll();
    }

    QString m_pasta;
};
