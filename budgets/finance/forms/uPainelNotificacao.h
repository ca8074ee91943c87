#pragma once

#include <QFrame>

class QLabel;
class QMenu;
class QAction;
class QTableWidget;
class QToolButton;
class QWidget;

// "ALERTA DE NOTIFICAÇÃO": the panel on the right of the main window listing what needs
// attention today (uNotificacoes.h). A double click opens the record behind the line in its
// editor, under that editor's right, and refreshes the panel when the record changed.
class TPainelNotificacao : public QFrame
{
    Q_OBJECT
public:
    // A child of the window, hidden until opened; it follows the window's size.
    explicit TPainelNotificacao(QWidget *janela);

    QWidget *PnTitulo = nullptr;
    QLabel *LblTitulo = nullptr;
    QToolButton *ImgSair = nullptr;
    QToolButton *ImgAjuda = nullptr;
    QTableWidget *NxGridNotificacao = nullptr;
    QLabel *PnNaoItemNotificacao = nullptr;
    QMenu *PMNotificacao = nullptr;
    QAction *F1 = nullptr; // "Fechar Notificação"
    QAction *a4 = nullptr; // "Atualizar Informações"
    QWidget *Sombra = nullptr; // made on opening, freed on closing

    // Rebuilds the list from the database and shows the panel with its shadow.
    void AbrirNotificacao();
    // Hides the panel and frees the shadow.
    void FecharNotificacao();
    bool Aberto() const;

    // Opens the selected line's record; nothing without a line.
    void NxGridNotificacaoCellDblClick();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Posicionar();
    void Carregar();
    void DefinirLegendaA1(const QString &legenda);
};

// The panel of that main window, made on first use.
TPainelNotificacao *PainelNotificacao(QWidget *janela);

// What the main window runs by name (uComandosPrincipal.h). A refresh after an edit reopens the
// panel only when it is open: a panel the user closed stays closed.
void AbrirNotificacao(QWidget *janela);
void FecharNotificacao(QWidget *janela);
bool NotificacaoVisivel(QWidget *janela);
void AtualizarNotificacao(QWidget *janela);
