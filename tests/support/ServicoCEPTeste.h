#pragma once

#include "tests/support/ServidorHttpTeste.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The postal-code service for a test: a local server answering from recorded replies, and the
// program pointed at it for the object's lifetime. "/ws/01001000/xml/" answers 01001000.xml;
// a street search "/ws/SP/sao paulo/paulista/xml/" answers SP_sao-paulo_paulista.xml. A path
// without a recording answers 400, as the service does for a malformed request.
class ServicoCEPTeste
{
public:
    explicit ServicoCEPTeste(const QString &pastaRespostas = PastaRespostas());
    ~ServicoCEPTeste();
    ServicoCEPTeste(const ServicoCEPTeste &) = delete;
    ServicoCEPTeste &operator=(const ServicoCEPTeste &) = delete;

    ServidorHttpTeste srv;
    // The recorded replies beside the tests' sources.
    static QString PastaRespostas();

    // Replaces every answer while set (status and body), e.g. a failing service.
    int statusFixo = 0;
    QByteArray corpoFixo;

    // The paths asked for, decoded, in order.
    QStringList Caminhos() const;

private:
    void Atender(const PedidoRecebido &p);

    QString m_pasta;
};
