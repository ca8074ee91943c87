/*
 * Downloads one address to a file without blocking, within a limit of bytes and of time. Iniciar
 * checks the address, opens the destination and sends the request; from then on the reply's
 * signals drive LerDados and Finalizado. Success, failure, timeout and cancelling all end in
 * Encerrar, which settles the file and sends Terminado once. A failure inside Iniciar itself is
 * answered with false and sends no Terminado. TextoProgressoDownload stands apart and turns byte
 * counts and elapsed time into the text for the user.
 */
#include "core/uDownloadArquivo.h"

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uKVRestAPI.h"
#include "core/uLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

TDownloadArquivo::TDownloadArquivo(QObject *parent)
    : QObject(parent)
    , FRede(std::make_unique<QNetworkAccessManager>())
{
    FPrazo = new QTimer(this);
    FPrazo->setSingleShot(true);
    connect(FPrazo, &QTimer::timeout, this,
            [this] { Encerrar(QStringLiteral("o download passou do tempo limite de %1 ms").arg(FLimites.TempoMs)); });
}

TDownloadArquivo::~TDownloadArquivo()
{
    if (FResposta) {
        // Disconnected first, because abort emits finished and would call back into an object
        // being destroyed. No Terminado is sent on this path.
        FResposta->disconnect(this);
        FResposta->abort();
        delete FResposta;
    }
}

qint64 TDownloadArquivo::MilissegundosDecorridos() const
{
    return FInicio > 0 ? QDateTime::currentMSecsSinceEpoch() - FInicio : 0;
}

bool TDownloadArquivo::Iniciar(const QString &endereco, const QString &destino, const TLimitesDownload &limites)
{
    FEndereco = endereco;
    FLimites = limites;
    FFalha.clear();
    FConcluido = false;
    FRecebido = 0;
    // -1 stands for a size not known.
    FTotal = -1;
    const QUrl url(endereco);
    if (!url.isValid() || url.scheme().isEmpty()) {
        FFalha = QStringLiteral("endereço inválido");
        RegistrarFalha(lcCore(), QStringLiteral("Download de %1").arg(endereco), FFalha);
        return false;
    }
    if (QFileInfo::exists(destino) && !QFile::remove(destino)) {
        FFalha = QStringLiteral("o arquivo anterior \"%1\" não pôde ser substituído").arg(destino);
        RegistrarFalha(lcCore(), QStringLiteral("Download de %1").arg(endereco), FFalha);
        return false;
    }
    FArquivo = std::make_unique<QSaveFile>(destino);
    // The folder must exist before open, since QSaveFile creates its temporary file beside the
    // destination.
    if (!QDir().mkpath(QFileInfo(destino).absolutePath()) || !FArquivo->open(QIODevice::WriteOnly)) {
        FFalha = FArquivo->errorString();
        RegistrarFalha(lcCore(), QStringLiteral("Download de %1").arg(endereco), FFalha);
        FArquivo.reset();
        return false;
    }

    // A proxy from the environment must not intercept calls to this machine.
    FRede->setProxy(HostLocal(url) ? QNetworkProxy(QNetworkProxy::NoProxy) : QNetworkProxy());
    QNetworkRequest pedido(url);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        SoMesmaOrigem ? QNetworkRequest::SameOriginRedirectPolicy
                                      : QNetworkRequest::NoLessSafeRedirectPolicy);
    // This limit is for a stalled transfer and restarts as data moves, while FPrazo bounds the
    // whole download. A TempoMs of 5000 gives 5000 here, 120000 gives 60000, and 0 gives 60000
    // with no overall limit.
    pedido.setTransferTimeout(limites.TempoMs > 0 ? qMin(limites.TempoMs, 60000) : 60000);
    FInicio = QDateTime::currentMSecsSinceEpoch();
    FResposta = FRede->get(pedido);
    connect(FResposta, &QNetworkReply::readyRead, this, &TDownloadArquivo::LerDados);
    // An announced size over the limit stops it before the data comes.
    connect(FResposta, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant anunciado = FResposta->header(QNetworkRequest::ContentLengthHeader);
        FTotal = anunciado.isValid() && anunciado.toLongLong() > 0 ? anunciado.toLongLong() : -1;
        if (FTotal > FLimites.Bytes)
            Encerrar(QStringLiteral("o arquivo passa do limite de %1 bytes").arg(FLimites.Bytes));
    });
    connect(FResposta, &QNetworkReply::finished, this, &TDownloadArquivo::Finalizado);
    if (limites.TempoMs > 0)
        FPrazo->start(limites.TempoMs);
    return true;
}

