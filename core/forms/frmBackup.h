#pragma once

#include "core/forms/frmBaseBackup.h"

class QProgressBar;

// Writes everything the program keeps (the settings file, the database and the document,
// image and PDF folders) into one encrypted archive in the backup folder, reporting each step
// in the log. With BackupAutomatico = 1 (the exit question) it starts as soon as it shows and,
// once done, closes itself.
class TFormBackup : public TFormBaseBackup
{
    Q_OBJECT
public:
    explicit TFormBackup(QWidget *parent = nullptr);

    QProgressBar *PbBackup = nullptr;
    int BackupAutomatico = 0;
    // Of the last run: no error counted, and the archive written.
    bool Concluido = false;
    QString ArquivoBackup;

    void BtnIniciarClick();
    void FormActivate();
    void RealizarBackup();
    void ZpFgZipFileProgress(const QString &nome);
    void ZpFgZipProcessFileFailure(const QString &nome);

protected:
    void FormShow() override;
    void ArquivoProcessado(const QString &nome) override { ZpFgZipFileProgress(nome); }
    void FalhaArquivo(const QString &nome) override { ZpFgZipProcessFileFailure(nome); }

private:
    bool FAtivado = false;
};
