/*
 * Builds the fixed-size wait window and paints its turning indicator by hand. A timer advances a
 * frame number and asks for a repaint; painting derives each spoke's angle and opacity from that
 * number, so no image file is needed. The window itself only lays out panels and labels: the
 * animation stands still until Iniciar is called, and it moves only while the event loop delivers
 * timer events.
 */
#include "core/frmLoading.h"

#include "core/uKVHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// Shared by the frame counter and the painting; at 80 ms a step, a full turn takes 12 steps, about
// 0.96 seconds.
constexpr int Raios = 12;

QFrame *Painel(const QString &nome, QWidget *pai)
{
    auto *p = new QFrame(pai);
    // The style sheet finds panels by this object name, so renaming one silently drops its
    // styling.
    p->setObjectName(nome);
    p->setFrameShape(QFrame::NoFrame);
    return p;
}

QFont FonteJanela()
{
    QFont f(QStringLiteral("Segoe UI"));
    // A size in pixels keeps the text in proportion to the window, whose size is also fixed in
    // pixels.
    f.setPixelSize(15);
    return f;
}

} // namespace

TAnimacaoEspera::TAnimacaoEspera(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, &TAnimacaoEspera::Avancar);
}

void TAnimacaoEspera::Iniciar()
{
    m_timer->start();
}

void TAnimacaoEspera::Parar()
{
    // The frame number is kept, so a later Iniciar goes on from the same spoke.
    m_timer->stop();
}

bool TAnimacaoEspera::Ativa() const
{
    return m_timer->isActive();
}

void TAnimacaoEspera::Avancar()
{
    m_quadro = (m_quadro + 1) % Raios;
    update();
}

void TAnimacaoEspera::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything scales with the shorter side. At 44 pixels the spokes run from 9 to 20 pixels
    // from the centre and are about 3.7 wide; the 2 pixels left outside hold the round caps.
    const qreal lado = qMin(width(), height());
    const qreal externo = lado / 2.0 - 2.0;
    const qreal interno = externo * 0.45;
    const qreal espessura = qMax<qreal>(2.5, lado / 12.0);
    // With the origin at the centre, rotating the painter turns each spoke around the middle of
    // the widget.
    p.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < Raios; ++i) {
        // The spoke of the current frame is the darkest; the ones behind it fade out.
        const int atraso = (m_quadro - i + Raios) % Raios;
        QColor cor(0x1d, 0x6f, 0xb8);
        // Opacity drops by about 0.07 per step of delay. In frame 2, spoke 2 has delay 0 and is
        // opaque, spoke 1 is at 0.93, and spoke 3, with delay 11, is at about 0.22. Adding Raios
        // before the remainder keeps the delay from going negative.
        cor.setAlphaF(1.0 - atraso * (0.85 / Raios));
        QPen caneta(cor, espessura, Qt::SolidLine, Qt::RoundCap);
        p.setPen(caneta);
        // Each angle is measured from the top, so the rotation is undone after every spoke;
        // otherwise the angles would add up.
        p.save();
        p.rotate(i * 360.0 / Raios);
        p.drawLine(QPointF(0, -interno), QPointF(0, -externo));
        p.restore();
    }
}

TFormLoading::TFormLoading(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormLoading"));
    setFixedSize(400, 104);
    setWindowTitle(QStringLiteral("Aguarde ..."));
    // A QWidget subclass needs this attribute for a style sheet background to be drawn.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#FormLoading { background: white; }"
                                 "#PnCentral { background: white; border: 1px solid #9fb4c8; }"
                                 "#LblTitulo { color: #0b3d6e; }"
                                 "#LinhaSeparadoraTitulo { background: #1d6fb8; border: none; }"
                                 "#PnInformacao { color: #404040; }"));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    PnCentral = Painel(QStringLiteral("PnCentral"), this);
    raiz->addWidget(PnCentral);

    auto *central = new QHBoxLayout(PnCentral);
    central->setContentsMargins(0, 0, 0, 0);
    central->setSpacing(0);
    PnL1 = Painel(QStringLiteral("PnL1"), PnCentral);
    PnL1->setFixedWidth(8);
    PnCentro = Painel(QStringLiteral("PnCentro"), PnCentral);
    PnL2 = Painel(QStringLiteral("PnL2"), PnCentral);
    PnL2->setFixedWidth(8);
    central->addWidget(PnL1);
    central->addWidget(PnCentro, 1);
    central->addWidget(PnL2);

    auto *centro = new QVBoxLayout(PnCentro);
    centro->setContentsMargins(0, 0, 0, 0);
    centro->setSpacing(0);

    PnInfo = Painel(QStringLiteral("PnInfo"), PnCentro);
    // The 8 pixels of PnTopo leave 29 for the title.
    PnInfo->setFixedHeight(37);
    auto *info = new QVBoxLayout(PnInfo);
    info->setContentsMargins(0, 0, 0, 0);
    info->setSpacing(0);
    PnTopo = Painel(QStringLiteral("PnTopo"), PnInfo);
    PnTopo->setFixedHeight(8);
    LblTitulo = new QLabel(PnInfo);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont fonteTitulo = FonteJanela();
    fonteTitulo.setBold(true);
    LblTitulo->setFont(fonteTitulo);
    LblTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    info->addWidget(PnTopo);
    info->addWidget(LblTitulo, 1);

    LinhaSeparadoraTitulo = new QFrame(PnCentro);
    LinhaSeparadoraTitulo->setObjectName(QStringLiteral("LinhaSeparadoraTitulo"));
    LinhaSeparadoraTitulo->setFrameShape(QFrame::NoFrame);
    LinhaSeparadoraTitulo->setFixedHeight(1);

    auto *corpo = new QWidget(PnCentro);
    corpo->setObjectName(QStringLiteral("PnCorpo"));
    auto *linhaCorpo = new QHBoxLayout(corpo);
    linhaCorpo->setContentsMargins(0, 0, 0, 0);
    linhaCorpo->setSpacing(6);
    PnGif = Painel(QStringLiteral("PnGif"), corpo);
    PnGif->setFixedSize(65, 65);
    auto *gif = new QVBoxLayout(PnGif);
    gif->setContentsMargins(0, 0, 0, 0);
    GifAnimacao = new TAnimacaoEspera(PnGif);
    GifAnimacao->setObjectName(QStringLiteral("GifAnimacao"));
    GifAnimacao->setFixedSize(44, 44);
    gif->addWidget(GifAnimacao, 0, Qt::AlignCenter);
    PnInformacao = new QLabel(QStringLiteral("Informação"), corpo);
    PnInformacao->setObjectName(QStringLiteral("PnInformacao"));
    PnInformacao->setFont(FonteJanela());
    PnInformacao->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The window cannot grow, so a long message wraps instead.
    PnInformacao->setWordWrap(true);
    linhaCorpo->addWidget(PnGif);
    linhaCorpo->addWidget(PnInformacao, 1);

    centro->addWidget(PnInfo);
    centro->addWidget(LinhaSeparadoraTitulo);
    centro->addWidget(corpo, 1);
    PadronizarFormulario(this);
}
