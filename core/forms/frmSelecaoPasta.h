#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QFileSystemModel;
class QLineEdit;
class QTreeView;

// Folder chooser: a tree of the folders (hidden ones included); OK answers the current folder
// in PastaSelecionada.
class TFormSelecaoPasta : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormSelecaoPasta(QWidget *parent = nullptr);

    QTreeView *DirTreePasta = nullptr;
    QLineEdit *EdtPastaSelecionada = nullptr; // the folder current in the tree, or a path typed
    QString PastaSelecionada; // set by OK

    // Makes the folder current in the tree when it exists; false otherwise.
    bool DefinirPastaInicial(const QString &pasta);
    // The folder current in the tree; empty when none.
    QString PastaAtual() const;
    // The folder a typed absolute path names ("~" is the home folder); empty when none.
    static QString PastaDigitada(const QString &texto);

protected:
    void BtnOKClick() override;
    void FormShow() override;

private:
    void DirTreePastaChange();
    void MostrarPastaAtual();
    QFileSystemModel *m_modelo = nullptr;
    bool FDigitando = false;
    QString FPastaInicial; // the last folder made current by DefinirPastaInicial
};
