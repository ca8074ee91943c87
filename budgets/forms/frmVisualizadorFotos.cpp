/*
 * Builds a fixed-size window without a frame from a picture area and a caption strip, and closes
 * it on a left click on the picture. CarregarFoto asks for the photo at the size the label was
 * given, so nothing is scaled afterwards. QLabel has no click signal; the form therefore watches
 * the label with an event filter, which turns the mouse release into ImgFotoGeralClick.
 */
#include "budgets/forms/frmVisualizadorFotos.h"

#include "core/uImagemReduzida.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int LarguraFoto = 960;
constexpr int AlturaFoto = 640;
constexpr int AlturaDescricao = 34;

} // namespace

TFormVisualizarFotos::TFormVisualizarFotos(QWidget *parent)
    : TFormAnimado(parent)
{
    setObjectName(QStringLiteral("FormVisualizarFotos"));
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Foto"));

    PnCentral = new QFrame(this);
    PnCentral->setObjectName(QStringLiteral("PnCentral"));
    PnCentral->setStyleSheet(QStringLiteral("#PnCentral { background: #1E1E1E; }"));
    ImgFotoGeral = new QLabel(PnCentral);
    ImgFotoGeral->setObjectName(QStringLiteral("ImgFotoGeral"));
    ImgFotoGeral->setAlignment(Qt::AlignCenter);
    ImgFotoGeral->setFixedSize(TamanhoFoto());
    ImgFotoGeral->setCursor(Qt::PointingHandCursor);
    ImgFotoGeral->setToolTip(QStringLiteral("Clique para fechar"));
    ImgFotoGeral->installEventFilter(this);
    PnDescricao = new QLabel(PnCentral);
    PnDescricao->setObjectName(QStringLiteral("PnDescricao"));
    PnDescricao->setAlignment(Qt::AlignCenter);
    PnDescricao->setFixedHeight(AlturaDescricao);
    PnDescricao->setStyleSheet(
        QStringLiteral("#PnDescricao { background: #808080; color: white; font-weight: bold; padding: 0 8px; }"));

    auto *central = new QVBoxLayout(PnCentral);
    central->setContentsMargins(0, 0, 0, 0);
    central->setSpacing(0);
    central->addWidget(ImgFotoGeral);
    central->addWidget(PnDescricao);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PnCentral);
    // The window is exactly picture plus strip, 960 by 640 + 34 = 674. This holds because both
    // layouts have no margins or spacing; a change there has to be added here.
    setFixedSize(LarguraFoto, AlturaFoto + AlturaDescricao);
}

QSize TFormVisualizarFotos::TamanhoFoto()
{
    return {LarguraFoto, AlturaFoto};
}

bool TFormVisualizarFotos::CarregarFoto(const QString &Arquivo)
{
    const QImage foto = LerImagemReduzida(Arquivo, TamanhoFoto());
    // The placeholder is requested at the same size, so the picture area stays filled and
    // clickable even when the answer is false.
    ImgFotoGeral->setPixmap(foto.isNull() ? ImagemAusente(TamanhoFoto()) : QPixmap::fromImage(foto));
    return !foto.isNull();
}

void TFormVisualizarFotos::ImgFotoGeralClick()
{
    close();
}

bool TFormVisualizarFotos::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type test has to come before the cast, which is valid only for mouse events. Returning
    // true ends the event here; other objects, events and buttons go on to the base class.
    if (objeto == ImgFotoGeral && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        ImgFotoGeralClick();
        return true;
    }
    return TFormAnimado::eventFilter(objeto, evento);
}
