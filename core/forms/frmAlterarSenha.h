#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QKeyEvent;
class QLabel;
class QLineEdit;

// The logged user changes the password: the current one must be right; no rule applies to the
// new one.
class TFormAlterarSenha : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormAlterarSenha(QWidget *parent = nullptr);

    QLabel *LblSenhaAtual = nullptr;
    QLineEdit *EdtSenhaAtual = nullptr;
    QLabel *LblNovaSenha = nullptr;
    QLineEdit *EdtNovaSenha = nullptr;

protected:
    void BtnOKClick() override;
    void FormKeyDown(QKeyEvent *event) override;
};
