#pragma once

#include "core/forms/frmBaseBackup.h"

class QLineEdit;
class QProgressBar;

// Restores a backup archive into a data folder, which then becomes the program's data folder:
// the program restarts. The archive's date and the folders it was made from are read from the
// archive itself when it is chosen. On any failure the data in use stay as they were and the
// program keeps its data folder.
class TFormRestaurarBackup : public TFormBaseBackup
{
    Q_OBJECT
public:
    explicit TFormRestaurarBackup(QWidget *parent = nullptr);

    QLineEdit *EdtArquivoBackup = nullptr;
    QPushButton *BtnSelBackup = nullptr;
    QLineEdit *EdtDirExtrair = nullptr;
    QPushButton *BtnSelExtrair = nullptr;
    QProgressBar *PbRestaurarBackup = nullptr;

    QString DataHorario; // the archive's comment
    QString PastaOrcPDF; // the budget-PDF folder named by the archive's "config.ini"
    // Of the last run: restored, the data folder switched and the restart asked for.
    bool Restaurado = false;

    void BtnSelBackupClick();
    void BtnSelExtrairClick();
    void BtnIniciarClick();
    // Reads the chosen archive's date and folders; answers its data folder (empty when the
    // archive names none). A failure is told and answers empty.
    QString LerInformacoesBackup();
    void ZpFgZipExtractFile(const QString &nome);
    void ZpFgZipProcessFileFailure(const QString &nome);

protected:
    void ArquivoProcessado(const QString &nome) override { ZpFgZipExtractFile(nome); }
    void FalhaArquivo(const QString &nome) override { ZpFgZipProcessFileFailure(nome); }

private:
    QString FArquivoLido; // the archive DataHorario and PastaOrcPDF were read from
};
