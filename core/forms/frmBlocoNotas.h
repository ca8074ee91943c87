#pragma once

#include "core/uArquivoTexto.h"

#include <QDialog>

class QAction;
class QKeyEvent;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

// "Bloco de Anotações": plain-text notes kept in ".txt" files anywhere on disk, written back in
// the encoding and line ends they were read with. New, Open and closing ask before unsaved
// changes are lost; when that save does not happen (the save dialog cancelled or the file not
// written) the action that asked is given up and the text stays.
class TFormBlocoNotas : public QDialog
{
    Q_OBJECT
public:
    explicit TFormBlocoNotas(QWidget *parent = nullptr);

    QToolBar *TBBarraFerramentas = nullptr;
    QToolButton *BtnNovo = nullptr;
    QToolButton *BtnAbrir = nullptr;
    QToolButton *BtnSalvar = nullptr;
    QToolButton *BtnDesfazer = nullptr;
    QToolButton *BtnCopiar = nullptr;
    QToolButton *BtnColar = nullptr;
    QToolButton *BtnRecortar = nullptr;
    QToolButton *BtnExcluir = nullptr;
    QToolButton *BtnSelecionarTudo = nullptr;
    QPlainTextEdit *MemConteudo = nullptr;

    int HelpContext = 115;
    bool Alterado = false; // unsaved changes
    QString ArqAberto; // path of the open file; empty for a new note

    void BtnNovoClick();
    void BtnAbrirClick();
    // True when the text was written.
    bool BtnSalvarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    QToolButton *CriarBotao(const QString &nome, const QString &dica, int imagem, const QKeySequence &atalho = {});
    void MemConteudoChange();
    // The save question; false when the action that asked must not go on.
    bool PerguntarSalvar();
    bool Gravar(const QString &arquivo);
    void DefinirTexto(const QString &texto);
    void AtualizarTitulo();

    bool FCarregando = false;
    bool FFimLinhaWindows = false;
    TCodificacaoTexto FCodificacao = ctUtf8;
};
