#pragma once

#include "core/forms/frmDialogoGenericoComum.h"
#include "core/uTiposForm.h"
#include "registries/uImagemProduto.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TProduto;

// The record of one product. The opener sets Status (mNovo, or mEditar with IDProduto), runs it
// through ExecutarModal and reads RegistroAlterado.
//
// Layout in frmCadProduto.cpp, loading and field rules in frmCadProdutoRegras.cpp, the picture
// in frmCadProdutoImagem.cpp, the save in frmCadProdutoSalvar.cpp.
class TFormCadProduto : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormCadProduto(QWidget *parent = nullptr);

    // ---- set by the opener and read back ----
    TCVModoSalvar Status = mNovo;
    int IDProduto = 0;
    bool RegistroAlterado = false; // at least one save succeeded

    bool Alterado = false; // unsaved changes

    // ---- controls ----
    QLabel *LblProdutoID = nullptr;
    QLabel *ImgProduto = nullptr;
    QMenu *PMOpcaoImg = nullptr;
    QAction *MNItemObterImagem = nullptr;
    QAction *MNItemObterImagemURL = nullptr;
    QAction *MNItemObterImagemBiblioteca = nullptr;
    QAction *P1 = nullptr;
    QToolButton *BtnVerPerfil = nullptr;
    QCheckBox *ChkAtivo = nullptr;
    QDoubleSpinBox *EdtValor = nullptr;
    QDoubleSpinBox *EdtPrecoCompra = nullptr;
    QTabWidget *PgCadProdutos = nullptr;
    QWidget *TabInfo = nullptr;
    QWidget *TabObs = nullptr;
    QWidget *TabTags = nullptr;
    QPlainTextEdit *MemoObs = nullptr;
    QTableWidget *NxGridTags = nullptr; // NxColItem, NxColTags
    QTabWidget *PgInfo = nullptr;
    QWidget *TabDados = nullptr;
    QWidget *TabEstoque = nullptr;
    QWidget *TabInfAdicionais = nullptr;
    QLineEdit *EdtCodigo = nullptr;
    QLineEdit *EdtProduto = nullptr;
    QComboBox *CombUnMedida = nullptr;
    QPushButton *BtnUnMedida = nullptr;
    QComboBox *CombFabricante = nullptr;
    QPushButton *BtnAddFabricante = nullptr;
    QPushButton *BtnEditarFab = nullptr;
    QComboBox *CombFornecedor = nullptr;
    QPushButton *BtnAddFornecedor = nullptr;
    QPushButton *BtnEditarFornc = nullptr;
    QComboBox *CombCategoria = nullptr;
    QPushButton *BtnAddCategoria = nullptr;
    QDoubleSpinBox *SpnEdtQtdeEstoque = nullptr;
    QDoubleSpinBox *SpnEdtQtdeMinimaAvisar = nullptr;
    QCheckBox *ChkVerificaEstoque = nullptr;
    QSpinBox *SpnEdtMedidaAltura = nullptr;
    QSpinBox *SpnEdtMedidaLargura = nullptr;
    QSpinBox *SpnEdtMedidaProfundidade = nullptr;
    QSpinBox *SpnAmperagem = nullptr;
    QCheckBox *ChkUtilizarCalculo = nullptr;
    QPushButton *BtnNovoCadastro = nullptr;
    QPushButton *BtnSalvarCadastro = nullptr;
    QPushButton *BtnAjuda = nullptr;

    // ---- handlers (also run by tests as a user's actions) ----
    void BtnNovoCadastroClick();
    void BtnSalvarCadastroClick();
    void BtnUnMedidaClick();
    void BtnAddCategoriaClick();
    void BtnAddFabricanteClick();
    void BtnAddFornecedorClick();
    void BtnEditarFabClick();
    void BtnEditarForncClick();
    void EdtCodigoExit();
    void EdtProdutoExit();
    void MNItemObterImagemClick();
    void MNItemObterImagemURLClick();
    void MNItemObterImagemBibliotecaClick();
    void P1Click();

    // The picture state (what the next save stores and copies).
    const TImagemProduto &Imagem() const { return FImagem; }
    // Fab / Forn: the manufacturer and supplier the product had when loaded.
    int FabCarregado() const { return Fab; }
    int FornCarregado() const { return Forn; }

    // Tags: the grid's rows without accents joined by ",", empty rows skipped.
    QString SerializarTags() const;
    void CarregarTags(const QString &tags);
    void GerarTagsDescricao();

public Q_SLOTS:
    void reject() override; // Esc and the close button: FormClose

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(QKeyEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void CriarPaginaInformacoes();
    void CriarPaginaTags();
    void LigarEventos();
    void CarregarCategorias();
    void CarregarUnidadesMedida();
    void CarregarFabricantes();
    void CarregarFornecedores();
    void CarregarPessoas(); // manufacturers and suppliers, keeping their choices
    void CarregarProduto(int ID);
    void PrepararNovoRegistro();
    bool SalvarProduto();
    bool ValidarCampos();
    bool PessoaRecusada(int ID, int carregado, const QString &campo);
    void PreencherEntidade(TProduto &p) const;
    void AbrirPessoa(bool fabricante, bool editar);
    void MarcarAlterado();
    void AtualizarTitulo();
    void MostrarProximoID();
    void MostrarImagem(const QString &arquivo);
    void LimparCampos(bool tudo);
    void TeclaTags(QKeyEvent *event);
    void PgCadProdutosChange();

    int Fab = -1;
    int Forn = -1;
    TImagemProduto FImagem;
    int m_carregando = 0; // > 0 while the program fills the controls: no dirty flag then
};
