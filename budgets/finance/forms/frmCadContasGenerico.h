#pragma once

#include "budgets/finance/uContaDocumento.h"
#include "core/forms/frmCadRegistro.h"
#include "registries/uTiposPessoa.h"

#include <QString>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QItemEditorFactory;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

// What a kind of account tells the editor.
struct TConfigCadConta
{
    TContaTipo Tipo = cPagar;
    QString Nome; // objectName
    QString Titulo;
    QString Descricao;
    QString RotuloPessoa; // "Beneficiário:" / "Pagador:"
    QString Logo; // of ImgLista64
    int AjudaInformacoes = 0; // also the form's
    int AjudaParcelas = 0;
    int AjudaComprovantes = 0;
};

// The editor of a payable or a receivable: its fields, its installments with their generator and
// its receipt files. The account (TContaDocumento) is the only state: every control writes its
// change into it at once, the grids show its installments and receipts. The record's lifecycle
// (dirty flag, Save / New / close with the question, the one-transaction save and its messages)
// is TFormCadRegistro's. The opener sets Status (mNovo, or mEditar with IDAtivo), runs it through
// ExecutarModal and reads RegistroAlterado.
class TFormCadContasGenerico : public TFormCadRegistro
{
    Q_OBJECT
public:
    int IDAtivo = 0;
    int BeneficiarioID = -1; // the person the account was loaded or last saved with

    QTabWidget *PageControl = nullptr; // TabDados, TabComprovantes
    QWidget *TabDados = nullptr;
    QTabWidget *PageControlDados = nullptr; // TabSheet1, TabSheet2
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *TabComprovantes = nullptr;

    QComboBox *CombDescricao = nullptr;
    QPushButton *BtnAddDescricao = nullptr;
    QLineEdit *EdtReferencia = nullptr;
    QLabel *LblOrcamento = nullptr;
    QLineEdit *EdtOrcamento = nullptr;
    QLineEdit *EdtNotaFiscal = nullptr;
    QLabel *LblBeneficiario = nullptr;
    QComboBox *CombBeneficiario = nullptr;
    QPushButton *BtnCadastro = nullptr;
    QMenu *PMCadastro = nullptr;
    QAction *F1 = nullptr; // "Fabricante"
    QAction *F2 = nullptr; // "Fornecedor"
    QAction *C1 = nullptr; // "Cliente"
    QAction *F3 = nullptr; // "Funcionário"
    QDoubleSpinBox *EdtNValor = nullptr;
    QPlainTextEdit *MemoObs = nullptr;

    QTableWidget *NxGridParcelas = nullptr;
    QPushButton *BtnIncluirParc = nullptr;
    QPushButton *BtnDeletarParc = nullptr;
    QGroupBox *GpGeradorParc = nullptr;
    QDateEdit *DtInicio = nullptr;
    QSpinBox *SpnEdtQtdeParcelas = nullptr;
    QSpinBox *SpnEdtAdicionaDias = nullptr; // months between due dates
    QPushButton *BtnGerarParcelas = nullptr;

    QTableWidget *NxGridDocComprovante = nullptr;
    QPushButton *BtnAdicionar = nullptr;
    QPushButton *BtnDeletar = nullptr;

    ~TFormCadContasGenerico() override;

    const TContaDocumento &Conta() const { return FConta; }
    TContaTipo Tipo() const { return FConfig.Tipo; }

    // A new account prefilled before it is shown (the receivable of an approved budget).
    void PreencherNovaConta(const QString &orcamento, int pessoaID, double valor);

    void BtnGerarParcelasClick();
    void BtnIncluirParcClick();
    void BtnDeletarParcClick();
    void BtnAdicionarClick();
    void BtnDeletarClick();
    void NxGridDocComprovanteCellDblClick();
    void BtnAddDescricaoClick();
    void CadastrarPessoa(TTipoCad papel);

    // Fills CombBeneficiario with every person, active or not.
    void CarregarPessoas();
    // A new account: every field empty, no installments or receipts, the first pages shown.
    void LimparCampos();

protected:
    TFormCadContasGenerico(const TConfigCadConta &config, QWidget *parent);

    // Stores the account with its installments and receipts; true when it was stored (the user is
    // told either way).
    virtual bool SalvarDados();
    // Fills CombDescricao with the descriptions of the kind.
    virtual void CarregarDescricao();
    // Loads the account of that key with its installments and receipts into the form.
    virtual void CarregarDados(int ID);

    void FormCreate() override;
    void FormShow() override;
    void EncerrarEdicoes() override;
    // The checks of a save in their order; the value follows the installments' sum.
    bool ValidarCampos() override;
    bool SalvarRegistro() override { return SalvarDados(); }
    void RegistroGravado(int id, bool novo) override;
    void NovoRegistro() override { LimparCampos(); }

    // Where the order number sits: a kind may add its own button to it.
    QHBoxLayout *LinhaOrcamento = nullptr;

private:
    QWidget *CriarInformacoes();
    QWidget *CriarParcelas();
    QWidget *CriarComprovantes();
    void LigarAlteracoes();

    void MostrarConta();
    void MostrarParcelas();
    void MostrarComprovantes();
    void ColorirParcela(int linha);
    void ParcelaEditada(QTableWidgetItem *item);
    void ComprovanteEditado(QTableWidgetItem *item);
    void AtualizarAjuda();
    void MostrarPrimeirasPaginas();

    TConfigCadConta FConfig;
    TContaDocumento FConta;
    std::unique_ptr<QItemEditorFactory> FEditoresParcela;
};
