/*
 * Adapts the user entry dialog for switching users in a running program: it changes the texts and
 * offers the logins other than the current one, leaving the rest to TFormEntradaUsuario.
 */
#include "core/forms/frmTrocarUsuario.h"

#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "platform/ImageList.h"

#include <QComboBox>
#include <QLabel>

TFormTrocarUsuario::TFormTrocarUsuario(QWidget *parent)
    : TFormEntradaUsuario(parent)
{
    setObjectName(QStringLiteral("FormTrocarUsuario"));
    LblTitulo->setText(QStringLiteral("Trocar Usuário"));
    LblDescricao->setText(QStringLiteral("Troca um usuário logado por outro em uma nova sessão"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_trocausuario")));
    HelpContext = 211;
    DefinirOpcaoCombo(CombUsuario, 1);
}

void TFormTrocarUsuario::FormCreate()
{
    // The base runs first, so the list and the attempt count set below are the ones that remain.
    // With login 5 in use, the query returns the logins whose ID is not 5.
    TFormEntradaUsuario::FormCreate();
    // Every login but the one in use.
    CarregarComboSQL(CombUsuario,
                     TClausulaSQL("SELECT ID, usuarioAcesso AS DESCRICAO FROM tb_LoginAcesso WHERE ID <> :ID")
                         .Param(QStringLiteral("ID"), UsuarioLogado().ID));
    NumeroTentativa = 3;
}
