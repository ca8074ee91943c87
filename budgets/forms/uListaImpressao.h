#pragma once

#include <QList>
#include <QString>

class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QTableWidget;
class QWidget;

// The parts the label printing windows share: a list of boards to tick, the panel that stands
// in for an empty list, "Selecionar tudo", the print button with its menu and the help button.

// The panel shown over an empty list: a large ":(" and the text below it.
QFrame *CriarPainelListaVazia(QWidget *pai, const QString &texto);
// Shows the panel when the list has no row; "Selecionar tudo" and the other controls given
// answer only when it has rows.
void MostrarListaOuVazio(QTableWidget *grid, QFrame *vazio, const QList<QWidget *> &controles);
// The print button (image of ImgLista24) opening its menu of preview and print.
QPushButton *CriarBotaoImprimir(QWidget *pai, const QString &texto, QMenu *&menu);
QAction *ItemMenu(QMenu *menu, const char *nome, const QString &texto, int imagem);
// The help button beside it (image of ImgLista24, hint "Ajuda").
QPushButton *CriarBotaoAjuda(QWidget *pai);
// Ticks or unticks every row as "Selecionar tudo" is.
void MarcarTodas(QTableWidget *grid, const QString &coluna, const QCheckBox *selecionarTudo);
