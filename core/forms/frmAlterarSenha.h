#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QKeyEvent;
class QLabel;
class QLineEdit;

// The logged user changes the password: the current one must be right; no rule applies to the
// new one. Opened by the login instead, it makes a user who came in with a password somebody
// else gave (TrocaObrigatoria) choose one: no right is asked, the new password is typed twice
// and must differ from the given one, which stops working once the new one is stored.
class TFormAlterarSenha : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormAlterarSenha(QWidget *parent = nullptr);

    QLabel *LblSenhaAtual = nullptr;
    QLineEdit *EdtSenhaAtual = nullptr;
    QLabel *LblNovaSenha = nullptr;
    QLineEdit *EdtNovaSenha = nullptr;
    QLabel *LblConfirmarSenha = nullptr;
    QLineEdit *EdtConfirmarSenha = nullptr; // shown only for the change the login asks for

    // The login loginID came in with senhaDada, given by somebody else: it must choose its own.
    void TrocaObrigatoria(int loginID, const QString &senhaDada);
    // After OK: the stored hash of the new password.
    QString HashGravado;

protected:
    void BtnOKClick() override;
    void FormKeyDown(QKeyEvent *event) override;

private:
    // Stores the new password for the login; tells the user how it went.
    bool GravarNovaSenha(int loginID);

    int FLoginObrigatorio = 0; // above 0: the change the login asks for
    QString FSenhaDada;
};
