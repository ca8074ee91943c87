/*
 * Takes the web address of a picture, by typing, pasting or simply copying it elsewhere while the
 * dialog is open. A clipboard change overwrites the field, the field's change signal tests the new
 * text, and a fitting address presses OK by itself. Validar applies the same test with messages
 * for the user. The download is not done here.
 */
#include "registries/forms/frmBaixarImagemURL.h"

#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "platform/ImageList.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/uImagemProduto.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormBaixarImagemURL::TFormBaixarImagemURL(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormBaixarImagemURL"));
    LblTitulo->setText(QStringLiteral("Baixar Imagem URL"));
    LblDescricao->setText(
        QStringLiteral("Baixa uma imagem através de uma URL da  Internet. O mesmo necessita de uma conexão ativa"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("img64_update")));
    HelpContext = 200;

    EdtUrlImagem = new QLineEdit(Conteudo);
    EdtUrlImagem->setObjectName(QStringLiteral("EdtUrlImagem"));
    EdtUrlImagem->setToolTip(QStringLiteral("Digite ou cole a sua URL"));
    EdtUrlImagem->setPlaceholderText(QStringLiteral("Digite ou cole a sua URL"));
    // Longer text is cut at this length, whether typed, pasted or set from the clipboard.
    EdtUrlImagem->setMaxLength(2048);
    DefinirTag(EdtUrlImagem, -1); // an address keeps its case
    auto *h = new QHBoxLayout(Conteudo);
    h->setContentsMargins(16, 18, 16, 18);
    h->addWidget(CriarRotulo(QStringLiteral("Url Imagem:"), Conteudo));
    h->addWidget(EdtUrlImagem, 1);

    // Serves as the context of the clipboard connection, which therefore ends when this object is
    // destroyed with the dialog. Its "Active" property records whether that connection exists.
    ClipbMonitorURL = new QObject(this);
    ClipbMonitorURL->setObjectName(QStringLiteral("ClipbMonitorURL"));
    ClipbMonitorURL->setProperty("Active", false);

    connect(EdtUrlImagem, &QLineEdit::textChanged, this, &TFormBaixarImagemURL::EdtUrlImagemChange);
    resize(560, 220);
}

void TFormBaixarImagemURL::FormShow()
{
    TFormDialogoGenerico::FormShow();
    // A second show must not connect again, or each copy would be handled twice.
    if (ClipbMonitorURL->property("Active").toBool())
        return;
    ClipbMonitorURL->setProperty("Active", true);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, ClipbMonitorURL,
            [this] { ClipbMonitorURLChange(); });
}

// Runs on changes made after the first show, so an address copied earlier has to be pasted. A copy
// without text, such as a picture, empties the field.
void TFormBaixarImagemURL::ClipbMonitorURLChange()
{
    EdtUrlImagem->setText(QGuiApplication::clipboard()->text());
}

void TFormBaixarImagemURL::EdtUrlImagemChange()
{
    // A pasted or copied picture address needs no further click.
    if (isVisible() && ValidarURL())
        BtnOK->click();
}

bool TFormBaixarImagemURL::ValidarURL() const
{
    // Spaces around the address are ignored for the test but stay in the field, so a reader of
    // EdtUrlImagem has to trim them too.
    return ValidarURLImagem(EdtUrlImagem->text().trimmed());
}

bool TFormBaixarImagemURL::Validar()
{
    // Tested first so that a blank field, or one with just spaces, gets its own message and not
    // the one about the file format.
    if (EdtUrlImagem->text().trimmed().isEmpty()) {
        MsgInformacaoEmBranco(QStringLiteral("a URL de download da imagem"));
        return false;
    }
    if (ValidarURL())
        return true;
    TKVMsgBox::Msg(
        QStringLiteral("Url Incompatível"),
        QStringLiteral("A url não é de um formato de arquivo padrão do sistema. A extensão final dever ser um "
                       ".jpeg/.jpg, .bmp ou .png."),
        msgAtencao);
    return false;
}
