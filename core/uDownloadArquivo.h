#pragma once

#include "core/uLimitesDownload.h"

#include <QObject>
#include <QString>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;
class QTimer;

// One download into a file, running while the event loop runs. The file is written under a
// temporary name and put in place only when it arrived whole (its announced length, a 2xx
// answer, inside the limits); a download that fails, is cut short or cancelled leaves no file.
class TDownloadArquivo : public QObject
{
    Q_OBJECT
public:
    explicit TDownloadArquivo(QObject *parent = nullptr);
    ~TDownloadArquivo() override;

    // Redirects stay on the first address's scheme, host and port.
    bool SoMesmaOrigem = false;

    // Starts; false (with Falha()) when it cannot even start. A file already at destino is
    // removed first, so a failed download never leaves an older file looking like its result.
    bool Iniciar(const QString &endereco, const QString &destino, const TLimitesDownload &limites);
    // Stops a running download; Terminado(false) follows at once.
    void Cancelar();

    bool Ocupado() const { return FResposta != nullptr; }
    bool Concluido() const { return FConcluido; }
    QString Falha() const { return FFalha; }
    qint64 Recebido() const { return FRecebido; }
    qint64 Total() const { return FTotal; } // -1 while unknown
    qint64 MilissegundosDecorridos() const;

Q_SIGNALS:
    void Progresso(qint64 recebido, qint64 total);
    void Terminado(bool ok);

private:
    void LerDados();
    void Encerrar(const QString &falha);
    void Finalizado();

    std::unique_ptr<QNetworkAccessManager> FRede;
    std::unique_ptr<QSaveFile> FArquivo;
    QNetworkReply *FResposta = nullptr;
    QTimer *FPrazo = nullptr;
    TLimitesDownload FLimites;
    QString FEndereco;
    QString FFalha;
    qint64 FRecebido = 0;
    qint64 FTotal = -1;
    qint64 FInicio = 0;
    bool FConcluido = false;
};

// "%.2n of %.2n Kb processados, velocidade %.2n Kb/sec, tempo %.2n min, restante %.2n min" with
// the bytes received, the size, the speed and the time spent and left; without a size (total 0
// or less) the bytes received, the speed and the time spent.
QString TextoProgressoDownload(qint64 recebido, qint64 total, qint64 milissegundos);
