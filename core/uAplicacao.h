#pragma once

#include <QApplication>

// The application object: no exception leaves an event handler; an error reaches the user
// through the message box instead of ending the program.
class TAplicacao : public QApplication
{
    Q_OBJECT
public:
    TAplicacao(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Process-wide set-up shared by the program and the tests: fixed Brazilian locale.
void ConfigurarProcesso();
// Installs Qt's Brazilian Portuguese texts (standard buttons, edit menus, dialogs); false, with a
// note on standard error, when the translation files are missing.
bool CarregarTraducoesQt();

// Every window title reads "<title> — Tavolite": Qt adds the program's name itself (X11 uses this
// separator), so forms set only their own title; the main window's "Tavolite" stays alone.
inline const QString SeparadorTitulo = QStringLiteral(" \u2014 ");
// The title as the window manager shows it.
QString TituloExibido(const QString &titulo);

// Shows an error that escaped an operation (one place for every caught exception).
void MostrarErroInesperado(const QString &detalhe);
