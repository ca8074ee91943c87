/*
 * Builds the buttons and the record footer that forms share, so that they look the same
 * everywhere. Both button makers find their picture by name in dtmPrincipal's ImgLista24, and the
 * footer is assembled from BotaoTexto. Widgets belong to their Qt parent; click handlers are left
 * to the caller.
 */
#include "core/forms/uControlesFormulario.h"

#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "platform/ImageList.h"

#include <QHBoxLayout>
#include <QLayout>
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

// The width is only a minimum, so a longer caption can widen the button, while the height stays
// fixed to keep a row even.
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

// Call it after the form's own fields are in layoutForm, because separator and footer are appended
// at its end. The three pointers are overwritten with the new buttons.
QHBoxLayout *CriarRodapeCadastro(QWidget *form, QLayout *layoutForm, QPushButton *&ajuda, QPushButton *&novo,
                                 QPushButton *&salvar)
{
    auto *linha = new TSeparador(Qt::Horizontal, form);
    linha->setObjectName(QStringLiteral("LinhaSeparadoraRodape"));
    auto *rodape = Criar<QWidget>(form, "PnRodape");
    ajuda = BotaoTexto(rodape, "BtnAjuda", QStringLiteral("Ajuda"), "img24_ajuda", 100);
    novo = BotaoTexto(rodape, "BtnNovoCadastro", QStringLiteral("Novo"), "img24_novo", 110);
    salvar = BotaoTexto(rodape, "BtnSalvarCadastro", QStringLiteral("Salvar"), "img24_salvar", 110);
    auto *h = new QHBoxLayout(rodape);
    h->setContentsMargins(10, 4, 10, 8);
    h->setSpacing(6);
    // The stretch comes first and takes the spare width, which pushes the buttons to the right.
    h->addStretch();
    h->addWidget(ajuda);
    h->addWidget(novo);
    h->addWidget(salvar);
    layoutForm->addWidget(linha);
    layoutForm->addWidget(rodape);
    return h;
}
