#include "core/forms/frmAlterarSenha.h"

#include "core/dtmPrincipal.h"
#include "core/forms/frmEntradaUsuario.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoginAcesso.h"
#include "platform/ImageList.h"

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

    QGridLayout *lay = CriarGradeCampos(Conteudo);
    lay->addWidget(LblSenhaAtual, 0, 0);
    lay->addWidget(EdtSenhaAtual, 0, 1);
    lay->addWidget(LblNovaSenha, 1, 0);
    lay->addWidget(EdtNovaSenha, 1, 1);
    setMinimumWidth(460);
    OrdemTabulacao({EdtSenhaAtual, EdtNovaSenha, BtnOK, BtnCancelar, BtnAjuda});
}

void TFormAlterarSenha::BtnOKClick()
{
    const QString titulo = QStringLiteral("Senha");
    if (EditVazio(EdtSenhaAtual)) {
        TKVMsgBox::Msg(titulo, QStringLiteral("Por favor, defina #1."), msgAtencao, {QStringLiteral("a senha atual")});
        EdtSenhaAtual->setFocus();
        return;
    }
    if (EditVazio(EdtNovaSenha)) {
        TKVMsgBox::Msg(titulo, QStringLiteral("Por favor, defina #1."), msgAtencao, {QStringLiteral("a nova senha")});
        EdtNovaSenha->setFocus();
        return;
    }

    TLoginAcesso login;
    login.ObterDados(UsuarioLogado().ID);
    if (!UsuarioLogado().ConfereSenha(EdtSenhaAtual->text())) {
        TKVMsgBox::Msg(titulo, QStringLiteral("A senha atual não está correta."), msgAtencao);
        EdtSenhaAtual->selectAll();
        EdtSenhaAtual->setFocus();
        return;
    }

    login.DefinirSenha(EdtNovaSenha->text());
    // A login row that is gone updates nothing: that is no change either.
    if (login.ID > 0 && login.Atualizar(false)) {
        UsuarioLogado().Senha = login.Senha;
        TKVMsgBox::Msg(titulo, QStringLiteral("A senha foi alterada com sucesso."), msgInformacao);
        accept();
        return;
    }
    MsgFalha(titulo, QStringLiteral("Ocorreu um erro ao alterar a senha."),
             login.ID > 0 ? login.UltimoErro() : QStringLiteral("o login do usuário não foi encontrado"), msgAtencao);
}

void TFormAlterarSenha::FormKeyDown(QKeyEvent *event)
{
    if (!EnterExecutaOK(event, BtnOK))
        TFormDialogoGenerico::FormKeyDown(event);
}
