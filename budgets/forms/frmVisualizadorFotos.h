#pragma once

#include "core/forms/frmAnimado.h"

#include <QSize>
#include <QString>

class QFrame;
class QLabel;

// Shows one assembly photo of a budget, borderless, with its description below; a click on the
// picture or Esc closes it (fading out). The opener loads the photo (CarregarFoto with the photo
// folder + the stored name), sets PnDescricao's text and runs the viewer modally.
class TFormVisualizarFotos : public TFormAnimado
{
    Q_OBJECT
public:
    explicit TFormVisualizarFotos(QWidget *parent = nullptr);

    QFrame *PnCentral = nullptr;
    QLabel *ImgFotoGeral = nullptr; // centred, scaled proportionally
    QLabel *PnDescricao = nullptr; // grey strip, white text

    // Decodes the photo at the size the viewer shows it; a missing or unreadable file shows the
    // placeholder and answers false.
    bool CarregarFoto(const QString &Arquivo);
    // The room the picture has.
    static QSize TamanhoFoto();

    void ImgFotoGeralClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
