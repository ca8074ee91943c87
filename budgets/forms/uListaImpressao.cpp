/*
 * Builds the widgets that label printing windows have in common and keeps them in step with the
 * list. CriarBotaoImprimir hands back an empty menu that ItemMenu then fills. MostrarListaOuVazio
 * looks at the row count only when called, so it has to be called again after each reload of the
 * grid.
 */
#include "budgets/forms/uListaImpressao.h"

#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "platform/ImageList.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

QFrame *CriarPainelListaVazia(QWidget *pai, const QString &texto)
{
    auto *p = new QFrame(pai);
    p->setObjectName(QStringLiteral("PnSemEtiqueta"));
    p->setAutoFillBackground(true);
    // The selector is the object name set above, so the border stays off the labels inside, which
    // are frames too; change both names together.
    p->setStyleSheet(QStringLiteral("#PnSemEtiqueta { background: #FFFFFF; border: 1px solid #C9C9C9; }"));
    auto *rosto = new QLabel(QStringLiteral(":("), p);
    rosto->setObjectName(QStringLiteral("LblRostoSemEtiqueta"));
    rosto->setStyleSheet(QStringLiteral("font-size: 40pt; font-weight: bold; color: #8A93A0;"));
    rosto->setAlignment(Qt::AlignCenter);
    auto *mensagem = new QLabel(texto, p);
    mensagem->setObjectName(QStringLiteral("LblSemEtiqueta"));
    mensagem->setStyleSheet(QStringLiteral("font-size: 10pt; color: #5A6270;"));
    mensagem->setAlignment(Qt::AlignCenter);
    mensagem->setWordWrap(true);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(24, 16, 24, 16);
    l->addStretch();
    l->addWidget(rosto);
    l->addWidget(mensagem);
    l->addStretch(2);
    return p;
}

void MostrarListaOuVazio(QTableWidget *grid, QFrame *vazio, const QList<QWidget *> &controles)
{
    const bool vazia = grid->rowCount() == 0;
    vazio->setVisible(vazia);
    // The panel is a separate widget from the grid, so it is brought to the front of its siblings
    // or it could be drawn beneath them.
    if (vazia)
        vazio->raise();
    for (QWidget *w : controles)
        w->setEnabled(!vazia);
}

QPushButton *CriarBotaoImprimir(QWidget *pai, const QString &texto, QMenu *&menu)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QStringLiteral("BtnImprimir"));
    b->setIcon(dtmPrincipal().ImgLista24.icon(58));
    b->setIconSize(QSize(24, 24));
    b->setMinimumSize(130, 34);
    // setMenu does not take ownership, so the button is made the parent and the menu dies with it.
    // The caller's pointer is overwritten here.
    menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("PMEtiquetas"));
    b->setMenu(menu);
    return b;
}

QAction *ItemMenu(QMenu *menu, const char *nome, const QString &texto, int imagem)
{
    QAction *a = menu->addAction(dtmPrincipal().ImgLista24.icon(imagem), texto);
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}

QPushButton *CriarBotaoAjuda(QWidget *pai)
{
    auto *b = new QPushButton(dtmPrincipal().ImgLista24.icon(62), QString(), pai);
    b->setObjectName(QStringLiteral("BtnAjuda"));
    b->setToolTip(QStringLiteral("Ajuda"));
    b->setFixedSize(34, 34);
    return b;
}

void MarcarTodas(QTableWidget *grid, const QString &coluna, const QCheckBox *selecionarTudo)
{
    // Reads the check box at the time of the call, so call this after its state has changed.
    MarcarColuna(grid, ColunaPorNome(grid, coluna), selecionarTudo->isChecked());
}
