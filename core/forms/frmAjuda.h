#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

// The program's help window: the pages shipped under resources/help, one per help context
// ("<context>.html") plus the index. Modeless, so the user reads while working.
class TFormAjuda : public QWidget
{
    Q_OBJECT
public:
    explicit TFormAjuda(QWidget *parent = nullptr);

    QTextBrowser *BrwAjuda = nullptr;
    QPushButton *BtnIndice = nullptr;
    QPushButton *BtnVoltar = nullptr;

    // Shows the page of the context, or the index when there is none; true when it had one.
    bool AbrirContexto(int contexto);
    // The context of the page shown; 0 for the index or any other page.
    int Contexto() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Address of the page of a help context; empty when the program has none for it.
QString PaginaAjuda(int contexto);
// Shows the context in the one help window of the program, created on first use. The program
// installs it as the viewer of ExibirAjuda (core/uFuncoes.h).
bool MostrarJanelaAjuda(int contexto);
TFormAjuda *JanelaAjuda(); // null until first shown
