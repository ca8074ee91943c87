#pragma once

#include "core/forms/frmDialogoGenerico.h"

#include <QList>

class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TLoginAcesso;

// Enter in any control of the form runs OK (the key goes no further). False for other keys.
bool EnterExecutaOK(QKeyEvent *event, QPushButton *BtnOK);

// A masked password edit as the login dialogs use it (keeps the typed case).
QLineEdit *CriarEdtSenha(QWidget *pai, const char *nome);
// A caption in the first column of the fields grid, naming the edit it stands for.
QLabel *CriarRotulo(QWidget *pai, const char *nome, const QString &texto, QWidget *campo);
// Tab goes through the fields in this order; the first one has the focus when the form opens.
void OrdemTabulacao(const QList<QWidget *> &campos);
// The two-column grid (captions, fields) of the login dialogs' content.
QGridLayout *CriarGradeCampos(QWidget *conteudo);

// Base of the login and user-switch dialogs: a login name from the list and its password.
// Three wrong passwords are forgiven with a countdown; the fourth ends the program.
class TFormEntradaUsuario : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormEntradaUsuario(QWidget *parent = nullptr);

    QLabel *LblUsuario = nullptr;
    QComboBox *CombUsuario = nullptr; // login names; item data: the tb_LoginAcesso ID
    QLabel *LblSenha = nullptr;
    QLineEdit *EdtSenha = nullptr;

    int NumeroTentativa = 3; // wrong passwords still forgiven

protected:
    void BtnOKClick() override;
    void FormKeyDown(QKeyEvent *event) override;

    QGridLayout *LayoutCampos = nullptr;

private:
    // The user came in with a password given by somebody else: told so, they choose their own
    // (no right needed). False when they gave up; login then holds the new password's hash.
    bool EscolherSenha(TLoginAcesso &login, const QString &senhaDada);
};
