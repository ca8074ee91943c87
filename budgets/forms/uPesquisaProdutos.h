#pragma once

#include "budgets/uBuscaProdutos.h"

#include <QObject>
#include <QVector>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QWidget;

// The picker layout of a product grid: code, unit, product text, value, then the hidden
// product ID, category, picture name and product name.
void DefinirColunasProdutos(QTableWidget *grid);
void PreencherGradeProdutos(QTableWidget *grid, const QVector<TProdutoEncontrado> &produtos);
// The product of a row of such a grid (-1: the selected row); false without a row.
bool InfoProdutoGrade(const QTableWidget *grid, int linha, TInfoProduto &info);
// The grid, or over it the panel that says nothing was found.
QStackedWidget *MontarResultadoProdutos(QWidget *pai, QTableWidget *&grid, QLabel *&semProduto);
void MostrarResultadoProdutos(QStackedWidget *resultado, bool vazio);

// The paged product search shared by the pickers and the board editor: the widgets (created on
// pai and laid out by the owner) and their rules. Enter in EdtBusca searches page 1 and counts
// the pages; the page spinner reads another page and keeps the count.
class TPesquisaProdutos : public QObject
{
    Q_OBJECT
public:
    explicit TPesquisaProdutos(QWidget *pai);

    QLineEdit *EdtBusca = nullptr;
    QGroupBox *RdBusca = nullptr; // "Descrição", "Código", "Fabricante", "Fornecedor"
    QButtonGroup *GrupoBusca = nullptr;
    QStackedWidget *Resultado = nullptr; // NxGridProdutos or PnSemProduto
    QTableWidget *NxGridProdutos = nullptr;
    QLabel *PnSemProduto = nullptr;
    QLabel *LblPaginacao = nullptr;
    QSpinBox *RzSpnPagina = nullptr;

    int PaginaAtual = 1;
    bool NavegadorPaginas = false; // the search came from the spinner: the count is kept
    bool EsperaNaBusca = false; // Enter shows the wait window while searching

    // Runs before every search; answering false skips it (a locked budget).
    std::function<bool()> PodeBuscar;

    TTipoBuscaProd TipoBusca() const;
    void DefinirTipoBusca(TTipoBuscaProd tipo);
    // Reads the current page of the typed text; Espera shows the wait window. False (told to
    // the user) when the search failed.
    bool BuscarProdutos(bool Espera = false);
    void CarregarNPaginas(int Qtde);
    bool ProdutoSelecionado(TInfoProduto &info) const { return InfoProdutoGrade(NxGridProdutos, -1, info); }

Q_SIGNALS:
    void ProdutoEscolhido(); // double-click on a row
    void Buscou(); // a search ran (the grid holds its page)
    void OutraTecla(); // a key other than Enter with text, typed into EdtBusca

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void EdtBuscaChange();
    void RzSpnPaginaIncrement(int valor);

    bool FCarregandoPaginas = false;
};