void TDownloadArquivo::LerDados()
{
    // Encerrar clears both, so a late call finds nothing to do.
    if (!FResposta || !FArquivo)
        return;
    const QByteArray dados = FResposta->readAll();
    // Checked before writing, as the server may announce no size or a wrong one. With a limit of
    // 1000 and 900 received, a piece of 100 still fits and one of 101 ends the download.
    if (FRecebido + dados.size() > FLimites.Bytes) {
        Encerrar(QStringLiteral("o arquivo passa do limite de %1 bytes").arg(FLimites.Bytes));
        return;
    }
    if (FArquivo->write(dados) != dados.size()) {
        Encerrar(FArquivo->errorString());
        return;
    }
    FRecebido += dados.size();
    // Told as each piece arrives (Qt's own progress signal waits for the next piece after a pause),
    // with or without a size; a size the data outgrew (a compressed answer) is no size.
    if (!dados.isEmpty())
        Q_EMIT Progresso(FRecebido, FTotal >= FRecebido ? FTotal : -1);
}

void TDownloadArquivo::Cancelar()
{
    // Encerrar runs directly, so Terminado(false) has been sent by the time this returns.
    if (Ocupado())
        Encerrar(QStringLiteral("download cancelado"));
}

void TDownloadArquivo::Finalizado()
{
    if (!FResposta)
        return;
    // Takes whatever arrived since the last readyRead. This can itself end the download, over the
    // limit or on a write error, hence the second test of FResposta.
    LerDados();
    if (!FResposta)
        return;
    const QVariant status = FResposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (FResposta->error() != QNetworkReply::NoError) {
        Encerrar(FResposta->errorString());
        return;
    }
    // The status is only present for HTTP answers; other schemes skip this test.
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        Encerrar(QStringLiteral("o servidor respondeu com o código %1").arg(status.toInt()));
        return;
    }
    // Qt does not always flag a connection closed before the announced length arrived.
    const QVariant anunciado = FResposta->header(QNetworkRequest::ContentLengthHeader);
    // With a Content-Encoding, Qt may hand over unpacked data, so FRecebido cannot be compared
    // with the announced length.
    if (anunciado.isValid() && !FResposta->hasRawHeader("Content-Encoding") && FRecebido < anunciado.toLongLong()) {
        Encerrar(QStringLiteral("o download terminou incompleto (%1 de %2 bytes)").arg(FRecebido).arg(anunciado.toLongLong()));
        return;
    }
    // Only commit puts the data under the destination name, so it comes after every check.
    if (!FArquivo->commit()) {
        Encerrar(FArquivo->errorString());
        return;
    }
    Encerrar(QString());
}

void TDownloadArquivo::Encerrar(const QString &falha)
{
    // The first ending wins; later calls find no reply and leave the result alone.
    if (!FResposta)
        return;
    FPrazo->stop();
    QNetworkReply *resposta = FResposta;
    // Cleared and disconnected before abort, whose finished signal would otherwise lead back here
    // through Finalizado.
    FResposta = nullptr;
    resposta->disconnect(this);
    if (!resposta->isFinished())
        resposta->abort();
    // Not deleted directly, because this often runs inside one of the reply's own signals.
    resposta->deleteLater();
    FFalha = falha;
    FConcluido = falha.isEmpty();
    if (!FConcluido) {
        // Nothing of a failed download stays on disk.
        if (FArquivo)
            FArquivo->cancelWriting();
        RegistrarFalha(lcCore(), QStringLiteral("Download de %1").arg(FEndereco), falha);
    }
    FArquivo.reset();
    // Sent last, when the reply and file are already released and the result is set, so a listener
    // sees the final state.
    Q_EMIT Terminado(FConcluido);
}

QString TextoProgressoDownload(qint64 recebido, qint64 total, qint64 milissegundos)
{
    const QLocale br = LocaleBR();
    const auto n = [&br](double v) { return br.toString(v, 'f', 2); };
    const double segundos = milissegundos / 1000.0;
    // Zero elapsed time gives speed 0 instead of a division by zero.
    const double velocidade = segundos > 0 ? recebido / segundos : 0; // bytes per second
    if (total <= 0)
        return QStringLiteral("%1 Kb recebidos (tamanho não informado pelo servidor), velocidade %2 Kb/sec, "
                              "tempo %3 min")
            .arg(n(recebido / 1024.0), n(velocidade / 1024.0), n(segundos / 60));
    // Estimated from the average speed so far. For 307200 of 921600 bytes in 6000 ms the speed is
    // 51200 bytes per second, shown as 50 Kb/sec; the 614400 left need 12 seconds, shown as 0.2
    // min.
    const double restante = velocidade > 0 && total > recebido ? (total - recebido) / velocidade : 0;
    return QStringLiteral("%1 of %2 Kb processados, velocidade %3 Kb/sec, tempo %4 min, restante %5 min")
        .arg(n(recebido / 1024.0), n(total / 1024.0), n(velocidade / 1024.0), n(segundos / 60), n(restante / 60));
}
