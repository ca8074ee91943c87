#pragma once

#include "core/forms/uComandosPrincipal.h"

#include <QHash>
#include <QTabWidget>

class QToolButton;

// The main window's toolbar pager: one tab per page, each page a row of captioned groups of
// large buttons (icon above caption), as office programs show their commands.
class TFaixaComandos : public QTabWidget
{
    Q_OBJECT
public:
    explicit TFaixaComandos(QWidget *parent = nullptr);

    // The button of a command, by the command's name; nullptr for an unknown name.
    QToolButton *Botao(const QString &nome) const;

Q_SIGNALS:
    // A button was clicked.
    void ComandoAcionado(const QString &nome);

private:
    QWidget *CriarPagina(const QString &pagina);
    QWidget *CriarGrupo(const QString &titulo, const QVector<const TComandoPrincipal *> &comandos);

    QHash<QString, QToolButton *> FBotoes;
};
