/*
 * Shows the borderless about box. The constructor builds the labels and their layout, and
 * FormCreate later fills in the product, version and maker texts. Plain labels act as the close
 * button and the links: eventFilter turns a left-button release on one of them into a call of the
 * matching Click method, which closes the box, opens the maker's site or shows the version
 * history.
 */
#include "core/forms/frmSobre.h"

#include "core/dtmPrincipal.h"
#include "core/forms/frmHistoricoAtualizacao.h"
#include "core/forms/frmTavoliteApp.h"
#include "core/uAbrirArquivo.h"
#include "core/uFormularioModal.h"
#include "core/uKVRestAPI.h"
#include "platform/ImageList.h"
#include "platform/VersionInfo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

// Outside any namespace, as the resource system requires.
static void IniciarImagensSobre()
{
    // Registers the pictures under ":/principal/". When the resources sit in a static library the
    // linker may drop their own registration, and the logo would then load as an empty pixmap.
    Q_INIT_RESOURCE(principal);
}

namespace {

// A position in the list, not a name: reordering ImgLista24 changes the close picture.
constexpr int ImgFechar = 24; // ImgLista24

// An empty style leaves the label with the look it inherits.
QLabel *Rotulo(QWidget *pai, const QString &nome, const QString &estilo = QString())
{
    auto *l = new QLabel(pai);
    l->setObjectName(nome);
    if (!estilo.isEmpty())
        l->setStyleSheet(estilo);
    return l;
}

// Gives only the look of a link. The label reacts to a click only once an event filter is
// installed on it and eventFilter knows it.
QLabel *Ligacao(QWidget *pai, const QString &nome)
{
    QLabel *l = Rotulo(pai, nome, QStringLiteral("color: #1d5fa8; text-decoration: underline;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

TFormSobre::TFormSobre(QWidget *parent)
    : TFormAnimado(parent)
{
    // Has to come before the logo is loaded further down.
    IniciarImagensSobre();
    setObjectName(QStringLiteral("FormSobre"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Sobre"));
    // The selector matches the object name set above and keeps the border on the window; a rule
    // without it would frame the labels as well.
    setStyleSheet(QStringLiteral("#FormSobre { background: white; border: 1px solid #1f3f66; }"));

    ImgLogoSobre = Rotulo(this, QStringLiteral("ImgLogoSobre"));
    // Only the width is given, so the height follows in proportion. The 380 pixels fit the 494
    // that the margins of 16 and 10 leave of the fixed width of 520.
    ImgLogoSobre->setPixmap(QPixmap(QStringLiteral(":/principal/IMG_LOGO.png"))
                                .scaledToWidth(380, Qt::SmoothTransformation));
    ImgLogoSobre->setAlignment(Qt::AlignCenter);
    ImgClose = Rotulo(this, QStringLiteral("ImgClose"));
    ImgClose->setPixmap(dtmPrincipal().ImgLista24.pixmap(ImgFechar));
    ImgClose->setToolTip(QStringLiteral("Fechar"));
    ImgClose->setCursor(Qt::PointingHandCursor);
    ImgClose->installEventFilter(this);

    LblSoftwareNome = Rotulo(this, QStringLiteral("LblSoftwareNome"),
                             QStringLiteral("color: #1f3f66; font-size: 14pt; font-weight: bold;"));
    LblSoftwareVersao = Rotulo(this, QStringLiteral("LblSoftwareVersao"));
    LblSoftwareData = Rotulo(this, QStringLiteral("LblSoftwareData"));
    LblNomeEmpresa = Rotulo(this, QStringLiteral("LblNomeEmpresa"), QStringLiteral("font-weight: bold;"));
    LblSite = Ligacao(this, QStringLiteral("LblSite"));
    LblEmail = Rotulo(this, QStringLiteral("LblEmail"));
    LblHistAtualizacao = Ligacao(this, QStringLiteral("LblHistAtualizacao"));
    LblHistAtualizacao->setText(QStringLiteral("Ver Histórico de Atualizações"));
    // ImgClose got its filter above; with these two the three clickable labels are covered.
    LblSite->installEventFilter(this);
    LblHistAtualizacao->installEventFilter(this);

    auto *topo = new QHBoxLayout;
    topo->addStretch();
    topo->addWidget(ImgClose, 0, Qt::AlignTop);
    auto *software = new QVBoxLayout;
    software->setSpacing(3);
    software->addWidget(LblSoftwareNome);
    software->addWidget(LblSoftwareVersao);
    software->addWidget(LblSoftwareData);
    software->addSpacing(8);
    software->addWidget(LblHistAtualizacao);
    auto *empresa = new QVBoxLayout;
    empresa->setSpacing(3);
    empresa->addWidget(LblNomeEmpresa);
    empresa->addWidget(LblSite);
    empresa->addWidget(LblEmail);
    empresa->addStretch();
    auto *dados = new QHBoxLayout;
    dados->addLayout(software, 1);
    dados->addSpacing(16);
    dados->addLayout(empresa, 1);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 10, 10, 18);
    lay->addLayout(topo);
    lay->addWidget(ImgLogoSobre);
    lay->addSpacing(10);
    lay->addLayout(dados);
    setFixedSize(520, 360);
}

// Fills the texts that are not fixed at construction, after the base class has done its own part.
void TFormSobre::FormCreate()
{
    TFormAnimado::FormCreate();
    LblNomeEmpresa->setText(QStringLiteral("Corvane - Sistemas de Informação"));
    LblSite->setText(EnderecoSiteFabricante());
    LblEmail->setText(EmailContatoFabricante());
    // The main window's title is preferred; when there is no main window, TavoliteApp() is null
    // and the name comes from the version information.
    LblSoftwareNome->setText(TavoliteApp() ? TavoliteApp()->windowTitle()
                                           : VersionInfoValue(QStringLiteral("ProductName")));
    LblSoftwareVersao->setText(QStringLiteral("Versão:") + VersionInfoValue(QStringLiteral("FileVersion")));
    LblSoftwareData->setText(QStringLiteral("Data: ") + VersionInfoValue(QStringLiteral("DateVersion")));
}

// The event type is tested first, which makes the cast to QMouseEvent valid. A handled click
// returns true and goes no further; other buttons and other objects are left to the base class.
bool TFormSobre::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (objeto == ImgClose) {
            ImgCloseClick();
            return true;
        }
        if (objeto == LblSite) {
            LblSiteClick();
            return true;
        }
        if (objeto == LblHistAtualizacao) {
            LblHistAtualizacaoClick();
            return true;
        }
    }
    return TFormAnimado::eventFilter(objeto, evento);
}

void TFormSobre::ImgCloseClick()
{
    close();
}

void TFormSobre::LblSiteClick()
{
    // The address is asked for again instead of being read from the label, so the displayed text
    // could change without breaking the link.
    AbridorArquivos().Abrir(EnderecoSiteFabricante());
}

void TFormSobre::LblHistAtualizacaoClick()
{
    // The kind of history is set before the form runs. The form lives on the stack, so it is gone
    // as soon as the modal run returns.
    TFormHistoricoAtualizao historico(this);
    historico.TipoAtualizacao = atLocal;
    ExecutarModal(historico);
}
