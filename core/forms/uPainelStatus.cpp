/*
 * Builds a status bar pane whose icon stays hidden until an image index of zero or more is set,
 * while the caption goes straight to the eliding label.
 */
#include "core/forms/uPainelStatus.h"

#include "core/dtmPrincipal.h"
#include "core/uRotuloElidido.h"
#include "platform/ImageList.h"

#include <QHBoxLayout>
#include <QLabel>

TPainelStatus::TPainelStatus(const QString &nome, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nome);
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(8, 1, 10, 1);
    lay->setSpacing(6);
    FIcone = new QLabel(this);
    FIcone->setFixedSize(20, 20);
    FIcone->setScaledContents(true);
    FIcone->hide();
    FTexto = new TRotuloElidido(this);
    FTexto->setObjectName(QStringLiteral("LblTexto"));
    lay->addWidget(FIcone);
    lay->addWidget(FTexto);
}

QString TPainelStatus::Texto() const
{
    return FTexto->Texto();
}

void TPainelStatus::DefinirTexto(const QString &texto)
{
    FTexto->DefinirTexto(texto);
}

void TPainelStatus::DefinirImagem(int indice)
{
    FImagem = indice;
    FIcone->setPixmap(dtmPrincipal().ImgLista24.pixmap(indice));
    // A negative index hides the icon, and the layout then leaves its room to the caption.
    FIcone->setVisible(indice >= 0);
}
