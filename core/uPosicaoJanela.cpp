#include "core/uPosicaoJanela.h"

#include "platform/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

QWidget *JanelaDeReferencia(const QWidget *dialogo)
{
    QWidget *janela = dialogo->parentWidget() ? dialogo->parentWidget()->window() : nullptr;
    if (!janela || !janela->isVisible()) {
        janela = nullptr;
        // A form without a visible owner opens over the main window.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != dialogo && w->isVisible() && qobject_cast<QMainWindow *>(w))
                janela = w;
    }
    if (!janela)
        janela = QApplication::activeWindow();
    return janela == dialogo ? nullptr : janela;
}

QRect AreaJanelaVisivel(const QWidget *janela)
{
    if (!janela) {
        const QScreen *tela = QGuiApplication::primaryScreen();
        return tela ? tela->availableGeometry() : QRect();
    }
    // The maximised state is known at once; the window's new size only when the window manager
    // gets to it, which may be after the first dialog shows.
    if (janela->isFullScreen())
        return janela->screen()->geometry();
    if (janela->isMaximized())
        return janela->screen()->availableGeometry();
    return janela->frameGeometry();
}

void CentralizarNaJanelaVisivel(QWidget *dialogo)
{
    // One larger than the screen takes all of it instead.
    if (fitWindowToScreen(dialogo) || dialogo->isMaximized() || dialogo->isFullScreen())
        return;
    const QWidget *referencia = JanelaDeReferencia(dialogo);
    const QRect area = AreaJanelaVisivel(referencia);
    if (area.isEmpty())
        return;
    QRect janela(QPoint(), dialogo->frameGeometry().size());
    janela.moveCenter(area.center());
    // Never off the screen, the title bar least of all.
    const QScreen *tela = referencia ? referencia->screen() : QGuiApplication::primaryScreen();
    if (tela) {
        const QRect visivel = tela->availableGeometry();
        janela.moveRight(qMin(janela.right(), visivel.right()));
        janela.moveBottom(qMin(janela.bottom(), visivel.bottom()));
        janela.moveLeft(qMax(janela.left(), visivel.left()));
        janela.moveTop(qMax(janela.top(), visivel.top()));
    }
    dialogo->move(janela.topLeft());
}

namespace {

class TCentralizadorAoMostrar : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        // Sent before the window is mapped, after dialogs have taken their final size.
        if (evento->type() == QEvent::Show && alvo->isWidgetType())
            CentralizarNaJanelaVisivel(static_cast<QWidget *>(alvo));
        return false;
    }
};

} // namespace

void CentralizarAoMostrar(QWidget *dialogo)
{
    static const char *Instalado = "_tavolite_centralizar";
    if (dialogo->property(Instalado).toBool())
        return;
    dialogo->setProperty(Instalado, true);
    dialogo->installEventFilter(new TCentralizadorAoMostrar(dialogo));
}
