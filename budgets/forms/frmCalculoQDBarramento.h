#pragma once

#include "budgets/uBuscaProdutos.h"
#include "budgets/uCalculoQuadro.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

// Shows a sizing result and the catalogue's matching products; a double-click on one closes
// with OK and the caller adds the selected row (ProdutoSelecionado).
class TFormCalculoQDBarramento : public QDialog
{
    Q_OBJECT
public:
    explicit TFormCalculoQDBarramento(QWidget *parent = nullptr);

    QLabel *LblResultado = nullptr;
    QTableWidget *NxGridProdutos = nullptr;
    QLabel *PnSemProduto = nullptr;
    QPushButton *BtnAjuda = nullptr;
    int HelpContext = 140;

    TSugestaoProdutos BuscaSQL; // the suggestions, set by the caller before it runs

    bool ProdutoSelecionado(TInfoProduto &info) const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    QStackedWidget *FResultado = nullptr;
    bool FMostrado = false;
};
