#pragma once

#include <QMainWindow>

// The main window.
class TTavoliteApp : public QMainWindow
{
    Q_OBJECT
public:
    explicit TTavoliteApp(QWidget *parent = nullptr);
};
