#pragma once

#include "core/uAtualizacaoSistema.h"

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

// "Histórico de Atualizações": the version history, from the file beside the executable or from
// the maker's site. When it can't be read the window says so in place of the page. The page is
// shown within bounds (deep tables flattened, a huge page as plain text), loads nothing from this
// machine, and only its http and https links open.
class TFormHistoricoAtualizao : public QDialog
{
    Q_OBJECT
public:
    explicit TFormHistoricoAtualizao(QWidget *parent = nullptr);

    TTipoAtualizacao TipoAtualizacao = atLocal;

    QTextBrowser *HtmlEdNavega = nullptr;
    QPushButton *BtnOK = nullptr;

    // The history file beside the executable.
    static QString ArquivoHistoricoLocal();
    // The history page of the maker's site.
    static QString EnderecoHistoricoServidor();

    // What reaches the viewer, within bounds; the page's address resolves its relative links.
    void MostrarPagina(const QString &html, const QUrl &endereco);
    // A link of the page clicked.
    void HtmlEdNavegaAnchorClicked(const QUrl &url);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void MostrarFalha(const QString &texto, const QString &causa);

    QUrl FEndereco;
};
