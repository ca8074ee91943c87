#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

// First-run choice of a new installation, shown while no AdminMaster exists: register the
// AdminMaster, point the program at an existing shared data folder, or restore a backup.
// The opener ends the program when there is still no AdminMaster after it closes, and logs in
// when CadastroRealizado is set.
class TFormSelecaoInicial : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool CadastroRealizado MEMBER CadastroRealizado)
    Q_PROPERTY(int HelpContext MEMBER HelpContext)
public:
    explicit TFormSelecaoInicial(QWidget *parent = nullptr);

    QLabel *LblTitulo = nullptr;
    QLabel *LblAjuda = nullptr;
    QLabel *ImgClose = nullptr;
    QToolButton *BtnNovoCadastro = nullptr;
    QToolButton *BtnRede = nullptr;
    QToolButton *BtnBackupRest = nullptr;
    QLabel *LblInfo = nullptr; // the hint of the button under the mouse

    int HelpContext = 226;
    // The AdminMaster was registered through "Iniciar Novo Cadastro".
    bool CadastroRealizado = false;

    void BtnNovoCadastroClick();
    void BtnRedeClick();
    void BtnBackupRestClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
