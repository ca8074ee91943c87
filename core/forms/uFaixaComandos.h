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

    // The button of a command, by the command's name; nullptr for an unknown name. Builds the
    // pages not built yet.
    QToolButton *Botao(const QString &nome) const;
    // Whether a command's button is enabled, kept for pages not built yet.
    void DefinirHabilitado(const QString &nome, bool habilitado);
    bool Habilitado(const QString &nome) const;

Q_SIGNALS:
    // A button was clicked.
    void ComandoAcionado(const QString &nome);

private:
    // A page's buttons are made when it is first shown (or a button is asked for): the window
    // comes up with the first page alone.
    void CriarPagina(int indice);
    void CriarPaginas();
    QWidget *CriarGrupo(QWidget *pagina, const QString &titulo, const QVector<const TComandoPrincipal *> &comandos);

    QHash<QString, QToolButton *> FBotoes;
    QHash<QString, bool> FHabilitados;
    QVector<bool> FCriadas;
};
