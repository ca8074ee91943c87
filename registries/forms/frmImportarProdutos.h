#pragma once

#include "core/forms/frmDialogoGenericoComum.h"
#include "registries/uImportacaoProdutos.h"

#include <QStringList>

class HtmlPanel;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

// Imports a supplier's product list from a CSV file: categories, units, manufacturers and
// suppliers are found or created on the way, and every step is shown in the log panel, ending
// in "RESUMO DAS OPERAÇÕES". The opener reloads its list when Importado is set.
class TFormImportarProdutos : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormImportarProdutos(QWidget *parent = nullptr);

    QLineEdit *EdtArquivoCSV = nullptr;
    QPushButton *BtnSelCSV = nullptr;
    QLabel *LblModelo = nullptr; // link: saves the model file
    QLineEdit *EdtDelimitador = nullptr;
    QCheckBox *ChkNaoImportar = nullptr;
    QCheckBox *ChkAtualizarExistente = nullptr;
    QPushButton *BtnProcessar = nullptr;
    QProgressBar *PbImportacao = nullptr;
    HtmlPanel *HTMLPanelLog = nullptr;
    QPushButton *BtnAjuda = nullptr;

    QStringList TituloRodape; // the columns the file must start with
    bool Importado = false; // set once a run reached the import pass
    TResumoImportacao UltimoResumo; // of the last run

    void BtnSelCSVClick();
    void LblModeloClick();
    void ChkNaoImportarClick();
    void BtnProcessarClick();
    void BtnAjudaClick();

    // Not while a run is going: the window stays until the summary.
    void reject() override;

protected:
    void FormCreate() override;

private:
    bool FProcessando = false;
};
