#pragma once

#include "core/forms/frmCadRegistro.h"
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
class TFormCadProduto : public TFormCadRegistro
{
    Q_OBJECT
public:
    explicit TFormCadProduto(QWidget *parent = nullptr);

    int IDProduto = 0; // set by the opener with Status mEditar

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

    // ---- handlers (also run by tests as a user's actions) ----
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

protected:
    void FormCreate() override;
    void FormShow() override;
    bool ValidarAntesPermissao() override;
    bool ValidarCampos() override;
    bool SalvarRegistro() override;
    void RegistroGravado(int id, bool novo) override;
    void NovoRegistro() override;
    void FormClose() override;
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
    bool PessoaRecusada(int ID, int carregado, const QString &campo);
    void PreencherEntidade(TProduto &p) const;
    void AbrirPessoa(bool fabricante, bool editar);
    void MostrarProximoID();
    void MostrarImagem(const QString &arquivo);
    void LimparCampos(bool tudo);
    void TeclaTags(QKeyEvent *event);
    void PgCadProdutosChange();

    int Fab = -1;
    int Forn = -1;
    TImagemProduto FImagem;
    QString m_imgReferencia; // the picture reference of the save under way
};
