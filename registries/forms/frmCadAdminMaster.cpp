/*
 * Collects a person's data, a login and the acceptance of the terms of use, then registers them
 * together as the principal user. The constructor builds the widgets, and FormCreate fills the
 * terms box from an RTF file whose path comes from a process-wide setting or from the executable's
 * folder. Validar stops at the first missing answer. Confirmar turns the editors into an employee
 * and a login and hands both to one registration call, whose result decides whether the
 * confirmation succeeds.
 */
#include "registries/forms/frmCadAdminMaster.h"

#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uRelogio.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"
#include "platform/RtfReader.h"
#include "registries/uCadastroAdminMaster.h"
#include "registries/uFuncionario.h"
#include "registries/uPessoa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The path is a function-local static returned by reference, so the getter and the setter work on
// the same string for the whole run. It is built on the first call and starts empty, which means
// no path was set.
QString &ArquivoTermosDefinido()
{
    static QString arquivo;
    return arquivo;
}

} // namespace

QString TFormCadAdminMaster::ArquivoTermosUso()
{
    if (!ArquivoTermosDefinido().isEmpty())
        return ArquivoTermosDefinido();
    // The executable's folder is known only once the application object exists, so this must not
    // be called before that.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/termos_uso.rtf");
}

void TFormCadAdminMaster::DefinirArquivoTermosUso(const QString &arquivo)
{
    ArquivoTermosDefinido() = arquivo;
}

TFormCadAdminMaster::TFormCadAdminMaster(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormCadAdminMaster"));
    LblTitulo->setText(QStringLiteral("Cadastro do AdminMaster"));
    LblDescricao->setText(QStringLiteral("Cadastra o usuário principal do sistema, denominado como AdminMaster"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("imagem64_funcionario")));
    HelpContext = 220;

    GrpInformacoes = new QGroupBox(QStringLiteral("Informações"), Conteudo);
    GrpInformacoes->setObjectName(QStringLiteral("GrpInformacoes"));
    EdtNome = new QLineEdit(GrpInformacoes);
    EdtNome->setObjectName(QStringLiteral("EdtNome"));
    LimitarTamanho<TPessoa>(EdtNome, QStringLiteral("nome"));
    CombSexo = new QComboBox(GrpInformacoes);
    CombSexo->setObjectName(QStringLiteral("CombSexo"));
    CombSexo->addItems({QStringLiteral("M"), QStringLiteral("F")});
    // Adding items to an empty combo selects the first one, here "M". Going back to -1 makes the
    // user choose, and Validar relies on that index to notice a missing answer.
    CombSexo->setCurrentIndex(-1);
    CombSexo->setFixedWidth(70);
    EdtEmail = new QLineEdit(GrpInformacoes);
    EdtEmail->setObjectName(QStringLiteral("EdtEmail"));
    LimitarTamanho<TPessoa>(EdtEmail, QStringLiteral("email"));

    GrpCadastroAcesso = new QGroupBox(QStringLiteral("Cadastro Acesso Sistema"), GrpInformacoes);
    GrpCadastroAcesso->setObjectName(QStringLiteral("GrpCadastroAcesso"));
    EdtLogin = new QLineEdit(GrpCadastroAcesso);
    EdtLogin->setObjectName(QStringLiteral("EdtLogin"));
    LimitarTamanho<TLoginAcesso>(EdtLogin, QStringLiteral("usuarioAcesso"));
    EdtSenha = new QLineEdit(GrpCadastroAcesso);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    PrepararEdtSenha(EdtSenha);
    auto *acesso = new QFormLayout(GrpCadastroAcesso);
    acesso->addRow(QStringLiteral("Login Nome:"), EdtLogin);
    acesso->addRow(QStringLiteral("Senha:"), EdtSenha);

    auto *info = new QFormLayout(GrpInformacoes);
    info->addRow(QStringLiteral("Nome:"), EdtNome);
    info->addRow(QStringLiteral("Sexo:"), CombSexo);
    info->addRow(QStringLiteral("Email:"), EdtEmail);
    info->addRow(GrpCadastroAcesso);

    RchContrato = new QTextEdit(Conteudo);
    RchContrato->setObjectName(QStringLiteral("RchContrato"));
    RchContrato->setReadOnly(true);
    ChkAceitoTermo = new QCheckBox(QStringLiteral("Eu aceitos os termos de uso"), Conteudo);
    ChkAceitoTermo->setObjectName(QStringLiteral("ChkAceitoTermo"));

    auto *termos = new QVBoxLayout;
    termos->addWidget(RchContrato, 1);
    termos->addWidget(ChkAceitoTermo);
    auto *layout = new QHBoxLayout(Conteudo);
    layout->setContentsMargins(12, 8, 12, 4);
    layout->setSpacing(12);
    // The data group has stretch 0 and, below, a fixed width of 320, so any extra width of the
    // window goes to the terms column, which has stretch 1.
    layout->addWidget(GrpInformacoes, 0, Qt::AlignTop);
    layout->addLayout(termos, 1);
    GrpInformacoes->setFixedWidth(320);

    resize(760, 520);
    // Each call links one pair, and the second widget of a call is the first of the next, so the
    // chain must stay in this order. A new editor has to be linked into both neighbouring pairs.
    setTabOrder(EdtNome, CombSexo);
    setTabOrder(CombSexo, EdtEmail);
    setTabOrder(EdtEmail, EdtLogin);
    setTabOrder(EdtLogin, EdtSenha);
    setTabOrder(EdtSenha, ChkAceitoTermo);
    EdtNome->setFocus();
}

