#pragma once

#include "budgets/forms/uPainelOrcamento.h"
#include "budgets/uCotacao.h"
#include "budgets/uTiposOrcamento.h"

#include <QVector>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QTableWidget;

// The "Lista Geral Itens" tab (TabListaGeral): every product of the budget summed over its lines,
// the changes made to a product everywhere in the budget, the stock check and the quotation lists.
class TPainelListaGeralOrcamento : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelListaGeralOrcamento(TJanelaOrcamento &Janela, QWidget *parent);

    // The list as stored, in the chosen order.
    void CarregarListaGeral();
    void OrdenarPorProduto();
    // The list shown each time the tab is (the stock and export buttons follow its rows).
    void TabListaGeralShow();
    // Rows priced 0 (the quotation of unpriced items).
    int QtdeItensSemValor() const;
    // The list as shown, with the rows the user ticked.
    QVector<TLinhaCotacao> LinhasCotacaoMarcadas() const;

    void BtnAnalisaEstoqueClick();
    void ExportarListaCotacao(TExportacaoCotacao Exportacao);

protected:
    void MostrarControles() override;

private:
    void MontarExportacaoCotacao();
    void CombOrdenarChange();
    void NxGridListaGeralCellDblClick();
    void AtualizarAcoesLista();
    void ActLGAlterarValoresExecute();
    void ActLGAlterarItemExecute();
    void ActLGRemoverItemExecute();
    int LinhaEscolhida() const; // the selected row of the list, -1 when none or locked

    QComboBox *CombOrdenar = nullptr;
    QPushButton *BtnAnalisaEstoque = nullptr;
    QPushButton *BtnExportarLista = nullptr;
    QCheckBox *ChkExportarSemPreco = nullptr;
    QCheckBox *ChkItemPrecos = nullptr;
    QTableWidget *NxGridListaGeral = nullptr;
    QMenu *PMOpcaoLista = nullptr;
    QAction *ActLGAlterarValores = nullptr;
    QAction *ActLGAlterarItem = nullptr;
    QAction *ActLGRemoverItem = nullptr;
    QMenu *PMExportarLista = nullptr;
    QVector<TItemListaGeral> FListaGeral; // the list as shown
};
