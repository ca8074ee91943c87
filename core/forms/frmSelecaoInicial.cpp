/*
 * Builds the frameless first-run dialog and carries out the choice made in it. The constructor
 * makes three large buttons through BotaoOpcao, each with its explanation as tooltip, and
 * eventFilter diverts that text into LblInfo while the mouse is over a button. The three choices
 * end differently: registering closes the dialog with a result and sets CadastroRealizado, picking
 * a folder saves the settings and asks for a restart, and restoring runs another form on top while
 * this one stays open.
 */
#include "core/forms/frmSelecaoInicial.h"

#include "core/dtmPrincipal.h"
#include "core/forms/frmRestaurarBackup.h"
#include "core/uAdminMaster.h"
#include "core/uConfigSys.h"
#include "core/uControlesVisuais.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uPosicaoJanela.h"
#include "core/uReiniciar.h"
#include "platform/ImageList.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The picture is looked up by name in ImgLista64, so the order of that list does not matter here.
// The tooltip has a second use: eventFilter copies it into LblInfo.
QToolButton *BotaoOpcao(QWidget *pai, const char *nome, const QString &texto, const QString &dica,
                        const QString &imagem)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(dtmPrincipal().ImgLista64.icon(dtmPrincipal().ImgLista64.indexOf(imagem)));
    b->setIconSize(QSize(64, 64));
    b->setFixedSize(200, 130);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

} // namespace

// The window has no title bar, so the constructor supplies its own title, close picture and
// layout.
TFormSelecaoInicial::TFormSelecaoInicial(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormSelecaoInicial"));
    setWindowTitle(QStringLiteral("Tavolite"));
    PintarFundoBranco(this);

    LblTitulo = new QLabel(QStringLiteral("O que você deseja fazer nesta nova instalação?"), this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    EstilizarTitulo(LblTitulo);

    ImgClose = new QLabel(this);
    ImgClose->setObjectName(QStringLiteral("ImgClose"));
    ImgClose->setToolTip(QStringLiteral("Fechar"));
    ImgClose->setPixmap(
        dtmPrincipal().ImgLista24.pixmap(dtmPrincipal().ImgLista24.indexOf(QStringLiteral("img24_cancelar"))));
    // A name not found in the list leaves a null pixmap. Without the text the label would be blank
    // and the user would have no visible place to click to close.
    if (ImgClose->pixmap().isNull())
        ImgClose->setText(QStringLiteral("✕"));
    ImgClose->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; the release of the mouse is caught in eventFilter instead.
    ImgClose->installEventFilter(this);

    BtnNovoCadastro = BotaoOpcao(this, "BtnNovoCadastro", QStringLiteral("Iniciar Novo Cadastro"),
                                 QStringLiteral("Realiza um novo cadastro do AdminMaster para iniciar o sistema. \r\n"
                                                "Use essa opção caso seja sua primeira instalação do sistema sem uma "
                                                "configuração já definida."),
                                 QStringLiteral("imagem64_funcionario"));
    BtnRede = BotaoOpcao(this, "BtnRede", QStringLiteral("Selecionar Diretório Geral"),
                         QStringLiteral("Faz a configuração para a escolha da pasta de diretório geral.\r\n"
                                        "Use esta opção caso já tenha instalado em uma rede de pasta compartilhada."),
                         QStringLiteral("img64_configuracao"));
    BtnBackupRest
        = BotaoOpcao(this, "BtnBackupRest", QStringLiteral("Restaurar Backup"),
                     QStringLiteral("Faz a restauração completa através de um backup. \r\n"
                                    "Utilize essa opção caso já tenha um arquivo de backup previamente salvo."),
                     QStringLiteral("img64_restore"));

    LblInfo = new QLabel(this);
    LblInfo->setObjectName(QStringLiteral("LblInfo"));
    LblInfo->setWordWrap(true);
    LblInfo->setAlignment(Qt::AlignCenter);
    // Room kept while no hint is shown, so a short hint coming or going does not move the buttons.
    LblInfo->setMinimumHeight(48);
    LblInfo->setStyleSheet(QStringLiteral("color: #505050;"));

    LblAjuda = new QLabel(QStringLiteral("<a href=\"#\">Maiores informações, clique aqui</a>"), this);
    LblAjuda->setObjectName(QStringLiteral("LblAjuda"));
    LblAjuda->setTextFormat(Qt::RichText);
    // The link target "#" is only a placeholder: QLabel reports the click here instead of opening
    // it. HelpContext is read at the click, so a value set after construction counts.
    connect(LblAjuda, &QLabel::linkActivated, this, [this] { ExibirAjuda(HelpContext); });

    // Needed besides the clicked signals: Enter, Leave and ToolTip reach the dialog only through
    // the filter.
    for (QToolButton *b : {BtnNovoCadastro, BtnRede, BtnBackupRest})
        b->installEventFilter(this);
    connect(BtnNovoCadastro, &QToolButton::clicked, this, &TFormSelecaoInicial::BtnNovoCadastroClick);
    connect(BtnRede, &QToolButton::clicked, this, &TFormSelecaoInicial::BtnRedeClick);
    connect(BtnBackupRest, &QToolButton::clicked, this, &TFormSelecaoInicial::BtnBackupRestClick);

    auto *topo = new QHBoxLayout;
    topo->addWidget(LblTitulo, 1);
    topo->addWidget(ImgClose, 0, Qt::AlignTop);
    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(24);
    botoes->addStretch();
    botoes->addWidget(BtnNovoCadastro);
    botoes->addWidget(BtnRede);
    botoes->addWidget(BtnBackupRest);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 16, 16);
    layout->setSpacing(16);
    layout->addLayout(topo);
    layout->addWidget(new TSeparador(Qt::Horizontal, this));
    layout->addStretch();
    layout->addLayout(botoes);
    layout->addWidget(LblInfo);
    layout->addStretch();
    layout->addWidget(LblAjuda, 0, Qt::AlignRight);
    setFixedSize(680, 360);
}