void TFormCadAdminMaster::FormCreate()
{
    TFormDialogoGenerico::FormCreate();
    // A missing or unreadable file leaves the box empty; the registration goes on.
    QString erro;
    // The text is read straight into the document of the box. A failure is only logged with the
    // path and the reason, and the form opens as usual.
    if (!RtfReader::readFile(ArquivoTermosUso(), RchContrato->document(), &erro))
        qCWarning(lcRegistries).noquote() << "Termos de uso não lidos de" << ArquivoTermosUso() << ":" << erro;
    // Puts the cursor at the beginning so that the terms are read from their first line, wherever
    // loading left it.
    RchContrato->moveCursor(QTextCursor::Start);
    EdtNome->setFocus();
}

// Checks the answers in tab order and reports only the first one missing. With the name filled in,
// no sex chosen and no email, the message is about "o sexo", and the email is not looked at until
// the next attempt.
bool TFormCadAdminMaster::Validar()
{
    // Shows the message and returns false, so each check below can report and leave in a single
    // statement.
    const auto emBranco = [](const QString &campo) {
        MsgInformacaoEmBranco(campo);
        return false;
    };
    if (EdtNome->text().isEmpty())
        return emBranco(QStringLiteral("o nome"));
    if (CombSexo->currentIndex() < 0)
        return emBranco(QStringLiteral("o sexo"));
    if (EdtEmail->text().isEmpty())
        return emBranco(QStringLiteral("o email"));
    if (EdtLogin->text().isEmpty())
        return emBranco(QStringLiteral("o login de acesso"));
    if (EdtSenha->text().isEmpty())
        return emBranco(QStringLiteral("a senha"));
    if (!ChkAceitoTermo->isChecked())
        return emBranco(QStringLiteral("a aceitação do termo de uso"));
    return true;
}

// Counts on Validar having accepted the editors: without a chosen sex, currentText would give an
// empty text here.
bool TFormCadAdminMaster::Confirmar()
{
    TFuncionario admin;
    admin.Nome = EdtNome->text();
    admin.Sexo = CombSexo->currentText();
    admin.Email = EdtEmail->text();
    // Only the day is kept; the time of day from Agora is dropped.
    admin.DataCadastro = Agora().date();

    TLoginAcesso login;
    login.Usuario = EdtLogin->text();
    login.DefinirSenha(EdtSenha->text());
    login.Permissao = TLoginAcesso::PermissaoTotal();
    // A failed save keeps the dialog open; nothing of it stays in the database.
    if (RegistrarAdminMaster(admin, login))
        return true;
    MsgFalha(lcRegistries(), QStringLiteral("Erro"), QStringLiteral("Ocorreu um erro ao incluir o registro."),
             UltimaFalha());
    return false;
}
