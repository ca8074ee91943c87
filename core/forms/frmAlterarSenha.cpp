/*
 * Lets a user choose a new password, in two modes that share the same fields and the same storing
 * step. In the ordinary mode the current password is checked against the logged user; after
 * TrocaObrigatoria the new one is confirmed by typing it twice and compared with the given one.
 * BtnOKClick validates one field at a time and stops at the first problem, with the focus on the
 * field to correct. GravarNovaSenha then stores the hash, leaves it in HashGravado and accepts the
 * dialog.
 */
#include "core/forms/frmAlterarSenha.h"

#include "core/dtmPrincipal.h"
#include "core/forms/frmEntradaUsuario.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoginAcesso.h"
#include "core/uRecuperarSenha.h"
#include "platform/ImageList.h"
#include "platform/PasswordHash.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormAlterarSenha::TFormAlterarSenha(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormAlterarSenha"));
    LblTitulo->setText(QStringLiteral("Alterar Senha"));
    LblDescricao->setText(QStringLiteral("Altera a senha do usuário logado no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_alterarsenha")));
    HelpContext = 108;

    EdtSenhaAtual = CriarEdtSenha(Conteudo, "EdtSenhaAtual");
    LblSenhaAtual = CriarRotulo(Conteudo, "LblSenhaAtual", QStringLiteral("Senha Atual:"), EdtSenhaAtual);
    EdtNovaSenha = CriarEdtSenha(Conteudo, "EdtNovaSenha");
    LblNovaSenha = CriarRotulo(Conteudo, "LblNovaSenha", QStringLiteral("Nova Senha:"), EdtNovaSenha);

    EdtConfirmarSenha = CriarEdtSenha(Conteudo, "EdtConfirmarSenha");
    LblConfirmarSenha
        = CriarRotulo(Conteudo, "LblConfirmarSenha", QStringLiteral("Confirmar Senha:"), EdtConfirmarSenha);
    // Hidden until TrocaObrigatoria shows it; the ordinary change never reads this field.
    LblConfirmarSenha->hide();
    EdtConfirmarSenha->hide();

    QGridLayout *lay = CriarGradeCampos(Conteudo);
    lay->addWidget(LblSenhaAtual, 0, 0);
    lay->addWidget(EdtSenhaAtual, 0, 1);
    lay->addWidget(LblNovaSenha, 1, 0);
    lay->addWidget(EdtNovaSenha, 1, 1);
    lay->addWidget(LblConfirmarSenha, 2, 0);
    lay->addWidget(EdtConfirmarSenha, 2, 1);
    setMinimumWidth(460);
    // The confirmation field can stay in the order for both modes, since Qt skips hidden widgets
    // when tabbing.
    OrdemTabulacao({EdtSenhaAtual, EdtNovaSenha, EdtConfirmarSenha, BtnOK, BtnCancelar, BtnAjuda});
}

// Switches the dialog to the compulsory mode, so call it before the user can press OK. loginID
// must be above 0: BtnOKClick takes 0 as the ordinary change and would ask for the current
// password, whose field is hidden here.
void TFormAlterarSenha::TrocaObrigatoria(int loginID, const QString &senhaDada)
{
    FLoginObrigatorio = loginID;
    // Kept as typed, because the new password is compared with it as plain text.
    FSenhaDada = senhaDada;
    LblDescricao->setText(QStringLiteral("Escolha a sua senha para entrar no sistema"));
    // The given password was typed at the login just now.
    LblSenhaAtual->hide();
    EdtSenhaAtual->hide();
    LblConfirmarSenha->show();
    EdtConfirmarSenha->show();
    EdtNovaSenha->setFocus();
}

// Only the hash goes to the storing function, not the typed text. On failure the dialog stays open
// and HashGravado keeps its former value, so the user can try again.
bool TFormAlterarSenha::GravarNovaSenha(int loginID)
{
    const QString hash = PasswordHash::hash(EdtNovaSenha->text());
    // The same statement drops a one-time password still pending.
    if (!GravarSenhaEscolhida(loginID, hash)) {
        MsgFalha(QStringLiteral("Senha"), QStringLiteral("Ocorreu um erro ao alterar a senha."), UltimaFalha(),
                 msgAtencao);
        return false;
    }
    // Set before accept(), so the hash is there for whoever reads it once the dialog has been
    // accepted.
    HashGravado = hash;
    TKVMsgBox::Msg(QStringLiteral("Senha"), QStringLiteral("A senha foi alterada com sucesso."), msgInformacao);
    accept();
    return true;
}

void TFormAlterarSenha::BtnOKClick()
{
    const QString titulo = QStringLiteral("Senha");
    const bool obrigatoria = FLoginObrigatorio > 0;
    // The compulsory mode skips this check because the field is hidden and empty there.
    if (!obrigatoria && EditVazio(EdtSenhaAtual)) {
        TKVMsgBox::Msg(titulo, QStringLiteral("Por favor, defina #1."), msgAtencao, {QStringLiteral("a senha atual")});
        EdtSenhaAtual->setFocus();
        return;
    }
    if (EditVazio(EdtNovaSenha)) {
        TKVMsgBox::Msg(titulo, QStringLiteral("Por favor, defina #1."), msgAtencao, {QStringLiteral("a nova senha")});
        EdtNovaSenha->setFocus();
        return;
    }

    if (obrigatoria) {
        // Compared exactly, so a difference in case or a trailing space counts as a mismatch.
        if (EdtConfirmarSenha->text() != EdtNovaSenha->text()) {
            TKVMsgBox::Msg(titulo, QStringLiteral("A confirmação não confere com a nova senha."), msgAtencao);
            EdtConfirmarSenha->selectAll();
            EdtConfirmarSenha->setFocus();
            return;
        }
        // Whoever gave the password, or knows the old default, would still know it.
        if (EdtNovaSenha->text() == FSenhaDada || EdtNovaSenha->text() == QLatin1String(SenhaPadraoLogin)) {
            TKVMsgBox::Msg(titulo, QStringLiteral("A nova senha deve ser diferente da senha provisória."), msgAtencao);
            EdtNovaSenha->selectAll();
            EdtNovaSenha->setFocus();
            return;
        }
        // The login is the one given to TrocaObrigatoria, and UsuarioLogado() is left untouched;
        // the caller finds the new hash in HashGravado.
        GravarNovaSenha(FLoginObrigatorio);
        return;
    }

    // Reached only in the ordinary mode. Once the new password is stored, the logged user's copy
    // in memory takes the new hash too, so that it matches the database without a new login.
    if (!UsuarioLogado().ConfereSenha(EdtSenhaAtual->text())) {
        TKVMsgBox::Msg(titulo, QStringLiteral("A senha atual não está correta."), msgAtencao);
        EdtSenhaAtual->selectAll();
        EdtSenhaAtual->setFocus();
        return;
    }
    // A login row that is gone updates nothing: that is no change either.
    if (GravarNovaSenha(UsuarioLogado().ID))
        UsuarioLogado().Senha = HashGravado;
}

void TFormAlterarSenha::FormKeyDown(QKeyEvent *event)
{
    // The base class sees only the keys that EnterExecutaOK did not handle.
    if (!EnterExecutaOK(event, BtnOK))
        TFormDialogoGenerico::FormKeyDown(event);
}
