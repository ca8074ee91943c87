#pragma once

#include "budgets/forms/uPainelOrcamento.h"

class QCheckBox;
class QImage;
class QTableWidget;
struct TFotoMontagem;

// The "Fotos Montagem" tab (TabSheet1): the assembly photos, copied into the photo folder under
// generated names, with their descriptions; the ticked ones are exported. Their thumbnails are
// decoded when the tab is shown, so a budget with many photos opens as fast as one without.
class TPainelFotosOrcamento : public TPainelOrcamento
{
    Q_OBJECT
public:
    TPainelFotosOrcamento(TJanelaOrcamento &Janela, QWidget *parent);
    void AplicarStatus(const TRegrasStatus &Regras) override;

    void BtnIncluirFotoClick();
    void BtnDeletarFotoClick();
    void BtnExportarClick();
    void ChkEdicaoClick();
    void NxGridFotosMontagemCellDblClick(int Linha);

protected:
    void MostrarControles() override;
    void showEvent(QShowEvent *Evento) override;

private:
    // A null Miniatura leaves the cell for MostrarMiniaturas.
    void AdicionarLinhaFoto(const TFotoMontagem &Foto, const QImage &Miniatura);
    // The thumbnails not decoded yet.
    void MostrarMiniaturas();
    void NxGridFotosMontagemChange(int Linha, int Coluna);

    QTableWidget *NxGridFotosMontagem = nullptr;
    QCheckBox *ChkEdicao = nullptr;
};
