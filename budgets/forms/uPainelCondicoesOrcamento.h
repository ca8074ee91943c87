#pragma once

#include "budgets/forms/uPainelOrcamento.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// The "Condições Comerciais" tab (TabEntregaPag): delivery time, payment terms, transport,
// validity and the custom topics with their files.
class TPainelCondicoesOrcamento : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelCondicoesOrcamento(TJanelaOrcamento &Janela, QWidget *parent);

    // The topics replaced by those of a stored text (a topic file), and shown.
    void CarregarTopicos(const QString &Texto);
    void BtnAddTopicoClick();
    void BtnRemoverTopicoClick();
    void C1Click(); // load topics from a file
    void S1Click(); // save topics to a file

protected:
    void MostrarControles() override;

private:
    QWidget *MontarTopicos();
    void MostrarTopicos();
    void CarregarPrazosEntrega(int ID);
    void CarregarCondicoesPagamento(int ID);
    void BtnAddEntregaClick();
    void BtnAddCondPagClick();
    void NxGridCondicoesComerciaisChange(int Linha, int Coluna);

    QComboBox *CombPrazoEntrega = nullptr;
    QComboBox *CombCondicoesPagamento = nullptr;
    QLineEdit *EdtTransporte = nullptr;
    QSpinBox *SpnDiasUteis = nullptr;
    QTableWidget *NxGridCondicoesComerciais = nullptr;
};
