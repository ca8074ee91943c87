/*
 * Stands in for the postal-code service by steering a local HTTP server. The constructor hooks
 * Atender() to incoming requests and publishes the server's address in the environment; Atender()
 * then sets status and body for the request being served.
 */
#include "tests/support/ServicoCEPTeste.h"

#include <QDir>
#include <QFile>
#include <QUrl>

ServicoCEPTeste::ServicoCEPTeste(const QString &pastaRespostas)
    : m_pasta(pastaRespostas)
{
    // The server calls this before it builds its answer, so what Atender() sets applies to the
    // same request.
    srv.aoReceber = [this](const PedidoRecebido &p) { Atender(p); };
    qputenv("TAVOLITE_CEP_URL", srv.endereco().toUtf8());
}

ServicoCEPTeste::~ServicoCEPTeste()
{
    qunsetenv("TAVOLITE_CEP_URL");
}

QString ServicoCEPTeste::PastaRespostas()
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/registries/respostas_cep");
}

QStringList ServicoCEPTeste::Caminhos() const
{
    QStringList r;
    for (const PedidoRecebido &p : srv.pedidos)
        r << QUrl::fromPercentEncoding(p.caminho);
    return r;
}

void ServicoCEPTeste::Atender(const PedidoRecebido &p)
{
    if (statusFixo) {
        srv.status = statusFixo;
        srv.corpo = corpoFixo;
        return;
    }
    QStringList partes = QUrl::fromPercentEncoding(p.caminho).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The refusal is set first, so each early return below leaves it as the answer.
    srv.status = 400;
    srv.corpo = "<html><body>Bad Request</body></html>";
    // Strips "ws" and "xml" while checking them, from left to right. The size test comes first so
    // that both takes have an element and at least one part remains; "/ws/xml/" has two and is
    // refused.
    if (partes.size() < 3 || partes.takeFirst() != QLatin1String("ws") || partes.takeLast() != QLatin1String("xml"))
        return;
    QFile f(QDir(m_pasta).filePath(partes.join(QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('-'))
                                   + QStringLiteral(".xml")));
    if (!f.open(QIODevice::ReadOnly))
        return;
    srv.status = 200;
    srv.corpo = f.readAll();
}
