#pragma once

#include <QRect>

class QWidget;

// The window a dialog belongs to: its parent's top-level window, else the main window, else the
// active one; nullptr when there is none to follow.
QWidget *JanelaDeReferencia(const QWidget *dialogo);

// What the user sees of a window: while it is maximised (or full screen), the screen's area even
// before the window manager has resized it; otherwise its frame. The available screen area when
// there is no window.
QRect AreaJanelaVisivel(const QWidget *janela);

// Moves the dialog to the middle of the window it belongs to, kept on its screen; a dialog larger
// than the screen's free area opens maximised instead. Call once its size is final and before it
// is mapped (in its showEvent at the latest).
void CentralizarNaJanelaVisivel(QWidget *dialogo);

// Centres the dialog each time it is shown, once its size is final.
void CentralizarAoMostrar(QWidget *dialogo);
