#pragma once

#include "budgets/forms/uPainelOrcamento.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TPainelCustoAdicional;

// The "Itens / Valores" tab (TabItens): the budget's lines in their order with their operations,
// the general factor, the discount and tax, the additional costs and the totals.
class TPainelItensOrcamento : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelItensOrcamento(TJanelaOrcamento &Janela, QWidget *parent);

    // The lines and the totals as the document holds them.
    void MostrarLinhas();
    void CalcularTotais(); // shows the document's totals, the additional costs with them
    void ImportarItensOrcamento(int OrigemID);
    TPainelCustoAdicional *CustoAdicional() const { return FCustoAdicional; }
    void AplicarStatus(const TRegrasStatus &Regras) override;

    void BtnAdicionarItemClick();
    void BtnEditarItemClick();
    void BtnRemoverItemClick();
    void BtnDuplicarItemClick();
    void BtnSubirItemClick();
    void BtnDescerItemClick();
    void BtnAlterarFatorGeralClick();

Q_SIGNALS:
    // The factor changed every line: the general list comes again in its order by product.
    void FatorGeralAlterado();

protected:
    void MostrarControles() override;

private:
    QWidget *MontarCalculos();
    void EdtNDescontoChange();
    void EdtNImpostoChange();
    void AbrirLinha(const QString &Tipo, int LinhaID, int Ordem, bool Novo);
    int LinhaParaOperar(const QString &Acao) const;
    void SelecionarLinha(int Linha);
    void MoverLinha(int Deslocamento);

    QPushButton *BtnAdicionarItem = nullptr;
    QPushButton *BtnEditarItem = nullptr;
    QPushButton *BtnRemoverItem = nullptr;
    QPushButton *BtnDuplicarItem = nullptr;
    QPushButton *BtnSubirItem = nullptr;
    QPushButton *BtnDescerItem = nullptr;
    QPushButton *BtnAlterarFatorGeral = nullptr;
    QDoubleSpinBox *EdtNFatorGeral = nullptr;
    QTableWidget *NxGridItensOrcamento = nullptr;
    QDoubleSpinBox *EdtNImposto = nullptr;
    QDoubleSpinBox *EdtNDesconto = nullptr;
    QLabel *LblValorCusto = nullptr;
    QLabel *LblValorSubtotal = nullptr;
    QLabel *LblValorImposto = nullptr;
    QLabel *LblValorSaldoTotal = nullptr;
    QLabel *LblValorMargemLucro = nullptr;
    QLabel *LblValorDesconto = nullptr;
    QLabel *LblValorVenda = nullptr;
    TPainelCustoAdicional *FCustoAdicional = nullptr;
};
