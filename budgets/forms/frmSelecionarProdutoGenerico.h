#pragma once

#include "budgets/uBuscaProdutos.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class TPesquisaProdutos;

// A paged, searchable list of active products; a double-click on one closes with OK. The opener
// then reads the selected row of NxGridProdutos (NxColProdutoID, NxColValorItem, NxColProdutoN)
// or ProdutoSelecionado.
class TFormSelecionarProdutoGenerico : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSelecionarProdutoGenerico(QWidget *parent = nullptr);

    TPesquisaProdutos *Pesquisa = nullptr; // PaginaAtual, NavegadorPaginas, BuscarProdutos
    QLineEdit *EdtBusca = nullptr;
    QGroupBox *RdBusca = nullptr;
    QTableWidget *NxGridProdutos = nullptr;
    QLabel *PnSemProduto = nullptr;
    QLabel *LblPaginacao = nullptr;
    QSpinBox *RzSpnPagina = nullptr;

    // The product of the selected row; false without one.
    bool ProdutoSelecionado(TInfoProduto &info) const;

protected:
    virtual void NxGridProdutosCellDblClick();
    void keyPressEvent(QKeyEvent *event) override;
};
