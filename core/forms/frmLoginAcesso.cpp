/*
 * Builds the login window on top of the shared user-entry form and serves the link that mails a
 * temporary password. Creating the form fills the user combo; a click on the link then reads the
 * login chosen there, finds the employee's address, sends the mail and stores the hash. Each of
 * these steps runs only when the one before it succeeded.
 */
#include "core/forms/frmLoginAcesso.h"

#include "core/dtmPrincipal.h"
#include "core/uEmailServico.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLoginAcesso.h"
#include "core/uRecuperarSenha.h"
#include "core/uRelogio.h"
#include "platform/ImageList.h"
#include "platform/PasswordHash.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

TFormLoginAcesso::TFormLoginAcesso(QWidget *parent)
    : TFormEntradaUsuario(parent)
{
    setObjectName(QStringLiteral("FormLoginAcesso"));
    LblTitulo->setText(QStringLiteral("Login Sistema"));
    LblDescricao->setText(QStringLiteral("Faz autenticaçao do login do usuário no sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_controle_login")));
    HelpContext = 191;
    DefinirOpcaoCombo(CombUsuario, -2);

    LblReenviarSenha = new QLabel(QStringLiteral("Reenviar minha senha"), Conteudo);
    LblReenviarSenha->setObjectName(QStringLiteral("LblReenviarSenha"));
    LblReenviarSenha->setStyleSheet(QStringLiteral("color: #1a5fb4; text-decoration: underline;"));
    LblReenviarSenha->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the window watches its events and eventFilter turns a
    // left-button release into LblReenviarSenhaClick.
    LblReenviarSenha->installEventFilter(this);
    LayoutCampos->addWidget(LblReenviarSenha, 2, 1, Qt::AlignRight);
}

void TFormLoginAcesso::FormCreate()
{
    TFormEntradaUsuario::FormCreate();
    CarregarCombo(CombUsuario, QStringLiteral("tb_LoginAcesso"), QStringLiteral("usuarioAcesso"), ordDescricaoAsc);
    // Set after the base FormCreate, so this value stands whatever the base did.
    NumeroTentativa = 3;
}

bool TFormLoginAcesso::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == LblReenviarSenha && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        LblReenviarSenhaClick();
        // The click ends here; other events go on to the base filter.
        return true;
    }
    return TFormEntradaUsuario::eventFilter(objeto, evento);
}

void TFormLoginAcesso::LblReenviarSenhaClick()
{
    const QString titulo = QStringLiteral("Recuperar Senha");
    const int id = IDSelecionado(CombUsuario);
    // A negative ID means no user is chosen in the combo.
    if (id < 0) {
        MsgInformacaoEmBranco(QStringLiteral("o nome do usuário"));
        return;
    }

    TLoginAcesso login;
    login.ObterDados(id);
    // FuncID is used only when the login was found. An unknown login and an employee without an
    // address both give an empty text and end in the same message.
    const QString email = login.ID > 0 ? EmailPessoa(login.FuncID) : QString();
    if (email.isEmpty()) {
        TKVMsgBox::Msg(
            titulo,
            QStringLiteral("Não há um email cadastrado no seu perfil de funcionário. Procure o administrador "
                           "para a recuperação da senha."),
            msgAtencao);
        return;
    }

    // Only a hash is stored: the e-mail carries a one-time password. It is stored beside the
    // login's own password, which keeps working, so whoever asks cannot lock its owner out; and
    // only once it went out, so a failed sending changes nothing.
    const QString senhaTemporaria = GerarSenhaTemporaria();
    TLoading carga;
    carga.Show(QStringLiteral("Enviando Email ... Aguarde"), QStringLiteral("Aguarde o processamento"));
    bool enviado
        = EnviarEmailServico(email, QStringLiteral("Reenvio de senha Tavolite"), MensagemReenvioSenha(senhaTemporaria));
    carga.Close();
    // The flag first tells whether the mail went out, then whether the hash was stored, so the
    // success text needs both. The qint64 cast does the sum in 64 bits: 24 hours would give 24 *
    // 3600 = 86400 seconds.
    if (enviado)
        enviado = GravarSenhaProvisoria(id, PasswordHash::hash(senhaTemporaria),
                                        Agora().addSecs(qint64(HorasValidadeSenhaEnviada) * 3600));

    if (enviado)
        TKVMsgBox::Msg(titulo, QStringLiteral("A senha foi enviada com sucesso para o email #1."), msgInformacao,
                       {email});
    else
        MsgFalha(titulo, QStringLiteral("Ocorreu um erro no processo de envio da senha."), UltimaFalha());
}
