/*
 * Lets the AdminMaster role pass to another person who has a login. FormShow fills the list with
 * those persons, Validar checks the choice and the password and then asks for confirmation, and
 * Confirmar carries the transfer out through TAdminMaster. Both steps read the person from the
 * same combo, and Confirmar repeats none of the checks, so it must run only after Validar has
 * returned true.
 */
#include "core/forms/frmTransferenciaAdmin.h"

#include "core/dtmPrincipal.h"
#include "core/uAdminMaster.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoginAcesso.h"
#include "core/uOrdemNome.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString TituloUsuario = QStringLiteral("Usuário Sistema");
}

TFormTransferenciaAdmin::TFormTransferenciaAdmin(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormTransferenciaAdmin"));
    LblTitulo->setText(QStringLiteral("Transferência Titularidade de AdminMaster"));
    LblDescricao->setText(QStringLiteral("Modifica a titularidade de AdminMaster para um outro funcionário. Para "
                                         "realizar esta mudança, é necessário que o exista um funcionário com login."));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("img64_transferencia")));
    HelpContext = 210;
    BtnOK->setText(QStringLiteral("Alterar"));

    // Both inputs are children of Conteudo, so Qt deletes them with it and the raw pointers need
    // no cleanup.
    CombListagemFuncionarios = new QComboBox(Conteudo);
    CombListagemFuncionarios->setObjectName(QStringLiteral("CombListagemFuncionarios"));
    EdtSenha = new QLineEdit(Conteudo);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    PrepararEdtSenha(EdtSenha);
    EdtSenha->setFixedWidth(160);

    auto *layout = new QFormLayout(Conteudo);
    layout->setContentsMargins(24, 16, 24, 8);
    layout->setVerticalSpacing(12);
    layout->addRow(QStringLiteral("Novo Funcionário AdminMaster:"), CombListagemFuncionarios);
    layout->addRow(QStringLiteral("Senha Atual AdminMaster:"), EdtSenha);
    resize(640, 270);
}

void TFormTransferenciaAdmin::FormShow()
{
    TFormDialogoGenerico::FormShow();
    // The inner join leaves out persons without a login. The ID loaded is the person's, not the
    // login's, and Confirmar passes that same ID to TransferirAdmin, so changing the selected
    // column would change who receives the role.
    CarregarComboSQL(CombListagemFuncionarios,
                     QStringLiteral("SELECT P.ID, P.nome AS DESCRICAO FROM \"tb_LoginAcesso\" LOGIN INNER JOIN "
                                    "\"tb_Pessoa\" P ON P.ID = LOGIN.funcionarioID ORDER BY ")
                         + OrdemNome(QStringLiteral("P.nome")));
}

bool TFormTransferenciaAdmin::Validar()
{
    // A negative ID means that no person is chosen, as with the blank first item; 0 would pass as
    // a selection.
    if (IDSelecionado(CombListagemFuncionarios) < 0) {
        MsgInformacaoEmBranco(QStringLiteral("um funcionário na lista"));
        return false;
    }
    if (!UsuarioLogado().ConfereSenha(EdtSenha->text())) {
        TKVMsgBox::Msg(QStringLiteral("Senha"), QStringLiteral("A senha atual não está correta."), msgAtencao);
        return false;
    }
    // The question comes last, so it appears only for input that passed both checks. The chosen
    // text is handed over for the #1 mark, and any answer but msgRSim makes the result false.
    return TKVMsgBox::Msg(TituloUsuario,
                          QStringLiteral("Tem certeza que deseja realizar a transferência de titularidade de "
                                         "AdminMaster para o funcionário #1?"),
                          msgInterrogacao, {TextoSelecionado(CombListagemFuncionarios)})
        == msgRSim;
}

bool TFormTransferenciaAdmin::Confirmar()
{
    // A failed transfer returns false before the success message, with UltimaFalha supplying the
    // cause for the report.
    if (!TAdminMaster::TransferirAdmin(TAdminMaster::AdminMaster(), IDSelecionado(CombListagemFuncionarios))) {
        MsgFalha(TituloUsuario, QStringLiteral("Ocorreu um erro ao editar o registro."), UltimaFalha());
        return false;
    }
    TKVMsgBox::Msg(TituloUsuario, QStringLiteral("O registro foi editado com sucesso."), msgInformacao);
    return true;
}