// Serves two kinds of watched object: the close picture, and the option buttons with their hints.
// Whatever is not consumed goes on to QDialog.
bool TFormSelecaoInicial::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == ImgClose) {
        // Closing a visible QDialog this way rejects it, so the opener sees the same result as
        // after Esc.
        if (evento->type() == QEvent::MouseButtonRelease)
            close();
        return QDialog::eventFilter(objeto, evento);
    }
    if (auto *b = qobject_cast<QToolButton *>(objeto)) {
        // The hint shows in LblInfo; a popup over it would only repeat it.
        if (evento->type() == QEvent::ToolTip)
            return true;
        // The tooltips break lines with "\r\n"; the label gets plain "\n". The replacement works
        // on a copy, so the button keeps its text for the next hover.
        if (evento->type() == QEvent::Enter)
            LblInfo->setText(QString(b->toolTip()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        else if (evento->type() == QEvent::Leave)
            LblInfo->clear();
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormSelecaoInicial::keyPressEvent(QKeyEvent *event)
{
    // Returning here keeps F1 from also reaching the base class.
    if (event->key() == Qt::Key_F1) {
        ExibirAjuda(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event); // Esc closes
}

void TFormSelecaoInicial::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentralizarNaJanelaVisivel(this);
}

void TFormSelecaoInicial::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Borderless: a thin frame keeps the window apart from what lies behind it.
    QPainter p(this);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height.
    // At 680 x 360 the reduced rectangle puts the far lines on column 679 and row 359, the last
    // visible ones; unreduced they would fall outside.
    p.setPen(QColor(0x9A, 0xA8, 0xB8));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFormSelecaoInicial::BtnNovoCadastroClick()
{
    // The choice leaves the screen before the registration shows.
    hide();
    // The parent is this dialog's own parent, because the dialog itself is hidden by now. hide()
    // already tells a running exec() to end, but exec() can return only after this slot does, so
    // the result set by done() is the one the opener gets.
    CadastroRealizado = ExecutarCadastroAdminMaster(parentWidget());
    done(CadastroRealizado ? QDialog::Accepted : QDialog::Rejected);
}

void TFormSelecaoInicial::BtnRedeClick()
{
    // The chooser works on a local copy, so cancelling leaves the setting untouched.
    QString pasta = ConfigSys().DirDocGeral;
    if (!dtmPrincipal().RzSelDirDocGeral.Execute(this, pasta))
        return;
    // The setting must be stored and saved before the restart, since the new run knows the folder
    // only from the saved settings.
    ConfigSys().DirDocGeral = pasta;
    ConfigSys().SalvarConfig(false);
    ReiniciarSistema();
}

void TFormSelecaoInicial::BtnBackupRestClick()
{
    // Nobody is logged in yet: the restore asks no right here. A restore that succeeded
    // restarts the program.
    TFormRestaurarBackup form(this);
    // No result is read: when the form closes without a restore, this dialog is still open for
    // another choice.
    ExecutarModal(form);
}
