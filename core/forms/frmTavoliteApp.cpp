#include "core/forms/frmTavoliteApp.h"

TTavoliteApp::TTavoliteApp(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TavoliteApp"));
    setWindowTitle(QStringLiteral("Tavolite"));
    resize(1024, 700);
}
