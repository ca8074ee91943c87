/*
 * Builds the name and password form and decides where an OK press leads. The free functions make
 * the masked edits, captions, grid and tab order, and the constructor puts them together inside
 * Conteudo. BtnOKClick checks the fields, lets a local TLoginAcesso judge the password and then
 * accepts, stays open for another try or ends the program. A provisional password takes a detour
 * through EscolherSenha first. UsuarioLogado changes just before accept, so a refused or abandoned
 * entry leaves it as it was.
 */
#include "core/forms/frmEntradaUsuario.h"

#include "core/forms/frmAlterarSenha.h"
#include "core/uAdminMaster.h"
#include "core/uFormularioModal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoginAcesso.h"
#include "core/uReiniciar.h"
#include "core/uTamanhoCampos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

bool EnterExecutaOK(QKeyEvent *event, QPushButton *BtnOK)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    event->accept();
    // click() does nothing while the button is disabled, yet the key has been accepted and goes no
    // further.
    BtnOK->click();
    return true;
}

QLineEdit *CriarEdtSenha(QWidget *pai, const char *nome)
{
    auto *edit = new QLineEdit(pai);
    edit->setObjectName(QString::fromLatin1(nome));
    PrepararEdtSenha(edit);
    return edit;
}

QLabel *CriarRotulo(QWidget *pai, const char *nome, const QString &texto, QWidget *campo)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setBuddy(campo);
    return l;
}

void OrdemTabulacao(const QList<QWidget *> &campos)
{
    // Links neighbouring pairs: five fields give four links. The list must not be empty, as
    // first() below needs an element.
    for (int i = 1; i < campos.size(); ++i)
        QWidget::setTabOrder(campos[i - 1], campos[i]);
    campos.first()->setFocus();
}

QGridLayout *CriarGradeCampos(QWidget *conteudo)
{
    auto *grade = new QGridLayout(conteudo);
    grade->setContentsMargins(24, 18, 24, 12);
    grade->setHorizontalSpacing(10);
    grade->setVerticalSpacing(10);
    // The fields column takes the spare width; the captions keep their own.
    grade->setColumnStretch(1, 1);
    return grade;
}

TFormEntradaUsuario::TFormEntradaUsuario(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    CombUsuario = new QComboBox(Conteudo);
    CombUsuario->setObjectName(QStringLiteral("CombUsuario"));
    LblUsuario = CriarRotulo(Conteudo, "LblUsuario", QStringLiteral("Usuário:"), CombUsuario);
    EdtSenha = CriarEdtSenha(Conteudo, "EdtSenha");
    LblSenha = CriarRotulo(Conteudo, "LblSenha", QStringLiteral("Senha:"), EdtSenha);

    LayoutCampos = CriarGradeCampos(Conteudo);
    LayoutCampos->addWidget(LblUsuario, 0, 0);
    LayoutCampos->addWidget(CombUsuario, 0, 1);
    LayoutCampos->addWidget(LblSenha, 1, 0);
    LayoutCampos->addWidget(EdtSenha, 1, 1);
    setMinimumWidth(460);
    OrdemTabulacao({CombUsuario, EdtSenha, BtnOK, BtnCancelar, BtnAjuda});
}

void TFormEntradaUsuario::BtnOKClick()
{
    const int id = IDSelecionado(CombUsuario);
    if (id < 0) {
        MsgInformacaoEmBranco(QStringLiteral("o nome do usuário"));
        CombUsuario->setFocus();
        return;
    }
    // An empty password is a slip, not a try.
    if (EditVazio(EdtSenha)) {
        MsgInformacaoEmBranco(QStringLiteral("a senha"));
        EdtSenha->setFocus();
        return;
    }

    TLoginAcesso login;
    const TLoginAcesso::TEntrada entrada = login.ConferirEntrada(id, EdtSenha->text());
    if (entrada != TLoginAcesso::TEntrada::Recusada) {
        // An employee who left keeps the login row but no longer gets in; the AdminMaster is
        // never locked out, or nobody could make the person active again.
        if (!login.FuncionarioAtivo() && login.FuncID != TAdminMaster::AdminMaster()) {
            TKVMsgBox::Msg(QStringLiteral("Usuário Inativo"),
                           QStringLiteral("O funcionário deste login está inativo e não pode entrar no sistema. "
                                          "Procure o AdminMaster."),
                           msgAtencao);
            EdtSenha->clear();
            CombUsuario->setFocus();
            return;
        }
        // A password somebody else gave lets the user in only once a password of their own is
        // stored; given up, nobody is let in and no try is spent.
        if (entrada == TLoginAcesso::TEntrada::Provisoria && !EscolherSenha(login, EdtSenha->text())) {
            EdtSenha->clear();
            EdtSenha->setFocus();
            return;
        }
        // Every column from the row just read: nothing of the previous user stays behind.
        UsuarioLogado().CopiarColunas(login);
        accept();
        return;
    }

    // The count is shown before it drops: from 3, wrong passwords announce 3, 2 and 1, and the
    // fourth finds 0 and goes on to the end below. Blank fields, an inactive employee and an
    // abandoned password change return earlier and cost nothing.
    if (NumeroTentativa > 0) {
        TKVMsgBox::Msg(QStringLiteral("Senha Incorreta"),
                       QStringLiteral("A senha está incorreta, tente novamente. Você tem #1 tentativa(s)."), msgAtencao,
                       {QString::number(NumeroTentativa)});
        --NumeroTentativa;
        EdtSenha->selectAll();
        EdtSenha->setFocus();
        return;
    }
    EncerrarSistema();
    // Closed as rejected, so the caller of the dialog sees no successful login.
    reject();
}

bool TFormEntradaUsuario::EscolherSenha(TLoginAcesso &login, const QString &senhaDada)
{
    TKVMsgBox::Msg(QStringLiteral("Senha"),
                   QStringLiteral("Você está usando uma senha padrão do sistema, por favor modifique agora mesmo."),
                   msgAtencao);
    TFormAlterarSenha troca(this);
    troca.TrocaObrigatoria(login.ID, senhaDada);
    if (ExecutarModal(troca) != QDialog::Accepted)
        return false;
    // login was read before the change and still has the old hash; without this line BtnOKClick
    // would copy that old value into UsuarioLogado.
    login.Senha = troca.HashGravado;
    return true;
}

void TFormEntradaUsuario::FormKeyDown(QKeyEvent *event)
{
    // Enter is tried first; other keys, Esc and F1 among them, are left to the base.
    if (!EnterExecutaOK(event, BtnOK))
        TFormDialogoGenerico::FormKeyDown(event);
}
