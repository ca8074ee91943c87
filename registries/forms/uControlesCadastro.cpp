/*
 * Creates the widgets and layouts the record forms and small dialogs have in common, with one look
 * for all of them. Each function returns the new object for the caller to place.
 */
#include "registries/forms/uControlesCadastro.h"

#include "core/dtmPrincipal.h"
#include "core/uControlesVisuais.h"
#include "platform/ImageList.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

QPlainTextEdit *CriarMemo(QWidget *pai, const char *nome)
{
    auto *m = Criar<QPlainTextEdit>(pai, nome);
    // Tab moves on to the next field instead of typing a tab character into the memo.
    m->setTabChangesFocus(true);
    return m;
}

QTableWidget *CriarGrid(QWidget *pai, const char *nome, const QList<TColunaGrid> &colunas)
{
    auto *g = Criar<QTableWidget>(pai, nome);
    DefinirColunas(g, colunas);
    g->verticalHeader()->setDefaultSectionSize(24);
    g->setAlternatingRowColors(true);
    return g;
}

QGridLayout *Grade(QWidget *w, int margem)
{
    // Passing w installs the grid as its layout, so w must not have one yet.
    auto *g = new QGridLayout(w);
    g->setContentsMargins(margem, margem, margem, margem);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(8);
    return g;
}

QHBoxLayout *CriarBotoesOKCancelar(QDialog *dialogo, QPushButton *&ok, QPushButton *&cancelar)
{
    const ImageList &l = dtmPrincipal().ImgLista24;
    // 23 here and 24 below are positions in ImgLista24; reordering that list changes the button
    // pictures.
    ok = new QPushButton(l.icon(23), QStringLiteral("OK"), dialogo);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    cancelar = new QPushButton(l.icon(24), QStringLiteral("Cancelar"), dialogo);
    cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    for (QPushButton *b : {ok, cancelar})
        b->setMinimumSize(100, 32);
    QObject::connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    // Has no parent yet: the caller must add it to the dialog's layout.
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cancelar);
    botoes->addWidget(ok);
    return botoes;
}
