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
// Shows an error that escaped an operation (one place for every caught exception).
void MostrarErroInesperado(const QString &detalhe);
