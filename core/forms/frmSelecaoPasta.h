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
    QLineEdit *EdtPastaSelecionada = nullptr; // read-only
    QString PastaSelecionada; // set by OK

    // Makes the folder current in the tree when it exists; false otherwise.
    bool DefinirPastaInicial(const QString &pasta);
    // The folder current in the tree; empty when none.
    QString PastaAtual() const;

protected:
    void BtnOKClick() override;

private:
    void DirTreePastaChange();
    QFileSystemModel *m_modelo = nullptr;
};
