#pragma once

#include "core/forms/frmBaseTarefa.h"
#include "platform/DatabaseRecovery.h"

class QLabel;
class QProgressBar;
class QPushButton;

// Repairs the database file after a safety copy in "backup_tavolite" of the documents folder:
// the work runs on a background thread while the window paints its waiting bar; a successful
// repair restarts the program, after telling the user what it recovered: the success text only
// when no row was lost, otherwise a warning naming the tables and the safety copy. A file that is
// not a database of ours, is protected against writing or is open in another workstation is
// refused and left as it was; without a safety copy nothing is repaired. The window cannot be closed while the job
// runs.
class TFormRepararBD : public TFormBaseTarefa
{
    Q_OBJECT
public:
    explicit TFormRepararBD(QWidget *parent = nullptr);

    QLabel *LblImportante = nullptr;
    QLabel *LblAviso = nullptr;
    QLabel *LblInformacao = nullptr;
    QLabel *LblInfo = nullptr; // status line
    QProgressBar *JvWGProgresso = nullptr; // waiting bar
    QPushButton *BtnIniciar = nullptr;
    QPushButton *BtnAjuda = nullptr;

    // Of the last run.
    bool Reparado = false;
    QString ArquivoCopiaSeguranca;
    RecoveryReport Figuras; // of a rebuilt file; empty when the file was sound

    void BtnIniciarClick();

private:
    // On the background thread, with the connection closed.
    bool RepararBanco(QString *causa);
    bool CriarCopiaSeguranca(const QString &arquivoBD, QString *causa);
};
