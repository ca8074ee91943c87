#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class TDownloadArquivo;

// The download of an update's setup into the temporary folder, with its progress. It cannot be
// closed while downloading; "Cancelar" asks first. Completado is true only when the whole file
// arrived from the maker's service; a failed download is told and leaves no file.
class TFormUpdate : public QDialog
{
    Q_OBJECT
public:
    explicit TFormUpdate(QWidget *parent = nullptr);

    // Set by the opener.
    QString Versao;
    QString DataVersao;
    QString UrlDownload;
    // Read by the opener.
    bool Cancelado = false;
    bool Completado = false;

    int HelpContext = 214;

    QLabel *LblInfoData = nullptr;
    QLabel *LblInfo = nullptr;
    QProgressBar *PbDownload = nullptr;
    QPushButton *BtnCancelar = nullptr;
    TDownloadArquivo *DwDownload = nullptr;

    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void FormShow();
    void DwDownloadDataItemProceed(qint64 recebido, qint64 total);
    void DwDownloadProcessCompleted(bool ok);
    void FalharDownload(const QString &causa);

    bool FIniciado = false;
};
