#pragma once

// Building blocks every form layer shares: a widget made under its component name, and the
// buttons with an image of ImgLista24.

#include <QString>

class QHBoxLayout;
class QLayout;
class QPushButton;
class QWidget;

template<class W> W *Criar(QWidget *pai, const char *nome)
{
    auto *w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// An icon button of a grid (add, edit, delete) or beside a field, with its hint.
QPushButton *BotaoGrid(QWidget *pai, const char *nome, const char *imagem, const QString &dica);
// A button with a caption and an image.
QPushButton *BotaoTexto(QWidget *pai, const char *nome, const QString &texto, const char *imagem, int largura = 130);

// The footer of a record form under a separator: "Ajuda", "Novo" and "Salvar" at the right, added
// to the form's layout. Answers the footer's row, for a form that puts more in it.
QHBoxLayout *CriarRodapeCadastro(QWidget *form, QLayout *layoutForm, QPushButton *&ajuda, QPushButton *&novo,
                                 QPushButton *&salvar);
