#pragma once

#include "budgets/forms/uPainelOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "core/forms/frmDialogoGenericoComum.h"

#include <QList>

class QPushButton;
class QTabWidget;
class TPainelCabecalhoOrcamento;
class TPainelItensOrcamento;
class TPainelListaGeralOrcamento;

// The editor of one budget: it loads the budget OrcamentoID into its document when shown, and
// its panels (one per tab, each with its own widgets) show the document and edit it. The window
// keeps the dirty flag, the save road and the status lock. RegistroAlterado tells the opener that
// something was saved.
class TFormNovoOrcamento : public TFormDialogoGenericoComum, public TJanelaOrcamento
{
    Q_OBJECT
public:
    explicit TFormNovoOrcamento(QWidget *parent = nullptr);
    ~TFormNovoOrcamento() override;

    int OrcamentoID = 0;
    bool RegistroAlterado = false;

    // The budget as edited: the window's only state.
    const TOrcamentoDocumento &Documento() const { return FDocumento; }
    TOrcamentoDocumento &Documento() override { return FDocumento; }
    bool Alterado() const { return FAlterado; }

    // The save road with its checks and messages; whether the budget was written.
    bool BtnSalvarAlteracoesClick();
    bool SalvarOrcamento() override;
    TGravacaoLinhas GravarLinhas(const TEscritaLinhas &Escrita, bool ListaGeral) override;
    void OferecerContaReceber() override;
    void MarcarAlterado() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void reject() override;

private:
    QWidget *MontarRodape(QWidget *Saidas);
    // The document read, then shown by every panel.
    void CarregarOrcamento();
    void MostrarDocumento();
    void AvisarListasIlegiveis();
    // Which combos stay editable and whether the budget is locked follow its statuses; a locked
    // budget keeps only its documents, labels, exports, help and the observation save.
    void AtualizarBloqueioStatus();
    void PgOrcamentoChange(int Indice);
    // The whole budget saved with a line write inside (none for the Save button); refusals and
    // failures of the save told.
    TGravacaoLinhas Salvar(const TEscritaLinhas &Escrita);
    void ClienteAlterado();

    QTabWidget *PgOrcamento = nullptr;
    QPushButton *BtnSalvarAlteracoes = nullptr;
    TPainelCabecalhoOrcamento *FCabecalho = nullptr;
    TPainelItensOrcamento *FItens = nullptr;
    TPainelListaGeralOrcamento *FListaGeral = nullptr;
    QList<TPainelOrcamento *> FPaineis; // in the order they show the document

    TOrcamentoDocumento FDocumento;
    bool FAlterado = false;
    bool FReceberPendente = false; // a save took the budget from open to approved; not yet offered
};
