#include "core/forms/uControlesFormulario.h"

#include "core/dtmPrincipal.h"
#include "platform/ImageList.h"

#include <QPushButton>

QPushButton *BotaoGrid(QWidget *pai, const char *nome, const char *imagem, const QString &dica)
{
    auto *b = Criar<QPushButton>(pai, nome);
    const ImageList &l = dtmPrincipal().ImgLista24;
    b->setIcon(l.icon(l.indexOf(QString::fromLatin1(imagem))));
    b->setIconSize(QSize(20, 20));
    b->setToolTip(dica);
    b->setFixedSize(32, 30);
    return b;
}

QPushButton *BotaoTexto(QWidget *pai, const char *nome, const QString &texto, const char *imagem, int largura)
{
    auto *b = Criar<QPushButton>(pai, nome);
    const ImageList &l = dtmPrincipal().ImgLista24;
    b->setText(texto);
    b->setIcon(l.icon(l.indexOf(QString::fromLatin1(imagem))));
    b->setIconSize(QSize(20, 20));
    b->setMinimumWidth(largura);
    b->setFixedHeight(32);
    return b;
}
